// The job history on a temporary folder: what a record keeps, the outcome of a send, the
// pruning by count and by size, and files the history did not write.
#include "app/cutjobpipeline.h"
#include "app/cutoptions.h"
#include "app/jobhistory.h"
#include "usb/cutterport.h"

#include <QtTest>

namespace {

// A small job with two cut lines, in units of 40 to the millimetre: PD400,0 cuts 10 mm, PU800,0
// travels 10 mm with the pen up, and PD800,400 cuts another 10 mm. The lengths, path counts and
// byte positions expected below follow from this text, so they change with it.
const char kJob[] = "SD;MD0,0,10160,8128,3;SP2;PU0,0;PD400,0;PU800,0;PD800,400;PU;!PG;;";

// Backdating the time sets the order of entries without waiting: 60 gives a job one minute old, 0
// one made now.
HistoryEntry entryAt(const QString &document, int secondsAgo)
{
    JobSettings settings;
    settings.autoSort = true;
    settings.knifeOffset = 12;
    HistoryEntry entry = JobHistory::entryFor(document, kJob, settings);
    entry.time = QDateTime::currentDateTime().addSecs(-secondsAgo);
    return entry;
}

} // namespace

// Each test has its own QTemporaryDir, removed when the test returns, so no test sees another's
// jobs.
class TestJobHistory : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheJobAndWhatItWas();
    void sendOutcomes_data();
    void sendOutcomes();
    void prunesTheOldest_data();
    void prunesTheOldest();
    void keepsNothingWithoutRoom();
    void skipsWhatItDidNotWrite();
};

void TestJobHistory::keepsTheJobAndWhatItWas()
{
    QTemporaryDir dir;
    // The subfolder does not exist yet, so record() has to create it. Room for 10 jobs and 1 << 20
    // bytes keeps pruning out of this test.
    JobHistory history(dir.filePath(QStringLiteral("QR Jobs")), 10, 1 << 20);
    QString error;
    const std::optional<QString> older = history.record(entryAt("a.svg", 60), kJob, &error);
    const std::optional<QString> newer = history.record(entryAt("b.svg", 0), kJob, &error);
    QVERIFY2(older && newer, qPrintable(error));
    const QList<HistoryEntry> entries = history.entries();
    QCOMPARE(entries.size(), 2);
    // The newest job comes first, whatever its document is called.
    QCOMPARE(entries[0].document, QStringLiteral("b.svg"));
    QCOMPARE(entries[1].document, QStringLiteral("a.svg"));
    QCOMPARE(entries[0].paths, 2);
    QCOMPARE(entries[0].cutLengthMm, 20.0);
    QVERIFY(entries[0].sort);
    // The offset of 12 units from entryAt() comes back in millimetres: 12 / 40 = 0.3. QCOMPARE
    // allows doubles a tiny relative difference.
    QCOMPARE(entries[0].knifeOffsetMm, 0.3);
    QCOMPARE(entries[0].outcomeText(), QStringLiteral("saved"));
    // 10 mm with the pen up between the lines; 30 mm in all at 1 mm/s.
    QCOMPARE(entries[0].travelMm, 10.0);
    QVERIFY2(entries[0].line(1.0).endsWith(
                 QStringLiteral("2 paths, 0.02 m, 0.01 m pen-up travel, about 30 s  saved")),
        qPrintable(entries[0].line(1.0)));
    QCOMPARE(history.jobText(*newer).value_or(QByteArray()), QByteArray(kJob));
}

void TestJobHistory::sendOutcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("resumable");
    // "PU800" starts at byte 40, right after "PD400,0;", so 40 bytes written means exactly one
    // finished path.
    const int firstPath = int(QByteArray(kJob).indexOf("PU800"));
    // The array's size includes the terminating null, which is not part of the job: 67 - 1 = 66
    // bytes.
    QTest::newRow("sent") << int(cutterport::Status::Ok) << int(sizeof kJob - 1)
                          << QStringLiteral("sent") << false;
    QTest::newRow("stopped after the first path")
        << int(cutterport::Status::Cancelled) << firstPath
        << QStringLiteral("stopped after path 1 of 2") << true;
    // 40 + 12 = 52 bytes end four bytes into "PD800,400;", which starts at 48. The second path has
    // begun but does not count as done.
    QTest::newRow("unplugged inside the second")
        << int(cutterport::Status::Unplugged) << firstPath + 12
        << QStringLiteral("failed after path 1 of 2: cutter unplugged") << true;
    QTest::newRow("never reached the cutter")
        << int(cutterport::Status::NotAttached) << 0
        << QStringLiteral("failed after path 0 of 2: cutter unplugged") << true;
}

