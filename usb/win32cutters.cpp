// The cutter link on Windows: the registry lists the device instances of the cutter, and the
// instance's USB device-interface path is opened and written like a file.
//
// The path is built in a buffer of 260 UTF-16 units, so an instance id longer than 194
// characters cannot name a device and counts as not attached, as does an id holding a path
// separator (it would step out of the device's own name) or a control character.
//
// Writes are overlapped so that a cutter which takes nothing can be given up on: each piece
// is waited for in slices of a quarter of the stall timeout (at most kProgressInterval, so
// that progress moves while a slow cutter takes a piece), and a slice that ends with the
// piece still pending cancels it and goes on from the count the system reports, for as long
// as some slice within the stall timeout saw bytes go out. A stop request is looked at while
// a piece is pending and cancels it at once; the job is then ended at its next instruction
// boundary with its closing (endStoppedJob).
#include "usb/cutterlock.h"
#include "usb/cutterport.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace cutterport {
namespace {

const wchar_t kDeviceKey[] = L"SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0483&PID_5750";
const wchar_t kPathPrefix[] = L"\\??\\USB#VID_0483&PID_5750#";
const wchar_t kPathSuffix[] = L"#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
constexpr std::size_t kPathUnits = 260; // including the terminating zero
constexpr std::size_t kMaxIdUnits = kPathUnits - 1 - (sizeof kPathPrefix / sizeof(wchar_t) - 1)
    - (sizeof kPathSuffix / sizeof(wchar_t) - 1);
static_assert(kMaxIdUnits == 194, "device path layout");
constexpr DWORD kNameUnits = 256; // a registry key name has at most 255 characters

std::wstring toWide(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    const int units = MultiByteToWideChar(
        CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0);
    if (units <= 0)
        return {};
    std::wstring wide(std::size_t(units), L'\0');
    MultiByteToWideChar(
        CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), &wide[0], units);
    return wide;
}

std::string toUtf8(const wchar_t *wide, std::size_t units)
{
    if (units == 0)
        return {};
    const int bytes
        = WideCharToMultiByte(CP_UTF8, 0, wide, int(units), nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string utf8(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(units), &utf8[0], bytes, nullptr, nullptr);
    return utf8;
}

// The device-interface path of an instance, or empty when the id cannot name a device.
std::wstring devicePath(const std::wstring &id)
{
    if (id.empty() || id.size() > kMaxIdUnits)
        return {};
    const bool unsafe = std::any_of(id.begin(), id.end(),
        [](wchar_t c) { return c < 0x20 || c == 0x7F || c == L'\\' || c == L'/'; });
    if (unsafe)
        return {};
    return kPathPrefix + id + kPathSuffix;
}

HANDLE openDevice(const std::wstring &path, DWORD flags = 0)
{
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags, nullptr);
}

std::string systemMessage(DWORD code)
{
    char *buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char *>(&buffer), 0, nullptr);
    std::string text = length > 0 ? std::string(buffer, length) : std::string();
    LocalFree(buffer);
    while (!text.empty()
        && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (text.empty())
        text = "system error";
    return text + " (error " + std::to_string(code) + ")";
}

Status openStatus(DWORD code)
{
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ? Status::AccessDenied
                                                                          : Status::NotAttached;
}

// Whether a failed write means the cutter went away: the error says so, or the device it
// was written to no longer opens (the driver's error for a pulled cable varies).
bool wentAway(const std::wstring &path, DWORD writeError)
{
    const auto gone = [](DWORD code) {
        return code == ERROR_DEVICE_NOT_CONNECTED || code == ERROR_DEVICE_REMOVED
            || code == ERROR_DEV_NOT_EXIST || code == ERROR_FILE_NOT_FOUND
            || code == ERROR_PATH_NOT_FOUND;
    };
    if (gone(writeError))
        return true;
    const HANDLE device = openDevice(path);
    if (device == INVALID_HANDLE_VALUE)
        return gone(GetLastError());
    CloseHandle(device);
    return false;
}

std::string unpluggedMessage(std::size_t written, std::size_t size, const std::string &reason)
{
    return "the cutter is no longer attached, after " + std::to_string(written) + " of "
        + std::to_string(size) + " bytes" + (reason.empty() ? std::string() : ": " + reason);
}

