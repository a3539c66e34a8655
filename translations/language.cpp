#include "translations/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

// Resources compiled into a static library are kept only when something refers to them.
static void initResources()
{
    Q_INIT_RESOURCE(translations);
}

namespace Translations {

namespace {

// The translators this module installed; they outlive every call, and only one set is in
// force at a time.
struct Installed
{
    QTranslator program;
    QTranslator qt;
    bool programInstalled = false;
    bool qtInstalled = false;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

} // namespace

Language forLocale(const QLocale &locale)
{
    // The system locale lists the languages for messages (LANGUAGE, LC_MESSAGES) here; a
    // locale made from a name lists its own.
    const QString first = locale.uiLanguages().value(0, locale.name());
    return QLocale(first).language() == QLocale::Chinese ? Language::Chinese : Language::English;
}

QString code(Language language)
{
    return language == Language::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

bool install(Language language)
{
    initResources();
    uninstall();
    Installed &translators = installed();
    const bool loaded = translators.program.load(
        QStringLiteral(":/translations/cutcompanion_%1.qm").arg(code(language)));
    if (loaded)
        translators.programInstalled = QCoreApplication::installTranslator(&translators.program);
    // Qt's own texts are English already; a Chinese translation of them comes with the
    // system's Qt translations when they are installed.
    if (language == Language::Chinese
        && translators.qt.load(
            QStringLiteral("qtbase_zh_CN"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        translators.qtInstalled = QCoreApplication::installTranslator(&translators.qt);
    return loaded && translators.programInstalled;
}

void uninstall()
{
    Installed &translators = installed();
    if (translators.programInstalled)
        QCoreApplication::removeTranslator(&translators.program);
    if (translators.qtInstalled)
        QCoreApplication::removeTranslator(&translators.qt);
    translators.programInstalled = false;
    translators.qtInstalled = false;
}

} // namespace Translations
