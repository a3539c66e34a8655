/*
 * Follows a job from paths to finished text and back. Paths are written as a cut or crease
 * section, the sections are framed by a header and a closing, and the summary is read back from
 * that text. The pipelines are checked on their own, from PLT text to paths. The composed job then
 * serves as the reference for the streaming writers, which compensate the paths themselves and
 * must deliver the same bytes through a sink, whatever the number of threads.
 */
#include "cutdata/cutprocessor.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/jobpipeline.h"
#include "cutdata/jobsummary.h"
#include "cutdata/jobwriter.h"
#include "cutdata/knifeoffset.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

namespace {

// Two squares of side 800 with a gap of 800 between them, the shared example of the section,
// summary, pipeline and streaming tests.
const CutPathList twoSquares{ square(400, 400, 800), square(2000, 400, 800) };

// A job handed over in pieces, put back together.
struct Pieces
{
    QByteArray text;
    // How often the sink was called, which shows whether a large job really came in parts.
    int count = 0;
};

} // namespace

class TestJobWriter : public QObject
{
    Q_OBJECT

private slots:
    void cutSection_data();
    void cutSection();
    void jobs_data();
    void jobs();
    void summaries_data();
    void summaries();
    void registration_data();
    void registration();
    void pipelines();
    void streamedJobs_data();
    void streamedJobs();
    void refusedPieceEndsTheJob();
};

// Coordinates are written y before x and as whole numbers. A run opens with PU to its first point
// and lists the others in one PD, and the section closes with PU;!PG; even when there is nothing
// to cut.
void TestJobWriter::cutSection_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << CutPathList{} << QStringLiteral("SP2;PU;!PG;");
    // A path without segments has no start point and must leave no trace in the text.
    QTest::newRow("path without segments")
        << CutPathList{ CutPath() } << QStringLiteral("SP2;PU;!PG;");
    // The points (5, 7) and (9, 7) come out as 7,5 and 7,9.
    QTest::newRow("single segment, y first") << CutPathList{ chain({ { 5, 7 }, { 9, 7 } }) }
                                             << QStringLiteral("SP2;PU7,5;PD7,9;PU;!PG;");
    // The second segment starts at x = 200 where the first ended at 100, so the knife is lifted
    // and a new PU begins within the same path.
    QTest::newRow("gap inside a path") << CutPathList{ [] {
        CutPath p;
        p.segments = { QLineF(0, 0, 100, 0), QLineF(200, 0, 300, 0) };
        return p;
    }() } << QStringLiteral("SP2;PU0,0;PD0,100;PU0,200;PD0,300;PU;!PG;");
    // Halves go towards positive infinity: 399.5 becomes 400, -0.5 becomes 0 and -1.5 becomes -1.
    // Rounding halves away from zero would give -1 and -2 for the last two.
    QTest::newRow("rounding half up") << CutPathList{
        chain({ { 0, 0 }, { 399.5, 0 }, { -0.5, 0 }, { -1.5, 0 }, { -1.4999, 0 } })
    } << QStringLiteral("SP2;PU0,0;PD0,400,0,0,0,-1,0,-1;PU;!PG;");
    // Segment ends are compared with a tolerance. An exact comparison would see a gap here and
    // lift the knife in the middle of a contour.
    QTest::newRow("1e-13 apart still meet") << CutPathList{ [] {
        CutPath p;
        p.segments = { QLineF(0, 0, 100, 0), QLineF(100 + 1e-13, 0, 100, 50) };
        return p;
    }() } << QStringLiteral("SP2;PU0,0;PD0,100,50,100;PU;!PG;");
    // Both values exceed 32 bits; a conversion through int would write wrong coordinates.
    QTest::newRow("beyond the int range")
        << CutPathList{ chain({ { 0, 0 }, { 5e9, -3e10 } }) }
        << QStringLiteral("SP2;PU0,0;PD-30000000000,5000000000;PU;!PG;");
    // With both offsets 0 the corner at x 1200, y 400 still consists of five points, now all in
    // one place. The writer keeps such repeats.
    QTest::newRow("compensated square, offsets 0")
        << compensate({ square(400, 400, 800) }, 0, 0)
        << QStringLiteral("SP2;PU400,400;PD400,1200,400,1200,400,1200,400,1200,400,1200,1200,"
                          "1200,1200,1200,1200,1200,1200,1200,1200,1200,1200,400,1200,400,1200,"
                          "400,1200,400,1200,400,400,400;PU;!PG;");
    // The first side runs 12 past its corner to x = 1212 and turns in four steps onto the next
    // side at y = 412. The start is moved to x = 412, and the contour ends at 432, 20 beyond it.
    QTest::newRow("compensated square, k 12 and c 20")
        << compensate({ square(400, 400, 800) }, 12, 20)
        << QStringLiteral("SP2;PU400,412;PD400,1212,405,1211,408,1208,411,1205,412,1200,1212,"
                          "1200,1211,1195,1208,1192,1205,1189,1200,1188,1200,388,1195,389,1192,"
                          "392,1189,395,1188,400,388,400,389,405,392,408,395,411,400,412,400,"
                          "432;PU;!PG;");
}

