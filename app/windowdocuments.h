#pragma once

#include "app/windowservices.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;
class StatusLine;

// The documents as the window knows them: the active one, the opening of a drawing (what it is
// doing on the status line meanwhile, the drawing program's notes on it, the list of recent
// documents), and the folder and name the file dialogs start with. The window reports how an
// opening went; the texts are the window's own.
class WindowDocuments
{
    Q_DECLARE_TR_FUNCTIONS(PluginMW)

public:
    WindowDocuments(const WindowServices &services, QString configPath, StatusLine &statusLine);

    // Whether documents can be opened from the window (where the program is its own drawing
    // program).
    bool canOpen() const { return bool(m_services.openDocument); }
    // Opens the drawing through the services, with the wait cursor and the opening on the
    // status line; false with the reason in `error`. Once opened, `notes` holds what the
    // drawing program noted on it, and the drawing goes first in the recent documents (a list
    // that cannot be written costs the menu an entry, not the document).
    bool open(const QString &path, QString *error, QStringList *notes) const;
    // The drawing the operator chooses to open, from the Open dialog; empty for none.
    QString chooseToOpen(Dialogs &dialogs, QWidget *parent) const;
    // The file the operator chooses to write a job or PDF to, with the extension added when
    // the name has none; its folder is where the next such dialog starts without a document.
    // Empty when none was chosen.
    QString chooseOutput(Dialogs &dialogs, QWidget *parent, const QString &caption,
        const QString &extension, const QString &filter);

    // The active document's file; empty when it has none.
    QString active() const;
    // The document's folder and name with this extension, else the folder of the last file
    // written, else the data folder's parent.
    QString suggestedFile(const QString &extension) const;
    // Where Open… starts: the active document's folder, else the last document's.
    QString openFolder() const;

    // The file name with the extension added when it has none: a name typed without one must
    // still open as a job or a PDF later.
    static QString withExtension(const QString &fileName, const QString &extension);

private:
    const WindowServices &m_services;
    QString m_configPath;
    StatusLine &m_statusLine;
    QString m_lastOutputFolder;
};
