// The transfer worker against cutters that stop taking data, take it slowly, or are held by
// another program, run as the window runs it (see sendrun.h). The stall timeouts are short so
// that the tests stay quick.
#include "cutdata/jobwriter.h"
#include "tests/usb/sendrun.h"
#include "tests/usb/usbtestbed.h"
#include "usb/cutterlock.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace {

// Sends jobs through SendRun to emulated cutters and compares the status and counts of the result
// with the bytes the device received. A cutter that makes no progress for the stall timeout must
// end the run as Stalled, while one that keeps taking a little must still get the whole job. A
// cutter locked by someone else keeps the run waiting until the lock is released or the run is
// cancelled. The 60 seconds only bound a hang, as the waits end as soon as their condition holds.
constexpr int kWaitMs = 60000;
// Has to stay above the 100 ms between two steps of the slowest row in slowCutterStillCompletes,
// or a cutter that still makes progress would count as stalled.
constexpr std::chrono::milliseconds kStallTimeout{ 300 };

} // namespace

class TestTransferStall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    // QtTest calls init() and cleanup() around each data row, so no cutter or received byte
    // carries over from one row to the next.
    void init() { testbed = std::make_unique<UsbTestbed>(); }
    void cleanup() { testbed.reset(); }

    void stalledCutterEndsTheTransfer_data()
    {
        QTest::addColumn<qint64>("takenBeforeStop");
        QTest::addColumn<bool>("interruptEndpoint");
        QTest::addColumn<int>("close"); // how the job is left: the cutter takes no closing
        const int notNeeded = int(cutterport::JobClose::NotNeeded);
        const int noClosing = int(cutterport::JobClose::NoClosing);
        const int failed = int(cutterport::JobClose::Failed);
        // With no byte taken the cutter has not begun the job, so there is nothing to close.
        QTest::newRow("takes nothing") << qint64(0) << false << notNeeded;
        QTest::newRow("stops inside the first piece") << qint64(5000) << false << noClosing;
        // 1,048,576 + 5,000 = 1,053,576 bytes are taken of a job of 1,068,576, so the stall comes
        // with 15,000 bytes left.
        QTest::newRow("stops after the first mebibyte")
            << qint64((1 << 20) + 5000) << false << noClosing;
        QTest::newRow("interrupt OUT stops") << qint64(5000) << true << noClosing;
        QTest::newRow("a closed job stays unclosed") << qint64(5000) << false << failed;
    }

    void stalledCutterEndsTheTransfer()
    {
        QFETCH(qint64, takenBeforeStop);
        QFETCH(bool, interruptEndpoint);
        QFETCH(int, close);
        EmulatedCutter::Profile profile = cutterProfile(QStringLiteral("3"));
        if (interruptEndpoint)
            profile.endpoint = EmulatedCutter::OutEndpoint::Interrupt;
        EmulatedCutter *device = testbed->plug(profile);
        device->stopAcceptingAfter(takenBeforeStop);
        QByteArray job = jobText((1 << 20) + 20000, 6).toLatin1(); // many pieces
        // Only a text that ends in kJobClosing gives the worker a closing to send. The stalled
        // cutter does not take it, which gives Failed, while the plain text of the other rows
        // gives NoClosing.
        if (close == int(cutterport::JobClose::Failed))
            job += kJobClosing;

        SendRun run(QStringLiteral("1-3"), QString::fromLatin1(job), kStallTimeout);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QVERIFY(run.done());
        QCOMPARE(int(run.result().status), int(cutterport::Status::Stalled));
        // The count has to include the part taken of an unfinished transfer: 5000 here, not 0 or
        // the size of the piece.
        QCOMPARE(run.result().bytesWritten, std::size_t(takenBeforeStop));
        // For the row that stops inside the first piece this reads "after 5000 of 1068576 bytes".
        const std::string counts = "after " + std::to_string(takenBeforeStop) + " of "
            + std::to_string(job.size()) + " bytes";
        QVERIFY2(run.result().message.find("cutter stopped accepting data " + counts)
                != std::string::npos,
            run.result().message.c_str());
        QVERIFY(device->received() == job.left(int(takenBeforeStop)));
        QCOMPARE(int(run.result().close), close);
        QVERIFY(!device->interfaceClaimed());
    }

    void slowCutterStillCompletes_data()
    {
        QTest::addColumn<int>("bytesPerStep");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<bool>("interruptEndpoint");
        // Every step comes well within the stall timeout, while the whole job takes longer
        // than it, and most time-outs of single transfers see no progress at all.
        QTest::newRow("bulk, 4 KiB every 100 ms") << 4096 << 100 << false;
        QTest::newRow("bulk, 2 KiB every 50 ms") << 2048 << 50 << false;
        QTest::newRow("interrupt, 4 KiB every 100 ms") << 4096 << 100 << true;
    }

    void slowCutterStillCompletes()
    {
        QFETCH(int, bytesPerStep);
        QFETCH(int, stepMs);
        QFETCH(bool, interruptEndpoint);
        EmulatedCutter::Profile profile = cutterProfile(QStringLiteral("3"));
        if (interruptEndpoint)
            profile.endpoint = EmulatedCutter::OutEndpoint::Interrupt;
        EmulatedCutter *device = testbed->plug(profile);
        device->acceptSlowly(bytesPerStep, stepMs);
        // Six steps' worth of data: 6 * 4096 = 24,576 bytes at 100 ms a step take about 600 ms,
        // twice the stall timeout. The run passes only if progress starts the timeout afresh.
        const QString job = jobText(6 * bytesPerStep, 7);

        SendRun run(QStringLiteral("1-3"), job, kStallTimeout);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QCOMPARE(run.result().bytesWritten, std::size_t(job.size()));
        QVERIFY(device->received() == job.toLatin1());
    }

    void stalledTransferGivesTheCutterToTheNextOne()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        device->stopAcceptingAfter(1000);
        const QString first = jobText(3000, 1);
        const QString second = jobText(3000, 2);

        SendRun one(QStringLiteral("1-3"), first, kStallTimeout);
        // Long enough not to run out while the test wakes the cutter up again.
        SendRun two(QStringLiteral("1-3"), second, std::chrono::seconds(30));
        one.start();
        // Both runs are under way before the first one stalls, so the second has to wait its turn
        // and then take over the cutter.
        two.start();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished(), kWaitMs);
        QCOMPARE(int(one.result().status), int(cutterport::Status::Stalled));
        // Waking the cutter any earlier would let the first job go through instead of stalling.
        device->acceptNormally();

        QTRY_VERIFY_WITH_TIMEOUT(two.finished(), kWaitMs);
        QCOMPARE(int(two.result().status), int(cutterport::Status::Ok));
        // The 2000 bytes the first job had left are dropped: 1000 + 3000 bytes arrive in all.
        QVERIFY(device->received() == first.toLatin1().left(1000) + second.toLatin1());
    }

    void stopWhileAnotherProgramHoldsTheCutter()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        cutterport::CutterLock other;
        QCOMPARE(
            int(other.acquire("SN0001", false)), int(cutterport::CutterLock::Outcome::Acquired));

        SendRun run(QStringLiteral("SN0001"), jobText(1000, 1));
        run.start();
        // The run must still be waiting after 200 ms; a held lock is no reason to fail.
        QVERIFY(!QTest::qWaitFor([&] { return run.finished(); }, 200));
        run.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QCOMPARE(int(run.result().status), int(cutterport::Status::Cancelled));
        QCOMPARE(run.result().bytesWritten, std::size_t(0));
        // Released only after the run has ended, which shows that a stop does not need the lock to
        // become free.
        other.release();
        QVERIFY(device->received().isEmpty());
    }

    void waitsWhileAnotherProgramHoldsTheCutter()
    {
        EmulatedCutter *device
            = testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
        // The lock of another program: a second lock file description, like another process.
        cutterport::CutterLock other;
        QCOMPARE(
            int(other.acquire("SN0001", false)), int(cutterport::CutterLock::Outcome::Acquired));

        SendRun run(QStringLiteral("SN0001"), jobText(1000, 1));
        run.start();
        // The wait is expected to time out: within 300 ms the run may neither end nor send a byte.
        QVERIFY(
            !QTest::qWaitFor([&] { return run.finished() || !device->received().isEmpty(); }, 300));

        other.release();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QCOMPARE(device->received(), jobText(1000, 1).toLatin1());
    }

private:
    std::unique_ptr<UsbTestbed> testbed;
};

QTEST_GUILESS_MAIN(TestTransferStall)
#include "tst_transferstall.moc"
