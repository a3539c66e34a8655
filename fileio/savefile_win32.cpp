// Saving on Windows: QSaveFile, which writes a temporary of its own beside the target and
// renames it over the target. The POSIX version names its temporaries itself.
#include "fileio/savefile.h"
#include "fileio/savefileparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using namespace SaveFileParts;

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

QString writeInPlace(const QString &path, const DeviceWriter &write)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return sentence(file.errorString());
    return rewriteInPlace(file, write);
}

} // namespace

QString temporaryFileFor(const QString &path, qint64 pid)
{
    const QFileInfo target(path);
    return target.absoluteDir().filePath(QLatin1Char('.') + target.fileName()
        + QStringLiteral(".cutcompanion-") + QString::number(pid) + QStringLiteral(".tmp"));
}

QString saveFile(const QString &path, const DeviceWriter &write, Links links)
{
    const QFileInfo info(path);
    if (info.isSymLink() && links == Links::Refused)
        return Text::tr("It is a symbolic link, which is not written through.");
    if (info.isDir())
        return Text::tr("It is a folder.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (canOnlyWriteInPlace(path))
            return writeInPlace(path, write);
        return sentence(file.errorString());
    }
    if (!writeAndFlush(file, write)) {
        const QString reason = file.error() == QFileDevice::NoError
            ? Text::tr("The content could not be written.")
            : sentence(file.errorString());
        file.cancelWriting(); // the temporary goes with the QSaveFile
        return reason;
    }
    if (!file.commit())
        return sentence(file.errorString());
    return QString();
}

QString saveFile(const QString &path, const QByteArray &bytes, Links links)
{
    return saveFile(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, links);
}
