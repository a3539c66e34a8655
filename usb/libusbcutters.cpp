// The cutter link on Linux, over libusb-1.0.
//
// A cutter's id is its serial-number string when it has a usable one, otherwise its port
// path "BUS-PORT.PORT..." (for example "1-2.4"). The serial number is read from the open
// device; for a cutter this user may not open it comes from sysfs, where the kernel keeps
// what it read, so that such a cutter is listed under the same id. The write goes
// to the first OUT endpoint (bulk or interrupt) of the active configuration, with a bound
// kernel driver detached for the time of the transfer.
//
// Each piece is one asynchronous libusb transfer with a time-out of a quarter of the stall
// timeout. A piece that times out goes again from the first byte the cutter did not take,
// and the write gives up only when no byte at all has gone out for the whole stall timeout:
// a cutter that is cutting takes its data slowly, in bursts as its buffer drains. A stop
// request cancels the piece on the wire; the job is then ended at its next instruction
// boundary with its closing (endStoppedJob), so the knife lifts and the cutter is left clean.
#include "usb/cutterlock.h"
#include "usb/cutterport.h"

#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace cutterport {
namespace {

// What to do about a cutter this user may not open: the rule the package installs opens it to
// the user at the machine and to the group plugdev; udev applies it when the cutter arrives.
const char kAccessHint[]
    = "the cutcompanion package's udev rule /usr/lib/udev/rules.d/60-cutcompanion.rules gives "
      "access: after installing the package, unplug the cutter and plug it in again; not "
      "logged in at the machine, join the group plugdev (sudo adduser $USER plugdev) and log "
      "in again";

// One libusb context per operation: nothing is shared between threads or calls.
class Context
{
public:
    Context() { m_error = libusb_init(&m_context); }
    ~Context()
    {
        if (m_error == 0)
            libusb_exit(m_context);
    }
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    int error() const { return m_error; }
    libusb_context *get() const { return m_context; }

private:
    libusb_context *m_context = nullptr;
    int m_error = 0;
};

class DeviceList
{
public:
    explicit DeviceList(libusb_context *context)
    {
        const ssize_t count = libusb_get_device_list(context, &m_devices);
        m_count = count > 0 ? count : 0;
    }
    ~DeviceList()
    {
        if (m_devices)
            libusb_free_device_list(m_devices, 1);
    }
    DeviceList(const DeviceList &) = delete;
    DeviceList &operator=(const DeviceList &) = delete;

