/*
 * Redraws the button's bar and tooltip from the queue's present state on each show();
 * takeToolTip() must run first, because an empty queue puts back the text it stored.
 */
#include "app/sendbutton.h"

#include "app/cuttertransfer.h"
#include "app/sendqueue.h"
#include "app/transferindicator.h"

#include <QPushButton>

SendButton::SendButton(QPushButton *button)
    : m_button(button)
    , m_indicator(new TransferIndicator(button))
{ }

void SendButton::takeToolTip()
{
    m_toolTip = m_button->toolTip();
}

void SendButton::show(const SendQueue &queue, const QString &chosenCutter)
{
    if (queue.isEmpty()) {
        m_indicator->clear();
        m_button->setToolTip(m_toolTip);
        return;
    }
    const QList<CutterTransfer *> chosen = queue.jobsTo(chosenCutter);
    // The queue is not empty here, so jobs().first() exists; the chosen cutter's first job is its
    // oldest, the one ahead of its others.
    const CutterTransfer *shown = chosen.isEmpty() ? queue.jobs().first() : chosen.first();
    if (shown->state() == CutterTransfer::State::Waiting)
        m_indicator->showWaiting();
    else
        m_indicator->showProgress(shown->bytesSent(), shown->totalBytes());
    m_button->setToolTip(queue.lines().join(QLatin1Char('\n')) + QLatin1Char('\n')
        + tr("Click to stop it or to queue another job."));
}
