#include "usb/cutterwatcher.h"

#include "usb/hotplugmonitor.h"

CutterWatcher::CutterWatcher(QObject *parent)
    : QObject(parent)
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(0);
    connect(&m_coalesce, &QTimer::timeout, this, &CutterWatcher::changed);
    m_monitor = HotplugMonitor::start([this] { scheduleChanged(); });
}

CutterWatcher::~CutterWatcher() = default;

// Events of one batch (a hub with two cutters, an arrive right after a leave) give one
// changed(), emitted from the event loop rather than from inside the platform's callback.
void CutterWatcher::scheduleChanged()
{
    if (!m_coalesce.isActive())
        m_coalesce.start();
}
