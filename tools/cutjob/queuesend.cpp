/*
 * Sends a job through a CUPS queue and, if asked, follows it to its end. sendToQueue() finds the
 * queue, submits the job and lets follow() poll its state, while StateLine shows the progress on
 * stderr. Ctrl-C only sets a flag in the signal handler; the polling loop sees it and asks the
 * scheduler to cancel. The final state, the flag and the share already sent then decide the
 * message and the exit code.
 */
#include "tools/cutjob/queuesend.h"

#include "cupsqueue/queuejob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kSent = 0;
constexpr int kNoQueue = 3;
constexpr int kFailed = 4;
// 128 plus 2, the number of SIGINT, as shells report a command ended by Ctrl-C.
constexpr int kInterrupted = 130;
// How often the job's state is asked for while it is followed.
constexpr int kPollMs = 250;
// How long a scheduler may stay silent about a followed job before it counts as lost.
constexpr int kLostAfterMs = 60000;

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SendCommand)
};

// Shared by the signal handler and the polling loop. Nothing here sets it back to false, so it
// serves one send per process.
std::atomic<bool> interrupted{ false };

// Does no more than a signal handler may: the cancel request is left to follow(). Restoring the
// default action lets a second Ctrl-C end the program at once if the scheduler does not react.
extern "C" void onQueueInterrupt(int)
{
    interrupted.store(true);
    std::signal(SIGINT, SIG_DFL);
}

int fail(const QString &message, int code)
{
    std::fprintf(stderr, "cutjob send: %s\n", message.toLocal8Bit().constData());
    return code;
}

// The job's state on a terminal: one line redrawn in place, wiped before the outcome. Off
// a terminal, a line for each new reason the job waits, so that a waiting job does not look
// hung.
class StateLine
{
public:
    explicit StateLine(QString queue)
        : m_queue(std::move(queue))
        , m_terminal(isatty(STDERR_FILENO) != 0)
    { }
    // Called at every poll, but writes only when the text differs from the last one. While the job
    // waits, the printer's own message takes precedence over the general explanation for a held
    // job.
    void show(const cupsqueue::JobStatus &status)
    {
        QString line;
        if (status.state == cupsqueue::JobStatus::State::Waiting) {
            if (!status.message.isEmpty())
                line = Text::tr("waiting for %1: %2").arg(m_queue, status.message);
            else if (status.held)
                line = Text::tr("waiting for %1: the job is held (the cutter is absent or busy, "
                                "or the job was held in CUPS); it is tried again shortly")
                           .arg(m_queue);
            else
                line = Text::tr("waiting for %1: the job is queued").arg(m_queue);
        } else if (status.state == cupsqueue::JobStatus::State::Sending) {
            // Off a terminal each new percentage would add another line to the log, so progress is
            // left out there.
            if (!m_terminal)
                return;
            // A negative progress means that no percentage is known.
            line = status.progress >= 0
                ? Text::tr("sending to %1: %2%").arg(m_queue).arg(status.progress)
                : Text::tr("sending to %1").arg(m_queue);
        } else {
            return;
        }
        if (line == m_last)
            return;
        m_last = line;
        // The carriage return goes back to the start of the line and the escape sequence erases to
        // its end, so a shorter text leaves no remains of a longer one.
        if (m_terminal)
            std::fprintf(stderr, "\r%s\033[K", line.toLocal8Bit().constData());
        else
            std::fprintf(stderr, "cutjob send: %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        m_drawn = m_terminal;
    }
    // Does nothing unless a line was drawn on a terminal, so no escape sequences reach a log file.
    void clear()
    {
        if (m_drawn)
            std::fputs("\r\033[K", stderr);
        m_drawn = false;
    }

private:
    QString m_queue;
    bool m_terminal;
    bool m_drawn = false;
    QString m_last;
};

bool ended(cupsqueue::JobStatus::State state)
{
    using State = cupsqueue::JobStatus::State;
    return state == State::Completed || state == State::Cancelled || state == State::Failed;
}

// Follows the job to its end; Ctrl-C cancels it once and waits for the scheduler to end it.
// `sent` is the last share of the job in percent the backend said had gone out (-1: none).
cupsqueue::JobStatus follow(cupsqueue::QueueJob &queue, int jobId, StateLine &line, int *sent)
{
    bool cancelSent = false;
    QDeadlineTimer silence(kLostAfterMs);
    cupsqueue::JobStatus status;
    for (;;) {
        // cancelSent takes the result of the request, so a cancel that failed is tried again at
        // the next poll. The loop goes on after a successful one, because the job may still
        // complete before it takes effect.
        if (interrupted.load() && !cancelSent)
            cancelSent = queue.cancel(jobId);
        const cupsqueue::JobStatus now = queue.status(jobId);
        if (now.state != cupsqueue::JobStatus::State::Unknown) {
            status = now;
            // Each real answer restarts the limit, so only an unbroken silence of 60 seconds gives
            // the job up; a long wait in the queue does not.
            silence.setRemainingTime(kLostAfterMs);
            // The share never goes down. With `sent` and the progress both at -1, the 0 records
            // that the job reached the cutter although no percentage is known.
            if (status.reachedCutter)
                *sent = std::max({ *sent, status.progress, 0 });
            if (ended(status.state))
                return status;
            line.show(status);
        } else if (silence.hasExpired()) {
            // Replaces the last known state, so the caller reports a lost server instead of a job
            // still waiting or sending.
            status.state = cupsqueue::JobStatus::State::Unknown;
            status.message = now.message;
            return status;
        }
        QThread::msleep(kPollMs);
    }
}

} // namespace

