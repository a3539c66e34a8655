#pragma once

#include <QLocale>
#include <QString>

// The languages the program's texts come in, and the translation in force in the process.
// The source texts are those of the code (English) and of the window's form (Chinese); each
// language has a complete translation of both, so that an operator reads one language only.
// Needs Qt Core only: the window and cutjob share it.
namespace Translations {

enum class Language
{
    English,
    Chinese,
};

// Chinese when the locale's first language for messages is Chinese (any script or region),
// English for every other, the C locale included.
Language forLocale(const QLocale &locale);

// The suffix of the language's translation file: "en", "zh_CN".
QString code(Language language);

// Puts the program's texts in `language` for the whole process, with Qt's own texts (file
// dialogs, standard buttons, command-line help) where Qt's translations are installed, in
// place of whatever an earlier call installed. Every widget hears of it through
// QEvent::LanguageChange. False when the program's own translation could not be loaded.
bool install(Language language);

// Takes out what install() put in, so that the source texts show again.
void uninstall();

} // namespace Translations
