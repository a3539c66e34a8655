#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// A question about something under way (a job going out), asked with Dialogs::choose():
// the box shows each new text as it comes, and closes as if nothing were chosen once the
// thing it asks about is over.
class QuestionUpdates : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The text from now on; told only when it differs from the one before.
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        emit textChanged(text);
    }
    // What the question asks about is over; told once.
    void end()
    {
        if (m_over)
            return;
        m_over = true;
        emit over();
    }
    bool isOver() const { return m_over; }

signals:
    void textChanged(const QString &text);
    void over();

private:
    QString m_text;
    bool m_over = false;
};

// The calibration correction as its dialog shows it: millimetres and factors.
struct CalibrationEntry
{
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
};

// Every message box and file dialog of the window goes through this interface, so that
// tests answer them directly instead of waiting on a modal dialog. Each opens beside the
// window of `parent` (the preview it asks about stays in view), on its screen.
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
    // was. With `updates`, its text follows them, and it closes with -1 when they end.
    virtual int choose(QWidget *parent, const QString &title, const QString &text,
        const QStringList &choices, QuestionUpdates *updates = nullptr)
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
