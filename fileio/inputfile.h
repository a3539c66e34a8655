#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads the whole of a file the user named, refusing at once what is no plain file (a folder,
// a named pipe or a device, whose reading may never end) and a file larger than the limit,
// before anything is read. The reason for a refusal is one sentence without the file name.
struct InputFile
{
    std::optional<QByteArray> bytes; // empty when refused
    QString error;
};
InputFile readInputFile(const QString &path, qint64 maximumBytes);

// The limit as a size for a message: "512 MB".
QString shownSize(qint64 bytes);