void TestJobWriter::cutSection()
{
    QFETCH(CutPathList, paths);
    QFETCH(QString, expected);
    QCOMPARE(writeCutSection(paths), expected);
}

// The jobs are composed while the table is built, so jobs() has nothing left to do but compare two
// strings.
void TestJobWriter::jobs_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("expected");

    const CutProcessor processor;
    const QString blankCut = processor.writeCutSection(twoSquares);
    // The section ends in one semicolon and composeJob() adds the second one, which is why a job
    // closes with !PG;;.
    QTest::newRow("blank cut, saved")
        << processor.composeJob(
               CutMode::BlankCut, 10160, 8128, 3, std::nullopt, QString(), blankCut)
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU400,400;PD400,1200,1200,1200,1200,400,"
                          "400,400;PU400,2000;PD400,2800,1200,2800,1200,2000,400,2000;PU;!PG;;");
    // A copy count adds CB50; straight after the header; without a count there is no CB at all.
    QTest::newRow("blank cut, sent with 50 copies")
        << processor.composeJob(CutMode::BlankCut, 10160, 8128, 3, 50, QString(), blankCut)
        << QStringLiteral("SD;MD0,0,10160,8128,3;CB50;SP2;PU400,400;PD400,1200,1200,1200,1200,"
                          "400,400,400;PU400,2000;PD400,2800,1200,2800,1200,2000,400,2000;PU;!"
                          "PG;;");
    QTest::newRow("blank cut without paths") << processor.composeJob(CutMode::BlankCut, 10160, 8128,
        3, std::nullopt, QString(),
        processor.writeCutSection({})) << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU;!PG;;");
    // A registered cut puts IN;PA; and the crease section before the cut section. Creases use SP1
    // and cuts SP2.
    QTest::newRow("registered cut")
        << processor.composeJob(CutMode::RegisteredCut, 7700, 7448, 1, std::nullopt,
               processor.writeCreaseSection({ chain({ { 660, 2100 }, { 2660, 2100 } }) }),
               processor.writeCutSection({ square(660, 100, 800) }))
        << QStringLiteral("SD;MD0,0,7700,7448,1;IN;PA;SP1;PU2100,660;PD2100,2660;PU;SP2;"
                          "PU100,660;PD100,1460,900,1460,900,660,100,660;PU;!PG;;");
    // A count of 0 is still a count and writes CB0;, unlike std::nullopt. The crease section is
    // kept without lines, and the sign of the spacing is preserved.
    QTest::newRow("registered cut without crease paths, negative spacing, copies")
        << processor.composeJob(CutMode::RegisteredCut, -3000, 4000, 2, 0,
               processor.writeCreaseSection({}), processor.writeCutSection({}))
        << QStringLiteral("SD;MD0,0,-3000,4000,2;CB0;IN;PA;SP1;PU;SP2;PU;!PG;;");

    // The composition of the two modes: the header numbers come from the page size or the
    // marks, and the sections are written from the paths.
    QTest::newRow("blank cut composed, height before width")
        << processor.composeBlankCutJob(10160, 8128, std::nullopt, twoSquares)
        << QStringLiteral("SD;MD0,0,10160,8128,3;SP2;PU400,400;PD400,1200,1200,1200,1200,400,"
                          "400,400;PU400,2000;PD400,2800,1200,2800,1200,2000,400,2000;PU;!PG;;");
    QTest::newRow("blank cut composed, sent with 50 copies, no paths")
        << processor.composeBlankCutJob(10160, 8128, 50, {})
        << QStringLiteral("SD;MD0,0,10160,8128,3;CB50;SP2;PU;!PG;;");
    // The spacing is taken between the first and the last mark: 8600 - 900 = 7700 for y, then 7788
    // - 340 = 7448 for x. In another order of marks the numbers would differ.
    QTest::newRow("registered cut composed from the sorted marks")
        << processor.composeRegisteredCutJob(
               { { 340, 900 }, { 7788, 900 }, { 340, 8600 }, { 7788, 8600 } }, 1, std::nullopt,
               { chain({ { 660, 2100 }, { 2660, 2100 } }) }, { square(660, 100, 800) })
        << QStringLiteral("SD;MD0,0,7700,7448,1;IN;PA;SP1;PU2100,660;PD2100,2660;PU;SP2;"
                          "PU100,660;PD100,1460,900,1460,900,660,100,660;PU;!PG;;");
    // With one mark, first and last are the same, so both spacings are 0. The job is composed all
    // the same; findMarkProblem() is what reports such marks.
    QTest::newRow("registered cut composed, one mark, no crease paths, copies")
        << processor.composeRegisteredCutJob({ { 340, 900 } }, 2, 7, {}, {})
        << QStringLiteral("SD;MD0,0,0,0,2;CB7;IN;PA;SP1;PU;SP2;PU;!PG;;");
}