    libusb_device **begin() const { return m_devices; }
    libusb_device **end() const { return m_devices + m_count; }

private:
    libusb_device **m_devices = nullptr;
    ssize_t m_count = 0;
};

struct HandleCloser
{
    void operator()(libusb_device_handle *handle) const { libusb_close(handle); }
};
using Handle = std::unique_ptr<libusb_device_handle, HandleCloser>;

std::string errorText(int error)
{
    return libusb_strerror(error);
}

bool isCutter(libusb_device *device)
{
    libusb_device_descriptor descriptor{};
    return libusb_get_device_descriptor(device, &descriptor) == 0
        && descriptor.idVendor == kVendorId && descriptor.idProduct == kProductId;
}

std::string portPath(libusb_device *device)
{
    uint8_t ports[8];
    const int count = libusb_get_port_numbers(device, ports, sizeof ports);
    std::string path = std::to_string(libusb_get_bus_number(device));
    for (int i = 0; i < count; ++i) {
        path += i == 0 ? '-' : '.';
        path += std::to_string(ports[i]);
    }
    return path;
}

std::vector<uint8_t> topologyKey(libusb_device *device)
{
    uint8_t ports[8];
    const int count = libusb_get_port_numbers(device, ports, sizeof ports);
    std::vector<uint8_t> key;
    key.reserve(sizeof ports + 1);
    key.push_back(libusb_get_bus_number(device));
    for (int i = 0; i < count; ++i)
        key.push_back(ports[i]);
    return key;
}

void appendUtf8(std::string &text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// The serial-number string as UTF-8; empty when there is none or it cannot serve as an id
// (unreadable, or holding control characters that would break a one-id-per-line listing).
std::string serialNumber(libusb_device_handle *handle, uint8_t index)
{
    if (index == 0)
        return {};
    unsigned char languages[4];
    if (libusb_get_string_descriptor(handle, 0, 0, languages, sizeof languages) < 4)
        return {};
    const uint16_t language = uint16_t(languages[2] | (languages[3] << 8));
    unsigned char descriptor[255];
    const int length
        = libusb_get_string_descriptor(handle, index, language, descriptor, sizeof descriptor);
    if (length < 2 || descriptor[1] != LIBUSB_DT_STRING)
        return {};
    const int end = std::min<int>(length, descriptor[0]);
    std::string serial;
    for (int i = 2; i + 1 < end; i += 2) {
        char32_t unit = char32_t(descriptor[i] | (descriptor[i + 1] << 8));
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < end) {
            const char32_t low = char32_t(descriptor[i + 2] | (descriptor[i + 3] << 8));
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (unit >= 0xD800 && unit < 0xE000)
            unit = 0xFFFD;
        if (unit == 0 && serial.empty())
            return {};
        if (unit == 0)
            break; // zero padding after the text
        if (unit < 0x20 || unit == 0x7F)
            return {};
        appendUtf8(serial, unit);
    }
    return serial;
}

// The serial number the kernel read when the cutter arrived, from sysfs, which everyone may
// read: how a cutter this user may not open is still known by its usual id. Empty when there
// is none or it cannot serve as an id, as for serialNumber().
std::string sysfsSerial(const std::string &port)
{
    const std::string path = "/sys/bus/usb/devices/" + port + "/serial";
    std::FILE *file = std::fopen(path.c_str(), "re");
    if (!file)
        return {};
    char text[256];
    const std::size_t length = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    std::string serial(text, length);
    if (!serial.empty() && serial.back() == '\n') // the attribute's own line end
        serial.pop_back();
    for (const unsigned char c : serial) {
        if (c < 0x20 || c == 0x7F)
            return {};
    }
    return serial;
}

struct Candidate
{
    Cutter cutter;
    Handle handle; // open when cutter.status is Ok
    bool namedByPort = true; // no serial number is known: the id is the port path
};

Candidate inspect(libusb_device *device)
{
    Candidate candidate;
    candidate.cutter.id = portPath(device);
    libusb_device_handle *raw = nullptr;
    const int error = libusb_open(device, &raw);
    if (error == LIBUSB_ERROR_ACCESS) {
        const std::string serial = sysfsSerial(candidate.cutter.id);
        if (!serial.empty()) {
            candidate.cutter.id = serial;
            candidate.namedByPort = false;
        }
        candidate.cutter.status = Status::AccessDenied;
        candidate.cutter.message = "no permission to open the cutter " + candidate.cutter.id + " ("
            + errorText(error) + "); " + kAccessHint;
        return candidate;
    }
    if (error != 0) {
        candidate.cutter.status = Status::NotAttached;
        candidate.cutter.message
            = "cannot open the cutter at " + candidate.cutter.id + ": " + errorText(error);
        return candidate;
    }
    candidate.handle.reset(raw);
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(device, &descriptor);
    const std::string serial = serialNumber(raw, descriptor.iSerialNumber);
    if (!serial.empty()) {
        candidate.cutter.id = serial;
        candidate.namedByPort = false;
    }
    return candidate;
}

// Looks at the cutters in bus and port order until `stop` says so; returns the candidate it
// stopped at (with its handle still open) or nothing.
template <typename Stop> std::optional<Candidate> findCutter(libusb_context *context, Stop stop)
{
    const DeviceList devices(context);
    // libusb's own list order follows the history of plug events; bus and port order is
    // stable, so "the first cutter" is the same one from call to call.
    std::vector<std::pair<std::vector<uint8_t>, libusb_device *>> cutters;
    for (libusb_device *device : devices) {
        if (isCutter(device))
            cutters.emplace_back(topologyKey(device), device);
    }
    std::sort(cutters.begin(), cutters.end());
    for (const auto &entry : cutters) {
        Candidate candidate = inspect(entry.second);
        if (stop(candidate))
            return candidate; // an open handle keeps its device alive past the list
    }
    return std::nullopt;
}

struct OutEndpoint
{
    int interfaceNumber = 0;
    int altSetting = 0;
    unsigned char address = 0;
    bool bulk = true;
};

std::optional<OutEndpoint> findOutEndpoint(libusb_device *device)
{
    libusb_config_descriptor *config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0
        && libusb_get_config_descriptor(device, 0, &config) != 0)
        return std::nullopt;
    std::optional<OutEndpoint> found;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const libusb_interface &interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting && !found; ++a) {
            const libusb_interface_descriptor &setting = interface.altsetting[a];
            for (int e = 0; e < setting.bNumEndpoints && !found; ++e) {
                const libusb_endpoint_descriptor &endpoint = setting.endpoint[e];
                const int type = endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
                if ((endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_OUT
                    && (type == LIBUSB_TRANSFER_TYPE_BULK
                        || type == LIBUSB_TRANSFER_TYPE_INTERRUPT)) {
                    found = OutEndpoint{ setting.bInterfaceNumber, setting.bAlternateSetting,
                        endpoint.bEndpointAddress, type == LIBUSB_TRANSFER_TYPE_BULK };
                }
            }
        }
    }
    libusb_free_config_descriptor(config);
    return found;
}

