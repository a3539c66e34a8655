// The amounts in the status texts: the unit follows the total, decimals stay at one, and
// cut lengths add up every segment.
#include "app/commandreport.h"

#include <QtTest>

// Drives CommandReport's text functions with tables of numbers and compares each result with the
// exact expected string. Every test pairs a _data slot, which fills the rows, with a slot of the
// same name that Qt Test runs once per row and that fetches the columns by name. The later tests
// build a JobSummary or a cutterport::WriteResult from the row and pass it on with the cutter name
// SN0001. No cutter, window or state shared between rows is involved, so rows can be added or
// reordered freely.
class TestCommandReport : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void partOfATotal_data();
    void partOfATotal();
    void cutLength_data();
    void cutLength();
    void earlyEnding_data();
    void earlyEnding();
    void jobFigures_data();
    void jobFigures();
    void sentEnding_data();
    void sentEnding();
};

// Lets a JobSummary travel through a test table, since rows are stored by meta type. The macro has
// to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(JobSummary)

namespace {

// Lengths and offsets are in plotter units, 40 to the millimetre. Leaving copies at nullopt means
// no continuous sending, which differs from 0: a count of 0 still gets its own "Copies" line.
JobSummary summary(int cutPaths, double cutLength, int creasePaths = 0,
    std::optional<int> copies = std::nullopt, double knifeOffset = 0, double closeOffset = 0)
{
    JobSummary job;
    job.cutPaths = cutPaths;
    job.cutLength = cutLength;
    job.creasePaths = creasePaths;
    job.copies = copies;
    job.knifeOffset = knifeOffset;
    job.closeOffset = closeOffset;
    return job;
}

} // namespace

void TestCommandReport::sizes_data()
{
    // The column type must match what the rows stream in, hence the qint64 casts: a bare int
    // literal would fail Qt Test's type check. String literals are stored as QString.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("one byte") << qint64(1) << "1 byte";
    QTest::newRow("below a kilobyte") << qint64(999) << "999 bytes";
    // Units are decimal: 1000 bytes, not 1024, make the first kilobyte.
    QTest::newRow("a kilobyte") << qint64(1000) << "1.0 kB";
    QTest::newRow("rounded") << qint64(1649) << "1.6 kB";
    // 999949 / 1000 = 999.949, which still rounds to 999.9; from 999950 on, one decimal would
    // round to 1000.0 kB.
    QTest::newRow("just below a megabyte") << qint64(999949) << "999.9 kB";
    QTest::newRow("40 MB job") << qint64(40000000) << "40.0 MB";
}

void TestCommandReport::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommandReport::size(bytes), text);
}

void TestCommandReport::partOfATotal_data()
{
    QTest::addColumn<qint64>("part");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("kilobytes") << qint64(3100) << qint64(12700) << "3.1 of 12.7 kB";
    // The total's unit governs both numbers, so 500 bytes read as 0.5 beside 12.7 kB and not as
    // "500 bytes".
    QTest::newRow("part below a kilobyte") << qint64(500) << qint64(12700) << "0.5 of 12.7 kB";
    // A total below 1000 keeps both numbers as whole bytes, without a decimal.
    QTest::newRow("bytes") << qint64(0) << qint64(301) << "0 of 301 bytes";
    QTest::newRow("megabytes") << qint64(2500000) << qint64(40000000) << "2.5 of 40.0 MB";
}

void TestCommandReport::partOfATotal()
{
    QFETCH(qint64, part);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QCOMPARE(CommandReport::sizeOf(part, total), text);
}

void TestCommandReport::cutLength_data()
{
    QTest::addColumn<QVector<QLineF>>("segments");
    QTest::addColumn<QString>("text");
    // 40 plotter units are a millimetre.
    QTest::newRow("nothing") << QVector<QLineF>() << "0 cm";
    // The sides are 1200 and 1600 units, so the line is 2000 units long: 50 mm, or 5 cm.
    QTest::newRow("a 3-4-5 triangle side")
        << QVector<QLineF>{ QLineF(0, 0, 3 * 400, 4 * 400) } << "5 cm";
    // 40000 + 12000 = 52000 units, which is 1300 mm; from there the text is in metres, 1.3 m.
    QTest::newRow("over a metre in two paths")
        << QVector<QLineF>{ QLineF(0, 0, 40000, 0), QLineF(0, 0, 0, 12000) } << "1.3 m";
}

