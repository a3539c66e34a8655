#pragma once

#include "translations/language.h"

#include <QLocale>
#include <QString>

// The language the operator chose for the window in its menu, kept in the settings file under
// the program's own section, so that the TK_Plugin keys stay exactly as they are.
namespace LanguageSetting {

enum class Choice
{
    System, // English or Chinese as the system locale says
    English,
    Chinese,
};

// The stored choice; System when the file, the key or a known value is missing.
Choice load(const QString &configPath);
// Writes the choice; false when the settings file could not be written.
bool save(const QString &configPath, Choice choice);

// The language a choice stands for on a system with this locale.
Translations::Language resolve(Choice choice, const QLocale &system);

} // namespace LanguageSetting
