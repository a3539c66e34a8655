// The worker threads are a pool of the process's own, so that the window's other threads
// never wait for cut data and the count can be set for a run. The caller hands out at
// most a window of chunks at a time and each slot's state is reused from chunk to chunk,
// which bounds the memory a long job needs and spares the page faults of fresh buffers.
#include "cutdata/parallelpaths.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <exception>
#include <vector>

namespace {

std::atomic<int> chosenThreads{ 0 };

QThreadPool &workerPool()
{
    static QThreadPool pool;
    return pool;
}

// What `run` threw, to be thrown again on the calling thread; null when it returned.
template <typename Run> std::exception_ptr failureOf(Run &&run)
{
    try {
        run();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

int workerThreadCount()
{
    const int chosen = chosenThreads.load();
    return chosen > 0 ? chosen : std::max(1, QThread::idealThreadCount());
}

void setWorkerThreadCount(int threads)
{
    chosenThreads.store(std::max(0, threads));
}

qsizetype stretchLengthFor(qsizetype size)
{
    const qsizetype least = qsizetype(1) << 18;
    const int threads = workerThreadCount();
    if (threads <= 1 || size < 2 * least)
        return 0;
    return std::max(least, size / (4 * qsizetype(threads)));
}

PathChunks pathChunks(const CutPathList &paths, qsizetype segments)
{
    PathChunks chunks;
    bool open = false;
    qsizetype gathered = 0;
    for (int i = 0; i < paths.size(); ++i) {
        const qsizetype size = paths.at(i).segments.size();
        if (size >= segments) {
            if (open)
                chunks.isLong.append(false);
            open = false;
            chunks.starts.append(i);
            chunks.isLong.append(true);
            continue;
        }
        if (!open) {
            chunks.starts.append(i);
            open = true;
            gathered = 0;
        }
        gathered += size;
        if (gathered >= segments) {
            chunks.isLong.append(false);
            open = false;
        }
    }
    if (open)
        chunks.isLong.append(false);
    chunks.starts.append(paths.size());
    return chunks;
}

bool runInOrder(int chunks, int window, const std::function<void(int chunk, int slot)> &work,
    const std::function<bool(int chunk, int slot)> &consume)
{
    const int threads = workerThreadCount();
    if (threads <= 1 || chunks <= 1) {
        for (int chunk = 0; chunk < chunks; ++chunk) {
            work(chunk, 0);
            if (!consume(chunk, 0))
                return false;
        }
        return true;
    }

    window = std::clamp(window, 1, chunks);
    QThreadPool &pool = workerPool();
    if (pool.maxThreadCount() != threads)
        pool.setMaxThreadCount(threads);

    QMutex mutex;
    QWaitCondition changed;
    // The chunk each slot last finished, and what it threw.
    const std::size_t slotCount = std::size_t(window);
    std::vector<int> finished(slotCount, -1);
    std::vector<std::exception_ptr> failures(slotCount);
    int running = 0;

    const auto start = [&](int chunk) {
        const int slot = chunk % window;
        {
            const QMutexLocker lock(&mutex);
            ++running;
        }
        pool.start([&, chunk, slot] {
            const std::exception_ptr failure = failureOf([&] { work(chunk, slot); });
            const QMutexLocker lock(&mutex);
            failures[std::size_t(slot)] = failure;
            finished[std::size_t(slot)] = chunk;
            --running;
            changed.wakeAll();
        });
    };

    for (int chunk = 0; chunk < window; ++chunk)
        start(chunk);
    bool taken = true;
    std::exception_ptr failure;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const int slot = chunk % window;
        {
            const QMutexLocker lock(&mutex);
            while (finished[std::size_t(slot)] != chunk)
                changed.wait(&mutex);
            failure = failures[std::size_t(slot)];
        }
        if (failure)
            break;
        failure = failureOf([&] { taken = consume(chunk, slot); });
        if (failure || !taken)
            break;
        if (chunk + window < chunks)
            start(chunk + window);
    }
    // The chunks still running work on the caller's data.
    {
        const QMutexLocker lock(&mutex);
        while (running > 0)
            changed.wait(&mutex);
    }
    if (failure)
        std::rethrow_exception(failure);
    return taken;
}

void forEachIndex(int count, const std::function<void(int index)> &work)
{
    runInOrder(
        count, 2 * workerThreadCount(), [&](int index, int) { work(index); },
        [](int, int) { return true; });
}

void forEachChunk(
    const PathChunks &chunks, const std::function<void(int chunk, int first, int end)> &work)
{
    forEachIndex(chunks.count(),
        [&](int chunk) { work(chunk, chunks.starts.at(chunk), chunks.starts.at(chunk + 1)); });
}

void runAlongside(const std::function<void()> &aside, const std::function<void()> &work)
{
    const int threads = workerThreadCount();
    if (threads <= 1) {
        aside();
        work();
        return;
    }
    QThreadPool &pool = workerPool();
    if (pool.maxThreadCount() != threads)
        pool.setMaxThreadCount(threads);

    QMutex mutex;
    QWaitCondition changed;
    bool asideDone = false;
    std::exception_ptr asideFailure;
    pool.start([&] {
        const std::exception_ptr failure = failureOf(aside);
        const QMutexLocker lock(&mutex);
        asideFailure = failure;
        asideDone = true;
        changed.wakeAll();
    });
    const std::exception_ptr workFailure = failureOf(work);
    {
        // aside works on the caller's data.
        const QMutexLocker lock(&mutex);
        while (!asideDone)
            changed.wait(&mutex);
    }
    if (asideFailure)
        std::rethrow_exception(asideFailure);
    if (workFailure)
        std::rethrow_exception(workFailure);
}
