// Work spread over the worker threads: chunks in path order, and the same job text, paths
// and sort whatever the number of threads, including when the sink gives up or the work
// throws part of the way.
#include "cutdata/jobcomposition.h"
#include "cutdata/knifeoffset.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/pathsort.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <new>
#include <stdexcept>

namespace {

// Sticker rows of squares, circles and open strokes, a stroke long enough to be a chunk of
// its own among them, and a path without segments.
CutPathList sheet(int stickers)
{
    CutPathList paths;
    for (int i = 0; i < stickers; ++i) {
        // Columns are 900 apart and rows 850, with 40 stickers to a row. The remainders shift a
        // sticker by up to 10 across and 16 down, so the sheet is no regular grid: sticker 41 lies
        // at 900 + 10 and 850 + 14.
        const double left = (i % 40) * 900 + (i * 37 % 11);
        const double top = (i / 40) * 850 + (i * 53 % 17);
        if (i % 3 == 0) {
            paths.append(square(left, top, 700 + i % 90));
        } else {
            CutPath circle;
            circle.pen = i % 9;
            const int steps = 24 + i % 40;
            // The walk starts at angle 0 and its last step, a full turn on, comes back there to
            // within rounding, so the circle is closed until its last segment is removed. Odd
            // stickers negate the sine and run the other way round.
            QPointF previous(left + 700, top + 350);
            for (int step = 1; step <= steps; ++step) {
                const double angle = step * 2 * M_PI / steps;
                const QPointF next(left + 350 + 350 * std::cos(angle),
                    top + 350 + 350 * std::sin(angle) * (i % 2 == 0 ? 1 : -1));
                circle.segments.append(QLineF(previous, next));
                previous = next;
            }
            if (i % 7 == 0)
                circle.segments.removeLast(); // open
            paths.append(circle);
        }
        // Halfway through, so that short paths lie on both sides of the stroke. Its y climbs from
        // 9000 to 9147 in steps of 3 and drops back at every fiftieth point; neighbouring segments
        // compute their shared point by the same formula and so join.
        if (i == stickers / 2) {
            CutPath stroke;
            for (int step = 0; step < 30000; ++step)
                stroke.segments.append(QLineF(step * 2.5, 9000 + (step % 50) * 3.0,
                    (step + 1) * 2.5, 9000 + ((step + 1) % 50) * 3.0));
            paths.append(stroke);
            paths.append(CutPath());
        }
    }
    return paths;
}

// Gathers a whole registered job through a sink that accepts every piece. A job that fails comes
// back empty, and two failures would compare equal, so a caller must also check that its reference
// has content.
QByteArray written(const CutPathList &cut, double knife, double close)
{
    QByteArray job;
    const bool ok = writeRegisteredCutJob({ QPoint(200, 200), QPoint(8000, 11000) }, 1, 5,
        { square(10, 10, 500) }, cut, knife, close, [&job](const char *text, qsizetype size) {
            job.append(text, int(size));
            return true;
        });
    return ok ? job : QByteArray();
}

} // namespace

class TestParallelPaths : public QObject
{
    Q_OBJECT

private slots:
    void chunksCoverThePathsInOrder_data();
    void chunksCoverThePathsInOrder();
    void runConsumesInChunkOrder();
    void refusedConsumeStopsTheRun();
    void failedWorkIsThrownToTheCaller();
    void resultsDoNotDependOnTheThreads_data();
    void resultsDoNotDependOnTheThreads();
    void refusingSinkGetsNothingMore();
    void alongsideRunsBothAndThrowsAfterBoth();
};

void TestParallelPaths::chunksCoverThePathsInOrder_data()
{
    // starts holds the first path of each chunk and then the number of paths, so it has one entry
    // more than isLong. An empty list gives { 0 } and no chunk.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<bool>>("isLong");
    // Chunks of at least 10 segments; a path of 10 or more is a long chunk of its own.
    QTest::newRow("none") << QList<int>{} << QList<int>{ 0 } << QList<bool>{};
    QTest::newRow("one short") << QList<int>{ 3 } << QList<int>{ 0, 1 } << QList<bool>{ false };
    // 4 + 4 + 4 = 12 is the first sum to reach 10, so the first chunk ends after three paths. The
    // last two make a chunk of 8, below the size because no paths are left.
    QTest::newRow("gathered to the size")
        << QList<int>{ 4, 4, 4, 4, 4 } << QList<int>{ 0, 3, 5 } << QList<bool>{ false, false };
    // The long path closes the chunk before it, although that has only 2 segments. The empty path
    // after it goes with the next short one, not with the long one.
    QTest::newRow("long between short") << QList<int>{ 2, 25, 0, 3 } << QList<int>{ 0, 1, 2, 4 }
                                        << QList<bool>{ false, true, false };
    QTest::newRow("long ones together")
        << QList<int>{ 10, 12 } << QList<int>{ 0, 1, 2 } << QList<bool>{ true, true };
    QTest::newRow("empty paths") << QList<int>{ 0, 0, 0 } << QList<int>{ 0, 3 }
                                 << QList<bool>{ false };
}

