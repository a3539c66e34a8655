#pragma once

#include <QString>
#include <QStringList>

// The documents opened last, newest first, kept in the settings file under a section of
// their own so that the settings' keys stay exactly as they are. Written as soon as a
// document opens, so that the list survives a program that does not close normally.
namespace RecentDocuments {

constexpr int kMaxEntries = 8;

// The stored list, without the files that no longer exist.
QStringList load(const QString &configPath);
// Puts the file first (once), drops the oldest beyond kMaxEntries, and writes the list;
// false when the settings file could not be written.
bool add(const QString &configPath, const QString &filePath);

} // namespace RecentDocuments
