// Cutter discovery against emulated cutters: ids, order, filtering and presence.
#include "tests/usb/usbtestbed.h"
#include "usb/usbcheck.h"

#include <QtTest>

using Specs = QVector<EmulatedCutter::Profile>;
Q_DECLARE_METATYPE(Specs)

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
        QTest::newRow("non-ASCII serial number")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("Ä-01")) }
            << QStringList{ QStringLiteral("Ä-01") };
        QTest::newRow("serial with a control character: port path")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("A\nB")) }
            << QStringList{ QStringLiteral("1-3") };
        QTest::newRow("no serial: port path")
            << Specs{ cutterProfile(QStringLiteral("3")) } << QStringList{ QStringLiteral("1-3") };
        QTest::newRow("behind a hub") << Specs{ cutterProfile(QStringLiteral("2.4")) }
                                      << QStringList{ QStringLiteral("1-2.4") };
        QTest::newRow("two, in enumeration order")
            << Specs{ cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")),
                   cutterProfile(QStringLiteral("4")) }
            << QStringList{ QStringLiteral("SN0001"), QStringLiteral("1-4") };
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
        QCOMPARE(check.listCutters(), ids);
        for (const QString &id : ids)
            QVERIFY2(check.isCutterPresent(id), qPrintable(id));
    }

    void unpluggedCutterIsGoneAndNewOneAppended()
    {
        EmulatedCutter *first
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        testbed->plug(cutterProfile(QStringLiteral("4")));
        UsbCheck check;
        QCOMPARE(
            check.listCutters(), (QStringList{ QStringLiteral("SN0001"), QStringLiteral("1-4") }));

        testbed->unplug(first);
        QVERIFY(!check.isCutterPresent(QStringLiteral("SN0001")));
        QVERIFY(check.isCutterPresent(QStringLiteral("1-4")));
        QCOMPARE(check.listCutters(), QStringList{ QStringLiteral("1-4") });

        testbed->plug(cutterProfile(QStringLiteral("5"), QStringLiteral("SN0002")));
        QCOMPARE(
            check.listCutters(), (QStringList{ QStringLiteral("1-4"), QStringLiteral("SN0002") }));
    }

    void unknownIdsAreNotPresent_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("other serial") << QStringLiteral("SN0002");
        QTest::newRow("free port") << QStringLiteral("1-9");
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
