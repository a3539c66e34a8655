#include "fileio/drawinglock.h"

#include "fileio/shownname.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DrawingLock)
};

constexpr int pollMs = 20;

// The locks this process holds, by key: one descriptor each, however many holders.
struct HeldLock
{
    int fd = -1;
    int holders = 0;
    QByteArray path;
};

QHash<QString, HeldLock> &heldLocks()
{
    static QHash<QString, HeldLock> locks;
    return locks;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray besideLockFile(const QString &key)
{
    const QFileInfo drawing(key);
    return QFile::encodeName(drawing.absolutePath() + QStringLiteral("/.") + drawing.fileName()
        + QStringLiteral(".lock"));
}

// The user's runtime folder ($XDG_RUNTIME_DIR, else a private /tmp/cutcompanion-UID); empty
// with the reason in `error` when neither is fit for a lock.
QByteArray runtimeFolder(QString *error)
{
    struct stat info
    {
    };
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == geteuid())
        return runtime;
    // In the shared /tmp the folder must be this user's own, not a link someone put there.
    const QByteArray folder = "/tmp/cutcompanion-" + QByteArray::number(uint(geteuid()));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        *error = Text::tr("No lock can be made in %1: %2.")
                     .arg(QFile::decodeName(folder), errnoText(errno));
        return {};
    }
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != geteuid() || (info.st_mode & 077)) {
        *error
            = Text::tr("%1 is not a folder private to this user.").arg(QFile::decodeName(folder));
        return {};
    }
    return folder;
}

QByteArray runtimeLockFile(const QString &key, QString *error)
{
    const QByteArray folder = runtimeFolder(error);
    if (folder.isEmpty())
        return {};
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return folder + "/cutcompanion-drawing-" + hash.toHex() + ".lock";
}

// The lock file, made when missing; O_NOFOLLOW and O_NONBLOCK so that a link or a pipe
// planted at its name is neither followed nor waited on. -1 with errno set on failure.
int openLockFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(),
        O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Whether `path` still names the file open as `fd`: its holder removes it when letting go.
bool stillNamed(int fd, const QByteArray &path)
{
    struct stat open
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Attempt
{
    Locked,
    Busy,
    Error,
};

// One attempt at the lock file, blocking in flock() when `block`; the descriptor in `fd`
// when locked, the errno in `error` on Error.
Attempt lockFile(const QByteArray &path, bool block, int *fd, int *error)
{
    for (;;) {
        const int opened = openLockFile(path);
        if (opened < 0) {
            *error = errno;
            return Attempt::Error;
        }
        int result = 0;
        do
            result = ::flock(opened, LOCK_EX | (block ? 0 : LOCK_NB));
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            *error = errno;
            ::close(opened);
            return *error == EWOULDBLOCK ? Attempt::Busy : Attempt::Error;
        }
        if (stillNamed(opened, path)) {
            *fd = opened;
            return Attempt::Locked;
        }
        ::close(opened); // the holder removed it as we waited: lock the one there now
    }
}

// Waits for the lock until the deadline, polling; for ever by blocking in flock().
Attempt waitForLock(const QByteArray &path, int timeoutMs, int *fd, int *error)
{
    if (timeoutMs == DrawingLock::waitForEver)
        return lockFile(path, true, fd, error);
    QElapsedTimer timer;
    timer.start();
    Attempt attempt = Attempt::Busy;
    while (attempt == Attempt::Busy && timer.elapsed() < timeoutMs) {
        QThread::msleep(pollMs);
        attempt = lockFile(path, false, fd, error);
    }
    return attempt;
}

} // namespace

DrawingLock::DrawingLock(const QString &drawing)
    : m_key(keyOf(drawing))
{ }

DrawingLock::~DrawingLock()
{
    release();
}

QString DrawingLock::keyOf(const QString &drawing)
{
    const QFileInfo info(drawing);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

DrawingLock::Outcome DrawingLock::acquire(int timeoutMs, const std::function<void()> &waiting)
{
    if (m_held)
        return Outcome::Acquired;
    m_error.clear();
    QHash<QString, HeldLock> &locks = heldLocks();
    if (locks.contains(m_key)) {
        ++locks[m_key].holders;
        m_held = true;
        return Outcome::Acquired;
    }

    // Beside the drawing where a file can be made there, else in the runtime folder: every
    // program of the user makes the same choice for the same drawing.
    QByteArray path = besideLockFile(m_key);
    int fd = -1;
    int error = 0;
    Attempt attempt = lockFile(path, false, &fd, &error);
    if (attempt == Attempt::Error) {
        path = runtimeLockFile(m_key, &m_error);
        if (path.isEmpty())
            return Outcome::Failed;
        attempt = lockFile(path, false, &fd, &error);
    }
    if (attempt == Attempt::Busy && timeoutMs != 0) {
        if (waiting)
            waiting();
        attempt = waitForLock(path, timeoutMs, &fd, &error);
    }
    if (attempt == Attempt::Busy)
        return Outcome::Busy;
    if (attempt == Attempt::Error) {
        m_error = Text::tr("The lock file %1 cannot be used: %2.")
                      .arg(shownName(QFile::decodeName(path)), errnoText(error));
        return Outcome::Failed;
    }
    locks.insert(m_key, HeldLock{ fd, 1, path });
    m_held = true;
    return Outcome::Acquired;
}

void DrawingLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    QHash<QString, HeldLock> &locks = heldLocks();
    const auto lock = locks.find(m_key);
    if (lock == locks.end() || --lock->holders > 0)
        return;
    // Removed while still locked, so that no one locks a file that is about to go.
    if (stillNamed(lock->fd, lock->path))
        ::unlink(lock->path.constData());
    ::close(lock->fd);
    locks.erase(lock);
}