void TestJobWriter::jobs()
{
    QFETCH(QString, job);
    QFETCH(QString, expected);
    QCOMPARE(job, expected);
    // A stopped send ends a job with the same bytes.
    QVERIFY(job.endsWith(QLatin1String(kJobClosing)));
}

// What the operator is told of a job is read back from its text: the cutter's pen-down
// runs, the cut section's length, and the header's continuous-send count.
void TestJobWriter::summaries_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("cutPaths");
    QTest::addColumn<int>("creasePaths");
    QTest::addColumn<double>("cutLength");
    QTest::addColumn<int>("copies"); // -1: none

    const CutProcessor processor;
    const QString blankCut = processor.writeCutSection(twoSquares);
    // Two lines, 2000 and 500 units long, that must show in creasePaths and stay out of cutLength.
    const QString crease = processor.writeCreaseSection(
        { chain({ { 660, 2100 }, { 2660, 2100 } }), chain({ { 0, 0 }, { 0, 500 } }) });
    // Two squares of four sides of 800 make 6400.
    QTest::newRow("blank cut, no copies") << processor.composeJob(
        CutMode::BlankCut, 10160, 8128, 3, std::nullopt, QString(), blankCut)
                                          << 2 << 0 << 6400.0 << -1;
    QTest::newRow("blank cut, 50 copies")
        << processor.composeJob(CutMode::BlankCut, 10160, 8128, 3, 50, QString(), blankCut) << 2
        << 0 << 6400.0 << 50;
    QTest::newRow("registered cut, creases not in the length, 0 copies")
        << processor.composeJob(CutMode::RegisteredCut, 7700, 7448, 1, 0, crease,
               processor.writeCutSection({ square(660, 100, 800) }))
        << 1 << 2 << 3200.0 << 0;
    // The cutter lifts the knife over the gap: two runs, as a stopped send counts them.
    CutPath gap;
    gap.segments = { QLineF(0, 0, 100, 0), QLineF(200, 0, 300, 0) };
    // Each run is 100 long; the 100 units travelled with the knife up do not count towards the
    // length.
    QTest::newRow("a path with a gap is two runs") << processor.composeJob(
        CutMode::BlankCut, 100, 100, 3, 7, QString(), processor.writeCutSection({ gap }))
                                                   << 2 << 0 << 200.0 << 7;
    // The reader would take the overcut past the start point for a contour of its own.
    QTest::newRow("a closing overcut is part of its run") << processor.composeJob(CutMode::BlankCut,
        100, 100, 3, std::nullopt, QString(),
        processor.writeCutSection(
            { chain({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 }, { 20, 0 } }) }))
                                                          << 1 << 0 << 420.0 << -1;
    QTest::newRow("no paths") << processor.composeJob(
        CutMode::BlankCut, 100, 100, 3, std::nullopt, QString(), processor.writeCutSection({}))
                              << 0 << 0 << 0.0 << -1;
    // CB9 stands behind SP2 and not next to the header, so the job has no copy count.
    QTest::newRow("a count elsewhere is not the job's")
        << QStringLiteral("SD;MD0,0,100,100,3;SP2;CB9;PU0,0;PD0,40;PU;!PG;;") << 1 << 0 << 40.0
        << -1;
    // Without a header the paths are still counted, the length being 50 for a move by 30 and 40,
    // but the CB9 is not believed.
    QTest::newRow("not a job") << QStringLiteral("IN;CB9;PU0,0;PD30,40;") << 1 << 0 << 50.0 << -1;
}

