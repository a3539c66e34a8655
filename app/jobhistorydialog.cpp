/*
 * Lists the jobs of a history and emits the chosen job's id when the operator asks to send or
 * resume it. Each refresh rebuilds the list and stores the id and the resumable flag in the row,
 * so the buttons are set without reading the history again. The history is held by reference and
 * must outlive the dialog.
 */
#include "app/jobhistorydialog.h"

#include "app/jobhistory.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kResumableRole = Qt::UserRole + 1;

} // namespace

// The buttons must exist before refresh() runs and before a row can change, since both lead to
// updateButtons(), which uses m_send and m_resume.
JobHistoryDialog::JobHistoryDialog(const JobHistory &history, QWidget *parent)
    : QDialog(parent)
    , m_history(history)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("jobHistoryDialog"));
    setWindowTitle(tr("Job history"));
    m_list->setObjectName(QStringLiteral("historyList"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_send = buttons->addButton(tr("Send again"), QDialogButtonBox::ActionRole);
    m_send->setObjectName(QStringLiteral("sendAgainButton"));
    m_resume = buttons->addButton(tr("Resume"), QDialogButtonBox::ActionRole);
    m_resume->setObjectName(QStringLiteral("resumeButton"));
    m_resume->setToolTip(tr("Send a stopped or failed job from the first path the cutter did "
                            "not get whole."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(560, 320);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &JobHistoryDialog::updateButtons);
    // chosenId() returns a copy, so the id stays valid when a slot refreshes the list and deletes
    // the row.
    connect(m_send, &QPushButton::clicked, this, [this] {
        if (!chosenId().isEmpty())
            emit sendAgain(chosenId());
    });
    connect(m_resume, &QPushButton::clicked, this, [this] {
        if (!chosenId().isEmpty())
            emit resume(chosenId());
    });
    refresh();
}

void JobHistoryDialog::refresh()
{
    m_list->clear();
    const QList<HistoryEntry> entries = m_history.entries();
    for (const HistoryEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.line(m_speed), m_list);
        item->setData(kIdRole, entry.id);
        item->setData(kResumableRole, entry.resumable());
    }
    // The placeholder row carries no id, so selecting it enables neither button. A filled list
    // goes back to the newest job, whatever was chosen before.
    if (entries.isEmpty())
        m_list->addItem(tr("No job in the history."));
    else
        m_list->setCurrentRow(0);
    // Adding the placeholder selects nothing; without this call the first refresh of an empty
    // history would leave both buttons enabled.
    updateButtons();
}

QString JobHistoryDialog::chosenId() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(kIdRole).toString() : QString();
}

void JobHistoryDialog::updateButtons()
{
    const QListWidgetItem *item = m_list->currentItem();
    m_send->setEnabled(!chosenId().isEmpty());
    m_resume->setEnabled(item && item->data(kResumableRole).toBool());
}
