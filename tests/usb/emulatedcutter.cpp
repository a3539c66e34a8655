// The emulation follows what Linux usbfs does for one device: URBs are submitted and later
// reaped, control transfers carry an 8-byte setup packet in front of their data, a claim
// fails with EBUSY while a kernel driver is bound, and after a disconnect URBs in flight end
// with -ESHUTDOWN and everything else fails with ENODEV. A paced cutter (slow or stopped)
// takes OUT data as time passes, checked whenever an ioctl arrives: libusb polls the device
// without pause while a transfer is in flight.
#include <umockdev.h> // before Qt: GLib's headers use the word "signals"

#include "tests/usb/emulatedcutter.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

namespace {

// Answers a program's usbfs ioctls from umockdev in place of a real device. handleIoctl() takes
// the mutex, lets a paced cutter catch up and passes URB requests to submit(), reap() and
// discard(). A submitted URB goes to the completed, held or paced queue; test calls, time, a
// discard or a disconnect move it on to the completed one, where its own client reaps it. A queue
// entry owns one reference to the URB's data, which moves with it and is dropped on reaping, when
// the client vanishes or in the destructor. The helpers called from handleIoctl() and
// advancePacing() expect the mutex to be held already.
void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// The first byte is the length of the whole descriptor, two bytes of header and two per UTF-16
// unit: "Emulated" gives 2 + 2 * 8 = 18. As one byte holds it, a text can have at most 126 units.
QByteArray stringBytes(const QString &text)
{
    QByteArray descriptor;
    descriptor.append(char(2 + 2 * text.size()));
    descriptor.append(char(3)); // STRING
    for (const QChar c : text)
        appendWord(descriptor, c.unicode());
    return descriptor;
}

// Follows the pointer stored at this offset to the client's memory behind it. The caller owns the
// returned reference and has to drop it or hand it on.
UMockdevIoctlData *resolve(UMockdevIoctlData *data, std::size_t offset, std::size_t length)
{
    return umockdev_ioctl_data_resolve(data, offset, length, nullptr);
}

} // namespace

// The current driver state is a copy of the profile's, because detaching changes it while the
// profile still tells whether there is a driver to reattach.
EmulatedCutter::EmulatedCutter(const Profile &profile)
    : m_profile(profile)
    , m_handler(umockdev_ioctl_base_new())
    , m_driverBound(profile.kernelDriverBound)
{
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&EmulatedCutter::onIoctl), this);
    g_signal_connect(
        m_handler, "client-vanished", G_CALLBACK(&EmulatedCutter::onClientVanished), this);
}

// URBs that were not reaped still own their data, so the three queues are emptied of their
// references here.
EmulatedCutter::~EmulatedCutter()
{
    for (const Urb &urb : m_completed)
        g_object_unref(urb.data);
    for (const Urb &urb : m_held)
        g_object_unref(urb.data);
    for (const PacedUrb &paced : m_paced)
        g_object_unref(paced.urb.data);
    g_object_unref(m_handler);
}