void TestJobWriter::summaries()
{
    QFETCH(QString, job);
    QFETCH(int, cutPaths);
    QFETCH(int, creasePaths);
    QFETCH(double, cutLength);
    QFETCH(int, copies);
    // The two offsets cannot be read from the text. They are handed in and must come back
    // unchanged.
    const JobSummary summary = readJobSummary(job, 12.0, 20.0);
    QCOMPARE(summary.cutPaths, cutPaths);
    QCOMPARE(summary.creasePaths, creasePaths);
    QCOMPARE(summary.cutLength, cutLength);
    // -1 in the table means no count, which has to stay distinct from a count of 0.
    QCOMPARE(summary.copies, copies < 0 ? std::nullopt : std::optional<int>(copies));
    QCOMPARE(summary.knifeOffset, 12.0);
    QCOMPARE(summary.closeOffset, 20.0);
}

// One to four marks make a registration; none or five do not.
void TestJobWriter::registration_data()
{
    QTest::addColumn<QVector<QPoint>>("marks");
    QTest::addColumn<bool>("expected");

    const QVector<QPoint> four{ { 340, 900 }, { 7788, 900 }, { 340, 8600 }, { 7788, 8600 } };
    QTest::newRow("no mark") << QVector<QPoint>() << false;
    QTest::newRow("one mark") << QVector<QPoint>{ { 340, 900 } } << true;
    QTest::newRow("four marks") << four << true;
    QTest::newRow("five marks") << four + QVector<QPoint>{ { 4000, 4000 } } << false;
}

void TestJobWriter::registration()
{
    QFETCH(QVector<QPoint>, marks);
    QFETCH(bool, expected);
    QCOMPARE(isRegistration(marks), expected);
}

// The pipelines turn PLT exports (five times the plotter resolution for the cut layer,
// y up) into the worked examples' paths.
void TestJobWriter::pipelines()
{
    // The blank-cut squares of the worked example, exported y up at five times the
    // resolution about their lower-left corner (400, 8960) on a 10160-high page.
    const QString blankPlt
        = QStringLiteral("IN;PU400,12960;PD4400,12960,4400,8960,400,8960,400,12960;"
                         "PU8400,12960;PD12400,12960,12400,8960,8400,8960,8400,12960;PU;");
    // For the corner (400, 12960): (12960 - 8960) / 5 = 800 above the lower-left corner gives
    // 9760, and 10160 - 9760 = 400 once y points down. The default CutFinish has to equal offsets
    // of 0.
    QCOMPARE(describe(blankCutPaths(blankPlt, 10160, CutFinish())),
        describe(compensate(twoSquares, 0, 0)));

    // The registered cut's square, before translation by the first mark (340, 900) at
    // (1000, 1000) on an 11880-high page.
    const QString registeredPlt
        = QStringLiteral("PU1000,14080;PD5000,14080,5000,10080,1000,10080,1000,14080;");
    const QPoint firstMark(340, 900);
    const QVector<QPoint> marks{ firstMark, { 7788, 900 }, { 340, 8600 }, { 7788, 8600 } };
    // dy is listed before dx in the job header, and both are last mark minus first mark.
    const MarkSpacing spacing = markSpacing(marks);
    QCOMPARE(spacing.dy, 7700);
    QCOMPARE(spacing.dx, 7448);
    QCOMPARE(markSpacing({ { 10, 20 }, { 4010, 3020 } }).dy, 3000);
    QCOMPARE(markSpacing({ { 10, 20 }, { 4010, 3020 } }).dx, 4000);

    // The corner (1000, 14080) becomes (1000, 1000) on the page, and taking off the mark (340,
    // 900) leaves (660, 100). The order matters: scaling happens about the artwork's own corner,
    // before the mark is subtracted.
    QCOMPARE(describe(registeredCutPaths(registeredPlt, 11880, firstMark, CutFinish())),
        describe(compensate({ square(660, 100, 800) }, 0, 0)));
    const CutFinish finish{ true, 12, 20 };
    QCOMPARE(describe(registeredCutPaths(registeredPlt, 11880, firstMark, finish)),
        describe(compensate({ square(660, 100, 800) }, 12, 20)));

    // The crease layer is not scaled by five. The line at 8000 becomes 10000 - 8000 = 2000 and
    // then 2000 - 900 = 1100, while x = 1000 and 3000 become 660 and 2660, so it keeps its length
    // of 2000.
    const CutPathList crease
        = creasePaths(QStringLiteral("PU1000,8000;PD3000,8000;"), 10000, firstMark);
    QCOMPARE(describe(crease), QStringLiteral("[660,1100>2660,1100]"));
}

