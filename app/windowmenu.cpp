/*
 * Builds the window's popup menu and passes its choices to the callbacks in m_entries. The
 * constructor makes the fixed actions and the language submenu once, without texts; retranslate()
 * sets those, so it has to run before the menu is first shown and again whenever the language
 * changes. The menu itself is put together anew by fill() each time it is about to show, so that
 * the recent documents are current.
 */
#include "app/windowmenu.h"

#include "app/recentdocuments.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

WindowMenu::WindowMenu(QWidget *window, QString configPath, Entries entries)
    : m_window(window)
    , m_configPath(std::move(configPath))
    , m_entries(std::move(entries))
{
    // The texts come from retranslate(), like every other text the window sets.
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("windowMenu"));
    m_open = addAction("openAction", m_entries.open);
    m_dataFolder = addAction("dataFolderAction", m_entries.dataFolder);
    m_messages = addAction("messagesAction", m_entries.messages);
    m_history = addAction("historyAction", m_entries.history);
    m_about = addAction("aboutAction", m_entries.about);
    m_calibration = addAction("calibrationAction", m_entries.calibration);
    // The handler uses this object but is tied to the life of m_menu, which the window owns, so
    // this object must still exist whenever the menu opens.
    QObject::connect(m_menu, &QMenu::aboutToShow, m_menu, [this] { fill(); });
    addLanguages();
}

QAction *WindowMenu::addAction(const char *name, const std::function<void()> &triggered)
{
    // Owned by the window and not by the menu: QMenu::clear() deletes the actions a menu owns, and
    // these must survive each fill().
    auto *action = new QAction(m_window);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, m_window, triggered);
    return action;
}

void WindowMenu::addLanguages()
{
    m_languageMenu = new QMenu(m_window);
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    m_languages = new QActionGroup(m_window);
    m_languages->setExclusive(true);
    const std::pair<LanguageSetting::Choice, const char *> choices[] = {
        { LanguageSetting::Choice::System, "languageSystemAction" },
        { LanguageSetting::Choice::English, "languageEnglishAction" },
        { LanguageSetting::Choice::Chinese, "languageChineseAction" },
    };
    for (const auto &[choice, name] : choices) {
        QAction *action = m_languageMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        // retranslate() reads the choice back from here to pick the text and the check mark.
        action->setData(int(choice));
        action->setCheckable(true);
        m_languages->addAction(action);
        // The callback and the choice are copied into the handler, since the loop's variables are
        // gone by the time it runs.
        QObject::connect(action, &QAction::triggered, m_window,
            [choose = m_entries.chooseLanguage, choice = choice] { choose(choice); });
    }
}

void WindowMenu::popup(const QPoint &at)
{
    m_menu->popup(at);
}

void WindowMenu::fill()
{
    // Deletes the separators and recent entries, which the menu made itself, and merely takes out
    // the actions that the window owns.
    m_menu->clear();
    if (m_entries.offersOpen) {
        m_menu->addAction(m_open);
        for (const QString &path : RecentDocuments::load(m_configPath)) {
            // Only the file name is shown; the handler keeps the full path, so two drawings called
            // a.svg in different folders each open the right file.
            QAction *recent = m_menu->addAction(QFileInfo(path).fileName());
            recent->setObjectName(QStringLiteral("recentDocumentAction"));
            recent->setData(path);
            recent->setToolTip(path);
            QObject::connect(recent, &QAction::triggered, m_window,
                [open = m_entries.openRecent, path] { open(path); });
        }
        // Added only along with Open, so that the menu does not begin with a separator.
        m_menu->addSeparator();
    }
    m_menu->addAction(m_dataFolder);
    m_menu->addAction(m_messages);
    m_menu->addAction(m_calibration);
    m_menu->addAction(m_history);
    // The submenu exists even when it is not offered, so retranslate() can set its texts without
    // asking.
    if (m_entries.offersLanguage)
        m_menu->addMenu(m_languageMenu);
    m_menu->addSeparator();
    m_menu->addAction(m_about);
}

void WindowMenu::retranslate(LanguageSetting::Choice chosen)
{
    m_open->setText(tr("Open…"));
    m_dataFolder->setText(tr("Open data folder"));
    m_messages->setText(tr("Messages"));
    m_history->setText(tr("Job history"));
    m_about->setText(tr("About cutcompanion"));
    m_calibration->setText(tr("Calibration…"));

    // The languages go by their own names, so that each finds its reader whatever the
    // window's language now.
    m_languageMenu->setTitle(tr("Language"));
    const QString english = QStringLiteral("English");
    const QString chinese = QStringLiteral("中文");
    // Taken from the system's locale and not from `chosen`: on a Chinese system the entry names 中文
    // even while the window is in English.
    const bool systemChinese
        = Translations::forLocale(QLocale::system()) == Translations::Language::Chinese;
    for (QAction *action : m_languages->actions()) {
        const auto choice = LanguageSetting::Choice(action->data().toInt());
        switch (choice) {
        case LanguageSetting::Choice::English:
            action->setText(english);
            break;
        case LanguageSetting::Choice::Chinese:
            action->setText(chinese);
            break;
        case LanguageSetting::Choice::System:
            action->setText(tr("System (%1)").arg(systemChinese ? chinese : english));
            break;
        }
        // setChecked() does not emit triggered(), so marking the current language here does not
        // call chooseLanguage.
        action->setChecked(choice == chosen);
    }
}

QString WindowMenu::aboutText()
{
    // qVersion() gives the version of the Qt library running now, which can differ from the one
    // compiled against.
    QStringList libraries{
        QStringLiteral("Qt %1 — GNU LGPL 3.0").arg(QString::fromLatin1(qVersion()))
    };
#ifdef Q_OS_WIN
    libraries << QStringLiteral("ActiveQt — GNU LGPL 3.0");
#else
    libraries << QStringLiteral("libusb 1.0 — GNU LGPL 2.1 or later")
              << QStringLiteral("librsvg, cairo, GLib — GNU LGPL 2.1 or later")
              << QStringLiteral("CUPS — Apache 2.0")
              << QStringLiteral("Boost, SVG++ — Boost Software License 1.0");
#endif
    // The arg() with two strings fills both places in one pass, so a percent sign in the first
    // text is not taken for a place marker. CUTCOMPANION_VERSION must be a string literal for
    // QStringLiteral to accept it.
    return tr("cutcompanion %1\n\nRegistration marks, cut layers and cutter jobs for "
              "print-and-cut work.\nNo licence has been granted for cutcompanion "
              "itself yet.\n\nLibraries used:\n%2")
        .arg(QStringLiteral(CUTCOMPANION_VERSION), libraries.join(QLatin1Char('\n')));
}
