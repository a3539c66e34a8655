/*
 * Gives tests a disk that really runs full and a process that is bound by file permissions. The
 * disk is a tmpfs mounted over a temporary folder, after the process has moved once into its own
 * mount namespace; a failure on the way is kept as a reason instead of being thrown. The
 * permission part works in a forked child, so the parent keeps its privileges.
 */
#include "tests/support/smalldisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeProcFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A mount namespace of this process's own: directly as root, else inside a user namespace
// where this user is root.
QString enterPrivateMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        // Read before unshare: inside a new user namespace the ids are unmapped until the maps are
        // written.
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        // The kernel accepts a gid_map from an unprivileged process only after setgroups is
        // denied.
        writeProcFile("/proc/self/setgroups", "deny");
        // For uid 1000 the text is "0 1000 1": id 0 inside stands for 1000 outside, for a single
        // id.
        if (!writeProcFile("/proc/self/uid_map", QByteArray::number(uid).prepend("0 ") + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray::number(gid).prepend("0 ") + " 1"))
            return QStringLiteral("no user namespace mapping");
    }
    // Mounts made from here on must not reach the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

} // namespace

SmallDisk::SmallDisk(int kilobytes)
{
    // Runs once per process, and later disks reuse its result. The user namespace fallback works
    // only while the process has a single thread, so create the first disk before starting others.
    static const QString namespaceError = enterPrivateMountNamespace();
    if (!namespaceError.isEmpty()) {
        m_reason = namespaceError;
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    const QByteArray target = QFile::encodeName(m_folder.path());
    if (mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_reason = QStringLiteral("cannot mount a tmpfs: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // This runs before m_folder is destroyed, so the mount is gone when the folder is removed.
    // MNT_DETACH also works while files are open.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool SmallDisk::fill(const QString &name) const
{
    QFile file(path() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(4096, 'x');
    // Flushing each block brings the lack of space to light here instead of leaving it in QFile's
    // buffer.
    while (file.write(block) == block.size() && file.flush()) { }
    // A tmpfs takes no further byte once its pages are used up.
    return file.error() != QFileDevice::NoError;
}

int runWithoutPermissionOverride(int (*work)(const QString &argument), const QString &argument)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (geteuid() == 0) {
            // Drop the capabilities that let root ignore permissions, keep the rest.
            __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
            __user_cap_data_struct data[2] = {};
            if (syscall(SYS_capget, &header, data) != 0)
                _exit(126);
            for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER }) {
                // The capability set spans two 32-bit words: the division picks the word, the
                // remainder the bit. Clearing the permitted bit as well keeps the child from
                // raising the capability again.
                data[capability / 32].effective &= ~(1u << (capability % 32));
                data[capability / 32].permitted &= ~(1u << (capability % 32));
            }
            if (syscall(SYS_capset, &header, data) != 0)
                _exit(126);
        }
        // _exit skips the exit handlers and static destructors copied from the parent. Only the
        // low 8 bits of the result reach the parent.
        _exit(work(argument));
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
