#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Saves a file whole or not at all. The new content goes to a temporary file beside the
// target, every write, the final flush and the sync to the disk are checked, and only a
// complete file replaces the old one by a rename: a full disk or a failing device leaves the
// old file as it was. A folder where no new file may be created, over a file that may be
// written, is written in place instead, with the old content put back when that write fails.
//
// The temporary is hidden and named after the target, this computer and this process
// (".sheet.svg.cutcompanion-HOST-PID.tmp"), so that a save that was killed is recognised:
// the next save of the file removes the temporaries of its own whose process is gone, and
// never one of a program still running. (On Windows QSaveFile writes a temporary of its own.)
//
// A name that is a symbolic link is written only with Links::Followed, and then its target
// is written and the link stays (the drawing the user opened through a link); otherwise
// (backups, jobs, PDFs) the save is refused, so that a link planted in a shared folder
// never has us write another file. A name that is anything but a plain file (a folder, a
// pipe, a device) is refused either way.
//
// Returns an empty text on success, else the reason in one sentence without the file name.
using DeviceWriter = std::function<bool(QIODevice &device)>;
enum class Links
{
    Refused,
    Followed,
};
QString saveFile(const QString &path, const DeviceWriter &write, Links links = Links::Refused);
QString saveFile(const QString &path, const QByteArray &bytes, Links links = Links::Refused);

// The temporary that the process `pid` of this computer writes when it saves `path`.
QString temporaryFileFor(const QString &path, qint64 pid);