// A job written to a sink with the cut paths compensated on the way is the job composed
// from the compensated paths, however many pieces it comes in.
void TestJobWriter::streamedJobs_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<CutPathList>("crease");
    QTest::addColumn<CutPathList>("cut");
    QTest::addColumn<double>("knifeOffset");
    QTest::addColumn<double>("closeOffset");
    QTest::addColumn<int>("copies"); // -1: none
    // Handed over whole, a job of any size would be held whole in memory.
    QTest::addColumn<int>("leastPieces");

    const CutPathList crease{ chain({ { 660, 2100 }, { 2660, 2100 } }) };
    CutPath gap;
    gap.segments = { QLineF(0, 0, 100, 0), QLineF(200, 0, 300, 0) };
    CutPathList sheet;
    // A grid of 100 columns and 200 rows at a pitch of 900, so squares of 800 stay 100 apart.
    for (int i = 0; i < 20000; ++i)
        sheet << square(400 + 900 * (i % 100), 400 + 900 * (i / 100), 800);

    QTest::newRow("blank cut, offsets off")
        << false << CutPathList() << twoSquares << 0.0 << 0.0 << -1 << 1;
    QTest::newRow("blank cut, both offsets, copies")
        << false << CutPathList() << twoSquares << 12.0 << 20.0 << 50 << 1;
    QTest::newRow("registered cut with a crease line")
        << true << crease << CutPathList{ square(660, 100, 800) } << 12.0 << 20.0 << -1 << 1;
    QTest::newRow("registered cut without paths")
        << true << CutPathList() << CutPathList() << 12.0 << 20.0 << 0 << 1;
    // The speck measures 0.5 units there and back, while the overcut is 120, so the overcut cannot
    // be found within a single pass of the contour. The empty path and the gap go through the
    // compensation as well.
    QTest::newRow("empty path, gap, speck shorter than the overcut")
        << false << CutPathList()
        << CutPathList{ CutPath(), gap, chain({ { 5, 5 }, { 5.25, 5 }, { 5, 5 } }) } << 12.0
        << 120.0 << -1 << 1;
    // 5e20 exceeds even a 64-bit integer, so the streaming writer and the composer have to agree
    // on numbers no integer type holds.
    QTest::newRow("beyond the int range")
        << true << CutPathList{ chain({ { 0, 0 }, { 5e20, 1 } }) }
        << CutPathList{ chain({ { 0, 0 }, { 5e9, -3e10 } }) } << 0.0 << 0.0 << -1 << 1;
    QTest::newRow("20,000 squares, some megabytes")
        << true << crease << sheet << 12.0 << 20.0 << 3 << 5;
    // A path of its own chunk, written by the calling thread between the workers' chunks.
    CutPathList withLongPath = sheet.mid(0, 5000);
    CutPath zigzag;
    // Each segment starts where the one before it ended, with y alternating between 9000 and 9040,
    // so the 13,000 segments form one unbroken run.
    for (int i = 0; i < 13000; ++i)
        zigzag.segments.append(
            QLineF(400 + 3 * i, 9000 + 40 * (i % 2), 403 + 3 * i, 9000 + 40 * ((i + 1) % 2)));
    withLongPath.insert(2500, zigzag);
    QTest::newRow("a long stroke among squares")
        << false << CutPathList() << withLongPath << 12.0 << 20.0 << -1 << 2;
}

