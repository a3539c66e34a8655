// The items are handed out by an atomic counter; helpers on the pool take items until none
// are left, and so does the caller. The shared state outlives the call, so a helper that
// starts after the caller has returned finds no item and leaves.
#include "host/output/parallelfor.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

struct Items
{
    explicit Items(int count, const std::function<void(int)> &work)
        : count(count)
        , work(work)
    { }

    // Takes items until none are left.
    void run()
    {
        for (int item = next++; item < count; item = next++) {
            work(item);
            const QMutexLocker lock(&mutex);
            if (++done == count)
                finished.wakeAll();
        }
    }

    const int count;
    const std::function<void(int)> work; // a copy: a late helper may outlive the caller's
    std::atomic<int> next{ 0 };
    QMutex mutex;
    QWaitCondition finished;
    int done = 0;
};

} // namespace

void parallelFor(int count, const std::function<void(int)> &work)
{
    if (count <= 0)
        return;
    QThreadPool *pool = QThreadPool::globalInstance();
    const int helpers = std::min(count, pool->maxThreadCount()) - 1;
    if (helpers <= 0) {
        for (int item = 0; item < count; ++item)
            work(item);
        return;
    }
    const auto items = std::make_shared<Items>(count, work);
    for (int i = 0; i < helpers; ++i)
        pool->start([items] { items->run(); });
    items->run();
    const QMutexLocker lock(&items->mutex);
    while (items->done < count)
        items->finished.wait(&items->mutex);
}