// Only looks the queue up and submits nothing; a failure is already reported when this returns.
int checkQueue(const QString &queue)
{
    cupsqueue::QueueJob target(queue);
    QString error;
    if (target.find(&error) != cupsqueue::QueueJob::Reach::Found)
        return fail(error, kNoQueue);
    return kSent;
}

int sendToQueue(const QByteArray &job, const QString &queue, const QString &title, bool wait)
{
    cupsqueue::QueueJob target(queue);
    QString error;
    if (target.find(&error) != cupsqueue::QueueJob::Reach::Found)
        return fail(error, kNoQueue);
    // Installed before the submission, so a Ctrl-C while the job is being handed over is
    // remembered and cancels it in the first pass of follow().
    const auto previousHandler = std::signal(SIGINT, onQueueInterrupt);
    const int jobId = target.submit(job, title, &error);
    // Job id 0 means that the queue took no job; the reason is in `error`.
    if (jobId == 0) {
        std::signal(SIGINT, previousHandler);
        return fail(error, kFailed);
    }
    if (!wait) {
        std::signal(SIGINT, previousHandler);
        // Queue name and job number joined by a hyphen, the form in which CUPS commands such as
        // cancel take a job.
        std::printf("%s-%d\n", target.name().toLocal8Bit().constData(), jobId);
        std::fprintf(stderr, "cutjob send: %s\n",
            Text::tr("queued as job %1 on %2")
                .arg(jobId)
                .arg(target.name())
                .toLocal8Bit()
                .constData());
        return kSent;
    }
    StateLine line(target.name());
    int sent = -1;
    const cupsqueue::JobStatus status = follow(target, jobId, line, &sent);
    // After a Ctrl-C the handler has already put the default action back, and that stays in force.
    if (!interrupted.load())
        std::signal(SIGINT, previousHandler);
    // Wipes the progress line first, so that the outcome does not run into it.
    line.clear();

    using State = cupsqueue::JobStatus::State;
    switch (status.state) {
    case State::Completed:
        std::fprintf(stderr, "%s\n",
            Text::tr("sent %1 bytes to %2")
                .arg(job.size())
                .arg(target.name())
                .toLocal8Bit()
                .constData());
        return kSent;
    case State::Cancelled:
        // The scheduler keeps nothing of what the backend said as it stopped.
        if (interrupted.load() && sent >= 0)
            return fail(Text::tr("stopped: the job %1 was cancelled after %2% went to %3; the "
                                 "cutter ends it at its instruction with its closing")
                            .arg(jobId)
                            .arg(sent)
                            .arg(target.name()),
                kInterrupted);
        // Here `sent` is still -1: no poll saw the job reach the cutter.
        if (interrupted.load())
            return fail(Text::tr("stopped: the job %1 was cancelled before it reached the cutter")
                            .arg(jobId),
                kInterrupted);
        // Cancelled elsewhere, or by the backend for a reason it gave (no cutter job).
        return fail(status.message.isEmpty()
                ? Text::tr("the job %1 was cancelled on %2").arg(jobId).arg(target.name())
                : status.message,
            kFailed);
    case State::Failed:
        return fail(status.message.isEmpty()
                ? Text::tr("the job %1 on %2 failed").arg(jobId).arg(target.name())
                : status.message,
            kFailed);
    case State::Waiting:
    case State::Sending:
    // follow() returns either an ended state or Unknown, so this is the case that leads to the
    // message below.
    case State::Unknown:
        break;
    }
    return fail(Text::tr("the print server no longer answers about the job %1 on %2: %3")
                    .arg(jobId)
                    .arg(target.name(), status.message),
        kFailed);
}
