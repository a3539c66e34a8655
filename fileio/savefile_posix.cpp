#include "fileio/savefile.h"
#include "fileio/savefileparts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace SaveFileParts;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

QString errnoSentence(int error)
{
    return sentence(QString::fromLocal8Bit(std::strerror(error)));
}

// The file to write for `path`, with its mode when it exists; nothing, with the reason in
// `reason`, when it must not be written.
struct Target
{
    QString path;
    bool exists = false;
    mode_t mode = 0;
};

std::optional<Target> targetOf(const QString &path, Links links, QString *reason)
{
    Target target{ QFileInfo(path).absoluteFilePath() };
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(target.path).constData(), &info) != 0)
        return target; // a new file; a folder that is missing shows when it is made
    if (S_ISLNK(info.st_mode)) {
        if (links == Links::Refused) {
            *reason = Text::tr("It is a symbolic link, which is not written through.");
            return std::nullopt;
        }
        target.path = QFileInfo(path).canonicalFilePath();
        if (target.path.isEmpty()
            || ::lstat(QFile::encodeName(target.path).constData(), &info) != 0) {
            *reason = Text::tr("It is a link to a file that does not exist.");
            return std::nullopt;
        }
    }
    if (S_ISDIR(info.st_mode)) {
        *reason = Text::tr("It is a folder.");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        *reason = Text::tr("It is not a plain file.");
        return std::nullopt;
    }
    target.exists = true;
    target.mode = info.st_mode & 07777;
    return target;
}

// This computer's name as it may stand in a file name.
QString hostPart()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0])
        return QStringLiteral("host");
    QString part = QString::fromLatin1(name);
    for (QChar &c : part) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    }
    return part;
}

// ".sheet.svg.cutcompanion-HOST-": what every temporary of ours for `path` starts with. A
// name too long to take more is replaced by a hash of it.
QString temporaryPrefix(const QString &path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    if (QFile::encodeName(name).size() > 150)
        name = QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return QLatin1Char('.') + name + QStringLiteral(".cutcompanion-") + hostPart()
        + QLatin1Char('-');
}

bool isOwnPlainFile(const QByteArray &path)
{
    struct stat info
    {
    };
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)
        && info.st_uid == geteuid();
}

// Removes the temporaries of `path` left by saves of ours on this computer whose process is
// gone; those of running programs, and every file that is not ours, stay.
void removeStaleTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = temporaryPrefix(path);
    const QDir folder = target.absoluteDir();
    // No name filter: the file's own name may hold the filter's wildcards.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".tmp")))
            continue;
        bool number = false;
        const qint64 pid
            = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&number);
        if (!number || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray stale = QFile::encodeName(folder.filePath(name));
        if (isOwnPlainFile(stale))
            ::unlink(stale.constData());
    }
}

// The new temporary, made for this save alone (O_EXCL, never through a link); -1 with
// errno set. One of this process's own number is from a killed program that had it before.
int createTemporary(const QByteArray &path, const Target &target)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(path.constData(), flags, 0666);
    if (fd < 0 && errno == EEXIST && isOwnPlainFile(path) && ::unlink(path.constData()) == 0)
        fd = ::open(path.constData(), flags, 0666);
    if (fd >= 0 && target.exists && ::fchmod(fd, target.mode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.constData());
        errno = error;
        return -1;
    }
    return fd;
}

// Writes the content into the open temporary and syncs it; the reason when that fails.
QString writeTemporary(int fd, const DeviceWriter &write)
{
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return sentence(file.errorString());
    }
    if (!writeAndFlush(file, write)) {
        return file.error() == QFileDevice::NoError ? Text::tr("The content could not be written.")
                                                    : sentence(file.errorString());
    }
    if (::fsync(fd) != 0)
        return errnoSentence(errno);
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : sentence(file.errorString());
}

QString writeInPlace(const QString &path, const DeviceWriter &write)
{
    QFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errnoSentence(errno);
    if (!file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return sentence(file.errorString());
    }
    return rewriteInPlace(file, write);
}

} // namespace

QString temporaryFileFor(const QString &path, qint64 pid)
{
    const QFileInfo target(path);
    return target.absoluteDir().filePath(
        temporaryPrefix(path) + QString::number(pid) + QStringLiteral(".tmp"));
}

QString saveFile(const QString &path, const DeviceWriter &write, Links links)
{
    QString reason;
    const std::optional<Target> target = targetOf(path, links, &reason);
    if (!target)
        return reason;
    removeStaleTemporaries(target->path);
    const QByteArray temporary = QFile::encodeName(temporaryFileFor(target->path, ::getpid()));
    const int fd = createTemporary(temporary, *target);
    if (fd < 0) {
        const int error = errno;
        if (canOnlyWriteInPlace(target->path))
            return writeInPlace(target->path, write);
        return errnoSentence(error);
    }
    reason = writeTemporary(fd, write);
    if (reason.isEmpty()
        && ::rename(temporary.constData(), QFile::encodeName(target->path).constData()) != 0)
        reason = errnoSentence(errno);
    if (!reason.isEmpty())
        ::unlink(temporary.constData());
    return reason;
}

QString saveFile(const QString &path, const QByteArray &bytes, Links links)
{
    return saveFile(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, links);
}
