#pragma once

// The platform layer of the cutter link: which cutters are attached, and a blocking write of
// bytes to one of them. Free of Qt because the Windows build of this layer is compiled and
// tested on its own (mingw-w64 under wine), where no Qt exists. Ids and messages are UTF-8.
#include <cstddef>
#include <string>
#include <vector>

namespace cutterport {

constexpr unsigned short kVendorId = 0x0483;
constexpr unsigned short kProductId = 0x5750;
// A job goes out in sequential pieces of at most this size: Linux refuses a single transfer
// buffer above usbfs_memory_mb (16 MiB by default); the bytes on the wire are the same.
constexpr std::size_t kMaxPieceBytes = 1024 * 1024;

enum class Status
{
    Ok,
    NotAttached, // no cutter with that id is attached (or the id cannot name one)
    AccessDenied, // a cutter is attached but this user may not open it
    Failed, // the cutter was opened but the transfer (or the set-up for it) failed
};

struct Cutter
{
    std::string id;
    Status status = Status::Ok; // Ok when the cutter can be opened now
    std::string message; // why it cannot be opened; empty when it can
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

// Opens the cutter with this id, writes the bytes with blocking transfers and no time-out,
// and closes it again. bytesWritten counts what the device accepted before any failure.
WriteResult writeToCutter(const std::string &id, const char *data, std::size_t size);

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
