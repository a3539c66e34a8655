#pragma once

#include "tests/usb/emulatedcutter.h"

#include <QString>

#include <map>
#include <memory>

typedef struct _UMockdevTestbed UMockdevTestbed;

// A umockdev testbed holding one USB bus with a root hub, the hubs that port paths need and
// the emulated devices. Create it before any libusb context and destroy it after the last
// one has exited: libusb's udev monitor is process-wide. Needs the umockdev preload. The
// first testbed of a process points XDG_RUNTIME_DIR at a private folder for the cutter locks.
class UsbTestbed
{
public:
    UsbTestbed();
    ~UsbTestbed();
    UsbTestbed(const UsbTestbed &) = delete;
    UsbTestbed &operator=(const UsbTestbed &) = delete;

    static bool preloadActive();

    // Plugs a device in (with an "add" uevent) and returns its emulation.
    EmulatedCutter *plug(const EmulatedCutter::Profile &profile);
    // Unplugs it: a "remove" uevent, then the device leaves the tree.
    void unplug(EmulatedCutter *cutter);
    // The /dev node of a plugged device inside the testbed, for permission tests.
    QString deviceNodeFile(const EmulatedCutter *cutter) const;

private:
    struct Plugged
    {
        std::unique_ptr<EmulatedCutter> cutter;
        QString sysPath;
        QString devNode; // "/dev/bus/usb/001/005"
    };

    QString ensureHub(const QString &port);
    int nextDeviceNumber() { return ++m_lastDeviceNumber; }

    UMockdevTestbed *m_testbed = nullptr;
    QString m_rootHubPath;
    std::map<QString, QString> m_hubs; // port path -> sysfs path
    std::vector<Plugged> m_plugged;
    int m_lastDeviceNumber = 0;
};

// While it lives, the calling thread opens files as an ordinary user would even when the test
// runs as root: the capabilities that override file permissions leave its effective set (they
// stay permitted and come back at the end). With a device node of mode 0 this thread then
// gets "access denied" for that cutter, as a user without the udev rule does.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

    // False when the capabilities could not be dropped: the test cannot deny itself access.
    bool isActive() const { return m_active; }

private:
    bool setOverride(bool on);
    bool m_active = false;
};
