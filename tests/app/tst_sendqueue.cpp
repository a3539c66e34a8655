// The send queue without a window: jobs per cutter, stop, progress and endings, against a
// fake transfer that the test finishes as the USB worker would, and against an emulated
// cutter through the real worker.
#include "app/commandreport.h"
#include "app/cuttertransfer.h"
#include "app/sendqueue.h"
#include "tests/usb/usbtestbed.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Upper bound for the waits in the test with the real worker. They return as soon as their
// condition holds, so a generous value costs time only when a test fails.
constexpr int kWaitMs = 20000;
// 8128 occurs twice, in MD and in PD, and twoJobsForOneCutterGoOutInTurn() replaces both to get a
// second job of the same length but other content.
const QString kJob = QStringLiteral("SD;MD0,0,10160,8128,3;PU0,0;PD8128,0;PU;!PG;;");

// Transfers handed over to the fake worker, with the stop requests each one heard.
struct FakeTransfers
{
    struct Started
    {
        // Doesn't keep the transfer alive: it turns null when the job is deleted, which finish()
        // checks and endingsAreToldOnce() waits for.
        QPointer<CutterTransfer> job;
        int cancelRequests = 0;
    };
    // In order of hand-over across all cutters, and finish() takes an index into this list. The
    // records are shared because each cancel handler keeps its own reference, so the counts stay
    // valid however the list grows.
    QList<std::shared_ptr<Started>> started;
    bool endAtOnce = false; // the worker fails during the hand-over

    // The returned function captures this, so the FakeTransfers must outlive the queue. The tests
    // declare it first for that reason.
    SendQueue::Transfer service()
    {
        return [this](CutterTransfer &job, const QString &) {
            auto record = std::make_shared<Started>();
            record->job = &job;
            // A stop request is only counted. The job goes on until the test calls finish(), which
            // lets a test look at the time between asking for a stop and the end.
            job.setCancelHandler([record] { ++record->cancelRequests; });
            // Has to come before the early finish(), which finds the record by its index in the
            // list.
            started << record;
            if (endAtOnce)
                finish(started.size() - 1, cutterport::Status::NotAttached, 0);
        };
    }

    // Ends the job as the worker would, with a detail text only for Cancelled. A failed QVERIFY
    // returns from this helper alone, and the calling test runs on.
    void finish(int index, cutterport::Status status, qint64 bytes)
    {
        QVERIFY(started.at(index)->job);
        started.at(index)->job->markFinished(cutterport::WriteResult{
            status, std::size_t(bytes), status == cutterport::Status::Cancelled ? "stopped" : "" });
    }
};

SendQueue::Ending endingAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<SendQueue::Ending>();
}

} // namespace

class TestSendQueue : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests. The spies store signal arguments as QVariant, which needs these types
    // known to the meta-object system.
    void initTestCase()
    {
        qRegisterMetaType<SendQueue::Ending>();
        qRegisterMetaType<CutterTransfer *>();
    }

    void progressAndWaitingAreTold();
    void stopDropsTheQueuedAndEndsTheRunningOne_data();
    void stopDropsTheQueuedAndEndsTheRunningOne();
    void endingsAreToldOnce();
    void stopForClosingTellsWhenTheLastJobEnded();
    void twoJobsForOneCutterGoOutInTurn();
};

void TestSendQueue::progressAndWaitingAreTold()
{
    FakeTransfers fake;
    SendQueue queue(fake.service());
    QSignalSpy started(&queue, &SendQueue::started);
    QSignalSpy progress(&queue, &SendQueue::progress);
    QSignalSpy waiting(&queue, &SendQueue::waiting);

    CutterTransfer *first = queue.enqueue(QStringLiteral("A"), kJob);
    CutterTransfer *second = queue.enqueue(QStringLiteral("A"), kJob);
    queue.enqueue(QStringLiteral("B"), kJob);
    // The fake takes every job at once, so even the second job for A is told as started, with the
    // number of jobs ahead of it at the same cutter: 0, 1, 0.
    QCOMPARE(started.size(), 3);
    QCOMPARE(started.at(1).at(1).toInt(), 1); // one job for A ahead of the second
    QCOMPARE(started.at(2).at(1).toInt(), 0);
    QCOMPARE(queue.jobsTo(QStringLiteral("A")), (QList<CutterTransfer *>{ first, second }));
    QCOMPARE(queue.cutters(), (QStringList{ "A", "B" }));

    first->markProgress(150, kJob.size());
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0).at(0).value<CutterTransfer *>(), first);
    // The last argument is the number of jobs behind the running one. Building the expected line
    // with CommandReport keeps this test independent of the wording.
    QCOMPARE(queue.lines().value(0),
        CommandReport::transferLine(QStringLiteral("A"), 150, kJob.size(), false, 1));

    // Waiting is told by its own signal and also as progress, hence one and two. The 150 bytes
    // already sent stay in the line.
    first->markWaiting();
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(progress.size(), 2);
    // One line per cutter, not per job: A's second job shows only as the count 1, and B has a line
    // before any byte has gone out.
    QCOMPARE(queue.lines(),
        (QStringList{ CommandReport::transferLine(QStringLiteral("A"), 150, kJob.size(), true, 1),
            CommandReport::transferLine(QStringLiteral("B"), 0, kJob.size(), false, 0) }));
}