// The device part has to stay 18 bytes long (8 + 2 + 2 + 2 + 3 + 1), because answerControl() cuts
// the result there to serve the two parts separately. The lengths passed to append() are needed
// since the literals contain zero bytes, at which a plain C string would end.
QByteArray EmulatedCutter::descriptors() const
{
    QByteArray bytes;
    // Device: USB 2.0, class per interface, 64-byte EP0, strings 1, 2 and (with a serial) 3.
    bytes.append("\x12\x01\x00\x02\x00\x00\x00\x40", 8);
    // Low byte first: 0x0483 is stored as 83, then 04.
    appendWord(bytes, 0x0483);
    appendWord(bytes, m_profile.productId);
    appendWord(bytes, 0x0100);
    // Index 0 tells the host that there is no serial string to ask for.
    bytes.append(char(1)).append(char(2)).append(char(m_profile.serial.isEmpty() ? 0 : 3));
    bytes.append(char(1));
    // Configuration 1 with one interface and two endpoints, 9 + 9 + 7 + 7 bytes.
    bytes.append("\x09\x02\x20\x00\x01\x01\x00\xc0\x32", 9);
    if (m_profile.endpoint == OutEndpoint::Bulk) {
        bytes.append("\x09\x04\x00\x00\x02\x07\x01\x02\x00", 9); // printer class
        bytes.append("\x07\x05\x01\x02\x00\x02\x00", 7); // bulk OUT 0x01
        bytes.append("\x07\x05\x82\x02\x00\x02\x00", 7); // bulk IN 0x82
    } else {
        bytes.append("\x09\x04\x00\x00\x02\x03\x00\x00\x00", 9); // HID class
        bytes.append("\x07\x05\x81\x03\x40\x00\x01", 7); // interrupt IN 0x81 first
        bytes.append("\x07\x05\x02\x03\x40\x00\x01", 7); // interrupt OUT 0x02
    }
    return bytes;
}

QByteArray EmulatedCutter::received() const
{
    // The lock covers the copy. Later appends detach the member's data, so the caller's snapshot
    // does not change.
    QMutexLocker locker(&m_mutex);
    return m_received;
}

QVector<int> EmulatedCutter::outUrbSizes() const
{
    QMutexLocker locker(&m_mutex);
    return m_outUrbSizes;
}

int EmulatedCutter::discardedUrbs() const
{
    QMutexLocker locker(&m_mutex);
    return m_discarded;
}

bool EmulatedCutter::kernelDriverBound() const
{
    QMutexLocker locker(&m_mutex);
    return m_driverBound;
}

// Stays true when a client closes the device without releasing the interface, so a test can tell
// that apart from a proper release.
bool EmulatedCutter::interfaceClaimed() const
{
    QMutexLocker locker(&m_mutex);
    return m_claimed;
}

// Affects URBs submitted from now on. While the cutter is paced, submit() puts OUT URBs into the
// paced queue instead, so holding has no effect on them.
void EmulatedCutter::holdTransfers()
{
    QMutexLocker locker(&m_mutex);
    m_holding = true;
}

bool EmulatedCutter::waitForHeldTransfer(int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    // One deadline for the whole loop, so that a wake-up with nothing held does not start the time
    // anew.
    QDeadlineTimer deadline(timeoutMs);
    while (m_held.isEmpty()) {
        // Waiting gives up the mutex, without which the thread that serves the ioctls could not
        // queue the URB.
        if (!m_heldChanged.wait(&m_mutex, deadline))
            return false;
    }
    return true;
}

void EmulatedCutter::releaseTransfers()
{
    QMutexLocker locker(&m_mutex);
    m_holding = false;
    // The index stays put after takeAt(), as the next URB moves into its place. With OUT a, IN b,
    // OUT c held, a and c are completed in that order and b remains.
    for (int i = 0; i < m_held.size();) {
        auto *urb = reinterpret_cast<const usbdevfs_urb *>(m_held[i].data->data);
        if (urb->endpoint & 0x80) {
            ++i; // a pending IN transfer has nothing to complete with
            continue;
        }
        m_completed.append(m_held.takeAt(i));
    }
}

int EmulatedCutter::heldTransferCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(std::count_if(m_held.begin(), m_held.end(), [](const Urb &urb) {
        // The 0x80 bit marks an IN endpoint; URBs waiting there are left out of the count.
        return !(reinterpret_cast<const usbdevfs_urb *>(urb.data->data)->endpoint & 0x80);
    }));
}

// The first portion can be taken at once, later ones as the interval passes. With 100 bytes every
// 50 ms, an URB of 250 bytes gets 100 now, 100 at the first ioctl from 50 ms on, and its last 50
// one step later.
void EmulatedCutter::acceptSlowly(int bytes, int intervalMs)
{
    QMutexLocker locker(&m_mutex);
    m_pacing = true;
    m_stepBytes = bytes;
    m_stepMs = intervalMs;
    m_allowance = bytes;
    m_clock.start();
    m_nextStepMs = intervalMs;
    // Lets URBs left in the queue by an earlier pacing call use the new allowance without waiting
    // for an ioctl.
    advancePacing();
}

