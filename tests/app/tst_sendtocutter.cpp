// The send command end to end: a blank cut of the embedded drawing host's page, confirmed,
// reaches an emulated cutter through the real transfer worker, byte for byte.
#include "tests/app/hostsheet.h"
#include "tests/app/windowfixture.h"
#include "tests/usb/usbtestbed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestSendToCutter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    void cleanup() { DrawingHost::instance().reset(); }

    void jobReachesTheCutter_data()
    {
        QTest::addColumn<bool>("conSend");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single send") << false << twoSquaresBlankJob();
        QTest::newRow("continuous send") << true << twoSquaresBlankJob(QStringLiteral(";CB12"));
    }

    void jobReachesTheCutter()
    {
        QFETCH(bool, conSend);
        QFETCH(QString, expected);

        UsbTestbed testbed;
        EmulatedCutter *cutter
            = testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        DrawingHost::instance().reset();
        QVERIFY(addTwoSquares(hostDocument(8, 10)->activeLayer()));

        WindowFixture fixture;
        PluginMW::Services services = fixture.services();
        services.discovery = nullptr; // the real discovery and transfer
        fixture.dialogs->confirmAnswer = true;
        {
            PluginMW window(services);
            child<QCheckBox>(window, "blankCut")->setChecked(true);
            child<QCheckBox>(window, "conSend")->setChecked(conSend);
            child<QSpinBox>(window, "sendCount")->setValue(12);
            QCOMPARE(child<QComboBox>(window, "macName")->currentText(), QStringLiteral("SN0001"));

            // The command returns, its button enabled, while the job is still on the wire.
            cutter->holdTransfers();
            auto *send = child<QPushButton>(window, "sendToCutter");
            send->click();
            QVERIFY(cutter->waitForHeldTransfer());
            QVERIFY(send->isEnabled());
            cutter->releaseTransfers();

            QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(cutter->received()), expected, 20000);
            // The worker's thread has ended and taken the cutter's interface back.
            QTRY_VERIFY_WITH_TIMEOUT(!cutter->interfaceClaimed(), 20000);
        } // the window's watcher ends its libusb context before the testbed goes
    }
};

QTEST_MAIN(TestSendToCutter)
#include "tst_sendtocutter.moc"
