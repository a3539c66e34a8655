#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Saves a file whole or not at all. The new content goes to a temporary file beside the
// target, every write and the final flush are checked, and only a complete file replaces the
// old one: a full disk or a failing device leaves the old file as it was. A folder where no
// new file may be created, over a file that may be written, is written in place instead,
// with the old content put back when that write fails.
//
// Returns an empty text on success, else the reason in one sentence without the file name.
using DeviceWriter = std::function<bool(QIODevice &device)>;
QString saveFile(const QString &path, const DeviceWriter &write);
QString saveFile(const QString &path, const QByteArray &bytes);
