#pragma once

#include <functional>

// Runs work(i) for every i from 0 up to count on the global thread pool and the calling
// thread, and returns when all are done. Each i runs once, in no set order; the work must
// not throw. Calls may nest: a caller only waits for the items, never for a thread.
void parallelFor(int count, const std::function<void(int)> &work);