Cutter probe(const std::string &id, const std::wstring &wideId)
{
    Cutter cutter;
    cutter.id = id;
    const std::wstring path = devicePath(wideId);
    if (path.empty()) {
        cutter.status = Status::NotAttached;
        cutter.message = "the id \"" + id + "\" cannot name a cutter";
        return cutter;
    }
    const HANDLE device = openDevice(path);
    if (device == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        cutter.status = openStatus(code);
        cutter.message = "cannot open the cutter \"" + id + "\": " + systemMessage(code);
        return cutter;
    }
    CloseHandle(device);
    return cutter;
}

} // namespace

std::vector<Cutter> findCutters()
{
    std::vector<Cutter> cutters;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kDeviceKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return cutters;
    for (DWORD index = 0;; ++index) {
        wchar_t name[kNameUnits];
        DWORD units = kNameUnits;
        if (RegEnumKeyExW(key, index, name, &units, nullptr, nullptr, nullptr, nullptr)
            != ERROR_SUCCESS)
            break;
        const std::wstring wideId(name, units);
        cutters.push_back(probe(toUtf8(name, units), wideId));
    }
    RegCloseKey(key);
    return cutters;
}

bool isCutterPresent(const std::string &id)
{
    const std::wstring wideId = toWide(id);
    return !wideId.empty() && probe(id, wideId).status == Status::Ok;
}

namespace {

struct Piece
{
    DWORD written = 0;
    DWORD error = ERROR_SUCCESS; // ERROR_TIMEOUT: still pending when the slice ended
};

// One overlapped write of a piece, waited for at most `sliceMs`; a write still pending then,
// or when a stop is requested, is cancelled, and what it got through before that counts.
Piece writePiece(HANDLE device, HANDLE event, const char *data, DWORD size, std::size_t offset,
    DWORD sliceMs, const WriteOptions &options)
{
    OVERLAPPED overlapped{};
    overlapped.hEvent = event;
    // Devices ignore the position; a plain file standing in for one needs it.
    overlapped.Offset = DWORD(offset & 0xFFFFFFFFu);
    overlapped.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
    Piece piece;
    if (!WriteFile(device, data, size, nullptr, &overlapped)) {
        piece.error = GetLastError();
        if (piece.error != ERROR_IO_PENDING)
            return piece;
        // Waited for in short steps so that a stop request is seen while the cutter waits.
        DWORD waited = 0;
        DWORD outcome = WAIT_TIMEOUT;
        while (outcome == WAIT_TIMEOUT && waited < sliceMs && !cancelRequested(options)) {
            const DWORD step = std::min<DWORD>(50, sliceMs - waited);
            outcome = WaitForSingleObject(event, step);
            waited += step;
        }
        if (outcome == WAIT_TIMEOUT)
            CancelIoEx(device, &overlapped);
    }
    piece.error = GetOverlappedResult(device, &overlapped, &piece.written, TRUE) ? ERROR_SUCCESS
                                                                                 : GetLastError();
    if (piece.error == ERROR_OPERATION_ABORTED)
        piece.error = ERROR_TIMEOUT;
    return piece;
}

DWORD sliceMs(std::chrono::milliseconds stallTimeout)
{
    return DWORD(std::clamp<long long>(stallTimeout.count() / 4, 1, 60 * 1000));
}

// Sends `size` bytes piece by piece from `offset` on, each piece sized to the cutter's pace
// and waited for at most kProgressInterval, so that progress is counted and reported often.
WriteResult sendBytes(HANDLE device, HANDLE event, const std::wstring &path, const char *data,
    std::size_t size, std::size_t offset, const WriteOptions &options)
{
    using Clock = std::chrono::steady_clock;
    const DWORD slice
        = std::min<DWORD>(sliceMs(options.stallTimeout), DWORD(kProgressInterval.count()));
    Clock::time_point lastProgress = Clock::now();
    PieceSizer sizer;
    WriteResult result;
    while (result.status == Status::Ok && result.bytesWritten < size) {
        if (cancelRequested(options)) {
            result.status = Status::Cancelled;
            result.message = "stopped after " + std::to_string(result.bytesWritten) + " of "
                + std::to_string(size) + " bytes";
            break;
        }
        const DWORD length = DWORD(sizer.next(size - result.bytesWritten));
        const Clock::time_point started = Clock::now();
        const Piece piece = writePiece(device, event, data + result.bytesWritten, length,
            offset + result.bytesWritten, slice, options);
        sizer.took(piece.written, Clock::now() - started);
        result.bytesWritten += piece.written;
        if (piece.written > 0) {
            lastProgress = Clock::now();
            if (options.progress)
                options.progress(result.bytesWritten, size);
        }
        if (piece.error == ERROR_TIMEOUT) {
            // A pulled cable may leave the write pending rather than failing it: a slice
            // in which nothing went out looks for the device.
            if (piece.written == 0 && !cancelRequested(options) && wentAway(path, ERROR_TIMEOUT)) {
                result.status = Status::Unplugged;
                result.message = unpluggedMessage(result.bytesWritten, size, std::string());
            } else if (!cancelRequested(options)
                && Clock::now() - lastProgress >= options.stallTimeout) {
                // A piece cancelled for a stop request ends the write at the top of the loop.
                result.status = Status::Stalled;
                result.message = stallMessage(result.bytesWritten, size, options.stallTimeout);
            }
        } else if (piece.error != ERROR_SUCCESS) {
            const bool unplugged = wentAway(path, piece.error);
            result.status = unplugged ? Status::Unplugged : Status::Failed;
            result.message = unplugged
                ? unpluggedMessage(result.bytesWritten, size, systemMessage(piece.error))
                : systemMessage(piece.error);
        } else if (piece.written == 0) { // a device that takes nothing would loop for ever
            result.status = Status::Failed;
            result.message = "the cutter accepted no data";
        }
    }
    return result;
}

} // namespace