void TestCommandReport::cutLength()
{
    QFETCH(QVector<QLineF>, segments);
    QFETCH(QString, text);
    CutPathList paths;
    // Each segment becomes a path of its own, so the total is right only when the sum runs across
    // paths.
    for (const QLineF &segment : segments) {
        CutPath path;
        path.segments = { segment };
        paths << path;
    }
    QCOMPARE(CommandReport::cutLength(paths), text);
}

// A send that ended early says what the cutter got and how the job was left on it.
void TestCommandReport::earlyEnding_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("close");
    QTest::addColumn<int>("pathsSent");
    QTest::addColumn<int>("pathsTotal");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QString>("text");

    // Statuses and closings go through the table as int, which needs no meta type declaration for
    // the enums; earlyEnding() casts them back.
    const int cancelled = int(cutterport::Status::Cancelled);
    const int stalled = int(cutterport::Status::Stalled);
    const int closed = int(cutterport::JobClose::Closed);
    const int failed = int(cutterport::JobClose::Failed);
    // With a known path total, a stopped job is measured in paths, and the byte count of 6200 does
    // not appear.
    QTest::newRow("stopped and closed")
        << cancelled << 6200 << closed << 41 << 84 << 0
        << "Stopped after 41 of 84 paths; the knife was lifted and the job closed";
    QTest::newRow("stopped, queued jobs dropped")
        << cancelled << 6200 << closed << 41 << 84 << 2
        << "Stopped after 41 of 84 paths; the knife was lifted and the job closed; 2 jobs "
           "dropped";
    QTest::newRow("stopped, the closing not taken")
        << cancelled << 6200 << failed << 41 << 84 << 0
        << "Stopped after 41 of 84 paths; the job's closing could not be sent: the knife may "
           "still be down";
    // A path total of 0 means the paths are not known, so the text falls back to bytes: 3100 of
    // 12700 becomes 3.1 of 12.7 kB.
    QTest::newRow("stopped, a text of unknown make")
        << cancelled << 3100 << int(cutterport::JobClose::NoClosing) << 0 << 0 << 0
        << "Stopped: 3.1 of 12.7 kB sent to SN0001; the job was left open: its closing is not "
           "known";
    // Zero bytes written outranks the known total of 84 paths: nothing reached the cutter, so no
    // count and no closing are mentioned.
    QTest::newRow("stopped before the first byte")
        << cancelled << 0 << int(cutterport::JobClose::NotNeeded) << 0 << 84 << 0
        << "Stopped: nothing sent to SN0001";
    // A stall is reported in bytes even though 20 of 84 paths are known, unlike a stop by the
    // user.
    QTest::newRow("stalled, the closing not taken")
        << stalled << 3100 << failed << 20 << 84 << 0
        << "Send stopped after 3.1 of 12.7 kB: SN0001 took no data; the job's closing could "
           "not be sent: the knife may still be down";
}

void TestCommandReport::earlyEnding()
{
    QFETCH(int, status);
    QFETCH(int, bytes);
    QFETCH(int, close);
    QFETCH(int, pathsSent);
    QFETCH(int, pathsTotal);
    QFETCH(int, dropped);
    QFETCH(QString, text);
    cutterport::WriteResult result;
    result.status = cutterport::Status(status);
    result.bytesWritten = std::size_t(bytes);
    result.close = cutterport::JobClose(close);
    result.pathsSent = std::size_t(pathsSent);
    result.pathsTotal = std::size_t(pathsTotal);
    // The job size is fixed at 12700 bytes, the "12.7 kB" in the rows. The queue count and the job
    // figures are left to their defaults here.
    QCOMPARE(CommandReport::sendEnded(QStringLiteral("SN0001"), 12700, result, dropped), text);
}