void TestParallelPaths::chunksCoverThePathsInOrder()
{
    QFETCH(QList<int>, sizes);
    CutPathList paths;
    for (const int size : qAsConst(sizes)) {
        CutPath path;
        for (int i = 0; i < size; ++i)
            path.segments.append(QLineF(i, 0, i + 1, 0));
        paths.append(path);
    }
    const PathChunks chunks = pathChunks(paths, 10);
    QTEST(chunks.starts.toList(), "starts");
    QTEST(chunks.isLong.toList(), "isLong");
}

void TestParallelPaths::runConsumesInChunkOrder()
{
    const Threads threads(4);
    // Each work call writes only the element of its own chunk, so the calls share no element. The
    // initial -1 stands for work not done, so a chunk consumed too early fails the slot
    // comparison.
    QVector<int> done(200, -1);
    QVector<int> order;
    std::atomic<int> running{ 0 };
    std::atomic<int> mostAtOnce{ 0 };
    const bool taken = runInOrder(
        200, 6,
        [&](int chunk, int slot) {
            const int now = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            // Later chunks finish first now and then.
            QThread::usleep(chunk % 5 == 0 ? 300 : 20);
            done[chunk] = slot;
            --running;
        },
        [&](int chunk, int slot) {
            // QVERIFY cannot be used in a lambda that returns a value, so a wrong slot is reported
            // by refusing the chunk, which makes taken false.
            if (done.at(chunk) != slot)
                return false;
            order.append(chunk);
            return true;
        });
    QVERIFY(taken);
    QCOMPARE(order.size(), 200);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(order.at(i), i);
    // The window of 6 is wider than the 4 threads, so this limit comes from the thread count and
    // not from the window.
    QVERIFY(mostAtOnce <= 4);
}

void TestParallelPaths::refusedConsumeStopsTheRun()
{
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        std::atomic<int> worked{ 0 };
        QVector<int> consumed;
        const bool taken = runInOrder(
            100, 8, [&](int, int) { ++worked; },
            [&](int chunk, int) {
                consumed.append(chunk);
                // Chunks 0 to 9 are accepted and chunk 10 is refused, which makes 11 calls. A call
                // for any later chunk would raise the count.
                return chunk < 10;
            });
        QVERIFY(!taken);
        QCOMPARE(consumed.size(), 11);
        // No more than the window was started past the refused chunk.
        QVERIFY2(worked <= 11 + 8, qPrintable(QString::number(worked)));
    }
}

void TestParallelPaths::failedWorkIsThrownToTheCaller()
{
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        QVector<int> consumed;
        bool thrown = false;
        try {
            runInOrder(
                50, 4,
                [](int chunk, int) {
                    if (chunk == 17)
                        throw std::bad_alloc();
                },
                [&](int chunk, int) {
                    consumed.append(chunk);
                    return true;
                });
        } catch (const std::bad_alloc &) {
            thrown = true;
        }
        // The handler names std::bad_alloc, so the exception has to keep its type on the way from
        // the work to the caller.
        QVERIFY(thrown);
        // Chunks 0 to 16 come before the failure and must still be consumed. Work on later chunks
        // may have finished by then, but none of it may be handed over.
        QCOMPARE(consumed.size(), 17);
    }
}

void TestParallelPaths::resultsDoNotDependOnTheThreads_data()
{
    QTest::addColumn<double>("knife");
    QTest::addColumn<double>("close");
    QTest::newRow("no offsets") << 0.0 << 0.0;
    QTest::newRow("knife and overcut") << 12.0 << 20.0;
    // A square's outline is at most 4 * 787 = 3148 long and a circle's about 2200, so 4000 is more
    // than a whole lap of any closed sticker.
    QTest::newRow("overcut longer than small paths") << 1.5 << 4000.0;
}