// A step of 0 ms switches refilling off, so the allowance can only shrink. After
// stopAcceptingAfter(100), the first of two 64-byte URBs completes and the second stays in flight
// with 36 bytes taken.
void EmulatedCutter::stopAcceptingAfter(qint64 bytes)
{
    QMutexLocker locker(&m_mutex);
    m_pacing = true;
    m_stepMs = 0;
    m_allowance = bytes;
    advancePacing();
}

void EmulatedCutter::acceptNormally()
{
    QMutexLocker locker(&m_mutex);
    m_allowance = std::numeric_limits<qint64>::max();
    // Has to come before pacing is switched off, since advancePacing() returns at once without it.
    advancePacing();
    m_pacing = false;
}

// Refills the allowance when a step is due, then spends it on the queue from the front. The caller
// holds the mutex.
void EmulatedCutter::advancePacing()
{
    if (!m_pacing)
        return;
    if (m_stepMs > 0 && m_clock.elapsed() >= m_nextStepMs) {
        // A drained buffer holds one step of data, however long the cutter waited for more.
        m_allowance = m_stepBytes;
        // Counted from now and not from the missed time, so a late call gets one refill: with
        // steps of 50 ms, a call at 170 ms makes the next one due at 220 ms.
        m_nextStepMs = m_clock.elapsed() + m_stepMs;
    }
    // Oldest first, and a later URB gets nothing before the head is complete, which keeps the
    // received bytes in submit order.
    while (!m_paced.isEmpty()) {
        PacedUrb &head = m_paced.first();
        const int take = int(qMin<qint64>(m_allowance, head.bytes.size() - head.taken));
        m_received.append(head.bytes.constData() + head.taken, take);
        head.taken += take;
        m_allowance -= take;
        // The allowance is used up; the head keeps its count and continues at this offset next
        // time. An URB without data passes here even with no allowance left.
        if (head.taken < head.bytes.size())
            return;
        // Copied out before removeFirst(), which would leave the reference to the head dangling.
        // The copy carries the data's reference along.
        Urb done = head.urb;
        done.actualLength = head.taken;
        m_completed.append(done);
        m_paced.removeFirst();
    }
}

// Moves the URBs in flight to the completed queue, where they can still be reaped. Those already
// completed keep their result, and the moved ones keep their references, so clearing the queues
// must not drop them.
void EmulatedCutter::disconnect()
{
    QMutexLocker locker(&m_mutex);
    m_disconnected = true;
    m_claimed = false;
    for (Urb urb : m_held) {
        urb.status = -ESHUTDOWN;
        urb.actualLength = 0;
        m_completed.append(urb);
    }
    m_held.clear();
    for (PacedUrb &paced : m_paced) {
        paced.urb.status = -ESHUTDOWN;
        // A partly taken URB reports its progress, whereas a held one reports 0 although submit()
        // has already recorded its bytes.
        paced.urb.actualLength = paced.taken;
        m_completed.append(paced.urb);
    }
    m_paced.clear();
}

// GLib calls a plain function, so the object travels as user data. The result tells umockdev
// whether the request was handled.
int EmulatedCutter::onIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, void *self)
{
    return static_cast<EmulatedCutter *>(self)->handleIoctl(client);
}

