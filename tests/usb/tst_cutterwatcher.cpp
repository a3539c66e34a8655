// Hot-plug: plugging and unplugging an emulated cutter reaches the event loop as changed().
#include "tests/usb/usbtestbed.h"
#include "usb/cutterwatcher.h"

#include <QtTest>

// Runs a watcher on the emulated bus, plugs one cutter in and takes it out again. Each step must
// bring changed() within ten seconds. The testbed is built before the watcher, so the emulated bus
// is there when the watcher starts.
class TestCutterWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }

    void plugAndUnplugReportChanged()
    {
        UsbTestbed testbed;
        {
            CutterWatcher watcher;
            QVERIFY(watcher.isWatching());
            QSignalSpy changed(&watcher, &CutterWatcher::changed);
            QThread *emittingThread = nullptr;
            connect(&watcher, &CutterWatcher::changed, this,
                [&emittingThread] { emittingThread = QThread::currentThread(); });

            EmulatedCutter::Profile profile;
            profile.port = QStringLiteral("3");
            EmulatedCutter *device = testbed.plug(profile);
            // wait() counts only emissions that come after it is entered, so changed() must arrive
            // through the event loop and not from inside plug().
            QVERIFY(changed.wait(10000));
            QCOMPARE(emittingThread, QThread::currentThread());

            changed.clear();
            testbed.unplug(device);
            QVERIFY(changed.wait(10000));
        } // the watcher's libusb context ends before the testbed does
    }
};

QTEST_GUILESS_MAIN(TestCutterWatcher)
#include "tst_cutterwatcher.moc"
