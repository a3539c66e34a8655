/*
 * Lets print queues stand beside USB cutters in one list and sends a job by the route its entry
 * calls for. The form of the id decides: startTransfer() passes a USB id to startCutterTransfer()
 * and gives a queue entry a worker thread, which submits the job and polls its status. Results
 * travel from the worker to the transfer as relay signals, and a stop request travels back through
 * a shared atomic flag.
 */
#include "app/cutterqueues.h"

#include "app/cuttertransfer.h"
#include "cupsqueue/queueadmin.h"
#include "cupsqueue/queuejob.h"
#include "usb/usbwrite.h"

#include <QCoreApplication>
#include <QThread>
#include <QVariant>

#include <atomic>

namespace {

// More than a label: isQueueEntry() recognises a local queue by this ending and queueOfEntry()
// cuts it off again, so it must not be translated.
const char kLocalSuffix[] = " (CUPS)";
constexpr int kPollMs = 250;
// How long the scheduler may stay silent about a job before the transfer counts it lost.
constexpr int kLostAfterPolls = 240;

// Carries what the worker thread learns to the transfer, through queued connections: a
// transfer deleted meanwhile (the window closed) simply no longer hears of it.
class QueueRelay : public QObject
{
    Q_OBJECT
signals:
    void waiting();
    void progress(qint64 sent, qint64 total);
    void finished(const cutterport::WriteResult &result);
};

cutterport::WriteResult ending(cutterport::Status status, qint64 sent, const QString &message)
{
    cutterport::WriteResult result;
    result.status = status;
    result.bytesWritten = std::size_t(sent);
    result.message = message.toStdString();
    return result;
}

// Submits the job and follows it until it ends; a stop request cancels it in CUPS, whose
// backend ends it at its instruction with its closing.
cutterport::WriteResult sendToQueue(const QString &queue, const QByteArray &job,
    const QString &title, const std::atomic<bool> &cancel, QueueRelay *relay)
{
    cupsqueue::QueueJob target(queue);
    QString error;
    // Nothing has been submitted yet at this point, so the transfer ends with 0 bytes and the
    // queue's own reason.
    if (target.find(&error) != cupsqueue::QueueJob::Reach::Found)
        return ending(cutterport::Status::NotAttached, 0, error);
    const int jobId = target.submit(job, title, &error);
    if (jobId == 0)
        return ending(cutterport::Status::Failed, 0, error);
    const qint64 total = job.size();
    bool cancelSent = false;
    bool waitingTold = false;
    qint64 sent = 0;
    bool reached = false;
    // silent counts unknown answers in a row, and an answer with a known state sets it back to 0.
    // At 240 polls of 250 ms the job is given up after about 60 s of silence, plus the time the
    // requests take; a job that merely waits is followed without limit.
    for (int silent = 0; silent < kLostAfterPolls;) {
        // A cancel that was not accepted is tried again at the next poll. The loop goes on after
        // an accepted one, since the queue's final state decides the result: a job that completed
        // first still ends as Ok.
        if (cancel.load() && !cancelSent)
            cancelSent = target.cancel(jobId);
        const cupsqueue::JobStatus status = target.status(jobId);
        using State = cupsqueue::JobStatus::State;
        silent = status.state == State::Unknown ? silent + 1 : 0;
        switch (status.state) {
        case State::Completed:
            return ending(cutterport::Status::Ok, total, QString());
        case State::Failed:
            return ending(cutterport::Status::Failed, sent, status.message);
        case State::Cancelled: {
            cutterport::WriteResult result
                = ending(cutterport::Status::Cancelled, sent, status.message);
            // The backend ends a job it had begun at its instruction with its closing.
            if (reached)
                result.close = cutterport::JobClose::Closed;
            return result;
        }
        case State::Waiting:
            // The transfer is told once, however many polls find the job waiting.
            if (!waitingTold)
                emit relay->waiting();
            waitingTold = true;
            break;
        case State::Sending:
            // Once the job has reached the cutter this stays true, even if a later status no
            // longer says so. The Cancelled case relies on it to tell a job begun from one that
            // never left the queue.
            reached = reached || status.reachedCutter;
            if (reached) {
                // The queue reports a percentage, so the byte count is an estimate: 42 of a 5,000
                // byte job gives 2,100. The inner maximum turns a negative percentage into 0, and
                // the outer one keeps the count from going backwards.
                sent = std::max(sent, total * std::max(0, status.progress) / 100);
                emit relay->progress(sent, total);
            }
            break;
        case State::Unknown:
            break;
        }
        QThread::msleep(kPollMs);
    }
    return ending(cutterport::Status::Failed, sent,
        QCoreApplication::translate(
            "CutterQueues", "the print server no longer answers about the job"));
}

} // namespace