void TestParallelPaths::resultsDoNotDependOnTheThreads()
{
    QFETCH(double, knife);
    QFETCH(double, close);
    const CutPathList paths = sheet(3000);

    QByteArray job;
    CutPathList compensated;
    CutPathList sorted;
    QString section;
    {
        // The run with one thread is the reference for the other counts. The block ends the life
        // of this Threads object before the loop makes its own.
        const Threads threads(1);
        job = written(paths, knife, close);
        compensated = compensate(paths, knife, close);
        sorted = sortPaths(paths);
        section = writeCutSection(compensated);
    }
    // Rules out an empty reference from a failed write, which further failed writes would match.
    QVERIFY(job.size() > 1000000);
    for (const int count : { 2, 3, 8 }) {
        const Threads threads(count);
        // The job text is compared byte for byte. The segments below go through QLineF's own ==,
        // which lets tiny differences in the coordinates pass.
        QVERIFY(written(paths, knife, close) == job);
        const CutPathList again = compensate(paths, knife, close);
        QCOMPARE(again.size(), compensated.size());
        for (int i = 0; i < again.size(); ++i)
            QVERIFY(again.at(i).segments == compensated.at(i).segments);
        const CutPathList sortedAgain = sortPaths(paths);
        for (int i = 0; i < sortedAgain.size(); ++i)
            QVERIFY(sortedAgain.at(i).segments == sorted.at(i).segments);
        QVERIFY(writeCutSection(again) == section);
    }
}

void TestParallelPaths::refusingSinkGetsNothingMore()
{
    const CutPathList paths = sheet(3000);
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        // These are plain variables changed inside the sink, so the test relies on the sink not
        // being called from two threads at once.
        int pieces = 0;
        int afterRefusal = 0;
        bool refused = false;
        const bool ok = writeBlankCutJob(
            11880, 8400, std::nullopt, paths, 12, 20, [&](const char *, qsizetype) {
                // Counted before refused is updated, so the refusing third call does not count
                // itself but a fourth would. A fourth call also sets refused back to false;
                // further calls show in the total of pieces.
                afterRefusal += refused ? 1 : 0;
                refused = ++pieces == 3;
                return !refused;
            });
        QVERIFY(!ok);
        QCOMPARE(pieces, 3);
        QCOMPARE(afterRefusal, 0);
    }
}

void TestParallelPaths::alongsideRunsBothAndThrowsAfterBoth()
{
    for (const int count : { 1, 2, 4 }) {
        const Threads threads(count);
        // Both run, aside on a worker thread where there is one; with one thread aside first.
        // Both may append at once.
        QMutex orderMutex;
        QStringList order;
        QThread *asideThread = nullptr;
        runAlongside(
            [&] {
                asideThread = QThread::currentThread();
                const QMutexLocker lock(&orderMutex);
                order << QStringLiteral("aside");
            },
            [&] {
                // The work may itself spread over the workers.
                runInOrder(
                    20, 4, [](int, int) {}, [](int, int) { return true; });
                const QMutexLocker lock(&orderMutex);
                order << QStringLiteral("work");
            });
        // With several threads either of the two may append first, so the order itself is compared
        // only for one thread.
        QCOMPARE(order.size(), 2);
        if (count == 1) {
            QCOMPARE(order, QStringList({ "aside", "work" }));
            QCOMPARE(asideThread, QThread::currentThread());
        } else {
            QVERIFY(asideThread != QThread::currentThread());
        }

        // A failure of either reaches the caller once the other is done; aside's first.
        for (const char *name : { "aside", "work", "both" }) {
            const QString failing = QString::fromLatin1(name);
            std::atomic<bool> asideFinished{ false };
            QString thrown;
            try {
                runAlongside(
                    [&] {
                        // With several threads the pause gives the other function time to throw
                        // first. If the exception then reached the caller without waiting for this
                        // one, asideFinished would still be false at the check below.
                        QThread::msleep(20);
                        asideFinished = true;
                        if (failing != QLatin1String("work"))
                            throw std::runtime_error("aside");
                    },
                    [&] {
                        if (failing != QLatin1String("aside"))
                            throw std::runtime_error("work");
                    });
            } catch (const std::runtime_error &error) {
                thrown = QString::fromLatin1(error.what());
            }
            QVERIFY(asideFinished);
            // The message "work" is expected only when work fails alone. When both fail, aside's
            // is expected even if it was thrown later.
            QCOMPARE(thrown, failing == QLatin1String("work") ? failing : QStringLiteral("aside"));
        }
    }
}

QTEST_MAIN(TestParallelPaths)
#include "tst_parallelpaths.moc"
