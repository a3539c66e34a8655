#pragma once

#include <QDialog>

class MessageLog;
class QPlainTextEdit;
class QPushButton;

// The window's "Messages": every text of the status line since the window opened, with its
// time, in a text the operator can select and copy; new texts come in while it is open.
class MessagesDialog : public QDialog
{
    Q_OBJECT

public:
    MessagesDialog(const MessageLog &log, QWidget *parent);

    // Every line to the clipboard.
    void copyAll();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    const MessageLog &m_log;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
};
