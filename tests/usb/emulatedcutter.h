#pragma once

#include <QByteArray>
#include <QElapsedTimer>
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
    int discardedUrbs() const; // how many URBs the program cancelled in flight
    bool kernelDriverBound() const;
    bool interfaceClaimed() const;

    // From now on OUT URBs are taken but not completed: the transfer stays in flight.
    void holdTransfers();
    // Blocks until an OUT URB is held in flight; false when none came within the bound.
    bool waitForHeldTransfer(int timeoutMs = 30000);
    // Completes the held URBs and stops holding.
    void releaseTransfers();
    // How many OUT URBs are held in flight now.
    int heldTransferCount() const;

    // From now on the cutter takes at most `bytes` of OUT data every `intervalMs`, as a
    // cutter with a full buffer takes more only as fast as it cuts. An OUT URB completes
    // once all its bytes are taken; discarded before that, it reports the bytes taken so far.
    void acceptSlowly(int bytes, int intervalMs);
    // From now on the cutter takes `bytes` more of OUT data and then nothing at all.
    void stopAcceptingAfter(qint64 bytes);
    // Ends acceptSlowly() and stopAcceptingAfter(): OUT data is taken at once again.
    void acceptNormally();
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
    void advancePacing();
    Urb answerControl(
        UMockdevIoctlClient *client, UMockdevIoctlData *urbData, UMockdevIoctlData *buffer);
    QByteArray stringDescriptor(int index) const;

    Profile m_profile;
    UMockdevIoctlBase *m_handler = nullptr;

    mutable QMutex m_mutex;
    QWaitCondition m_heldChanged;
    QByteArray m_received;
    QVector<int> m_outUrbSizes;
    int m_discarded = 0;
    QVector<Urb> m_completed; // waiting to be reaped by the client that submitted them
    QVector<Urb> m_held;
    struct PacedUrb
    {
        Urb urb;
        QByteArray bytes; // the OUT data, taken from the front
        int taken = 0;
    };
    QVector<PacedUrb> m_paced; // OUT URBs the paced cutter is still taking, oldest first
    bool m_pacing = false;
    qint64 m_allowance = 0; // bytes the paced cutter takes before its next step
    int m_stepBytes = 0;
    int m_stepMs = 0; // 0: no further steps
    QElapsedTimer m_clock;
    qint64 m_nextStepMs = 0;
    bool m_holding = false;
    bool m_disconnected = false;
    bool m_driverBound = false;
    bool m_claimed = false;
    UMockdevIoctlClient *m_claimant = nullptr; // the open file that claimed the interface
};

// A cutter (0483:5750) at this port path below the root hub, with this serial number.
EmulatedCutter::Profile cutterProfile(const QString &port, const QString &serial = {});
