#include "app/recentdocuments.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const char kKey[] = "cutcompanion/recentDocuments";

} // namespace

QStringList RecentDocuments::load(const QString &configPath)
{
    if (!QFileInfo(configPath).isFile())
        return {};
    QSettings settings(configPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QStringList paths;
    for (const QString &path : settings.value(QLatin1String(kKey)).toStringList()) {
        if (QFileInfo(path).isFile() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

bool RecentDocuments::add(const QString &configPath, const QString &filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QSettings settings(configPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QStringList paths = settings.value(QLatin1String(kKey)).toStringList();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > kMaxEntries)
        paths.removeLast();
    settings.setValue(QLatin1String(kKey), paths);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