// What a send is about to cut and what it cut: the confirmation names everything, the
// status line leaves out what is off. 40 plotter units are a millimetre.
void TestCommandReport::jobFigures_data()
{
    QTest::addColumn<JobSummary>("job");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("figures");
    // 400 units are 10 mm, or 0.01 m. The confirmation spells out "off" for both offsets, while
    // the figures drop them.
    QTest::newRow("one path, nothing on")
        << summary(1, 400)
        << "Cutter: SN0001\nCut: 1 path, 0.01 m of cut\nKnife offset: off, "
           "overcut: off"
        << "1 path, 0.01 m of cut";
    // 527000 units are 13175 mm, shown as 13.2 m. The offsets convert the same way: 12 / 40 = 0.3
    // mm and 20 / 40 = 0.5 mm, closeOffset being the one called overcut.
    QTest::newRow("everything on")
        << summary(84, 527000, 2, 50, 12, 20)
        << "Cutter: SN0001\nCut: 84 paths, 13.2 m of cut, 2 creases\nCopies: 50 (continuous "
           "sending)\nKnife offset: 0.3 mm, overcut: 0.5 mm"
        << "84 paths, 13.2 m of cut, 2 creases, 50 copies, knife offset 0.3 mm, overcut 0.5 mm";
    // Counts of 1 take the singular, "1 crease" and "1 copy". Below 10 m the length has two
    // decimals: 12800 units are 0.32 m.
    QTest::newRow("one of each, the overcut alone")
        << summary(3, 12800, 1, 1, 0, 40)
        << "Cutter: SN0001\nCut: 3 paths, 0.32 m of cut, 1 crease\nCopies: 1 (continuous "
           "sending)\nKnife offset: off, overcut: 1 mm"
        << "3 paths, 0.32 m of cut, 1 crease, 1 copy, overcut 1 mm";
    // 399900 units are 9.9975 m. Two decimals would round that to 10.00, but the text must read
    // 10.0, as lengths from 10 m up do. The 0 copies must show, since the optional holds a value.
    QTest::newRow("continuous send of 0, just under 10 m")
        << summary(2, 399900, 0, 0, 12)
        << "Cutter: SN0001\nCut: 2 paths, 10.0 m of cut\nCopies: "
           "0 (continuous sending)\nKnife offset: 0.3 mm, "
           "overcut: off"
        << "2 paths, 10.0 m of cut, 0 copies, knife offset 0.3 mm";
}

void TestCommandReport::jobFigures()
{
    QFETCH(JobSummary, job);
    QFETCH(QString, confirmation);
    QFETCH(QString, figures);
    QCOMPARE(CommandReport::sendConfirmation(QStringLiteral("SN0001"), job), confirmation);
    QCOMPARE(CommandReport::jobFigures(job), figures);
}

// A job that went out names what it cut; the next queued job starts as it ends.
void TestCommandReport::sentEnding_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withFigures");
    QTest::addColumn<int>("stillQueued");
    QTest::addColumn<QString>("text");
    const int ok = int(cutterport::Status::Ok);
    QTest::newRow("sent, no figures given") << ok << false << 0 << "Sent 12.7 kB to SN0001";
    QTest::newRow("sent") << ok << true << 0
                          << "Sent 12.7 kB to SN0001 — 2 paths, 0.16 m of cut, 7 copies";
    // One waiting job is "the queued job"; with more, the text gives their number, as in the row
    // with 3.
    QTest::newRow("sent, one queued")
        << ok << true << 1
        << "Sent 12.7 kB to SN0001 — 2 paths, 0.16 m of cut, 7 copies. Sending the queued job";
    QTest::newRow("sent, three queued")
        << ok << false << 3 << "Sent 12.7 kB to SN0001. Sending the next of 3 queued jobs";
    // The row passes figures, yet the expected text leaves them out, because the job was not cut
    // in full. The queue remark still follows the failure.
    QTest::newRow("unplugged, no figures for what was not cut")
        << int(cutterport::Status::Unplugged) << true << 1
        << "Send failed after 3.1 of 12.7 kB: cutter unplugged. Sending the queued job";
}

void TestCommandReport::sentEnding()
{
    QFETCH(int, status);
    QFETCH(bool, withFigures);
    QFETCH(int, stillQueued);
    QFETCH(QString, text);
    cutterport::WriteResult result;
    result.status = cutterport::Status(status);
    // The byte count follows from the status: the full 12700 for a job that went out, 3100 for one
    // that broke off.
    result.bytesWritten = result.status == cutterport::Status::Ok ? 12700 : 3100;
    // 6400 units are 160 mm, the 0.16 m in the rows; the 7 is the copy count.
    const std::optional<JobSummary> job
        = withFigures ? std::optional<JobSummary>(summary(2, 6400, 0, 7)) : std::nullopt;
    QCOMPARE(CommandReport::sendEnded(QStringLiteral("SN0001"), 12700, result, 0, stillQueued, job),
        text);
}

// The moc include below must stay in step with this: the Q_OBJECT class is declared in a .cpp, so
// its generated code has to be compiled here.
QTEST_MAIN(TestCommandReport)
#include "tst_commandreport.moc"
