// The parts of the platform layer that both platforms share.
#include "usb/cutterport.h"
#include "usb/cutterlock.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace cutterport {

std::string stallMessage(
    std::size_t bytesWritten, std::size_t size, std::chrono::milliseconds stallTimeout)
{
    const long long ms = stallTimeout.count();
    std::string seconds = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0')
            fraction.pop_back();
        seconds += '.' + fraction;
    }
    return "cutter stopped accepting data after " + std::to_string(bytesWritten) + " of "
        + std::to_string(size) + " bytes (it took nothing for " + seconds + " s)";
}

std::string lockName(const std::string &cutterId)
{
    // 64-bit FNV-1a: two ids that collide would only share a lock, never mix their bytes.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : cutterId) {
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string name = "cutter-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name += digits[(hash >> shift) & 0xF];
    return name;
}

CutterLock::Outcome lockCutter(
    CutterLock &lock, const std::string &id, const WriteOptions &options, bool *cancelled)
{
    *cancelled = false;
    if (!options.cancel)
        return lock.acquire(id, options.waitWhileBusy, options.waiting);
    CutterLock::Outcome outcome = lock.acquire(id, false);
    if (outcome != CutterLock::Outcome::Busy || !options.waitWhileBusy)
        return outcome;
    if (options.waiting)
        options.waiting();
    while (outcome == CutterLock::Outcome::Busy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (cancelRequested(options)) {
            *cancelled = true;
            return outcome;
        }
        outcome = lock.acquire(id, false);
    }
    return outcome;
}

} // namespace cutterport
