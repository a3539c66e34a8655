#pragma once

#include "app/languagesetting.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QWidget;

// The window's right-click menu: Open… and the recent documents where documents can be
// opened, the data folder, the messages, the calibration, the job history, the language
// where one can be chosen, and About. Its menus and actions are the window's children, found
// by their object names; its texts are the window's own.
class WindowMenu
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    // What the entries do, and whether the menu offers Open… with the recent documents and
    // the choice of language.
    struct Entries
    {
        bool offersOpen = false;
        bool offersLanguage = false;
        std::function<void()> open;
        std::function<void(const QString &path)> openRecent;
        std::function<void()> dataFolder;
        std::function<void()> messages;
        std::function<void()> calibration;
        std::function<void()> history;
        std::function<void()> about;
        std::function<void(LanguageSetting::Choice choice)> chooseLanguage;
    };

    WindowMenu(QWidget *window, QString configPath, Entries entries);

    void popup(const QPoint &at);
    // The About box's text: the version, what the program does and the libraries it uses.
    static QString aboutText();
    // The texts in the language now installed, and the check mark on the language chosen.
    void retranslate(LanguageSetting::Choice chosen);

private:
    QAction *addAction(const char *name, const std::function<void()> &triggered);
    void addLanguages();
    // Built anew each time, so that the recent documents are those of the settings file now.
    void fill();

    QWidget *m_window;
    QString m_configPath;
    Entries m_entries;
    QMenu *m_menu = nullptr;
    QAction *m_open = nullptr;
    QAction *m_dataFolder = nullptr;
    QAction *m_messages = nullptr;
    QAction *m_history = nullptr;
    QAction *m_about = nullptr;
    QAction *m_calibration = nullptr;
    QMenu *m_languageMenu = nullptr;
    QActionGroup *m_languages = nullptr;
};
