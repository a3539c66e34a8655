#pragma once

#include "cutdata/jobsummary.h"
#include "usb/cutterport.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CutterTransfer;

// The jobs going out to the cutters, oldest first, as a queue per cutter: each job is handed
// over at once, and the transfer worker sends the jobs for one cutter in the order they came,
// each after the one before. A stop drops the queued jobs of a cutter with its running one;
// the running job then ends with what went out and how many went with it, the queued ones end
// without a word. No widgets: the window connects to the signals and shows what happens.
class SendQueue : public QObject
{
    Q_OBJECT

public:
    // Starts the transfer of a job to the transfer's cutter and returns at once; the
    // transfer then hears how far it got and how it ended, and passes on a stop request.
    using Transfer = std::function<void(CutterTransfer &transfer, const QString &jobText)>;

    // How a job ended, as the operator is told it.
    struct Ending
    {
        QString cutter;
        qint64 totalBytes = 0;
        cutterport::WriteResult result;
        int dropped = 0; // queued jobs stopped along with this one
        int stillQueued = 0; // jobs for the same cutter still to go out
        std::optional<JobSummary> job; // what the job cuts, when the sender said

        // The status line's text; failed for an ending that is neither sent nor stopped.
        QString text() const;
        bool failed() const;
        // The status line's tooltip: the platform layer's cause, or what to do about a
        // cutter this user may not open.
        QString detail() const;
    };

    explicit SendQueue(Transfer transfer, QObject *parent = nullptr);

    // Hands a job for the cutter over and returns it; the queue owns it until it has ended.
    // A transfer that ended during the hand-over is already gone from the queue. The
    // summary, when given, is what its ending says the job cut; a tag, when given, comes
    // back with finished() (the job's entry in the history).
    CutterTransfer *enqueue(const QString &cutter, const QString &jobText,
        const std::optional<JobSummary> &summary = std::nullopt, const QString &tag = QString());

    // Stops every job for the cutter (for every cutter when empty). A cutter whose running
    // job is already stopping is left alone: it ends as it said it would.
    void stop(const QString &cutter = QString());

    // Stops every job and emits stoppedForClosing() once the last one has ended, at once
    // when none is going out.
    void stopForClosing();
    bool closing() const { return m_closing; }

    bool isEmpty() const { return m_jobs.isEmpty(); }
    // The jobs not yet ended, oldest first; all of them or those for one cutter.
    const QList<CutterTransfer *> &jobs() const { return m_jobs; }
    QList<CutterTransfer *> jobsTo(const QString &cutter) const;
    // The cutters with jobs, in the order of their oldest job.
    QStringList cutters() const;
    // One line per cutter with jobs: how far its running job got and how many wait behind it.
    QStringList lines() const;

signals:
    // A job was handed over and is on its way; `ahead` jobs for its cutter go first.
    void started(CutterTransfer *job, int ahead);
    // A job's state or bytes sent changed.
    void progress(CutterTransfer *job);
    // A job's turn came, but another program is sending to its cutter.
    void waiting(CutterTransfer *job);
    // A stop was asked of the cutter's jobs; their endings follow.
    void stopping(const QString &cutter);
    // A job ended and has something to say; told once per job, never for a job stopped
    // along with another.
    void ended(const SendQueue::Ending &ending);
    // A tagged job ended, also one stopped along with another, with its write's result.
    void finished(const QString &tag, const cutterport::WriteResult &result);
    // A job joined or left the queue.
    void jobsChanged();
    void stoppedForClosing();

private:
    void jobEnded(CutterTransfer *job);

    Transfer m_transfer;
    QList<CutterTransfer *> m_jobs;
    QHash<const CutterTransfer *, int> m_droppedWith; // queued jobs stopped with a running one
    QSet<const CutterTransfer *> m_quietEnds; // stopped along with another: nothing to say
    QHash<const CutterTransfer *, JobSummary> m_summaries;
    QHash<const CutterTransfer *, QString> m_tags;
    bool m_closing = false;
};

Q_DECLARE_METATYPE(SendQueue::Ending)
