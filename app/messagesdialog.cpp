/*
 * Shows the message log as selectable plain text. The constructor fills the view from the log,
 * then each added() signal appends to it, even while the dialog is hidden. The translated texts
 * are set in retranslate(), at construction and again on a language change. The log is held by
 * reference and must outlive the dialog.
 */
#include "app/messagesdialog.h"

#include "app/messagelog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

MessagesDialog::MessagesDialog(const MessageLog &log, QWidget *parent)
    : QDialog(parent)
    , m_log(log)
{
    setObjectName(QStringLiteral("messagesDialog"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("messagesText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Must follow setReadOnly(), which replaces the interaction flags; this adds selecting by
    // keyboard.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setPlainText(log.text());
    m_copy = new QPushButton(this);
    m_copy->setObjectName(QStringLiteral("copyMessagesButton"));
    // Otherwise Enter could press this button as the dialog's default and overwrite the clipboard.
    m_copy->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    m_close = buttons->button(QDialogButtonBox::Close);
    connect(m_copy, &QPushButton::clicked, this, &MessagesDialog::copyAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // New texts while the list is open, the view kept at the newest.
    connect(&log, &MessageLog::added, this, [this](const MessageLog::Entry &entry) {
        m_text->appendPlainText(MessageLog::line(entry));
        // This also brings the view back down when the operator has scrolled up.
        m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    });
    resize(520, 260);
    retranslate();
}

void MessagesDialog::copyAll()
{
    // Taken from the log, whatever is selected in the view.
    QApplication::clipboard()->setText(m_log.text());
}

void MessagesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void MessagesDialog::retranslate()
{
    setWindowTitle(tr("Messages"));
    m_copy->setText(tr("Copy all"));
    // Replaces the button box's own label, so that it changes with the window's language.
    m_close->setText(tr("Close"));
    m_text->setPlaceholderText(tr("No messages since the window opened."));
}
