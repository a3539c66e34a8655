/*
 * Tracks each job from hand-over to its end in one list, from which the queues per cutter are
 * filtered on demand. enqueue() wires a job's signals and passes it to the transfer function;
 * stop() marks and cancels jobs, but only jobEnded() takes them off the list. The side tables are
 * keyed by job pointer, and jobEnded() clears a job's entries before the job is deleted.
 */
#include "app/sendqueue.h"

#include "app/commandreport.h"
#include "app/cuttertransfer.h"

QString SendQueue::Ending::text() const
{
    return CommandReport::sendEnded(cutter, totalBytes, result, dropped, stillQueued, job);
}

QString SendQueue::Ending::detail() const
{
    if (result.status == cutterport::Status::AccessDenied)
        return CommandReport::noPermission(cutter);
    return QString::fromStdString(result.message);
}

bool SendQueue::Ending::failed() const
{
    // A stop the operator asked for is no failure.
    return result.status != cutterport::Status::Ok
        && result.status != cutterport::Status::Cancelled;
}

SendQueue::SendQueue(Transfer transfer, QObject *parent)
    : QObject(parent)
    , m_transfer(std::move(transfer))
{ }

CutterTransfer *SendQueue::enqueue(const QString &cutter, const QString &jobText,
    const std::optional<JobSummary> &summary, const QString &tag)
{
    // Counted before the job joins the list, so it does not count itself: with two jobs already
    // there for this cutter, ahead is 2.
    const int ahead = jobsTo(cutter).size();
    auto *job = new CutterTransfer(cutter, jobText.toUtf8().size(), this);
    m_jobs << job;
    if (summary)
        m_summaries.insert(job, *summary);
    if (!tag.isEmpty())
        m_tags.insert(job, tag);
    connect(job, &CutterTransfer::changed, this, [this, job] { emit progress(job); });
    connect(job, &CutterTransfer::waiting, this, [this, job] { emit waiting(job); });
    // Connected before the hand-over below, because a transfer can end during it and its ending
    // would otherwise be missed.
    connect(job, &CutterTransfer::finished, this, [this, job] { jobEnded(job); });
    m_transfer(*job, jobText);
    // A job that ended during the hand-over has already been through jobEnded(), so it is not
    // announced as started. The pointer still holds here because jobEnded() defers the deletion.
    if (job->isActive())
        emit started(job, ahead);
    emit jobsChanged();
    return job;
}

void SendQueue::stop(const QString &cutter)
{
    const QStringList stopped = cutter.isEmpty() ? cutters() : QStringList{ cutter };
    for (const QString &id : stopped) {
        const QList<CutterTransfer *> queue = jobsTo(id);
        if (queue.isEmpty() || queue.first()->cancelRequested())
            continue; // nothing to stop, or already stopping
        // With three jobs queued, the first is noted with 2 dropped and the other two as quiet.
        // This is done before any cancel(), so jobEnded() finds the marks even if a job ends
        // within that call.
        m_droppedWith.insert(queue.first(), queue.size() - 1);
        for (int i = 1; i < queue.size(); ++i)
            m_quietEnds.insert(queue.at(i));
        emit stopping(id);
        // Queued jobs first, so that none of them takes the cutter as the running one ends.
        for (int i = queue.size() - 1; i >= 0; --i)
            queue.at(i)->cancel();
    }
}

void SendQueue::stopForClosing()
{
    // Set before stop(), so that the last ending, whenever it comes, is recognised as the one to
    // report.
    m_closing = true;
    if (m_jobs.isEmpty()) {
        m_closing = false;
        emit stoppedForClosing();
        return;
    }
    stop();
}

QList<CutterTransfer *> SendQueue::jobsTo(const QString &cutter) const
{
    QList<CutterTransfer *> found;
    for (CutterTransfer *job : m_jobs) {
        if (job->deviceId() == cutter)
            found << job;
    }
    return found;
}

QStringList SendQueue::cutters() const
{
    QStringList found;
    for (const CutterTransfer *job : m_jobs) {
        if (!found.contains(job->deviceId()))
            found << job->deviceId();
    }
    return found;
}

QStringList SendQueue::lines() const
{
    QStringList lines;
    for (const QString &cutter : cutters()) {
        const QList<CutterTransfer *> queue = jobsTo(cutter);
        // Each cutter listed has at least one job, so first() exists and the size less one is the
        // number waiting behind it.
        const CutterTransfer *running = queue.first();
        lines << CommandReport::transferLine(cutter, running->bytesSent(), running->totalBytes(),
            running->state() == CutterTransfer::State::Waiting, queue.size() - 1);
    }
    return lines;
}

void SendQueue::jobEnded(CutterTransfer *job)
{
    // Taking the job off first makes a repeated ending do nothing, and lets the counts and signals
    // below see the queue without it.
    if (!m_jobs.removeOne(job))
        return;
    const bool quiet = m_quietEnds.remove(job);
    // Gives 0 for a job that no stop had marked.
    const int dropped = m_droppedWith.take(job);
    std::optional<JobSummary> summary;
    if (m_summaries.contains(job))
        summary = m_summaries.take(job);
    const QString tag = m_tags.take(job);
    if (!tag.isEmpty())
        emit finished(tag, job->result());
    if (!quiet) {
        const Ending ending{ job->deviceId(), job->totalBytes(), job->result(), dropped,
            int(jobsTo(job->deviceId()).size()), summary };
        emit ended(ending);
    }
    // Deferred, because this runs from the job's own finished signal.
    job->deleteLater();
    emit jobsChanged();
    if (m_closing && m_jobs.isEmpty()) {
        m_closing = false;
        emit stoppedForClosing();
    }
}
