#pragma once

#include <QString>

#include <functional>

// Keeps our programs from changing one drawing at the same time: an advisory lock (flock) on
// a hidden file beside the drawing, ".<name>.lock", keyed by the drawing's link-resolved path,
// so that a link to the drawing shares the drawing's lock. Where no file may be made beside
// it, the lock file is in the user's runtime folder, named by a hash of that path. The kernel
// drops the lock when its holder exits, however it exits; the holder removes the file when it
// lets go, and a program that finds the file gone after locking it takes a new one.
//
// Within one process the lock is shared: a second DrawingLock of the same drawing gets it at
// once, and the file is unlocked when the last one lets go. GUI thread only.
class DrawingLock
{
public:
    enum class Outcome
    {
        Acquired,
        Busy, // another program holds it, and the time to wait ran out
        Failed, // the lock could not be set up; the reason is in error()
    };
    static constexpr int waitForEver = -1;

    explicit DrawingLock(const QString &drawing);
    ~DrawingLock();
    DrawingLock(const DrawingLock &) = delete;
    DrawingLock &operator=(const DrawingLock &) = delete;

    // Takes the lock, waiting up to `timeoutMs` (0: not at all, waitForEver) while another
    // program holds it; `waiting` is called once when it has to wait.
    Outcome acquire(int timeoutMs, const std::function<void()> &waiting = {});
    void release();
    bool held() const { return m_held; }
    // Why the lock could not be set up, in one sentence.
    const QString &error() const { return m_error; }

    // The drawing's link-resolved path, the key of its lock.
    static QString keyOf(const QString &drawing);

private:
    QString m_key;
    bool m_held = false;
    QString m_error;
};
