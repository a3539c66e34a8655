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
// A job goes out in sequential pieces of at most this size, far below the single transfer
// buffer Linux refuses (usbfs_memory_mb, 16 MiB by default); the bytes on the wire are the
// same whatever the size. Pieces are sized to the pace the cutter takes them at (PieceSizer),
// down to kMinPieceBytes, so that progress and a stop are seen often even on a slow cutter.
constexpr std::size_t kMaxPieceBytes = 16 * 1024;
constexpr std::size_t kMinPieceBytes = 64;
// How long one piece should take at the cutter's pace.
constexpr std::chrono::milliseconds kPieceTime{ 250 };
// The longest a piece waits on the wire before what the cutter took of it counts and the
// rest goes again: progress moves at least this often while bytes go out.
constexpr std::chrono::milliseconds kProgressInterval{ 500 };
// How long the end of a stopped job (the rest of its instruction and its closing) may take.
constexpr std::chrono::milliseconds kClosingTimeout{ 2000 };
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
    // wait for the cutter ends, the piece on the wire is cancelled and no further byte of
    // the job goes out beyond the end of its instruction and its closing (`closing`); the
    // write ends with Status::Cancelled and counts what the cutter took.
    const std::atomic<bool> *cancel = nullptr;
    // Called on the writing thread with the bytes the cutter has taken: once with 0 when the
    // cutter is ready and the first byte is about to go, then after every piece.
    std::function<void(std::size_t sent, std::size_t size)> progress;
    // The bytes that end the job: for a job the job writer made, its closing. A write that
    // ends early for a stop request or a stall then sends the rest of the instruction the
    // cutter is in (up to and including the next ';') and these bytes, within
    // kClosingTimeout, so that the knife lifts and the next job starts as a new one. A job
    // that already ends with them gets the rest of its own text instead. Empty: nothing
    // more is sent.
    std::string closing;
};

enum class JobClose
{
    NotNeeded, // the job went out whole, nothing reached the cutter, or the write failed
    Closed, // the rest of the instruction and the closing went out
    Failed, // the cutter did not take the closing within kClosingTimeout
    NoClosing, // the job's closing is not known (WriteOptions::closing is empty)
};

struct WriteResult
{
    Status status = Status::Ok;
    std::size_t bytesWritten = 0;
    std::string message; // the cause of a failure in one line; empty on success
    // How a write that ended early for a stop or a stall left the job on the cutter.
    // bytesWritten then counts the job's bytes up to the instruction boundary, and
    // closingWritten the closing bytes sent after them.
    JobClose close = JobClose::NotNeeded;
    std::size_t closingWritten = 0;
    // The job's paths (its pen-down instructions): all of them, and those the cutter got the
    // start of.
    std::size_t pathsSent = 0;
    std::size_t pathsTotal = 0;
};

// Sizes the pieces of a write so that one takes about kPieceTime at the pace the cutter
// took the last one; the first piece is the largest.
class PieceSizer
{
public:
    std::size_t next(std::size_t remaining) const
    {
        return remaining < m_size ? remaining : m_size;
    }
    void took(std::size_t bytes, std::chrono::steady_clock::duration elapsed);

private:
    std::size_t m_size = kMaxPieceBytes;
};

// What a write stopped after `sent` of the job's `size` bytes still sends to end the job
// cleanly (WriteOptions::closing); empty when nothing reached the cutter, the job is out
// whole, or there is no closing.
struct JobEnding
{
    std::string bytes;
    std::size_t jobBytes = 0; // how many of `bytes` are the job's own
};
JobEnding jobEnding(
    const char *data, std::size_t size, std::size_t sent, const std::string &closing);

// How many pen-down instructions ("PD" at the start of an instruction) start in the first
// `size` bytes of a job text.
std::size_t penDownCount(const char *data, std::size_t size);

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

// For the platform layers: the write itself, without the counts of paths writeToCutter adds.
WriteResult writeToDevice(
    const std::string &id, const char *data, std::size_t size, const WriteOptions &options);

// For the platform layers: ends a write that stopped early (Cancelled or Stalled) with the
// rest of its instruction and the closing (jobEnding), sent by `send` while the cutter is
// still open; `send` writes with the options it is given and returns what the cutter took.
using SendBytes = std::function<std::size_t(const char *, std::size_t, const WriteOptions &)>;
void endStoppedJob(const char *data, std::size_t size, const WriteOptions &options,
    WriteResult &result, const SendBytes &send);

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
