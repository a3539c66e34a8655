#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class HotplugMonitor;

// Reports, on the thread that created it, that cutters were plugged in or out. On Linux the
// events come from libusb's hot-plug support; on Windows the window's WM_DEVICECHANGE
// handling does this job and the watcher stays silent.
class CutterWatcher : public QObject
{
    Q_OBJECT
public:
    explicit CutterWatcher(QObject *parent = nullptr);
    ~CutterWatcher() override;

    // Whether plug events reach this watcher on this platform.
    bool isWatching() const { return m_monitor != nullptr; }

signals:
    void changed();

private:
    void scheduleChanged();

    QTimer m_coalesce; // one changed() per batch of events
    std::unique_ptr<HotplugMonitor> m_monitor;
};
