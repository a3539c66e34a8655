#pragma once

// A cutter job sent to a CUPS queue as a raw document (no filter touches a byte) and
// followed to its end. The queue is named by its name on the scheduler of the client
// configuration, or by a URI (ipp://HOST/printers/NAME, ipps://…) of any scheduler.
#include <QByteArray>
#include <QString>

#include "cupsqueue/cupsconnection.h"

namespace cupsqueue {

struct JobStatus
{
    enum class State
    {
        Waiting, // pending or held: the queue has it, the cutter does not yet
        Sending,
        Completed,
        Cancelled,
        Failed, // aborted or stopped
        Unknown, // the scheduler could not be asked
    };
    State state = State::Unknown;
    bool held = false; // Waiting: held until later, by a retry or by someone in CUPS
    int progress = -1; // percent sent, when the backend says
    bool reachedCutter = false; // the backend has the cutter and sends the job
    // What the backend said last (its INFO: or ERROR: line), else the scheduler's reason.
    QString message;
};

class QueueJob
{
public:
    // The queue, by name or URI. valid() is false with the reason when it cannot be reached
    // or has no such queue.
    explicit QueueJob(const QString &queue);
    ~QueueJob();
    QueueJob(const QueueJob &) = delete;
    QueueJob &operator=(const QueueJob &) = delete;

    enum class Reach
    {
        Found,
        Missing, // the scheduler has no such queue
        Unreachable,
    };
    // Asks the scheduler for the queue.
    Reach find(QString *error);
    // The queue's name, as the operator is told it.
    QString name() const { return m_name; }

    // Submits the bytes as one raw document titled `title`; the job id, or 0 with the reason.
    int submit(const QByteArray &document, const QString &title, QString *error);
    JobStatus status(int jobId);
    bool cancel(int jobId);

private:
    bool connect(QString *error);
    Connection connectToService();

    QString m_queue;
    QString m_name;
    QByteArray m_host;
    int m_port = 0;
    bool m_encrypt = false;
    QByteArray m_printerUri;
    QByteArray m_resource;
    Connection m_http;
};

} // namespace cupsqueue
