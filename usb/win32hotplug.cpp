// On Windows the main window refreshes the cutter list on WM_DEVICECHANGE itself.
#include "usb/hotplugmonitor.h"

std::unique_ptr<HotplugMonitor> HotplugMonitor::start(std::function<void()>)
{
    return nullptr;
}
