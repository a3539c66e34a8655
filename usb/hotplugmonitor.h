#pragma once

#include <functional>
#include <memory>

// The platform's source of cutter plug and unplug events. Calls onChange on the thread that
// started it, from that thread's event loop, once or more per batch of events.
class HotplugMonitor
{
public:
    virtual ~HotplugMonitor() = default;

    // Nothing where the platform offers no such events (or they come some other way, as
    // WM_DEVICECHANGE does on Windows).
    static std::unique_ptr<HotplugMonitor> start(std::function<void()> onChange);
};