void EmulatedCutter::onClientVanished(UMockdevIoctlBase *, UMockdevIoctlClient *client, void *self)
{
    // A closed file's URBs are gone with it, as usbfs discards them on close.
    auto *cutter = static_cast<EmulatedCutter *>(self);
    QMutexLocker locker(&cutter->m_mutex);
    // Its claim ends with it; whether it released the interface first stays recorded.
    if (cutter->m_claimant == client)
        cutter->m_claimant = nullptr;
    for (QVector<Urb> *urbs : { &cutter->m_completed, &cutter->m_held }) {
        for (int i = 0; i < urbs->size();) {
            // Left in the queue, such an URB could not be reaped, as reap() looks for URBs of the
            // calling client. Bytes already recorded as received stay.
            if (urbs->at(i).client == client)
                g_object_unref(urbs->takeAt(i).data);
            else
                ++i;
        }
    }
    for (int i = 0; i < cutter->m_paced.size();) {
        if (cutter->m_paced.at(i).urb.client == client)
            g_object_unref(cutter->m_paced.takeAt(i).urb.data);
        else
            ++i;
    }
}

bool EmulatedCutter::handleIoctl(UMockdevIoctlClient *client)
{
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);

    // Held for the whole request. submit(), reap() and discard() do not lock, since locking this
    // mutex a second time in the same thread would deadlock.
    QMutexLocker locker(&m_mutex);
    // Before the request is handled, so that a reap already finds the URBs whose time has come.
    advancePacing();
    // Reaping stays possible so that the client can collect its ended URBs. When none is left,
    // reap() answers ENODEV itself.
    if (m_disconnected && request != USBDEVFS_REAPURB && request != USBDEVFS_REAPURBNDELAY) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return true;
    }
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        // libusb decides from these flags how to split a transfer into URBs, so a change here can
        // change what outUrbSizes() reports. The reap-after-disconnect flag matches the exception
        // made above for reap requests.
        UMockdevIoctlData *caps = resolve(arg, 0, sizeof(quint32));
        *reinterpret_cast<quint32 *>(caps->data) = USBDEVFS_CAP_ZERO_PACKET
            | USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM
            | USBDEVFS_CAP_BULK_SCATTER_GATHER | USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
        g_object_unref(caps);
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    }
    // A repeated claim by the same file succeeds. A claim left by a vanished file does not block
    // others, as its claimant is null by then.
    case USBDEVFS_CLAIMINTERFACE:
        // As usbfs: an interface another open file has claimed is busy.
        if (m_driverBound || (m_claimed && m_claimant && m_claimant != client)) {
            umockdev_ioctl_client_complete(client, -1, EBUSY);
        } else {
            m_claimed = true;
            m_claimant = client;
            umockdev_ioctl_client_complete(client, 0, 0);
        }
        return true;
    // Detaches the driver and claims in one step, so a bound driver is no obstacle here, but
    // another file's claim still is.
    case USBDEVFS_DISCONNECT_CLAIM:
        if (m_claimed && m_claimant && m_claimant != client) {
            umockdev_ioctl_client_complete(client, -1, EBUSY);
            return true;
        }
        m_driverBound = false;
        m_claimed = true;
        m_claimant = client;
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    case USBDEVFS_RELEASEINTERFACE:
        // The old claimant may stay in place, because the checks above look at it only while the
        // interface is claimed.
        m_claimed = false;
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    case USBDEVFS_GETDRIVER:
        if (m_driverBound) {
            UMockdevIoctlData *info = resolve(arg, 0, sizeof(usbdevfs_getdriver));
            std::strcpy(reinterpret_cast<usbdevfs_getdriver *>(info->data)->driver, "usblp");
            g_object_unref(info);
            umockdev_ioctl_client_complete(client, 0, 0);
        } else {
            // libusb takes ENODATA to mean that no kernel driver is bound.
            umockdev_ioctl_client_complete(client, -1, ENODATA);
        }
        return true;
    case USBDEVFS_IOCTL: { // reattaching or detaching the kernel driver
        UMockdevIoctlData *command = resolve(arg, 0, sizeof(usbdevfs_ioctl));
        const int code = reinterpret_cast<usbdevfs_ioctl *>(command->data)->ioctl_code;
        g_object_unref(command);
        // The driver returns only if the profile had one and the interface is free. The answer is
        // 0 either way, so whether reattaching worked shows in kernelDriverBound().
        if (code == int(USBDEVFS_CONNECT) && m_profile.kernelDriverBound && !m_claimed)
            m_driverBound = true;
        else if (code == int(USBDEVFS_DISCONNECT))
            m_driverBound = false;
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    }
    // Acknowledged without effect: the queues and the claim stay as they are.
    case USBDEVFS_SETINTERFACE:
    case USBDEVFS_CLEAR_HALT:
    case USBDEVFS_RESETEP:
    case USBDEVFS_RESET:
        umockdev_ioctl_client_complete(client, 0, 0);
        return true;
    case USBDEVFS_SUBMITURB:
        submit(client);
        return true;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY:
        reap(client);
        return true;
    case USBDEVFS_DISCARDURB:
        discard(client);
        return true;
    default:
        // Nothing has been completed here; the result leaves the request to umockdev as not
        // handled.
        return false;
    }
}

