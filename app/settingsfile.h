#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QSettings;

// config.ini as every reader and writer of the settings opens it.
//
// A folder, a named pipe or a device where the file should be is never opened: QSettings
// would wait for ever on a pipe that nobody writes, and would write through a link into
// whatever it names. The settings then read as the defaults and nothing is saved; the window
// and cutjob say so once. A value written in QVariant's own form (@Variant(...),
// @ByteArray(...), @Rect(...)) is no setting a person or this program wrote: it reads as a
// missing key, and Qt's warnings about decoding it stay off standard error.
namespace SettingsFile {

// Something is there, and it is no plain file (a link is followed).
bool isNotPlainFile(const QString &configPath);

// "config.ini is not a plain file; the defaults are used", the file named as messages name
// files; the window's line adds that nothing is saved to it.
QString notPlainFileMessage(const QString &configPath);
QString notPlainFileWindowMessage(const QString &configPath);

// Runs `use` on the file opened as INI in UTF-8, with Qt's warnings about values in QVariant's
// own form held back for as long as it runs. False, without running it, when the file is there
// and is no plain file; else what `use` returns.
bool use(const QString &configPath, const std::function<bool(QSettings &)> &use);

// The value of `key`, or `fallback` when it is missing or written in QVariant's own form as
// anything but a truth value or a number: a setting is text, a list of texts or what the
// program itself writes.
QVariant value(const QSettings &settings, const QString &key, const QVariant &fallback = {});

} // namespace SettingsFile