// An empty cutter name stops them all. The second column lists the cutters expected in the
// stopping signals, in order.
void TestSendQueue::stopDropsTheQueuedAndEndsTheRunningOne_data()
{
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<QStringList>("stopping");
    QTest::newRow("one cutter") << QStringLiteral("A") << QStringList{ "A" };
    QTest::newRow("every cutter") << QString() << QStringList{ "A", "B" };
}

void TestSendQueue::stopDropsTheQueuedAndEndsTheRunningOne()
{
    QFETCH(QString, stopped);
    QFETCH(QStringList, stopping);
    FakeTransfers fake;
    SendQueue queue(fake.service());
    QSignalSpy stops(&queue, &SendQueue::stopping);
    QSignalSpy ended(&queue, &SendQueue::ended);
    // Jobs 0 to 2 go to A and job 3 to B; the indices below rely on this.
    for (const char *cutter : { "A", "A", "A", "B" })
        queue.enqueue(QLatin1String(cutter), kJob);
    fake.started[0]->job->markProgress(120, kJob.size());

    queue.stop(stopped);
    queue.stop(stopped); // already stopping: asked once
    QStringList told;
    for (const QList<QVariant> &signal : stops)
        told << signal.at(0).toString();
    QCOMPARE(told, stopping);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(fake.started[i]->cancelRequests, 1);
    // B's job is asked only in the second row: one cutter stopping gives 0 requests, two give 1.
    QCOMPARE(fake.started[3]->cancelRequests, stopping.size() - 1);

    // The queued jobs end first and say nothing; the running one tells what went out and
    // how many went with it.
    fake.finish(2, cutterport::Status::Cancelled, 0);
    fake.finish(1, cutterport::Status::Cancelled, 0);
    QVERIFY(ended.isEmpty());
    fake.finish(0, cutterport::Status::Cancelled, 120);
    QCOMPARE(ended.size(), 1);
    const SendQueue::Ending ending = endingAt(ended, 0);
    QCOMPARE(ending.cutter, QStringLiteral("A"));
    // Jobs 1 and 2, which ended silently, are counted in the ending of job 0.
    QCOMPARE(ending.dropped, 2);
    QCOMPARE(ending.stillQueued, 0);
    QCOMPARE(ending.text(),
        QStringLiteral("Stopped: 120 of %1 bytes sent to A; 2 jobs dropped").arg(kJob.size()));
    // A stop that was asked for doesn't count as a failure.
    QVERIFY(!ending.failed());
    // B is left in both rows. Even where its job was asked to stop, the cutter stays listed until
    // the transfer has really ended.
    QCOMPARE(queue.cutters(), QStringList{ "B" });
}

void TestSendQueue::endingsAreToldOnce()
{
    FakeTransfers fake;
    SendQueue queue(fake.service());
    QSignalSpy started(&queue, &SendQueue::started);
    QSignalSpy ended(&queue, &SendQueue::ended);
    QSignalSpy changed(&queue, &SendQueue::jobsChanged);

    JobSummary figures;
    figures.cutPaths = 1;
    figures.cutLength = 8128;
    queue.enqueue(QStringLiteral("A"), kJob);
    // Only the second job gets figures, so the first ending has no cut length to tell.
    queue.enqueue(QStringLiteral("A"), kJob, figures);
    fake.finish(0, cutterport::Status::Unplugged, 30);
    fake.finish(0, cutterport::Status::Ok, kJob.size()); // a late report changes nothing
    QCOMPARE(ended.size(), 1);
    QCOMPARE(endingAt(ended, 0).stillQueued, 1);
    QVERIFY(endingAt(ended, 0).failed());
    QCOMPARE(endingAt(ended, 0).text(),
        QStringLiteral("Send failed after 30 of %1 bytes: cutter unplugged. Sending the queued job")
            .arg(kJob.size()));

    // The job's figures, given with it, are what its ending says it cut.
    fake.finish(1, cutterport::Status::Ok, kJob.size());
    QCOMPARE(ended.size(), 2);
    QCOMPARE(endingAt(ended, 1).job, std::optional<JobSummary>(figures));
    QCOMPARE(endingAt(ended, 1).text(),
        QStringLiteral("Sent %1 bytes to A — 1 path, 0.20 m of cut").arg(kJob.size()));

    // A transfer that ends during its hand-over is told as ended, never as started.
    fake.endAtOnce = true;
    started.clear();
    queue.enqueue(QStringLiteral("B"), kJob);
    QVERIFY(started.isEmpty());
    QCOMPARE(ended.size(), 3);
    QCOMPARE(endingAt(ended, 2).text(), QStringLiteral("Send failed: B is not attached"));
    QVERIFY(queue.isEmpty());
    // The late report for job 0 must not add a seventh.
    QCOMPARE(changed.size(), 6); // three joined, three left

    // The ended jobs go once control returns to the event loop.
    QPointer<CutterTransfer> gone = fake.started[0]->job.data();
    QTRY_VERIFY(!gone);
}