// Sorts the URB into a queue and answers the ioctl with success; how the transfer itself went is
// reported when it is reaped. The queue takes over the reference to the URB, while the buffer's is
// dropped at the end because the data has been copied by then.
void EmulatedCutter::submit(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *urbData
        = resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(usbdevfs_urb));
    auto *urb = reinterpret_cast<usbdevfs_urb *>(urbData->data);
    UMockdevIoctlData *buffer
        = resolve(urbData, offsetof(usbdevfs_urb, buffer), std::size_t(urb->buffer_length));

    // Has to be tested first: endpoint 0 lacks the 0x80 bit, so a control URB would otherwise be
    // recorded as OUT data.
    if (urb->type == USBDEVFS_URB_TYPE_CONTROL) {
        m_completed.append(answerControl(client, urbData, buffer));
    } else if (!(urb->endpoint & 0x80) && m_pacing) {
        m_outUrbSizes.append(urb->buffer_length);
        // Keeps its own copy of the data, since the cutter takes it in portions long after this
        // call.
        m_paced.append(PacedUrb{ Urb{ client, urbData, 0, 0 },
            QByteArray(reinterpret_cast<const char *>(buffer->data), int(buffer->data_len)), 0 });
        // Completes the URB right away if it is next in line and the allowance covers it.
        advancePacing();
    } else if (!(urb->endpoint & 0x80)) {
        // Recorded on submission, so received() also contains the bytes of URBs that are held and
        // later cancelled.
        m_received.append(reinterpret_cast<const char *>(buffer->data), buffer->data_len);
        m_outUrbSizes.append(urb->buffer_length);
        // Already carries the successful result, so releaseTransfers() has nothing to do but move
        // it.
        const Urb out{ client, urbData, 0, urb->buffer_length };
        if (m_holding) {
            m_held.append(out);
            m_heldChanged.wakeAll();
        } else {
            m_completed.append(out);
        }
    } else {
        m_held.append(Urb{ client, urbData, 0, 0 }); // nothing to read: IN stays pending
    }
    g_object_unref(buffer);
    umockdev_ioctl_client_complete(client, 0, 0);
}

// Serves descriptor reads and stalls other requests. The answer goes behind the setup packet in
// the client's own buffer.
EmulatedCutter::Urb EmulatedCutter::answerControl(
    UMockdevIoctlClient *client, UMockdevIoctlData *urbData, UMockdevIoctlData *buffer)
{
    const auto *setup = buffer->data;
    const int length = buffer->data_len - 8;
    // The size is checked first, so that a buffer too short for a setup packet is not read.
    const bool getDescriptor = buffer->data_len >= 8 && setup[0] == 0x80 && setup[1] == 6;
    QByteArray answer;
    if (getDescriptor) {
        const int type = setup[3];
        const int index = setup[2];
        if (type == 1)
            answer = descriptors().left(18);
        else if (type == 2)
            answer = descriptors().mid(18);
        else if (type == 3)
            answer = stringDescriptor(index);
    }
    if (answer.isEmpty())
        return Urb{ client, urbData, -EPIPE, 0 }; // a stall: what a device does not have
    // A host may ask for less or more than there is: 9 bytes of the 32-byte configuration give 9,
    // and 255 bytes of an 18-byte string give 18.
    const int count = qMin(length, int(answer.size()));
    std::memcpy(buffer->data + 8, answer.constData(), std::size_t(count));
    return Urb{ client, urbData, 0, count };
}