QueueDiscovery::QueueDiscovery(std::unique_ptr<CutterDiscovery> usb)
    : m_usb(std::move(usb))
{ }

QVector<CutterDiscovery::Listed> QueueDiscovery::listCutters()
{
    // The USB discovery may be null; then the queues alone are listed.
    QVector<Listed> listed = m_usb ? m_usb->listCutters() : QVector<Listed>();
    listed += queues();
    return listed;
}

bool QueueDiscovery::isCutterPresent(const QString &instanceId)
{
    // An id that is not a queue entry is left to the USB discovery, and counts as absent when
    // there is none.
    if (!isQueueEntry(instanceId))
        return m_usb && m_usb->isCutterPresent(instanceId);
    for (const Listed &queue : queues()) {
        if (queue.id == instanceId)
            return true;
    }
    return false;
}

const QVector<CutterDiscovery::Listed> &QueueDiscovery::queues()
{
    if (m_asked)
        return m_queues;
    // Set before the request, so a failed one is not repeated either. The answer holds for the
    // life of this object, and a queue added later shows up only in a new QueueDiscovery.
    m_asked = true;
    QVector<cupsqueue::CutterQueue> found;
    QString error;
    // No print server: no queues, and the USB cutters as ever.
    if (!cupsqueue::listCutterQueues(&found, &error))
        return m_queues;
    for (const cupsqueue::CutterQueue &queue : found) {
        // A queue that accepts no jobs is left out. A local one is listed by name with the suffix,
        // another by its URI, which isQueueEntry() recognises by the "://".
        if (queue.accepting)
            m_queues.append({ queue.local ? localQueueEntry(queue.name) : queue.uri, true });
    }
    return m_queues;
}

bool isQueueEntry(const QString &id)
{
    return id.endsWith(QLatin1String(kLocalSuffix)) || id.contains(QLatin1String("://"));
}

QString queueOfEntry(const QString &id)
{
    // sizeof counts the terminating null, hence the 1 taken off: 7 characters go, and "Vinyl
    // (CUPS)" becomes "Vinyl". A URI is returned whole.
    return id.endsWith(QLatin1String(kLocalSuffix)) ? id.chopped(int(sizeof kLocalSuffix) - 1) : id;
}

QString localQueueEntry(const QString &name)
{
    return name + QLatin1String(kLocalSuffix);
}

void startTransfer(CutterTransfer &transfer, const QString &jobText)
{
    if (!isQueueEntry(transfer.deviceId())) {
        startCutterTransfer(transfer, jobText);
        return;
    }
    // A queued connection copies its arguments between threads, which needs the result type
    // registered first.
    qRegisterMetaType<cutterport::WriteResult>();
    // Shared by the cancel handler and the worker, so the flag lives until the last of them is
    // gone, whichever ends first.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    transfer.setCancelHandler([cancel] { cancel->store(true); });
    const QString queue = queueOfEntry(transfer.deviceId());
    const QString title = transfer.property("documentName").toString();
    const QByteArray job = jobText.toUtf8();
    // The relay has no parent and is connected before the thread starts, so that no early signal
    // is missed.
    auto *relay = new QueueRelay;
    QObject::connect(relay, &QueueRelay::waiting, &transfer, &CutterTransfer::markWaiting);
    QObject::connect(relay, &QueueRelay::progress, &transfer, &CutterTransfer::markProgress);
    QObject::connect(relay, &QueueRelay::finished, &transfer, &CutterTransfer::markFinished);
    // Texts and job bytes are captured by value, because this function returns long before the
    // worker is done. The transfer itself is not captured; the worker reaches it through the relay
    // alone.
    QThread *thread = QThread::create([queue, job, title, cancel, relay] {
        emit relay->finished(sendToQueue(queue, job, title, *cancel, relay));
    });
    // The relay is deleted only after the thread has finished, so sendToQueue() can use its
    // pointer to the end. The thread object, which has no parent either, removes itself in the
    // same way.
    QObject::connect(thread, &QThread::finished, relay, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

#include "cutterqueues.moc"
