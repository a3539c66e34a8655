/*
 * Words a question about the queue's jobs and keeps its text in step with them through the queue's
 * signals, ending it once no job it concerns is left.
 */
#include "app/sendquestion.h"

#include "app/cuttertransfer.h"
#include "app/dialogs.h"
#include "app/sendqueue.h"

SendQuestion::SendQuestion(const SendQueue &queue, QString question, QString cutter)
    : m_queue(&queue)
    , m_question(std::move(question))
    , m_cutter(std::move(cutter))
{ }

SendQuestion SendQuestion::busySend(const SendQueue &queue, const QString &cutter)
{
    const bool sameCutter = !queue.jobsTo(cutter).isEmpty();
    // Without a job for `cutter`, the question is about the cutter of the oldest job; first()
    // needs a queue that is not empty.
    const QString busyCutter = sameCutter ? cutter : queue.jobs().first()->deviceId();
    QString question;
    QStringList choices{ tr("Stop sending") };
    if (cutter.isEmpty()) {
        question = tr("Stop sending to %1?").arg(busyCutter);
    } else if (sameCutter) {
        question = tr("Stop it, or queue a new job after it?");
        choices << tr("Queue new job");
    } else {
        question = tr("Stop it, or send a new job to %1?").arg(cutter);
        choices << tr("Send new job");
    }
    // Stop is choice 0 and keep is the last one. With three choices, 1 means the new send; with
    // two, 1 means keep, which is why sendsToo() also checks the size.
    choices << tr("Keep sending");
    SendQuestion asked(queue, question, busyCutter);
    asked.m_choices = choices;
    return asked;
}

QString SendQuestion::text() const
{
    return m_queue->lines().join(QLatin1Char('\n')) + QStringLiteral("\n\n") + m_question;
}

void SendQuestion::follow(QuestionUpdates &updates) const
{
    // A question the ending of the jobs it asks about has made moot closes.
    const auto follow = [question = *this, &updates] {
        const SendQueue &queue = *question.m_queue;
        if (question.m_cutter.isEmpty() ? queue.isEmpty()
                                        : queue.jobsTo(question.m_cutter).isEmpty())
            updates.end();
        else
            updates.setText(question.text());
    };
    updates.setText(text());
    QObject::connect(m_queue, &SendQueue::progress, &updates, follow);
    QObject::connect(m_queue, &SendQueue::jobsChanged, &updates, follow);
}
