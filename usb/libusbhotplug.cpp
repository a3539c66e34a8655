// Cutter plug events on Linux: libusb's hot-plug callbacks for 0483:5750 on a context of
// their own, whose file descriptors are watched by socket notifiers of the creating thread's
// event loop. A notifier wakes the loop only when libusb has something to deliver; libusb's
// events are then handled without waiting, so nothing polls or spins.
#include "usb/hotplugmonitor.h"

#include "usb/cutterport.h"

#include <QSocketNotifier>

#include <libusb.h>
#include <poll.h>

#include <map>

namespace {

class LibusbHotplugMonitor final : public HotplugMonitor
{
public:
    explicit LibusbHotplugMonitor(std::function<void()> onChange)
        : m_onChange(std::move(onChange))
    { }

    ~LibusbHotplugMonitor() override
    {
        if (!m_context)
            return;
        if (m_registered)
            libusb_hotplug_deregister_callback(m_context, m_callback);
        libusb_set_pollfd_notifiers(m_context, nullptr, nullptr, nullptr);
        m_notifiers.clear();
        libusb_exit(m_context);
    }

    bool start()
    {
        if (!libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
            return false;
        if (libusb_init(&m_context) != 0) {
            m_context = nullptr;
            return false;
        }
        if (libusb_hotplug_register_callback(m_context,
                LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                LIBUSB_HOTPLUG_NO_FLAGS, cutterport::kVendorId, cutterport::kProductId,
                LIBUSB_HOTPLUG_MATCH_ANY, &LibusbHotplugMonitor::onHotplug, this, &m_callback)
            != LIBUSB_SUCCESS)
            return false;
        m_registered = true;

        libusb_set_pollfd_notifiers(m_context, &LibusbHotplugMonitor::onPollfdAdded,
            &LibusbHotplugMonitor::onPollfdRemoved, this);
        const libusb_pollfd **pollfds = libusb_get_pollfds(m_context);
        if (!pollfds)
            return false;
        for (const libusb_pollfd **entry = pollfds; *entry; ++entry)
            watch((*entry)->fd, (*entry)->events);
        libusb_free_pollfds(pollfds);
        return !m_notifiers.empty();
    }

private:
    void watch(int fd, short events)
    {
        // This context opens no device, so libusb asks only for readable descriptors.
        if (!(events & POLLIN))
            return;
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { handleEvents(); });
        m_notifiers[fd] = std::move(notifier);
    }

    void handleEvents()
    {
        timeval noWait{ 0, 0 };
        libusb_handle_events_timeout_completed(m_context, &noWait, nullptr);
    }

    static int LIBUSB_CALL onHotplug(
        libusb_context *, libusb_device *, libusb_hotplug_event, void *monitor)
    {
        static_cast<LibusbHotplugMonitor *>(monitor)->m_onChange();
        return 0; // stay registered
    }

    static void LIBUSB_CALL onPollfdAdded(int fd, short events, void *monitor)
    {
        static_cast<LibusbHotplugMonitor *>(monitor)->watch(fd, events);
    }

    static void LIBUSB_CALL onPollfdRemoved(int fd, void *monitor)
    {
        static_cast<LibusbHotplugMonitor *>(monitor)->m_notifiers.erase(fd);
    }

    std::function<void()> m_onChange;
    libusb_context *m_context = nullptr;
    libusb_hotplug_callback_handle m_callback = 0;
    bool m_registered = false;
    std::map<int, std::unique_ptr<QSocketNotifier>> m_notifiers;
};

} // namespace

std::unique_ptr<HotplugMonitor> HotplugMonitor::start(std::function<void()> onChange)
{
    auto monitor = std::make_unique<LibusbHotplugMonitor>(std::move(onChange));
    if (!monitor->start())
        return nullptr;
    return monitor;
}
