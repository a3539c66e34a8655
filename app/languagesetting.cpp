/*
 * Stores the operator's language choice as a short text in the settings file and resolves it to a
 * translation. The choice is stored, not the language it resolves to, so System keeps following
 * the locale passed to resolve().
 */
#include "app/languagesetting.h"

#include "app/settingsfile.h"

#include <QFileInfo>
#include <QSettings>

namespace LanguageSetting {

namespace {

const char kKey[] = "cutcompanion/language";

// The values as the settings file holds them: the translation files' suffixes, so that a
// hand-edited file reads naturally.
const char kSystem[] = "system";
const char kEnglish[] = "en";
const char kChinese[] = "zh_CN";

} // namespace

Choice load(const QString &configPath)
{
    if (!QFileInfo(configPath).isFile())
        return Choice::System;
    // Stays empty if the callback does not run, which ends in System just as an unknown value
    // does.
    QString value;
    SettingsFile::use(configPath, [&value](QSettings &settings) {
        value = SettingsFile::value(settings, QLatin1String(kKey)).toString().trimmed();
        return true;
    });
    // Case and outer spaces do not matter: " ZH_cn " gives Chinese, while "system" and "fr" both
    // fall through to System.
    if (value.compare(QLatin1String(kEnglish), Qt::CaseInsensitive) == 0)
        return Choice::English;
    if (value.compare(QLatin1String(kChinese), Qt::CaseInsensitive) == 0)
        return Choice::Chinese;
    return Choice::System;
}

bool save(const QString &configPath, Choice choice)
{
    const char *value = choice == Choice::English ? kEnglish
        : choice == Choice::Chinese               ? kChinese
                                                  : kSystem;
    return SettingsFile::use(configPath, [value](QSettings &settings) {
        settings.setValue(QLatin1String(kKey), QString::fromLatin1(value));
        // setValue() may change only the copy in memory; sync() writes it out, so that status()
        // can tell of a failed write.
        settings.sync();
        return settings.status() == QSettings::NoError;
    });
}

Translations::Language resolve(Choice choice, const QLocale &system)
{
    switch (choice) {
    case Choice::English:
        return Translations::Language::English;
    case Choice::Chinese:
        return Translations::Language::Chinese;
    case Choice::System:
        break;
    }
    // Reached for System; an explicit choice ignores the locale.
    return Translations::forLocale(system);
}

} // namespace LanguageSetting
