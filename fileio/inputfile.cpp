#include "fileio/inputfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InputFile)
};

InputFile refused(const QString &reason)
{
    return InputFile{ std::nullopt, reason };
}

} // namespace

QString shownSize(qint64 bytes)
{
    const qint64 megabyte = 1024 * 1024;
    return bytes % megabyte == 0 ? Text::tr("%1 MB").arg(bytes / megabyte)
                                 : Text::tr("%1 bytes").arg(bytes);
}

InputFile readInputFile(const QString &path, qint64 maximumBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Text::tr("There is no such file."));
    if (info.isDir())
        return refused(Text::tr("It is a folder, not a file."));
    if (!info.isFile())
        return refused(Text::tr("It is not a plain file (a pipe or a device, for instance)."));
    if (info.size() > maximumBytes)
        return refused(Text::tr("It is larger than %1.").arg(shownSize(maximumBytes)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString() + QLatin1Char('.'));
    // One byte past what is expected, so that a file that grew past the limit since it was
    // looked at is refused too; no more than that is set aside for the reading.
    QByteArray bytes = file.read(qMin(file.size(), maximumBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(file.errorString() + QLatin1Char('.'));
    if (bytes.size() > maximumBytes)
        return refused(Text::tr("It is larger than %1.").arg(shownSize(maximumBytes)));
    return InputFile{ std::move(bytes), QString() };
}
