// The parts of the platform layer that both platforms share.
#include "usb/cutterport.h"
#include "usb/cutterlock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

namespace cutterport {

// Sizes the next piece from the last one alone, by scaling its byte count to the target time: a
// piece that took twice kPieceTime halves the size, one that took half of it doubles it, before
// the limits apply.
void PieceSizer::took(std::size_t bytes, std::chrono::steady_clock::duration elapsed)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    const long long target = std::chrono::microseconds(kPieceTime).count();
    // A piece that went out at once says only that the cutter is fast.
    const double size = micros <= 0 ? double(kMaxPieceBytes) : double(bytes) * target / micros;
    m_size = std::size_t(std::clamp(size, double(kMinPieceBytes), double(kMaxPieceBytes)));
}

// Works out what must still go out after a stop: the remainder of the instruction that was cut,
// then the closing. It is empty when there is no closing, nothing was sent or the whole job was
// sent.
JobEnding jobEnding(
    const char *data, std::size_t size, std::size_t sent, const std::string &closing)
{
    JobEnding ending;
    if (closing.empty() || sent == 0 || sent >= size)
        return ending;
    std::size_t boundary = sent;
    // Example: with "PD10,20;PU;" and 4 bytes sent, the next semicolon is at offset 7, so the
    // boundary is 8 and ",20;" is still owed. Without a further semicolon the rest of the job
    // counts as one instruction.
    if (data[sent - 1] != ';') {
        const void *semicolon = std::memchr(data + sent, ';', size - sent);
        boundary = semicolon ? std::size_t(static_cast<const char *>(semicolon) - data) + 1 : size;
    }
    // A saved job may end with a line break after its closing.
    std::size_t end = size;
    while (end > 0 && (data[end - 1] == '\n' || data[end - 1] == '\r'))
        --end;
    // The length test comes first, so that the pointer never goes before the start of a job
    // shorter than the closing.
    const bool endsClosed = end >= closing.size()
        && std::memcmp(data + end - closing.size(), closing.data(), closing.size()) == 0;
    // With a 10-byte closing that ends at 100, a boundary of 90 or more takes this branch; at 89
    // the closing is appended below instead.
    if (endsClosed && boundary + closing.size() >= end) {
        // The stop came at or in the job's own closing: the rest of it ends the job.
        ending.bytes.assign(data + sent, size - sent);
        ending.jobBytes = size - sent;
        return ending;
    }
    ending.bytes.assign(data + sent, boundary - sent);
    // Keeps the job's own bytes apart from the appended closing, so that endStoppedJob can count
    // the two separately.
    ending.jobBytes = boundary - sent;
    ending.bytes += closing;
    return ending;
}

void endStoppedJob(const char *data, std::size_t size, const WriteOptions &options,
    WriteResult &result, const SendBytes &send)
{
    if (result.status != Status::Cancelled && result.status != Status::Stalled)
        return;
    if (options.closing.empty()) {
        if (result.bytesWritten > 0 && result.bytesWritten < size) {
            result.close = JobClose::NoClosing;
            result.message += "; the job has no known closing, so it was left as it stood";
        }
        return;
    }
    const JobEnding ending = jobEnding(data, size, result.bytesWritten, options.closing);
    if (ending.bytes.empty())
        return;
    // No stop request, progress or stall timeout of the write applies to its end.
    WriteOptions endOptions;
    endOptions.stallTimeout = kClosingTimeout;
    const std::size_t taken = send(ending.bytes.data(), ending.bytes.size(), endOptions);
    // The job's bytes go first, so they are counted first: with 4 job bytes and a closing of 3, a
    // send that took 6 adds 4 to bytesWritten, sets closingWritten to 2 and counts as Failed.
    result.bytesWritten += std::min(taken, ending.jobBytes);
    result.closingWritten = taken > ending.jobBytes ? taken - ending.jobBytes : 0;
    const bool closed = taken == ending.bytes.size();
    result.close = closed ? JobClose::Closed : JobClose::Failed;
    result.message += closed ? "; the rest of the instruction and the job's closing went out"
                             : "; the job's closing could not be sent";
}

WriteResult writeToCutter(
    const std::string &id, const char *data, std::size_t size, const WriteOptions &options)
{
    WriteResult result = writeToDevice(id, data, size, options);
    result.pathsTotal = penDownCount(data, size);
    // A path counts as sent once both letters of its PD are out, even if its coordinates are not.
    result.pathsSent = penDownCount(data, std::min(result.bytesWritten, size));
    return result;
}

// Counts PD only at the start or right after a semicolon: "PD1,1;PD2,2;PU;" gives 2. Testing i + 1
// < size also covers an empty job, where size - 1 would wrap around.
std::size_t penDownCount(const char *data, std::size_t size)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (data[i] == 'P' && data[i + 1] == 'D' && (i == 0 || data[i - 1] == ';'))
            ++count;
    }
    return count;
}

std::string stallMessage(
    std::size_t bytesWritten, std::size_t size, std::chrono::milliseconds stallTimeout)
{
    const long long ms = stallTimeout.count();
    std::string seconds = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 keeps the leading zeros: 1050 ms leaves "050", trimmed to "05", and reads
        // 1.05. The remainder is not zero here, so the trimming stops at a digit.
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
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string name = "cutter-";
    // Goes from the top four bits down, so the name has 16 digits, leading zeros included.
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
    // Tries without waiting, since a blocking acquire could not see the cancel flag; the waiting
    // callback is therefore called here, once.
    CutterLock::Outcome outcome = lock.acquire(id, false);
    if (outcome != CutterLock::Outcome::Busy || !options.waitWhileBusy)
        return outcome;
    if (options.waiting)
        options.waiting();
    while (outcome == CutterLock::Outcome::Busy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Tested before each new try, so a stop request seen here ends the wait without taking the
        // lock. Any outcome but Busy, a failure included, ends the loop too.
        if (cancelRequested(options)) {
            *cancelled = true;
            return outcome;
        }
        outcome = lock.acquire(id, false);
    }
    return outcome;
}

} // namespace cutterport