WriteResult writeToDevice(
    const std::string &id, const char *data, std::size_t size, const WriteOptions &options)
{
    if (cancelRequested(options))
        return WriteResult{ Status::Cancelled, 0, "stopped before the first byte" };
    const std::wstring path = devicePath(toWide(id));
    if (path.empty())
        return WriteResult{ Status::NotAttached, 0,
            "no cutter with id \"" + id + "\" is attached" };
    // Taken before the device is opened: a driver that lets one program at a time open the
    // device would otherwise turn the wait into "access denied".
    CutterLock lock;
    bool cancelled = false;
    const CutterLock::Outcome locked = lockCutter(lock, id, options, &cancelled);
    if (cancelled)
        return WriteResult{ Status::Cancelled, 0, "stopped while waiting for the cutter" };
    switch (locked) {
    case CutterLock::Outcome::Acquired:
        break;
    case CutterLock::Outcome::Busy:
        return WriteResult{ Status::Busy, 0, "cutter busy: another program is sending to " + id };
    case CutterLock::Outcome::Failed:
        return WriteResult{ Status::Failed, 0, "cannot lock the cutter: " + lock.error() };
    }
    const HANDLE device = openDevice(path, FILE_FLAG_OVERLAPPED);
    if (device == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        const Status status = openStatus(code);
        return WriteResult{ status, 0,
            status == Status::NotAttached
                ? "no cutter with id \"" + id + "\" is attached"
                : "cannot open the cutter \"" + id + "\": " + systemMessage(code) };
    }
    WriteResult result;
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!event) {
        result.status = Status::Failed;
        result.message = systemMessage(GetLastError());
    }
    if (result.status == Status::Ok && options.progress)
        options.progress(0, size);
    if (result.status == Status::Ok)
        result = sendBytes(device, event, path, data, size, 0, options);
    endStoppedJob(data, size, options, result,
        [&](const char *bytes, std::size_t length, const WriteOptions &endOptions) {
            return sendBytes(device, event, path, bytes, length, result.bytesWritten, endOptions)
                .bytesWritten;
        });
    if (event)
        CloseHandle(event);
    CloseHandle(device);
    return result; // the lock goes after the device is closed
}

} // namespace cutterport
