#include "fileio/savefileparts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

} // namespace

namespace SaveFileParts {

QString sentence(const QString &reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}

// QFileDevice buffers small writes, so a full disk may show only when the buffer goes out:
// the flush is checked before the file counts as written.
bool writeAndFlush(QFileDevice &file, const DeviceWriter &write)
{
    return write(file) && file.flush() && file.error() == QFileDevice::NoError;
}

bool canOnlyWriteInPlace(const QString &path)
{
    const QFileInfo target(path);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

QString rewriteInPlace(QFile &file, const DeviceWriter &write)
{
    const QByteArray previous = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return sentence(file.errorString());
    if (file.seek(0) && file.resize(0) && writeAndFlush(file, write))
        return QString();
    const QString reason = sentence(file.errorString());
    const bool restored
        = file.seek(0) && file.resize(0) && file.write(previous) == previous.size() && file.flush();
    return restored
        ? reason + QLatin1Char(' ') + Text::tr("The file keeps its earlier content.")
        : reason + QLatin1Char(' ') + Text::tr("Its earlier content could not be put back.");
}

} // namespace SaveFileParts