WriteResult failure(Status status, std::size_t written, std::string message)
{
    return WriteResult{ status, written, std::move(message) };
}

// The time-out of one libusb call: short enough that a stall is seen at most a quarter of
// the stall timeout late, and never 0, which libusb reads as "no time-out".
unsigned int sliceMs(std::chrono::milliseconds stallTimeout)
{
    const long long quarter = stallTimeout.count() / 4;
    return unsigned(std::clamp<long long>(quarter, 1, 60 * 1000));
}

void LIBUSB_CALL pieceCompleted(libusb_transfer *transfer)
{
    *static_cast<int *>(transfer->user_data) = 1;
}

int transferError(libusb_transfer_status status)
{
    switch (status) {
    case LIBUSB_TRANSFER_COMPLETED:
        return 0;
    case LIBUSB_TRANSFER_TIMED_OUT:
        return LIBUSB_ERROR_TIMEOUT;
    case LIBUSB_TRANSFER_CANCELLED:
        return LIBUSB_ERROR_INTERRUPTED;
    case LIBUSB_TRANSFER_STALL:
        return LIBUSB_ERROR_PIPE;
    case LIBUSB_TRANSFER_NO_DEVICE:
        return LIBUSB_ERROR_NO_DEVICE;
    case LIBUSB_TRANSFER_OVERFLOW:
        return LIBUSB_ERROR_OVERFLOW;
    case LIBUSB_TRANSFER_ERROR:
        break;
    }
    return LIBUSB_ERROR_IO;
}

// One piece as one asynchronous transfer, so that a stop request can cancel it on the wire
// instead of waiting for the cutter to take it: events are handled in short steps and the
// cancel flag is looked at between them. `transferred` gets what the cutter took, also when
// the piece timed out or was cancelled.
int writePiece(libusb_context *context, libusb_device_handle *handle, const OutEndpoint &endpoint,
    unsigned char *bytes, int length, unsigned int timeoutMs, const WriteOptions &options,
    int *transferred)
{
    *transferred = 0;
    libusb_transfer *transfer = libusb_alloc_transfer(0);
    if (!transfer)
        return LIBUSB_ERROR_NO_MEM;
    int completed = 0;
    if (endpoint.bulk)
        libusb_fill_bulk_transfer(transfer, handle, endpoint.address, bytes, length, pieceCompleted,
            &completed, timeoutMs);
    else
        libusb_fill_interrupt_transfer(transfer, handle, endpoint.address, bytes, length,
            pieceCompleted, &completed, timeoutMs);
    int error = libusb_submit_transfer(transfer);
    if (error != 0) {
        libusb_free_transfer(transfer);
        return error;
    }
    bool cancelling = false;
    while (!completed) {
        timeval step{ 0, 50 * 1000 };
        error = libusb_handle_events_timeout_completed(context, &step, &completed);
        // As libusb's own synchronous calls do: an event loop that fails cancels the
        // transfer and goes on until its completion is seen.
        const bool broken = error != 0 && error != LIBUSB_ERROR_INTERRUPTED;
        if (!cancelling && (broken || cancelRequested(options))) {
            libusb_cancel_transfer(transfer);
            cancelling = true;
        }
    }
    *transferred = std::max(transfer->actual_length, 0);
    error = transferError(transfer->status);
    libusb_free_transfer(transfer);
    return error;
}

