#pragma once

#include "cutdata/cutpath.h"

#include <QVector>

#include <functional>

// Cut paths spread over worker threads in chunks of consecutive paths, with the results
// taken in path order, so that a job written by many threads is the job one thread writes.

// The threads the cut-data steps use: the hardware's by default.
int workerThreadCount();
// Sets the number of threads; 0 or less restores the hardware's.
void setWorkerThreadCount(int threads);

// How long the stretches are that a text of `size` bytes is read in on the worker threads
// (about four a thread, at least 256 KiB), or 0 when one reader takes it whole.
qsizetype stretchLengthFor(qsizetype size);

// Consecutive paths of about `segments` segments together. A path at least that long is a
// chunk of its own, marked long, for a caller that streams it instead of holding its
// result whole.
struct PathChunks
{
    // Chunk i holds the paths from starts[i] up to starts[i + 1].
    QVector<int> starts;
    QVector<bool> isLong;

    int count() const { return isLong.size(); }
};
PathChunks pathChunks(const CutPathList &paths, qsizetype segments);

// Runs work(chunk, slot) for every chunk on the worker threads, at most `window` chunks
// ahead of the caller, and consume(chunk, slot) on the calling thread in chunk order as
// each one is done; slot (0 to window - 1) names state that the chunk has to itself until
// it is consumed. A consume that returns false ends the run: no more chunks are started
// or consumed, and false is returned once the running ones are done. An exception of
// either is thrown on the calling thread, likewise after the running chunks. With one
// thread every chunk is worked and consumed in turn on the calling thread.
bool runInOrder(int chunks, int window, const std::function<void(int chunk, int slot)> &work,
    const std::function<bool(int chunk, int slot)> &consume);

// Runs work(index) for every index from 0 up to `count` on the worker threads in no set
// order, and returns once all are done; with one thread in turn.
void forEachIndex(int count, const std::function<void(int index)> &work);

// Runs work(chunk, first, end) for every chunk, the paths from first up to end, on the
// worker threads in no set order, and returns once all are done; with one thread in turn.
// For work that needs nothing back in order: each chunk writes only its own paths or slot.
void forEachChunk(
    const PathChunks &chunks, const std::function<void(int chunk, int first, int end)> &work);

// Runs `aside` on a worker thread while `work` runs on the calling thread, and returns once
// both are done. With one thread, aside runs first, then work. An exception of either is
// thrown on the calling thread after both are done; aside's first when both threw.
void runAlongside(const std::function<void()> &aside, const std::function<void()> &work);
