#pragma once

// The platform layer of the cutter link: which cutters are attached, and a write of bytes to
// one of them. Free of Qt because the Windows build of this layer is compiled and tested on
// its own (mingw-w64 under wine), where no Qt exists. Ids and messages are UTF-8.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace cutterport {

constexpr unsigned short kVendorId = 0x0483;
constexpr unsigned short kProductId = 0x5750;
// A job goes out in sequential pieces of at most this size, so that progress and a stop are
// seen every few seconds even while a cutting cutter takes its data slowly. It also stays far
// below the single transfer buffer Linux refuses (usbfs_memory_mb, 16 MiB by default); the
// bytes on the wire are the same whatever the size.
constexpr std::size_t kMaxPieceBytes = 16 * 1024;
// How long a cutter may take no data at all before a write gives up on it. A cutter busy
// cutting takes data in bursts as its buffer drains, so only a complete standstill counts.
constexpr std::chrono::milliseconds kDefaultStallTimeout{ 30000 };

enum class Status
{
    Ok,
    NotAttached, // no cutter with that id is attached (or the id cannot name one)
    AccessDenied, // a cutter is attached but this user may not open it
    Busy, // another program is writing to the cutter and the write was not to wait
    Stalled, // the cutter took no data for the stall timeout
    Unplugged, // the cutter went away while the bytes were going out
    Cancelled, // the write was asked to stop (WriteOptions::cancel)
    Failed, // the cutter was opened but the transfer (or the set-up for it) failed
};

struct Cutter
{
    std::string id;
    Status status = Status::Ok; // Ok when the cutter can be opened now
    std::string message; // why it cannot be opened; empty when it can
};

struct WriteOptions
{
    // A write that sees no byte accepted for this long ends with Status::Stalled.
    std::chrono::milliseconds stallTimeout = kDefaultStallTimeout;
    // While another program writes to the cutter: wait for it (true) or end with Busy at once.
    bool waitWhileBusy = true;
    // Called once, before the write starts waiting for another program's write to end.
    std::function<void()> waiting;
    // When set, another thread (or a signal handler) may store true to stop the write: a
    // wait for the cutter ends, the piece on the wire is cancelled and no further byte goes
    // out; the write ends with Status::Cancelled and counts what the cutter took.
    const std::atomic<bool> *cancel = nullptr;
    // Called on the writing thread with the bytes the cutter has taken: once with 0 when the
    // cutter is ready and the first byte is about to go, then after every piece.
    std::function<void(std::size_t sent, std::size_t size)> progress;
};

struct WriteResult
{
    Status status = Status::Ok;
    std::size_t bytesWritten = 0;
    std::string message; // the cause of a failure in one line; empty on success
};

// Every cutter the system knows of, in enumeration order (registry order on Windows, bus and
// port order on Linux), with whether it can be opened.
std::vector<Cutter> findCutters();

// Whether the cutter with this id is attached and can be opened now.
bool isCutterPresent(const std::string &id);

// Opens the cutter with this id and takes its lock against other programs (cutterlock.h),
// writes the bytes, and closes it again. The write blocks for as long as the cutter keeps
// taking data, however slowly; bytesWritten counts what the device accepted before any failure.
WriteResult writeToCutter(const std::string &id, const char *data, std::size_t size,
    const WriteOptions &options = WriteOptions());

// Whether the write's cancel flag asks it to stop.
inline bool cancelRequested(const WriteOptions &options)
{
    return options.cancel && options.cancel->load();
}

// The message of a Stalled write: "cutter stopped accepting data after N of M bytes (...)".
std::string stallMessage(
    std::size_t bytesWritten, std::size_t size, std::chrono::milliseconds stallTimeout);

// The ids of the cutters that can be opened now, in enumeration order.
inline std::vector<std::string> listCutterIds()
{
    std::vector<std::string> ids;
    for (const Cutter &cutter : findCutters()) {
        if (cutter.status == Status::Ok)
            ids.push_back(cutter.id);
    }
    return ids;
}

} // namespace cutterport
