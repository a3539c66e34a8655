#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVector>
#include <QWaitCondition>

typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

// The usbfs side of one emulated cutter: answers the ioctls libusb sends to its device node,
// serves the descriptors and strings, and keeps every byte written to its OUT endpoint.
// The ioctls arrive on umockdev's worker thread; the accessors may be called from any thread.
class EmulatedCutter
{
public:
    enum class OutEndpoint
    {
        Bulk,
        Interrupt
    };

    struct Profile
    {
        QString port; // port path below the root hub: "3", "2.4"
        QString serial; // empty: the device has no serial-number string
        OutEndpoint endpoint = OutEndpoint::Bulk;
        bool kernelDriverBound = false; // a kernel driver holds the interface until detached
        unsigned short productId = 0x5750;
    };

    explicit EmulatedCutter(const Profile &profile);
    ~EmulatedCutter();
    EmulatedCutter(const EmulatedCutter &) = delete;
    EmulatedCutter &operator=(const EmulatedCutter &) = delete;

    const Profile &profile() const { return m_profile; }
    UMockdevIoctlBase *handler() const { return m_handler; }
    // The sysfs descriptors attribute: device, configuration, interface and endpoints.
    QByteArray descriptors() const;

    QByteArray received() const;
    QVector<int> outUrbSizes() const; // buffer length of every OUT URB, in submit order
    bool kernelDriverBound() const;
    bool interfaceClaimed() const;

    // From now on OUT URBs are taken but not completed: the transfer stays in flight.
    void holdTransfers();
    // Blocks until an OUT URB is held in flight; false when none came within the bound.
    bool waitForHeldTransfer(int timeoutMs = 30000);
    // Completes the held URBs and stops holding.
    void releaseTransfers();
    // The device is gone: URBs in flight end with -ESHUTDOWN, every later ioctl with ENODEV.
    void disconnect();

private:
    struct Urb
    {
        UMockdevIoctlClient *client = nullptr; // the open file the URB was submitted on
        UMockdevIoctlData *data = nullptr; // the client's struct usbdevfs_urb, resolved
        int status = 0;
        int actualLength = 0;
    };

    static int onIoctl(UMockdevIoctlBase *handler, UMockdevIoctlClient *client, void *self);
    static void onClientVanished(
        UMockdevIoctlBase *handler, UMockdevIoctlClient *client, void *self);
    bool handleIoctl(UMockdevIoctlClient *client);
    void submit(UMockdevIoctlClient *client);
    void reap(UMockdevIoctlClient *client);
    void discard(UMockdevIoctlClient *client);
    Urb answerControl(
        UMockdevIoctlClient *client, UMockdevIoctlData *urbData, UMockdevIoctlData *buffer);
    QByteArray stringDescriptor(int index) const;

    Profile m_profile;
    UMockdevIoctlBase *m_handler = nullptr;

    mutable QMutex m_mutex;
    QWaitCondition m_heldChanged;
    QByteArray m_received;
    QVector<int> m_outUrbSizes;
    QVector<Urb> m_completed; // waiting to be reaped by the client that submitted them
    QVector<Urb> m_held;
    bool m_holding = false;
    bool m_disconnected = false;
    bool m_driverBound = false;
    bool m_claimed = false;
};

// A cutter (0483:5750) at this port path below the root hub, with this serial number.
EmulatedCutter::Profile cutterProfile(const QString &port, const QString &serial = {});
