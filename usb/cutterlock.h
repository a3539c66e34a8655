#pragma once

// Keeps two programs (the window and cutjob, or two cutjobs) from writing to one cutter at
// the same time: an advisory lock per cutter id, held for the time of one write. On Linux it
// is flock() on a file in the user's runtime folder, on Windows a named mutex of the session.
// Qt-free like the rest of the platform layer. Within one process the transfer queue already
// orders the writes; the lock only keeps processes apart.
#include <cstdint>
#include <functional>
#include <string>

namespace cutterport {

class CutterLock
{
public:
    enum class Outcome
    {
        Acquired,
        Busy, // held by another program, and not to wait
        Failed, // the lock itself could not be set up; the reason is in error()
    };

    CutterLock() = default;
    ~CutterLock() { release(); }
    CutterLock(const CutterLock &) = delete;
    CutterLock &operator=(const CutterLock &) = delete;

    // Takes the lock of this cutter. While another program holds it, waits for it when
    // `wait` (calling `waiting` once first) or returns Busy at once.
    Outcome acquire(
        const std::string &cutterId, bool wait, const std::function<void()> &waiting = {});
    void release();
    bool held() const { return m_held; }
    const std::string &error() const { return m_error; }

private:
    std::intptr_t m_handle = 0; // the lock file's descriptor, or the mutex handle
    bool m_held = false;
    std::string m_error;
};

// The name of a cutter's lock: "cutter-" and a hash of the id in hex. Safe as a file name
// and as a kernel object name whatever the id holds, and the same on every platform.
std::string lockName(const std::string &cutterId);

struct WriteOptions;

// Takes the cutter's lock for a write with these options. With a cancel flag the wait for
// another program polls, so that a stop request ends it (then `cancelled` is set and Busy is
// returned); without one it blocks in the lock itself.
CutterLock::Outcome lockCutter(
    CutterLock &lock, const std::string &id, const WriteOptions &options, bool *cancelled);

} // namespace cutterport