void TestJobWriter::streamedJobs()
{
    QFETCH(bool, registered);
    QFETCH(CutPathList, crease);
    QFETCH(CutPathList, cut);
    QFETCH(double, knifeOffset);
    QFETCH(double, closeOffset);
    QFETCH(int, copies);
    QFETCH(int, leastPieces);
    const std::optional<int> count = copies < 0 ? std::nullopt : std::optional<int>(copies);
    // Two marks are enough, since only the first and the last enter the header.
    const QVector<QPoint> marks{ { 340, 900 }, { 7788, 8600 } };

    Pieces pieces;
    // The text is copied into pieces.text during the call, and returning true asks the writer to
    // go on.
    const JobTextSink sink = [&pieces](const char *text, qsizetype size) {
        pieces.text.append(text, int(size));
        ++pieces.count;
        return true;
    };
    // The reference is compensated here beforehand, whereas the writers below receive the raw
    // paths and the two offsets.
    const CutPathList compensated = compensate(cut, knifeOffset, closeOffset);
    QString composed;
    if (registered) {
        QVERIFY(
            writeRegisteredCutJob(marks, 1, count, crease, cut, knifeOffset, closeOffset, sink));
        composed = composeRegisteredCutJob(marks, 1, count, crease, compensated);
    } else {
        QVERIFY(writeBlankCutJob(10160, 8128, count, cut, knifeOffset, closeOffset, sink));
        composed = composeBlankCutJob(10160, 8128, count, compensated);
    }
    // Comparing the sizes first makes a failure show two numbers; the comparison of the contents
    // then reports only that they differ.
    QCOMPARE(pieces.text.size(), composed.size());
    QVERIFY(pieces.text == composed.toLatin1());
    QVERIFY2(pieces.count >= leastPieces, qPrintable(QString::number(pieces.count)));

    // The same text with the paths handed over, each let go of once written, at every
    // thread count.
    for (const int threads : { 1, 2, 5, 15 }) {
        const Threads workers(threads);
        // The sink appends, so the pieces of the run before must be cleared or the texts would add
        // up.
        pieces = Pieces();
        // A new copy for every thread count, since the call may use up the list it is given while
        // cut is needed again in the next round.
        CutPathList handedOver = cut;
        if (registered) {
            QVERIFY(writeRegisteredCutJob(
                marks, 1, count, crease, std::move(handedOver), knifeOffset, closeOffset, sink));
        } else {
            QVERIFY(writeBlankCutJob(
                10160, 8128, count, std::move(handedOver), knifeOffset, closeOffset, sink));
        }
        // The pieces must arrive in job order even when several threads prepare them; one piece
        // out of turn would change the text.
        QVERIFY2(pieces.text == composed.toLatin1(), qPrintable(QString::number(threads)));
    }
}

// A sink that cannot take a piece (a full disk) gets no further piece and the writer says so.
void TestJobWriter::refusedPieceEndsTheJob()
{
    CutPathList sheet;
    // The sheet that streamedJobs() expects in at least five pieces, so a single call below means
    // that the refusal ended the job and not the lack of text.
    for (int i = 0; i < 20000; ++i)
        sheet << square(400 + 900 * (i % 100), 400 + 900 * (i / 100), 800);
    int calls = 0;
    const bool written = writeBlankCutJob(
        10160, 8128, std::nullopt, sheet, 12, 20, [&calls](const char *, qsizetype) {
            ++calls;
            return false;
        });
    // Both halves count: the caller has to learn that the job is incomplete, and the sink must not
    // be offered text after it has refused.
    QVERIFY(!written);
    QCOMPARE(calls, 1);
}

// No test here needs fonts or an event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestJobWriter)
#include "tst_jobwriter.moc"
