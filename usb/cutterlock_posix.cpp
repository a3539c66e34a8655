// The cutter locks on Linux: flock() on one file per cutter in the user's runtime folder
// ($XDG_RUNTIME_DIR, or a private /tmp/cutcompanion-UID where that is not set). The kernel
// drops the lock when its holder exits, however it exits. Lock files are never removed:
// removing one while another program waits on it would let a third take a "new" lock beside
// it. Nothing is ever written to them.
#include "usb/cutterlock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cutterport {
namespace {

std::string errnoText(int error)
{
    return std::strerror(error);
}

bool ownedDirectory(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

// The folder for the lock files, or empty with the reason in `error`.
std::string lockFolder(std::string *error)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    if (runtime && runtime[0] == '/' && ::stat(runtime, &info) == 0 && ownedDirectory(info))
        return runtime;

    // In the shared /tmp the folder must be this user's own, made by this user, not a link
    // someone else put there.
    const std::string folder = "/tmp/cutcompanion-" + std::to_string(geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = "cannot create " + folder + ": " + errnoText(errno);
        return {};
    }
    if (::lstat(folder.c_str(), &info) != 0 || !ownedDirectory(info) || (info.st_mode & 077)) {
        *error = folder + " is not a folder private to this user";
        return {};
    }
    return folder;
}

} // namespace

CutterLock::Outcome CutterLock::acquire(
    const std::string &cutterId, bool wait, const std::function<void()> &waiting)
{
    release();
    m_error.clear();
    const std::string folder = lockFolder(&m_error);
    if (folder.empty())
        return Outcome::Failed;
    const std::string path = folder + "/cutcompanion-" + lockName(cutterId) + ".lock";
    // O_NOFOLLOW: a link planted at the name must not make us create or lock another file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        m_error = "cannot open the lock file " + path + ": " + errnoText(errno);
        return Outcome::Failed;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        ::close(fd);
        m_error = "the lock file " + path + " is not this user's own file";
        return Outcome::Failed;
    }
    int result = ::flock(fd, LOCK_EX | LOCK_NB);
    if (result != 0 && errno == EWOULDBLOCK) {
        if (!wait) {
            ::close(fd);
            return Outcome::Busy;
        }
        if (waiting)
            waiting();
        do
            result = ::flock(fd, LOCK_EX);
        while (result != 0 && errno == EINTR);
    }
    if (result != 0) {
        m_error = "cannot lock " + path + ": " + errnoText(errno);
        ::close(fd);
        return Outcome::Failed;
    }
    m_handle = fd;
    m_held = true;
    return Outcome::Acquired;
}

void CutterLock::release()
{
    if (!m_held)
        return;
    ::close(int(m_handle)); // closing the last descriptor of the file drops the lock
    m_handle = 0;
    m_held = false;
}

} // namespace cutterport
