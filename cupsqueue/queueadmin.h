#pragma once

// The cutter queues of CUPS: listed, added and removed through the scheduler's own IPP
// operations (those lpadmin sends). A cutter queue is raw: the scheduler passes the job
// text to the backend untouched.
#include <QString>
#include <QVector>

namespace cupsqueue {

struct CutterQueue
{
    QString name;
    QString deviceUri; // cutcompanion://ID for a queue of this machine's scheduler
    QString info;
    QString uri; // where a job goes: ipp://localhost/printers/NAME, or the shared queue's
    bool shared = false;
    bool local = true; // a queue of the scheduler, not one found on the network
    bool accepting = true;
    bool stopped = false;
    QString stateMessage;
};

// The cutter queues CUPS knows, its own and the shared ones it finds on the network, by
// name. False when the scheduler cannot be asked, with the reason.
bool listCutterQueues(QVector<CutterQueue> *queues, QString *error);

struct NewQueue
{
    QString name;
    QString cutterId;
    bool share = false;
};
// Adds (or changes) the raw queue for the cutter, enabled and accepting jobs; a failed job
// is aborted with its reason and the queue goes on with the next. False with the reason.
bool addCutterQueue(const NewQueue &queue, QString *error);

// Why a name cannot be a queue's (cupscutter::isValidQueueName), in one line.
QString invalidQueueName(const QString &name);

// Removes a cutter queue; a queue of another printer is refused. False with the reason.
bool removeCutterQueue(const QString &name, QString *error);

// Whether the scheduler shares the queues marked shared with other machines.
bool schedulerSharesQueues();

} // namespace cupsqueue
