// Ends the program, with a message, when a step that may wait for ever has not ended in time:
// Qt's print support asks the print server on a connection of its own, with no time limit.
#pragma once

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <thread>

class DeadlineWatch
{
public:
    // From now on, `message` goes to standard error and the program exits with `exitCode`
    // unless disarm() is called within `timeoutMs`.
    DeadlineWatch(int timeoutMs, QByteArray message, int exitCode);
    ~DeadlineWatch();
    DeadlineWatch(const DeadlineWatch &) = delete;
    DeadlineWatch &operator=(const DeadlineWatch &) = delete;

    void disarm();

private:
    const QByteArray m_message;
    const int m_exitCode;
    std::mutex m_mutex;
    std::condition_variable m_disarmed;
    bool m_done = false;
    std::thread m_thread; // last: starts once the rest is set
};
