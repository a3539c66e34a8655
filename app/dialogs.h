#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The calibration correction as its dialog shows it: millimetres and factors.
struct CalibrationEntry
{
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
};

// Every message box and file dialog of the window goes through this interface, so that
// tests answer them directly instead of waiting on a modal dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal warning with an OK button.
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    // A modal information box with an OK button.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    // A modal information box with OK and Cancel; true when the operator chose OK.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
    // A modal question with one button per choice, the last the one that changes nothing
    // (the default, and what Escape takes); the index of the choice taken, or -1 when none
    // was.
    virtual int choose(
        QWidget *parent, const QString &title, const QString &text, const QStringList &choices)
        = 0;
    // A save-file dialog that starts at `suggested` (a folder, or a file in it); the chosen
    // file name, or an empty string when cancelled.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
        = 0;
    // An open-file dialog that starts in `folder`; the chosen file, or empty when cancelled.
    virtual QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;

    // What the operator chose in the calibration dialog.
    enum class CalibrationChoice
    {
        Cancel, // nothing changes
        Apply, // `entry` holds the correction to keep
        MakeSheet, // make a calibration sheet; the correction stays as it was
    };
    // The calibration dialog, starting with `entry`, which it sets when the choice is Apply.
    virtual CalibrationChoice editCalibration(QWidget *parent, CalibrationEntry *entry) = 0;
};
