#include "tools/cutjob/deadlinewatch.h"

#include <chrono>
#include <utility>

#include <unistd.h>

DeadlineWatch::DeadlineWatch(int timeoutMs, QByteArray message, int exitCode)
    : m_message(std::move(message))
    , m_exitCode(exitCode)
    , m_thread([this, timeoutMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_disarmed.wait_for(
                lock, std::chrono::milliseconds(timeoutMs), [this] { return m_done; }))
            return;
        // The main thread is held inside a library: nothing of the program's is unwound or
        // written from here, and nothing it was writing is left half done (the step watched
        // writes nothing).
        for (qsizetype written = 0; written < m_message.size();) {
            const ssize_t n = ::write(
                STDERR_FILENO, m_message.constData() + written, m_message.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        ::_exit(m_exitCode);
    })
{ }

DeadlineWatch::~DeadlineWatch()
{
    disarm();
    m_thread.join();
}

void DeadlineWatch::disarm()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_disarmed.notify_all();
}
