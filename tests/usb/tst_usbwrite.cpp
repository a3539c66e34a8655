// The transfer worker against emulated cutters, run as the send command runs it: moved to a
// thread of its own, with both objects deleted once the thread has finished.
#include "cutdata/jobwriter.h"
#include "tests/usb/sendrun.h"
#include "tests/usb/usbtestbed.h"

#include <QtTest>

#include <memory>

namespace {

// Sends jobs through SendRun to emulated cutters and compares the bytes each device received with
// the job, then checks the status, the counts and the progress of the run. Where a test needs an
// exact moment, it holds the device's transfers or limits the bytes it takes, then starts another
// run, cancels or unplugs, and lets the device go on where the test calls for that. Runs for one
// cutter go one after another in the order they were constructed, while runs for different cutters
// do not wait for each other.
constexpr int kWaitMs = 60000;

// A job as the job writer ends it, with two paths.
QByteArray stopJob()
{
    // The stop tests depend on these lengths. The instructions end at bytes 3, 22, 26, 32, 51, 59
    // and 67, and the closing adds 8 for a total of 75. Changing the text means working out the
    // takenBeforeStop values again.
    return QByteArray("SD;MD0,0,10160,8128,3;SP2;PU0,0;PD400,400,4289,635;PU10,10;PD20,20;")
        + kJobClosing;
}

} // namespace

