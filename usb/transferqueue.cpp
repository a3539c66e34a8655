// One FIFO of tickets per cutter id, under one mutex. A turn is at the head of its FIFO when
// every turn taken before it for that cutter has been given up; giving up a turn that never
// ran (its worker deleted unstarted) simply removes it.
#include "usb/transferqueue.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>
#include <QWaitCondition>

namespace {

struct Queues
{
    QMutex mutex;
    QWaitCondition changed;
    QHash<QString, QVector<quint64>> waiting; // tickets per cutter, oldest first
    quint64 nextTicket = 0;
};

Queues &queues()
{
    static Queues instance;
    return instance;
}

} // namespace

TransferQueue::Turn::Turn(const QString &cutterId, quint64 ticket)
    : m_cutterId(cutterId)
    , m_ticket(ticket)
{ }

TransferQueue::Turn::~Turn()
{
    Queues &q = queues();
    QMutexLocker locker(&q.mutex);
    auto it = q.waiting.find(m_cutterId);
    if (it != q.waiting.end()) {
        it->removeOne(m_ticket);
        if (it->isEmpty())
            q.waiting.erase(it);
    }
    q.changed.wakeAll();
}

bool TransferQueue::Turn::wait(const std::atomic<bool> *cancel) const
{
    Queues &q = queues();
    QMutexLocker locker(&q.mutex);
    while (q.waiting.value(m_cutterId).value(0) != m_ticket) {
        if (cancel && cancel->load())
            return false;
        // A stop request sets the flag without touching the queue: look at it now and then.
        if (cancel)
            q.changed.wait(&q.mutex, 50);
        else
            q.changed.wait(&q.mutex);
    }
    return true;
}

std::unique_ptr<TransferQueue::Turn> TransferQueue::takeTurn(const QString &cutterId)
{
    Queues &q = queues();
    QMutexLocker locker(&q.mutex);
    const quint64 ticket = q.nextTicket++;
    q.waiting[cutterId].append(ticket);
    return std::unique_ptr<Turn>(new Turn(cutterId, ticket));
}