void TestJobHistory::sendOutcomes()
{
    QFETCH(int, status);
    QFETCH(int, bytes);
    QFETCH(QString, outcome);
    QFETCH(bool, resumable);
    QTemporaryDir dir;
    JobHistory history(dir.path(), 10, 1 << 20);
    QString error;
    const std::optional<QString> id = history.record(entryAt("a.svg", 0), kJob, &error);
    QVERIFY(id);
    cutterport::WriteResult result;
    result.status = cutterport::Status(status);
    result.bytesWritten = std::size_t(bytes);
    if (status != int(cutterport::Status::Ok) && status != int(cutterport::Status::Cancelled))
        result.message = "cutter unplugged";
    QVERIFY2(history.setSendOutcome(*id, kJob, result, &error), qPrintable(error));
    // value(0) gives a default entry when the list is empty, so a lost record fails the comparison
    // below instead of stopping the program.
    const HistoryEntry entry = history.entries().value(0);
    QCOMPARE(entry.outcomeText(), outcome);
    QCOMPARE(entry.resumable(), resumable);
}

void TestJobHistory::prunesTheOldest_data()
{
    QTest::addColumn<int>("maxJobs");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("kept");
    QTest::newRow("by count") << 3 << qint64(1) << 1; // the newest stays, even over the size
    QTest::newRow("count of three") << 3 << qint64(1 << 20) << 3;
    QTest::newRow("by size: room for two jobs' files") << 10 << qint64(-2) << 2;
}

void TestJobHistory::prunesTheOldest()
{
    QFETCH(int, maxJobs);
    QFETCH(qint64, maxBytes);
    QFETCH(int, kept);
    QTemporaryDir dir;
    QString error;
    if (maxBytes < 0) {
        // -n: room for n jobs' files as one record writes them, and a little.
        QTemporaryDir measured;
        // The name "9.svg" is as long as the names recorded below, so the measured size fits them
        // too.
        QVERIFY(JobHistory(measured.path(), 1, 1 << 20).record(entryAt("9.svg", 0), kJob, &error));
        qint64 one = 0;
        for (const QFileInfo &file : QDir(measured.path()).entryInfoList(QDir::Files))
            one += file.size();
        // With -2 this is two and a half times one job: at 600 bytes a job the limit is 1500,
        // which holds two jobs (1200) but not three (1800).
        maxBytes = -maxBytes * one + one / 2;
    }
    JobHistory history(dir.path(), maxJobs, maxBytes);
    // Six jobs, recorded from the oldest (50 seconds ago) to the newest, so "0.svg" has to survive
    // each limit.
    for (int i = 5; i >= 0; --i)
        QVERIFY(history.record(entryAt(QStringLiteral("%1.svg").arg(i), i * 10), kJob, &error));
    const QList<HistoryEntry> entries = history.entries();
    QCOMPARE(entries.size(), kept);
    QCOMPARE(entries.first().document, QStringLiteral("0.svg"));
    // Two files per job, none left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2 * kept);
}

void TestJobHistory::keepsNothingWithoutRoom()
{
    QTemporaryDir dir;
    JobHistory history(dir.path(), 0, 1 << 20);
    QString error;
    // With a limit of zero jobs, record() returns no id but leaves the error empty: keeping no
    // history is a setting, not a failure.
    QVERIFY(!history.record(entryAt("a.svg", 0), kJob, &error));
    QVERIFY(error.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestJobHistory::skipsWhatItDidNotWrite()
{
    QTemporaryDir dir;
    JobHistory history(dir.path(), 10, 1 << 20);
    QString error;
    const std::optional<QString> id = history.record(entryAt("a.svg", 0), kJob, &error);
    QVERIFY(id);
    QFile broken(dir.filePath(QStringLiteral("job-20200101-000000-000.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    // Opening for writing creates an empty file. With this partner in place, a missing .plt cannot
    // be why the broken entry is skipped.
    QFile(dir.filePath(QStringLiteral("job-20200101-000000-000.plt"))).open(QIODevice::WriteOnly);
    // The link leads to a valid record, so its content alone would pass; it still must not show up
    // as a second job.
    QVERIFY(QFile::link(dir.filePath(*id + QStringLiteral(".json")),
        dir.filePath(QStringLiteral("job-20300101-000000-000.json"))));
    QFile(dir.filePath(QStringLiteral("job-20300101-000000-000.plt"))).open(QIODevice::WriteOnly);
    const QList<HistoryEntry> entries = history.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, *id);
}

QTEST_GUILESS_MAIN(TestJobHistory)
#include "tst_jobhistory.moc"