class TestUsbWrite : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails QtTest runs none of the tests, so they cannot run without the
    // emulation.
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
        // 16 characters become 22 bytes, as each of the three Chinese characters takes three bytes
        // in UTF-8. A count of characters would not match bytesWritten.
        QTest::newRow("non-ASCII text as UTF-8")
            << QStringLiteral("IN;LB切割层\x03;PU0,0;") << false << false;
        // A job without bytes is a success with a count of 0, not an error.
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
        // The worker has to give the interface back before it reports the end, or the next program
        // could not claim it.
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
        // The division rounds up: 40,000,000 bytes in pieces of 1,048,576 need at least 39. More
        // is allowed, as a piece may be smaller than the limit.
        QVERIFY(pieces.size() >= (40000000 + pieceBytes - 1) / pieceBytes);
        // The fixed bound of 1 << 20 holds even if kMaxPieceBytes is raised.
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
        // This id was valid a moment ago, but its cutter is gone before the run starts. The other
        // cutter stays attached and must not be used in its place.
        testbed->unplug(
            testbed->plug(cutterProfile(QStringLiteral("4"), QStringLiteral("SN0002"))));

        // Repeated sends with no cutter must leave nothing behind.
        for (int i = 0; i < 3; ++i) {
            SendRun run(deviceId, jobText(100, i));
            run.start();
            QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
            QVERIFY(run.done());
            // A cutter missing from the start gives NotAttached, unlike one that disappears during
            // the transfer.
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

        // With the transfers held, the first job is known to be under way, and unable to finish,
        // when the second run is made. Without this the first could be done before the second
        // starts, and the test would show nothing.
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
        // The second job may not slip in between two pieces of the first, so a run has to keep the
        // cutter for its whole job and not just for one piece.
        QVERIFY(device->received() == first.toLatin1() + second.toLatin1());
    }

    void orderIsFixedWhenTheWorkerIsHandedToItsThread()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        const QString first = jobText(3 << 19, 1);
        const QString second = jobText(3 << 19, 2);

        // The place in the queue is taken here, in the constructor. If start() decided it, the
        // second job would reach the cutter first.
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
        // The first run stays stuck until the transfers are released, so the second can finish
        // only if it does not share a queue with it.
        busy->holdTransfers();
        SendRun one(QStringLiteral("SN0001"), jobText(1000, 1));
        one.start();
        QVERIFY(busy->waitForHeldTransfer());

        SendRun two(QStringLiteral("SN0002"), jobText(1000, 2));
        two.start();
        QTRY_VERIFY_WITH_TIMEOUT(two.finished(), kWaitMs);
        QCOMPARE(idle->received(), jobText(1000, 2).toLatin1());
        // Guards the test itself: had the first run ended already, the second would have proved
        // nothing.
        QVERIFY(!one.finished());

        busy->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(one.finished(), kWaitMs);
        QCOMPARE(busy->received(), jobText(1000, 1).toLatin1());
    }

    void progressIsReportedPieceByPiece()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        // Two and a half pieces: 1,048,576 * 5 / 2 = 2,621,440 bytes, so the last piece is a short
        // one.
        const int size = int(cutterport::kMaxPieceBytes) * 5 / 2;
        SendRun run(QStringLiteral("1-3"), jobText(size, 8));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QCOMPARE(device->received().size(), size);
        const QVector<qint64> progress = run.progress();
        // The start at 0 and the ends of three pieces make four reports. There may be more, as
        // progress can also move within a piece.
        QVERIFY(progress.size() >= 4);
        QCOMPARE(progress.first(), qint64(0));
        QCOMPARE(progress.last(), qint64(size));
        // Each report must be above the one before, so a value is never repeated, and a step may
        // not skip over a whole piece.
        for (int i = 1; i < progress.size(); ++i) {
            const qint64 step = progress.at(i) - progress.at(i - 1);
            QVERIFY(step > 0 && step <= qint64(cutterport::kMaxPieceBytes));
        }
        QCOMPARE(run.progressTotal(), qint64(size));
        QCOMPARE(run.finishedSignals(), 1);
    }

    // A small job on a cutter that takes it slowly: progress moves while the bytes go out,
    // not only once the job's single piece is done.
    void progressMovesOnASlowCutter()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        // 4000 bytes at 100 every 50 ms make 40 steps, or about two seconds. Reports at the start
        // and at the end of the single piece would give only two values, too few for the five
        // asked for below.
        device->acceptSlowly(100, 50);
        const int size = 4000;
        SendRun run(QStringLiteral("1-3"), jobText(size, 5));
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        QCOMPARE(int(run.result().status), int(cutterport::Status::Ok));
        QVERIFY(device->received() == jobText(size, 5).toLatin1());
        const QVector<qint64> progress = run.progress();
        QVERIFY2(progress.size() >= 5, QByteArray::number(progress.size()));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));
        QCOMPARE(progress.last(), qint64(size));
    }

    // A stop ends the job at an instruction boundary with the job's closing, wherever it
    // comes: the knife lifts and the next job is taken as a new one.
    void stopEndsTheJobCleanly_data()
    {
        QTest::addColumn<int>("takenBeforeStop");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("pathsSent");

        const QByteArray job = stopJob();
        const QByteArray closing(kJobClosing);
        // The cutter has seen nothing of this job, so a closing would only be stray data: neither
        // the rest nor a closing is sent.
        QTest::newRow("nothing taken") << 0 << QByteArray() << 0;
        // Byte 5 lies in the second instruction, which ends at byte 22. The worker sends the 17
        // bytes missing from it and then the closing, 30 bytes in all.
        QTest::newRow("inside the header") << 5 << "SD;MD0,0,10160,8128,3;" + closing << 0;
        // Byte 44 lies in the pen-down list from 32 to 51. The list is sent to its end before the
        // closing, so its path counts as sent.
        QTest::newRow("inside a pen-down list")
            << 44 << "SD;MD0,0,10160,8128,3;SP2;PU0,0;PD400,400,4289,635;" + closing << 1;
        // Byte 32 is the end of an instruction, so the closing follows at once and no path has
        // been started.
        QTest::newRow("at an instruction boundary")
            << 32 << "SD;MD0,0,10160,8128,3;SP2;PU0,0;" + closing << 0;
        // Byte 53 lies in the move from 51 to 59. The move is completed, but the second path after
        // it is left out.
        QTest::newRow("inside a pen-up move")
            << 53 << job.left(job.indexOf("PD20,20;")) + closing << 1;
        // At byte 67 both paths are out and only the job's own closing is left. The cutter gets
        // the whole job, with no second closing after it.
        QTest::newRow("just before the closing") << job.size() - 8 << job << 2;
        // At byte 72 the closing has been begun, so it is completed and not started over.
        QTest::newRow("inside the closing") << job.size() - 3 << job << 2;
    }

    void stopEndsTheJobCleanly()
    {
        QFETCH(int, takenBeforeStop);
        QFETCH(QByteArray, received);
        QFETCH(int, pathsSent);
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        device->stopAcceptingAfter(takenBeforeStop);
        const QByteArray job = stopJob();
        SendRun run(QStringLiteral("1-3"), QString::fromLatin1(job));
        run.start();
        // The row that takes nothing meets the size check below from the start. Waiting for a
        // transfer first makes sure that the stop comes while a piece is in flight and not before
        // the job has begun.
        QTRY_VERIFY_WITH_TIMEOUT(device->outUrbSizes().size() > 0, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(device->received().size(), takenBeforeStop, kWaitMs);

        // The cutter takes the end only once the piece in flight was cancelled for the stop.
        const int discarded = device->discardedUrbs();
        run.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(device->discardedUrbs() > discarded, kWaitMs);
        device->acceptNormally();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);

        const cutterport::WriteResult &result = run.result();
        QCOMPARE(int(result.status), int(cutterport::Status::Cancelled));
        QCOMPARE(device->received(), received);
        // In the last two rows the closing is part of the job and counts in bytesWritten. For a
        // stop at byte 44 the counts are 51 bytes of the job and 8 of the closing, 59 together.
        const bool closingAdded = received.size() > 0 && received != job;
        QCOMPARE(int(result.close),
            int(received.isEmpty() ? cutterport::JobClose::NotNeeded
                                   : cutterport::JobClose::Closed));
        QCOMPARE(result.bytesWritten + result.closingWritten, std::size_t(received.size()));
        QCOMPARE(result.closingWritten, std::size_t(closingAdded ? 8 : 0));
        QCOMPARE(result.pathsSent, std::size_t(pathsSent));
        QCOMPARE(result.pathsTotal, std::size_t(2));

        // The stopped run must leave the cutter usable: the next job arrives whole, directly after
        // the closing.
        SendRun next(QStringLiteral("1-3"), QString::fromLatin1(job));
        next.start();
        QTRY_VERIFY_WITH_TIMEOUT(next.finished(), kWaitMs);
        QCOMPARE(int(next.result().status), int(cutterport::Status::Ok));
        QCOMPARE(device->received(), received + job);
    }

    // A text that does not end with the job writer's closing (a --raw file) has no known
    // closing: a stop sends nothing after the bytes the cutter took, and says so.
    void stopOfAForeignTextAppendsNothing()
    {
        EmulatedCutter *device = testbed->plug(cutterProfile(QStringLiteral("3")));
        // Byte 10 is the end of "IN;PA;SP1;", so nothing is appended even where a stop would not
        // cut an instruction in two.
        device->stopAcceptingAfter(10);
        const QByteArray text("IN;PA;SP1;PU0,0;PD400,400;");
        SendRun run(QStringLiteral("1-3"), QString::fromLatin1(text));
        run.start();
        QTRY_COMPARE_WITH_TIMEOUT(device->received().size(), 10, kWaitMs);
        run.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QCOMPARE(int(run.result().close), int(cutterport::JobClose::NoClosing));
        device->acceptNormally();
        // The cutter takes data again by now, so bytes still on their way would show up in this
        // time.
        QTest::qWait(100);
        QCOMPARE(device->received(), text.left(10));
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
        // At 2048 bytes every 20 ms the job needs about 196 steps, almost four seconds, so the
        // stop after some 5000 bytes comes long before the end. The text has no closing, so what
        // arrives is a plain prefix of the job.
        const QString job = jobText(400000, 9);
        SendRun run(QStringLiteral("1-3"), job);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(device->received().size() > 5000, kWaitMs);

        run.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QCOMPARE(int(run.result().status), int(cutterport::Status::Cancelled));
        // The piece on the wire was cancelled: the cutter got what was counted, and no more.
        const QByteArray received = device->received();
        // The bytes taken from the cancelled transfer have to be counted too, or the result would
        // claim less than the cutter got.
        QCOMPARE(std::size_t(received.size()), run.result().bytesWritten);
        QVERIFY(received.size() < job.size());
        QVERIFY(received == job.toLatin1().left(received.size()));
        QVERIFY(!device->interfaceClaimed());
        // Time for five more steps of the slow cutter, so a transfer left running would be
        // noticed.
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

        // The first run still has the cutter, so the second must leave the queue on its own
        // without waiting for its turn.
        two.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(two.finished(), kWaitMs);
        QCOMPARE(int(two.result().status), int(cutterport::Status::Cancelled));
        QCOMPARE(two.result().bytesWritten, std::size_t(0));
        // Not even the first report of 0 is made, as that comes only once a run has its turn.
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
        // Unplugging before a transfer is pending could end the run as NotAttached instead.
        QVERIFY(device->waitForHeldTransfer());

        testbed->unplug(device);
        QTRY_VERIFY_WITH_TIMEOUT(run.finished(), kWaitMs);
        QVERIFY(run.done());
        QCOMPARE(int(run.result().status), int(cutterport::Status::Unplugged));
        // The held transfer never completes, so the run must end with fewer than the 3,145,728
        // bytes of the job and a message for the user.
        QVERIFY(run.result().bytesWritten < std::size_t(3 << 20));
        QVERIFY(!run.result().message.empty());
    }

private:
    std::unique_ptr<UsbTestbed> testbed;
};

QTEST_GUILESS_MAIN(TestUsbWrite)
#include "tst_usbwrite.moc"
