#pragma once

#include "fileio/savefile.h"

class QFileDevice;
class QFile;

// The pieces of a save that every platform's saveFile shares.
namespace SaveFileParts {

// The reason as one sentence, ending in a full stop.
QString sentence(const QString &reason);

// Writes and flushes, so that a full disk shows before the file counts as written.
bool writeAndFlush(QFileDevice &file, const DeviceWriter &write);

// A file that may be written in a folder where no new file may be created.
bool canOnlyWriteInPlace(const QString &path);

// Rewrites `file`, open for reading and writing, with the new content; puts the old content
// back when that fails. Empty on success, else the reason.
QString rewriteInPlace(QFile &file, const DeviceWriter &write);

} // namespace SaveFileParts
