/*
 * Builds a USB bus out of umockdev device records and plugs emulated cutters into it. The
 * constructor adds the root hub; plug() then adds the hubs on the way to a port, attaches the
 * cutter's ioctl handler and last adds the cutter's own record. Hubs and cutters draw their device
 * numbers from one rising counter, so a number is not used twice in a testbed. A umockdev error
 * while adding or attaching ends the program. The capability switch at the end is independent of
 * the bus and acts on the calling thread.
 */
#include <umockdev.h> // before Qt: GLib's headers use the word "signals"

#include "tests/usb/usbtestbed.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char kRootHub[] = "/devices/pci0000:00/0000:00:14.0/usb1";
// A USB 2.0 hub: device, configuration, interface and its status-change endpoint.
const char kHubDescriptors[] = "12010002090001406b1d020000000000000109021900010100e000"
                               "0904000001090000000705810304000c";

// Device 5 gives "bus/usb/001/005". There is no leading "/dev/": the N: line of a record wants the
// name without it, and plug() puts it in front where the full path is needed.
QString devNodeName(int deviceNumber)
{
    return QStringLiteral("bus/usb/001/%1").arg(deviceNumber, 3, 10, QLatin1Char('0'));
}

QString deviceRecord(const QString &sysPath, int deviceNumber, unsigned short vendor,
    unsigned short product, const QByteArray &descriptors)
{
    const QString number = QString::number(deviceNumber);
    // Each "\\n" puts a backslash and an n into the record, umockdev's escape for a newline within
    // an attribute, while the real newline ends the line. PRODUCT takes the ids unpadded and the
    // attributes take four digits: 0x0483 becomes "483" and "0483". The text ends in a newline so
    // that plug() can append a serial line.
    return QStringLiteral("P: %1\n"
                          "N: %2\n"
                          "E: SUBSYSTEM=usb\n"
                          "E: DEVTYPE=usb_device\n"
                          "E: DEVNAME=/dev/%2\n"
                          "E: BUSNUM=001\n"
                          "E: DEVNUM=%3\n"
                          "E: PRODUCT=%4/%5/100\n"
                          "A: idVendor=%6\\n\n"
                          "A: idProduct=%7\\n\n"
                          "A: busnum=1\\n\n"
                          "A: devnum=%8\\n\n"
                          "A: speed=480\\n\n"
                          "A: bConfigurationValue=1\\n\n"
                          "H: descriptors=%9\n")
        .arg(sysPath, devNodeName(deviceNumber),
            QStringLiteral("%1").arg(deviceNumber, 3, 10, QLatin1Char('0')),
            QString::number(vendor, 16), QString::number(product, 16),
            QStringLiteral("%1").arg(vendor, 4, 16, QLatin1Char('0')),
            QStringLiteral("%1").arg(product, 4, 16, QLatin1Char('0')), number,
            QString::fromLatin1(descriptors.toHex()));
}

void addRecord(UMockdevTestbed *testbed, const QString &record)
{
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed, record.toUtf8().constData(), &error)) {
        qFatal("umockdev: cannot add a device: %s", error ? error->message : "?");
    }
}