void TestSendQueue::stopForClosingTellsWhenTheLastJobEnded()
{
    FakeTransfers fake;
    SendQueue queue(fake.service());
    QSignalSpy stopped(&queue, &SendQueue::stoppedForClosing);
    queue.stopForClosing();
    // With no jobs the signal comes from within the call itself, and closing() is already false
    // again afterwards.
    QCOMPARE(stopped.size(), 1); // nothing going out
    QVERIFY(!queue.closing());

    stopped.clear();
    queue.enqueue(QStringLiteral("A"), kJob);
    queue.enqueue(QStringLiteral("B"), kJob);
    queue.stopForClosing();
    QVERIFY(queue.closing());
    QCOMPARE(fake.started[0]->cancelRequests, 1);
    QCOMPARE(fake.started[1]->cancelRequests, 1);
    fake.finish(0, cutterport::Status::Cancelled, 10);
    QVERIFY(stopped.isEmpty());
    // Any ending counts, not just Cancelled: a job may complete although it was asked to stop.
    fake.finish(1, cutterport::Status::Ok, kJob.size());
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!queue.closing());
}

void TestSendQueue::twoJobsForOneCutterGoOutInTurn()
{
    // The emulated USB devices need umockdev loaded when the process starts, so this can't be made
    // up for here.
    if (!UsbTestbed::preloadActive())
        QSKIP("needs the umockdev preload");
    UsbTestbed testbed;
    EmulatedCutter *cutter
        = testbed.plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
    const QString cutterId = QStringLiteral("SN0001");
    // Works on a copy because replace() changes the string in place. The differing content lets
    // the received bytes show which job came first.
    const QString second = QString(kJob).replace(QStringLiteral("8128"), QStringLiteral("4064"));
    {
        SendQueue queue(startCutterTransfer);
        QSignalSpy ended(&queue, &SendQueue::ended);
        // Held before anything is queued, or the first job could be through before the checks
        // below.
        cutter->holdTransfers();
        queue.enqueue(cutterId, kJob);
        CutterTransfer *secondJob = queue.enqueue(cutterId, second);
        QVERIFY(cutter->waitForHeldTransfer());

        // The second waits for its turn while the first is held at the cutter.
        QCoreApplication::processEvents();
        QCOMPARE(cutter->heldTransferCount(), 1);
        QCOMPARE(secondJob->state(), CutterTransfer::State::Queued);

        cutter->releaseTransfers();
        QTRY_VERIFY_WITH_TIMEOUT(queue.isEmpty(), kWaitMs);
        // The first job whole, then the second: nothing mixed, lost or sent twice.
        QCOMPARE(QString::fromLatin1(cutter->received()), kJob + second);
        QCOMPARE(ended.size(), 2);
        QList<int> stillQueued;
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(endingAt(ended, i).result.status, cutterport::Status::Ok);
            stillQueued << endingAt(ended, i).stillQueued;
        }
        // Sorted so that either order of the two endings passes: 1, 0 becomes 0, 1.
        std::sort(stillQueued.begin(), stillQueued.end());
        QCOMPARE(stillQueued, (QList<int>{ 0, 1 }));
        // The interface may be released a little after the last ending is told, so this waits
        // rather than checking once.
        QTRY_VERIFY_WITH_TIMEOUT(!cutter->interfaceClaimed(), kWaitMs);
    }
}

// Gives the tests a QCoreApplication, enough for the event loop they need, without a display.
QTEST_GUILESS_MAIN(TestSendQueue)
#include "tst_sendqueue.moc"