// The indexes 1 to 3 have to match those in the device descriptor from descriptors(). An empty
// result makes answerControl() stall.
QByteArray EmulatedCutter::stringDescriptor(int index) const
{
    switch (index) {
    case 0:
        return QByteArray("\x04\x03\x09\x04", 4); // English (US)
    case 1:
        return stringBytes(QStringLiteral("Emulated"));
    case 2:
        return stringBytes(QStringLiteral("Contour cutter"));
    case 3:
        return m_profile.serial.isEmpty() ? QByteArray() : stringBytes(m_profile.serial);
    default:
        return {};
    }
}

// Hands over the oldest completed URB of this client and leaves those of other open files alone.
void EmulatedCutter::reap(UMockdevIoctlClient *client)
{
    const auto found = std::find_if(m_completed.begin(), m_completed.end(),
        [client](const Urb &urb) { return urb.client == client; });
    if (found == m_completed.end()) {
        umockdev_ioctl_client_complete(client, -1, m_disconnected ? ENODEV : EAGAIN);
        return;
    }
    // Copied because erasing invalidates the iterator.
    const Urb done = *found;
    m_completed.erase(found);
    auto *urb = reinterpret_cast<usbdevfs_urb *>(done.data->data);
    urb->status = done.status;
    urb->actual_length = done.actualLength;
    UMockdevIoctlData *pointer = resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(void *));
    // The client gets back the URB it submitted, by which it recognizes the transfer.
    umockdev_ioctl_data_set_ptr(pointer, 0, done.data);
    umockdev_ioctl_client_complete(client, 0, 0);
    g_object_unref(pointer);
    // The URB is in no queue any more, so the reference that submit() put there ends here.
    g_object_unref(done.data);
}

void EmulatedCutter::discard(UMockdevIoctlClient *client)
{
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    // The argument of this request is the address of the URB itself, in the client's memory, and
    // is compared with the address recorded on submission.
    const gulong address = gulong(*reinterpret_cast<void **>(arg->data));
    ++m_discarded;
    for (int i = 0; i < m_held.size(); ++i) {
        // The address alone would not do, as two programs can use the same one.
        if (m_held[i].client == client && m_held[i].data->client_addr == address) {
            Urb urb = m_held.takeAt(i);
            // A cancelled URB still has to be reaped, and this status tells the client that it was
            // cancelled.
            urb.status = -ENOENT;
            urb.actualLength = 0;
            m_completed.append(urb);
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        }
    }
    for (int i = 0; i < m_paced.size(); ++i) {
        if (m_paced[i].urb.client == client && m_paced[i].urb.data->client_addr == address) {
            PacedUrb paced = m_paced.takeAt(i);
            paced.urb.status = -ENOENT;
            paced.urb.actualLength = paced.taken; // what the cutter took stays taken
            m_completed.append(paced.urb);
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        }
    }
    // No such URB in flight, for example because it has completed already and waits to be reaped.
    umockdev_ioctl_client_complete(client, -1, EINVAL);
}

// The other fields keep their defaults: bulk endpoints and no kernel driver. A test that needs
// something else changes the returned profile before building the cutter.
EmulatedCutter::Profile cutterProfile(const QString &port, const QString &serial)
{
    EmulatedCutter::Profile profile;
    profile.port = port;
    profile.serial = serial;
    return profile;
}