// The cutters' lock files live in the runtime folder. A folder of its own for each test
// process keeps test programs that run at once, and use the same cutter ids on testbeds of
// their own, from waiting for each other; the children a test starts inherit it.
void usePrivateRuntimeFolder()
{
    // Static, so that later testbeds share the folder and it is removed when the process exits,
    // not with the first testbed.
    static QTemporaryDir folder;
    static bool set = false;
    if (set)
        return;
    if (!folder.isValid())
        qFatal("cannot create a runtime folder for the test: %s",
            qUtf8Printable(folder.errorString()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    set = true;
}

} // namespace

UsbTestbed::UsbTestbed()
    : m_testbed(umockdev_testbed_new())
    , m_rootHubPath(kRootHub)
{
    usePrivateRuntimeFolder(); // while no transfer thread can be reading the environment
    addRecord(m_testbed,
        deviceRecord(m_rootHubPath, nextDeviceNumber(), 0x1d6b, 0x0002,
            QByteArray::fromHex(kHubDescriptors)));
}

UsbTestbed::~UsbTestbed()
{
    // The emulations in m_plugged are members and are destroyed after this body, so they still
    // exist while the testbed is released.
    g_object_unref(m_testbed);
}

bool UsbTestbed::preloadActive()
{
    // An unset variable gives a null pointer, which QByteArray turns into an empty array, so the
    // answer is then false.
    return QByteArray(std::getenv("LD_PRELOAD")).contains("libumockdev-preload");
}

// Returns the sysfs path of the hub a port hangs on, adding missing hubs from the root outwards.
// For "1.4.2" it cuts to "1.4", then to "1", which has no dot and sits on the root hub; it adds
// 1-1, then 1-1/1-1.4, and returns the latter.
QString UsbTestbed::ensureHub(const QString &port)
{
    const int dot = port.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return m_rootHubPath;
    const QString hubPort = port.left(dot);
    // Two devices behind one hub must share it; adding a second record for the same path would
    // duplicate the hub.
    const auto found = m_hubs.find(hubPort);
    if (found != m_hubs.end())
        return found->second;
    const QString hubPath = ensureHub(hubPort) + QStringLiteral("/1-") + hubPort;
    addRecord(m_testbed,
        deviceRecord(
            hubPath, nextDeviceNumber(), 0x1d6b, 0x0002, QByteArray::fromHex(kHubDescriptors)));
    m_hubs[hubPort] = hubPath;
    return hubPath;
}

EmulatedCutter *UsbTestbed::plug(const EmulatedCutter::Profile &profile)
{
    Plugged plugged;
    plugged.cutter = std::make_unique<EmulatedCutter>(profile);
    plugged.sysPath = ensureHub(profile.port) + QStringLiteral("/1-") + profile.port;
    // Taken after ensureHub(), so new hubs get the lower numbers: a first cutter on port "1.2"
    // finds the root hub at 1, its hub at 2 and becomes 3.
    const int deviceNumber = nextDeviceNumber();
    plugged.devNode = QStringLiteral("/dev/") + devNodeName(deviceNumber);

    // The handler must be in place before the "add" uevent, or libusb may open a plain file.
    GError *error = nullptr;
    if (!umockdev_testbed_attach_ioctl(
            m_testbed, plugged.devNode.toUtf8().constData(), plugged.cutter->handler(), &error)) {
        qFatal("umockdev: cannot attach the ioctl handler: %s", error ? error->message : "?");
    }
    QString record = deviceRecord(
        plugged.sysPath, deviceNumber, 0x0483, profile.productId, plugged.cutter->descriptors());
    // The kernel keeps the serial-number string it read in sysfs, readable by everyone.
    if (!profile.serial.isEmpty())
        record += QStringLiteral("A: serial=%1\\n\n")
                      .arg(QString(profile.serial)
                               .replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                               .replace(QLatin1Char('\n'), QLatin1String("\\n")));
    // In the serial, backslashes are doubled before newlines are escaped; in the other order the
    // backslash of each new \n would be doubled as well.
    addRecord(m_testbed, record);
    m_plugged.push_back(std::move(plugged));
    // The vector may move its entries as it grows, but the emulation stays where it is on the
    // heap, so the pointer holds until the testbed is destroyed.
    return m_plugged.back().cutter.get();
}

void UsbTestbed::unplug(EmulatedCutter *cutter)
{
    for (const Plugged &plugged : m_plugged) {
        if (plugged.cutter.get() != cutter)
            continue;
        // The entry stays in m_plugged, so the caller's pointer remains valid after unplugging. A
        // pointer that is not in the list is ignored.
        cutter->disconnect();
        const QByteArray sysPath = (QStringLiteral("/sys") + plugged.sysPath).toUtf8();
        umockdev_testbed_uevent(m_testbed, sysPath.constData(), "remove");
        umockdev_testbed_remove_device(m_testbed, sysPath.constData());
        return;
    }
}

QString UsbTestbed::deviceNodeFile(const EmulatedCutter *cutter) const
{
    for (const Plugged &plugged : m_plugged) {
        if (plugged.cutter.get() == cutter) {
            // The caller of this function owns the returned string, hence the g_free() once it is
            // copied.
            char *root = umockdev_testbed_get_root_dir(m_testbed);
            const QString file = QString::fromUtf8(root) + plugged.devNode;
            g_free(root);
            return file;
        }
    }
    return {};
}

// Create and destroy the object on the same thread, since the destructor gives the capabilities
// back to whichever thread runs it.
WithoutPermissionOverride::WithoutPermissionOverride()
{
    m_active = setOverride(false);
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    // Going on without them would let later tests on this thread fail for reasons of their own, so
    // this is fatal. Nothing is restored if the drop had failed.
    if (m_active && !setOverride(true))
        qFatal("cannot take the file-permission capabilities back");
}

bool WithoutPermissionOverride::setOverride(bool on)
{
    // Capabilities are per thread: capset with pid 0 changes only the calling one.
    __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    // Version 3 of the interface splits the capabilities over two 32-bit words, so capability / 32
    // picks the word and capability % 32 the bit: CAP_DAC_OVERRIDE, 1, is mask 2 in word 0.
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Switching on copies bits from the permitted set, so a thread that has none of these
    // capabilities asks for nothing new and capset does not refuse it.
    for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER }) {
        const unsigned bit = 1u << (capability % 32);
        if (on)
            data[capability / 32].effective |= data[capability / 32].permitted & bit;
        else
            data[capability / 32].effective &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}
