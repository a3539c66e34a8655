#pragma once

#include <QString>

class QWidget;

// Every message box and file dialog of the window goes through this interface, so that
// tests answer them directly instead of waiting on a modal dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal warning with an OK button.
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // A modal information box with OK and Cancel; true when the operator chose OK.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
    // A save-file dialog; the chosen file name, or an empty string when cancelled.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;
};
