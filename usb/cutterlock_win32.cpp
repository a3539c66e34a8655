// The cutter locks on Windows: a named mutex per cutter in the session's namespace. The
// system hands an abandoned mutex (its holder died) to the next waiter, which then simply
// has the lock. A mutex belongs to the thread that took it: release() runs on that thread.
#include "usb/cutterlock.h"

#include <windows.h>

namespace cutterport {

CutterLock::Outcome CutterLock::acquire(
    const std::string &cutterId, bool wait, const std::function<void()> &waiting)
{
    release();
    m_error.clear();
    const std::string ascii = "Local\\cutcompanion-" + lockName(cutterId);
    const std::wstring name(ascii.begin(), ascii.end());
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex) {
        m_error
            = "cannot create the lock " + ascii + " (error " + std::to_string(GetLastError()) + ")";
        return Outcome::Failed;
    }
    DWORD result = WaitForSingleObject(mutex, 0);
    if (result == WAIT_TIMEOUT) {
        if (!wait) {
            CloseHandle(mutex);
            return Outcome::Busy;
        }
        if (waiting)
            waiting();
        result = WaitForSingleObject(mutex, INFINITE);
    }
    if (result != WAIT_OBJECT_0 && result != WAIT_ABANDONED) {
        m_error
            = "cannot take the lock " + ascii + " (error " + std::to_string(GetLastError()) + ")";
        CloseHandle(mutex);
        return Outcome::Failed;
    }
    m_handle = reinterpret_cast<std::intptr_t>(mutex);
    m_held = true;
    return Outcome::Acquired;
}

void CutterLock::release()
{
    if (!m_held)
        return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(m_handle);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    m_handle = 0;
    m_held = false;
}

} // namespace cutterport
