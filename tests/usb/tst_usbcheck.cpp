// Cutter discovery against emulated cutters: ids, order, filtering and presence.
#include "tests/usb/usbtestbed.h"
#include "usb/cutterport.h"
#include "usb/usbcheck.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

using Specs = QVector<EmulatedCutter::Profile>;
// addColumn() and QFETCH carry row values through Qt's meta-type system, which has to know the
// list type.
Q_DECLARE_METATYPE(Specs)

namespace {

// The list as ids, a cutter this user may not open marked "(no permission)".
QStringList shown(const QVector<CutterDiscovery::Listed> &listed)
{
    QStringList texts;
    for (const CutterDiscovery::Listed &cutter : listed)
        texts << (cutter.permitted ? cutter.id : cutter.id + QStringLiteral(" (no permission)"));
    return texts;
}

} // namespace

// Each test plugs emulated cutters into a new testbed and compares what UsbCheck lists with the
// ids expected for them. An id is the serial number if it is usable, else the bus and port path,
// such as 1-3 for port 3. The permission tests take away access to the device node first, and
// check that such a cutter is still listed but neither present nor written to.
class TestUsbCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    void init() { testbed = std::make_unique<UsbTestbed>(); }
    void cleanup() { testbed.reset(); }

    void listCutters_data()
    {
        QTest::addColumn<Specs>("devices");
        QTest::addColumn<QStringList>("ids");

        EmulatedCutter::Profile other = cutterProfile(QStringLiteral("3"));
        other.productId = 0x5740; // same vendor, another product

        QTest::newRow("none") << Specs{} << QStringList{};
        QTest::newRow("serial number")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")) }
            << QStringList{ QStringLiteral("SN0001") };
        // The id must keep the letter outside ASCII intact, as the same text is used afterwards to
        // look the cutter up.
        QTest::newRow("non-ASCII serial number")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("Ä-01")) }
            << QStringList{ QStringLiteral("Ä-01") };
        // The line break makes the serial number unusable as an id, so the cutter is named by its
        // port instead.
        QTest::newRow("serial with a control character: port path")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("A\nB")) }
            << QStringList{ QStringLiteral("1-3") };
        QTest::newRow("no serial: port path")
            << Specs{ cutterProfile(QStringLiteral("3")) } << QStringList{ QStringLiteral("1-3") };
        // Port 4 of the hub on port 2; the dots of the port path stay in the id after the bus
        // number.
        QTest::newRow("behind a hub") << Specs{ cutterProfile(QStringLiteral("2.4")) }
                                      << QStringList{ QStringLiteral("1-2.4") };
        QTest::newRow("two, in enumeration order")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")),
                   cutterProfile(QStringLiteral("4")) }
            << QStringList{ QStringLiteral("SN0001"), QStringLiteral("1-4") };
        // The first device differs from a cutter only in its product id, so matching on the vendor
        // alone would list it too.
        QTest::newRow("unrelated device ignored")
            << Specs{ other, cutterProfile(QStringLiteral("4"), QStringLiteral("B7")) }
            << QStringList{ QStringLiteral("B7") };
    }

    void listCutters()
    {
        QFETCH(Specs, devices);
        QFETCH(QStringList, ids);
        for (const EmulatedCutter::Profile &profile : devices)
            testbed->plug(profile);

        UsbCheck check;
        QCOMPARE(shown(check.listCutters()), ids);
        // An id that was listed must also find its cutter again, whether it is a serial number or
        // a port path.
        for (const QString &id : ids)
            QVERIFY2(check.isCutterPresent(id), qPrintable(id));
    }

    void unpluggedCutterIsGoneAndNewOneAppended()
    {
        EmulatedCutter *first
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        testbed->plug(cutterProfile(QStringLiteral("4")));
        // The same object is used through the unplugging and plugging below, so an answer kept
        // from the first listing would fail the test.
        UsbCheck check;
        QCOMPARE(shown(check.listCutters()),
            (QStringList{ QStringLiteral("SN0001"), QStringLiteral("1-4") }));

        testbed->unplug(first);
        QVERIFY(!check.isCutterPresent(QStringLiteral("SN0001")));
        QVERIFY(check.isCutterPresent(QStringLiteral("1-4")));
        QCOMPARE(shown(check.listCutters()), QStringList{ QStringLiteral("1-4") });

        // The cutter that stayed keeps its id and its place, and the new one comes after it.
        testbed->plug(cutterProfile(QStringLiteral("5"), QStringLiteral("SN0002")));
        QCOMPARE(shown(check.listCutters()),
            (QStringList{ QStringLiteral("1-4"), QStringLiteral("SN0002") }));
    }

    // A cutter whose device node this user may not open is listed, marked, under the id it
    // has when it opens: the serial number the kernel keeps in sysfs, else the port path.
    void cutterWithoutPermissionIsListed_data()
    {
        QTest::addColumn<Specs>("devices");
        QTest::addColumn<QList<int>>("denied"); // which of the devices this user may not open
        QTest::addColumn<QStringList>("listed");
        const auto sn1 = cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001"));
        QTest::newRow("serial number") << Specs{ sn1 } << QList<int>{ 0 }
                                       << QStringList{ QStringLiteral("SN0001 (no permission)") };
        QTest::newRow("no serial: port path")
            << Specs{ cutterProfile(QStringLiteral("2.4")) } << QList<int>{ 0 }
            << QStringList{ QStringLiteral("1-2.4 (no permission)") };
        QTest::newRow("serial with a control character: port path")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("A\nB")) }
            << QList<int>{ 0 } << QStringList{ QStringLiteral("1-3 (no permission)") };
        // Indexes 0 and 2 are denied and the middle cutter stays open to the user. Cutters without
        // permission must keep their place in the list and not be gathered at one end.
        QTest::newRow("beside one that opens, in enumeration order")
            << Specs{ sn1, cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002")),
                   cutterProfile(QStringLiteral("5")) }
            << QList<int>{ 0, 2 }
            << QStringList{ QStringLiteral("SN0001 (no permission)"), QStringLiteral("SN0002"),
                   QStringLiteral("1-5 (no permission)") };
    }

    void cutterWithoutPermissionIsListed()
    {
        QFETCH(Specs, devices);
        QFETCH(QList<int>, denied);
        QFETCH(QStringList, listed);
        // Kept in the order of the devices column, so that the indexes in denied pick the right
        // cutter.
        QVector<EmulatedCutter *> plugged;
        for (const EmulatedCutter::Profile &profile : devices)
            plugged << testbed->plug(profile);
        for (const int index : denied) {
            const QByteArray node = QFile::encodeName(testbed->deviceNodeFile(plugged[index]));
            // Mode 0 takes reading and writing away from everyone, the owner included.
            QCOMPARE(::chmod(node.constData(), 0), 0);
        }
        // File modes do not stop a process with root's privileges, so the test goes on only if
        // isActive() confirms the guard. It is a named object because a temporary would be gone
        // before the listing below.
        const WithoutPermissionOverride ordinaryUser;
        QVERIFY(ordinaryUser.isActive());

        UsbCheck check;
        QCOMPARE(shown(check.listCutters()), listed);
        // Present means "can be opened now": a send must not pick a cutter it cannot open.
        for (const CutterDiscovery::Listed &cutter : check.listCutters())
            QCOMPARE(check.isCutterPresent(cutter.id), cutter.permitted);
    }

    // A write to a cutter this user may not open fails at once, saying what to do. A cutter
    // listed under another id is not the one asked for; one known only by its port path may be.
    void writeWithoutPermission_data()
    {
        QTest::addColumn<QString>("serial"); // of the cutter at 1-3, which this user may not open
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("named"); // the id the message names
        using cutterport::Status;
        QTest::newRow("by its serial number")
            << QStringLiteral("SN0001") << QStringLiteral("SN0001") << int(Status::AccessDenied)
            << QStringLiteral("SN0001");
        // The cutter at 1-3 is known to be SN0001, so it cannot be the one asked for. The message
        // then names the id that was asked for.
        QTest::newRow("another id") << QStringLiteral("SN0001") << QStringLiteral("SN0009")
                                    << int(Status::NotAttached) << QStringLiteral("SN0009");
        // The cutter shows no serial number, so it cannot be ruled out as SN0009. The message
        // names it by its port path, the only id known for it.
        QTest::newRow("no serial known: may be the one")
            << QString() << QStringLiteral("SN0009") << int(Status::AccessDenied)
            << QStringLiteral("1-3");
    }

    void writeWithoutPermission()
    {
        QFETCH(QString, serial);
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QString, named);
        EmulatedCutter *cutter = testbed->plug(cutterProfile(QStringLiteral("3"), serial));
        QCOMPARE(::chmod(QFile::encodeName(testbed->deviceNodeFile(cutter)).constData(), 0), 0);
        const WithoutPermissionOverride ordinaryUser;
        QVERIFY(ordinaryUser.isActive());

        const QByteArray job("SD;MD0,0,10160,8128,3;PU0,0;PD400,400;PU;!PG;;");
        // Called directly on the test's thread, without a SendRun, so the result is there when the
        // call returns.
        const cutterport::WriteResult result
            = cutterport::writeToCutter(target.toStdString(), job.constData(), job.size());
        QCOMPARE(int(result.status), status);
        const QString message = QString::fromStdString(result.message);
        QVERIFY2(message.contains(named), qPrintable(message));
        // Only a refused cutter calls for advice on permissions: the message must name the udev
        // rules file and the group. The row that ends in NotAttached skips this check.
        if (result.status == cutterport::Status::AccessDenied) {
            QVERIFY2(message.contains(QLatin1String("/usr/lib/udev/rules.d/60-cutcompanion.rules"))
                    && message.contains(QLatin1String("plugdev"))
                    && !message.contains(QLatin1String("README")),
                qPrintable(message));
        }
        QVERIFY(cutter->received().isEmpty());
    }

    void unknownIdsAreNotPresent_data()
    {
        QTest::addColumn<QString>("id");
        // An empty id must not match whatever cutter happens to be attached.
        QTest::newRow("empty") << QString();
        QTest::newRow("other serial") << QStringLiteral("SN0002");
        QTest::newRow("free port") << QStringLiteral("1-9");
        // A cutter has one id at a time: with a usable serial number it no longer answers to its
        // port path.
        QTest::newRow("port path of a cutter with a serial") << QStringLiteral("1-3");
    }

    void unknownIdsAreNotPresent()
    {
        QFETCH(QString, id);
        testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        QVERIFY(!UsbCheck().isCutterPresent(id));
    }

private:
    std::unique_ptr<UsbTestbed> testbed;
};

QTEST_GUILESS_MAIN(TestUsbCheck)
#include "tst_usbcheck.moc"
