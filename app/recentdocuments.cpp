/*
 * Stores the list as one string-list value in the settings file and rewrites it whole on each add;
 * both functions go through SettingsFile::use, which refuses a path that is not a plain file.
 */
#include "app/recentdocuments.h"

#include "app/settingsfile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char kKey[] = "cutcompanion/recentDocuments";

} // namespace

QStringList RecentDocuments::load(const QString &configPath)
{
    if (!QFileInfo(configPath).isFile())
        return {};
    QStringList paths;
    SettingsFile::use(configPath, [&paths](QSettings &settings) {
        for (const QString &path :
            SettingsFile::value(settings, QLatin1String(kKey)).toStringList()) {
            // Missing files are left out of the result only; the stored list keeps them, and they
            // still count towards kMaxEntries.
            if (QFileInfo(path).isFile() && !paths.contains(path))
                paths << path;
        }
        return true;
    });
    return paths;
}

bool RecentDocuments::add(const QString &configPath, const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    return SettingsFile::use(configPath, [&path](QSettings &settings) {
        QStringList paths = SettingsFile::value(settings, QLatin1String(kKey)).toStringList();
        paths.removeAll(path);
        paths.prepend(path);
        while (paths.size() > kMaxEntries)
            paths.removeLast();
        settings.setValue(QLatin1String(kKey), paths);
        // Writes at once, so that status() below reflects the outcome of this write.
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
}