// How a run of pieces ended.
struct Sending
{
    int error = 0;
    bool cancelled = false;
    bool stalled = false;
    std::size_t sent = 0;
};

// Sends `size` bytes piece by piece, each sized to the cutter's pace and waited for at most
// kProgressInterval, so that what the cutter took is counted and reported often.
Sending sendBytes(libusb_context *context, libusb_device_handle *handle,
    const OutEndpoint &endpoint, const char *data, std::size_t size, const WriteOptions &options)
{
    using Clock = std::chrono::steady_clock;
    const unsigned int timeoutMs = std::min<unsigned int>(
        sliceMs(options.stallTimeout), unsigned(kProgressInterval.count()));
    Clock::time_point lastProgress = Clock::now();
    PieceSizer sizer;
    Sending sending;
    while (sending.error == 0 && sending.sent < size) {
        if (cancelRequested(options)) {
            sending.cancelled = true;
            break;
        }
        const int piece = int(sizer.next(size - sending.sent));
        // libusb never writes into the buffer of an OUT transfer.
        auto *bytes = reinterpret_cast<unsigned char *>(const_cast<char *>(data + sending.sent));
        int transferred = 0;
        const Clock::time_point started = Clock::now();
        int error
            = writePiece(context, handle, endpoint, bytes, piece, timeoutMs, options, &transferred);
        sizer.took(std::size_t(transferred), Clock::now() - started);
        sending.sent += std::size_t(transferred);
        if (transferred > 0) {
            lastProgress = Clock::now();
            if (options.progress)
                options.progress(sending.sent, size);
        }
        if (error == LIBUSB_ERROR_INTERRUPTED && cancelRequested(options)) {
            sending.cancelled = true;
        } else if (error == LIBUSB_ERROR_TIMEOUT) {
            // A time-out ends only this call: the rest of the piece goes again, unless the
            // cutter has now taken nothing for the whole stall timeout.
            sending.stalled = Clock::now() - lastProgress >= options.stallTimeout;
            if (!sending.stalled)
                error = 0;
        } else if (error == 0 && transferred <= 0) {
            error = LIBUSB_ERROR_IO; // a device that takes nothing would loop for ever
        }
        sending.error = error;
    }
    return sending;
}

