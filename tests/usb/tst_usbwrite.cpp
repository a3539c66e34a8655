// The transfer worker against emulated cutters, run as the send command runs it: moved to a
// thread of its own, with both objects deleted once the thread has finished.
#include "tests/usb/sendrun.h"
#include "tests/usb/usbtestbed.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000;

} // namespace

class TestUsbWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    void init() { testbed = std::make_unique<UsbTestbed>(); }
    void cleanup() { testbed.reset(); }

    void writesTheJobBytes_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("interruptEndpoint");
        QTest::addColumn<bool>("kernelDriver");

        QTest::newRow("10,000 ASCII bytes, bulk OUT") << jobText(10000, 1) << false << false;
        QTest::newRow("interrupt OUT after an IN endpoint") << jobText(10000, 2) << true << false;
        QTest::newRow("kernel driver bound") << jobText(10000, 3) << false << true;
        QTest::newRow("non-ASCII text as UTF-8")
            << QStringLiteral("IN;LB切割层\x03;PU0,0;") << false << false;
        QTest::newRow("empty job") << QString() << false << false;
    }

    void writesTheJobBytes()
    {
        QFETCH(QString, job);
        QFETCH(bool, interruptEndpoint);
        QFETCH(bool, kernelDriver);
        EmulatedCutter::Profile profile
            = cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001"));
        profile.endpoint = interruptEndpoint ? EmulatedCutter::OutEndpoint::Interrupt
                                             : EmulatedCutter::OutEndpoint::Bulk;
        profile.kernelDriverBound = kernelDriver;
        EmulatedCutter *device = testbed->plug(profile);

        SendRun run(QStringLiteral("SN0001"), job);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        const QByteArray bytes = job.toUtf8();
        QVERIFY(run.done());
        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QCOMPARE(run.result().bytesWritten, std::size_t(bytes.size()));
        QCOMPARE(device->received(), bytes);
        QVERIFY(!device->interfaceClaimed());
        QCOMPARE(device->kernelDriverBound(), kernelDriver); // detached, then given back
    }

    void largeJobGoesOutInPiecesOfAtMostOneMebibyte()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        const QString job = jobText(40000000, 4);

        SendRun run(QStringLiteral("1-3"), job);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QVERIFY(device->received() == job.toLatin1());
        const QVector<int> pieces = device->outUrbSizes();
        const int pieceBytes = int(cutterport::kMaxPieceBytes);
        QCOMPARE(pieces.size(), (40000000 + pieceBytes - 1) / pieceBytes);
        for (int piece : pieces)
            QVERIFY(piece <= pieceBytes && piece <= 1 << 20);
    }

    void noCutterStillEndsTheThread_data()
    {
        QTest::addColumn<QString>("deviceId");
        QTest::newRow("empty id") << QString();
        QTest::newRow("stale id") << QStringLiteral("SN0009");
        QTest::newRow("unplugged cutter") << QStringLiteral("SN0002");
    }

    void noCutterStillEndsTheThread()
    {
        QFETCH(QString, deviceId);
        EmulatedCutter *attached
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        testbed->unplug(
            testbed->plug(cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002"))));

        // Repeated sends with no cutter must leave nothing behind.
        for (int i = 0; i < 3; ++i) {
            SendRun run(deviceId, jobText(100, i));
            run.start();
            QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
            QVERIFY(run.done());
            QCOMPARE(int(run.result().status), int(cutterport::Status::NotAttached));
            QCOMPARE(run.result().bytesWritten, std::size_t(0));
        }
        QVERIFY(attached->received().isEmpty());
    }

    void twoJobsToOneCutterDoNotMix()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        const QString first = jobText(5 << 19, 1); // two and a half pieces each
        const QString second = jobText(5 << 19, 2);

        device->holdTransfers();
        SendRun one(QStringLiteral("SN0001"), first);
        one.start();
        QVERIFY(device->waitForHeldTransfer());
        SendRun two(QStringLiteral("SN0001"), second);
        two.start();
        device->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished() && two.finished(), kWaitMs);

        QCOMPARE(int(one.result().status), int(cutterport::Status::Ok));
        QCOMPARE(int(two.result().status), int(cutterport::Status::Ok));
        QVERIFY(device->received() == first.toLatin1() + second.toLatin1());
    }

    void orderIsFixedWhenTheWorkerIsHandedToItsThread()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        const QString first = jobText(3 << 19, 1);
        const QString second = jobText(3 << 19, 2);

        SendRun one(QStringLiteral("1-3"), first);
        SendRun two(QStringLiteral("1-3"), second);
        two.start(); // the second worker's thread runs first, yet waits for its turn
        one.start();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished() && two.finished(), kWaitMs);
        QVERIFY(device->received() == first.toLatin1() + second.toLatin1());
    }

    void differentCuttersDoNotWaitForEachOther()
    {
        EmulatedCutter *busy
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        EmulatedCutter *idle
            = testbed->plug(cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002")));
        busy->holdTransfers();
        SendRun one(QStringLiteral("SN0001"), jobText(1000, 1));
        one.start();
        QVERIFY(busy->waitForHeldTransfer());

        SendRun two(QStringLiteral("SN0002"), jobText(1000, 2));
        two.start();
        QTRY_VERIFY_WITH_TIMEOUT(two.finished(), kWaitMs);
        QCOMPARE(idle->received(), jobText(1000, 2).toLatin1());
        QVERIFY(!one.finished());

        busy->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished(), kWaitMs);
        QCOMPARE(busy->received(), jobText(1000, 1).toLatin1());
    }

    void progressIsReportedPieceByPiece()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        const int size = int(cutterport::kMaxPieceBytes) * 5 / 2;
        SendRun run(QStringLiteral("1-3"), jobText(size, 8));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QCOMPARE(device->received().size(), size);
        const int piece = int(cutterport::kMaxPieceBytes);
        QCOMPARE(run.progress(), QVector<qint64>({ 0, piece, 2 * piece, size }));
        QCOMPARE(run.progressTotal(), qint64(size));
        QCOMPARE(run.finishedSignals(), 1);
    }

    void cancelStopsTheBytes_data()
    {
        QTest::addColumn<bool>("interruptEndpoint");
        QTest::newRow("bulk OUT") << false;
        QTest::newRow("interrupt OUT") << true;
    }

    void cancelStopsTheBytes()
    {
        QFETCH(bool, interruptEndpoint);
        EmulatedCutter::Profile profile = cutterProfile(QStringLiteral("3"));
        if (interruptEndpoint)
            profile.endpoint = EmulatedCutter::OutEndpoint::Interrupt;
        EmulatedCutter *device = testbed->plug(profile);
        // A cutter busy cutting: it takes the job a little at a time.
        device->acceptSlowly(2048, 20);
        const QString job = jobText(400000, 9);
        SendRun run(QStringLiteral("1-3"), job);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(device->received().size() > 5000, kWaitMs);

        run.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QCOMPARE(int(run.result().status), int(cutterport::Status::Cancelled));
        // The piece on the wire was cancelled: the cutter got what was counted, and no more.
        const QByteArray received = device->received();
        QCOMPARE(std::size_t(received.size()), run.result().bytesWritten);
        QVERIFY(received.size() < job.size());
        QVERIFY(received == job.toLatin1().left(received.size()));
        QVERIFY(!device->interfaceClaimed());
        QTest::qWait(100);
        QCOMPARE(device->received().size(), received.size());
    }

    void cancelledWhileQueuedSendsNothing()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        device->holdTransfers();
        SendRun one(QStringLiteral("SN0001"), jobText(3000, 1));
        one.start();
        QVERIFY(device->waitForHeldTransfer());
        SendRun two(QStringLiteral("SN0001"), jobText(3000, 2));
        two.start();

        two.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(two.finished(), kWaitMs);
        QCOMPARE(int(two.result().status), int(cutterport::Status::Cancelled));
        QCOMPARE(two.result().bytesWritten, std::size_t(0));
        QVERIFY(two.progress().isEmpty());

        device->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished(), kWaitMs);
        QCOMPARE(int(one.result().status), int(cutterport::Status::Ok));
        QCOMPARE(device->received(), jobText(3000, 1).toLatin1());
    }

    void unplugDuringTransferEndsWithAnError()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        device->holdTransfers();
        SendRun run(QStringLiteral("1-3"), jobText(3 << 20, 5));
        run.start();
        QVERIFY(device->waitForHeldTransfer());

        testbed->unplug(device);
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QVERIFY(run.done());
        QCOMPARE(int(run.result().status), int(cutterport::Status::Unplugged));
        QVERIFY(run.result().bytesWritten < std::size_t(3 << 20));
        QVERIFY(!run.result().message.empty());
    }

private:
    std::unique_ptr<UsbTestbed> testbed;
};

QTEST_GUILESS_MAIN(TestUsbWrite)
#include "tst_usbwrite.moc"