WriteResult transfer(libusb_context *context, libusb_device_handle *handle, const char *data,
    std::size_t size, const WriteOptions &options)
{
    const std::optional<OutEndpoint> endpoint = findOutEndpoint(libusb_get_device(handle));
    if (!endpoint)
        return failure(Status::Failed, 0, "the cutter has no OUT endpoint");

    libusb_set_auto_detach_kernel_driver(handle, 1); // not supported everywhere: best effort
    int error = libusb_claim_interface(handle, endpoint->interfaceNumber);
    // Another program holds the interface: one of another user (the printing system's
    // backend, or a user's window) whose cutter lock this program cannot see.
    if (error == LIBUSB_ERROR_BUSY)
        return failure(Status::Busy, 0, "the cutter is in use by another program");
    if (error != 0)
        return failure(Status::Failed, 0,
            "cannot claim interface " + std::to_string(endpoint->interfaceNumber) + ": "
                + errorText(error));
    if (endpoint->altSetting != 0)
        error = libusb_set_interface_alt_setting(
            handle, endpoint->interfaceNumber, endpoint->altSetting);

    Sending sending;
    sending.error = error;
    if (error == 0) {
        if (options.progress)
            options.progress(0, size);
        sending = sendBytes(context, handle, *endpoint, data, size, options);
    }
    const std::size_t sent = sending.sent;
    WriteResult result{ Status::Ok, sent, {} };
    if (sending.cancelled)
        result = failure(Status::Cancelled, sent,
            "stopped after " + std::to_string(sent) + " of " + std::to_string(size) + " bytes");
    else if (sending.stalled)
        result = failure(Status::Stalled, sent, stallMessage(sent, size, options.stallTimeout));
    else if (sending.error == LIBUSB_ERROR_NO_DEVICE)
        result = failure(Status::Unplugged, sent, errorText(sending.error));
    else if (sending.error != 0)
        result = failure(Status::Failed, sent, errorText(sending.error));
    endStoppedJob(data, size, options, result,
        [&](const char *bytes, std::size_t length, const WriteOptions &endOptions) {
            return sendBytes(context, handle, *endpoint, bytes, length, endOptions).sent;
        });
    libusb_release_interface(handle, endpoint->interfaceNumber);
    return result;
}

WriteResult notAttached(const std::string &id)
{
    return failure(Status::NotAttached, 0, "no cutter with id \"" + id + "\" is attached");
}

} // namespace

std::vector<Cutter> findCutters()
{
    std::vector<Cutter> cutters;
    const Context context;
    if (context.error() != 0)
        return cutters;
    findCutter(context.get(), [&cutters](const Candidate &candidate) {
        cutters.push_back(candidate.cutter);
        return false;
    });
    return cutters;
}

bool isCutterPresent(const std::string &id)
{
    if (id.empty())
        return false;
    const Context context;
    if (context.error() != 0)
        return false;
    return findCutter(context.get(), [&id](const Candidate &candidate) {
        return candidate.cutter.status == Status::Ok && candidate.cutter.id == id;
    }).has_value();
}

WriteResult writeToDevice(
    const std::string &id, const char *data, std::size_t size, const WriteOptions &options)
{
    if (cancelRequested(options))
        return failure(Status::Cancelled, 0, "stopped before the first byte");
    if (id.empty())
        return notAttached(id);
    const Context context;
    if (context.error() != 0)
        return failure(Status::Failed, 0, "cannot start libusb: " + errorText(context.error()));
    // A cutter this user may not open whose serial number is not known either may be the
    // one asked for; one listed under that very id is.
    std::string denied;
    std::string unnamedDenied;
    std::optional<Candidate> target = findCutter(context.get(), [&](const Candidate &candidate) {
        if (candidate.cutter.status == Status::AccessDenied) {
            if (candidate.cutter.id == id)
                denied = candidate.cutter.message;
            else if (candidate.namedByPort && unnamedDenied.empty())
                unnamedDenied = candidate.cutter.message;
        }
        return candidate.cutter.status == Status::Ok && candidate.cutter.id == id;
    });
    if (!target && denied.empty())
        denied = unnamedDenied;
    if (!target)
        return denied.empty() ? notAttached(id) : failure(Status::AccessDenied, 0, denied);

    // Taken only for a cutter that is there, so that a mistyped id leaves no lock file.
    CutterLock lock;
    bool cancelled = false;
    const CutterLock::Outcome locked = lockCutter(lock, id, options, &cancelled);
    if (cancelled)
        return failure(Status::Cancelled, 0, "stopped while waiting for the cutter");
    switch (locked) {
    case CutterLock::Outcome::Acquired:
        break;
    case CutterLock::Outcome::Busy:
        return failure(Status::Busy, 0, "cutter busy: another program is sending to " + id);
    case CutterLock::Outcome::Failed:
        return failure(Status::Failed, 0, "cannot lock the cutter: " + lock.error());
    }
    const WriteResult result = transfer(context.get(), target->handle.get(), data, size, options);
    target->handle.reset(); // closed before the next program may open it
    return result;
}

} // namespace cutterport
