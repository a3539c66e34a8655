// The checks before a job is written: a small PLT file for each thing the reader skips or
// misreads, the drawing program's own export passing untouched, the extent of a job
// against its page in both modes, marks that cannot place a job, and what is no job text.
#include "cutdata/jobcheck.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/pltreader.h"
#include "host/output/pltwriter.h"
#include "pathfixtures.h"

#include <QPainterPath>
#include <QtTest>

#include <cmath>
#include <limits>

using Kind = UnsupportedInstruction::Kind;
using Found = QVector<UnsupportedInstruction>;

// QTest keeps a row's cells as QVariants, so a type Qt does not know has to be declared here
// before addColumn() and QFETCH can carry it.
Q_DECLARE_METATYPE(Found)
Q_DECLARE_METATYPE(OffPage::Axis)
Q_DECLARE_METATYPE(CutPathList)
Q_DECLARE_METATYPE(QVector<QPoint>)
Q_DECLARE_METATYPE(std::optional<MarkProblem>)
Q_DECLARE_METATYPE(std::optional<JobTextProblem>)

namespace {

// A path of one straight segment, enough to set the extent that findOffPage() measures.
CutPath line(double x1, double y1, double x2, double y2)
{
    CutPath path;
    path.segments.append(QLineF(x1, y1, x2, y2));
    return path;
}

} // namespace

class TestJobCheck : public QObject
{
    Q_OBJECT

private slots:
    void unsupported_data();
    void unsupported();
    void stretchesScanAsOne_data();
    void stretchesScanAsOne();
    void hostExportPasses_data();
    void hostExportPasses();
    void offPage_data();
    void offPage();
    void markProblem_data();
    void markProblem();
    void jobText_data();
    void jobText();
};

// The expected list holds one entry per mnemonic and cause, in the order of first appearance. Rows
// that expect an empty list guard against false alarms on text the reader copes with; the others
// name what has to be reported.
void TestJobCheck::unsupported_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<Found>("found");

    QTest::newRow("the drawing program's export")
        << QByteArray("IN;PA;SP1;\nPU400,12960;PD4400,12960,4400,8960;\nPU;SP0;\n") << Found{};
    // The decimals here belong to a line type, not to a position, so the rule against decimal
    // coordinates must not fire.
    QTest::newRow("line types with decimals")
        << QByteArray("IN;SP1;LT2,4.5,1;PU0,0;PD100,0;LT;") << Found{};
    // A blank inside a single pair passes. Only a list of several pairs parted by blanks is a
    // finding, as the row "blank-separated pairs" shows.
    QTest::newRow("blank between x and y, read right")
        << QByteArray("IN;PU 100 200;PD100,300;") << Found{};
    QTest::newRow("negative coordinates") << QByteArray("IN;PU-5,-5;PD-100,-200;") << Found{};
    // The escape sequences carry semicolons of their own, in ESC.I even two in a row before the
    // closing colon. They have to be stepped over as a unit, or the numbers between would be taken
    // for instructions.
    QTest::newRow("device control escape")
        << QByteArray("\x1b.(;\x1b.I81;;17:IN;PU0,0;PD10,10;\x1b.)") << Found{};

    // PR is reported even without numbers, since it changes what the PD after it means. The PD
    // itself is not listed.
    QTest::newRow("relative moves")
        << QByteArray("IN;PU0,0;PR;PD100,0,0,100;") << Found{ { "PR", Kind::NotRead } };
    QTest::newRow("arcs and circles")
        << QByteArray("IN;PU100,100;AA100,0,90;CI50;AR10,10,45;")
        << Found{ { "AA", Kind::NotRead }, { "CI", Kind::NotRead }, { "AR", Kind::NotRead } };
    QTest::newRow("wedges and rectangles")
        << QByteArray("IN;PU0,0;EW50,0,90;WG50,0,90;RA100,100;ER10,10;EA5,5;RR1,1;")
        << Found{ { "EW", Kind::NotRead }, { "WG", Kind::NotRead }, { "RA", Kind::NotRead },
               { "ER", Kind::NotRead }, { "EA", Kind::NotRead }, { "RR", Kind::NotRead } };
    // Its code is letters: none of them may be taken for an instruction.
    QTest::newRow("encoded polyline")
        << QByteArray("IN;PU0,0;PE<=_p_PA?PR@;PD10,10;") << Found{ { "PE", Kind::NotRead } };
    // The reader found a pen-down in "UPDATE" and cut to x = 4,048,280 units.
    QTest::newRow("label") << QByteArray("IN;PU100,100;LBUPDATE 2024\x03;PU0,0;")
                           << Found{ { "LB", Kind::NotRead } };
    // Everything from LB to the ETX byte is text, so the PD1, PR2 and AA inside yield no finding;
    // LB alone is named.
    QTest::newRow("label holding semicolons and mnemonics") << QByteArray(
        "IN;PU0,0;LBPD1;PR2;AA;\x03;PU5,5;PD6,6;") << Found{ { "LB", Kind::NotRead } };
    // DT# makes '#' the label end, so the first label is "A;B" and runs across a semicolon. The
    // bare DT restores ETX, which hides the CI in the second label. PR and EA stand outside the
    // labels and are found, and the second LB adds no entry.
    QTest::newRow("terminator set well before a label")
        << QByteArray("IN;DT#;PU0,0;PD1,1;LBA;B#;PR1;DT;LBx;CI\x03;EA1,1;")
        << Found{ { "LB", Kind::NotRead }, { "PR", Kind::NotRead }, { "EA", Kind::NotRead } };
    QTest::newRow("label with its own terminator")
        << QByteArray("IN;DT#;LBPR AA CI#;PU0,0;PD5,5;") << Found{ { "LB", Kind::NotRead } };
    QTest::newRow("scaling and rotation")
        << QByteArray("IN;IP0,0,4000,4000;SC0,100,0,100;RO90;PU0,0;PD10,10;")
        << Found{ { "IP", Kind::NotRead }, { "SC", Kind::NotRead }, { "RO", Kind::NotRead } };
    // A mnemonic is reported in the spelling of the text, so "pu" is a finding although "PU" is
    // read.
    QTest::newRow("lower-case mnemonics")
        << QByteArray("in;sp1;pu0,0;pd100,100;")
        << Found{ { "in", Kind::NotRead }, { "sp", Kind::NotRead }, { "pu", Kind::NotRead },
               { "pd", Kind::NotRead } };
    QTest::newRow("mixed case") << QByteArray("IN;Pd100,100;") << Found{ { "Pd", Kind::NotRead } };
    QTest::newRow("each instruction named once")
        << QByteArray("IN;PR10,0;PR0,10;PR-10,0;") << Found{ { "PR", Kind::NotRead } };

    // PA271465.844 read as 271465844: the head went 1.4 km off the sheet.
    QTest::newRow("decimal coordinates") << QByteArray("IN;PA271465.844,12075.200;PD10,10;")
                                         << Found{ { "PA", Kind::DecimalCoordinates } };
    // PU0 0 is one pair and passes; PD holds three pairs without a comma and is reported.
    QTest::newRow("blank-separated pairs") << QByteArray("IN;PU0 0;PD100 0 100 100 0 100;")
                                           << Found{ { "PD", Kind::BlankSeparatedPairs } };
    // SP1 runs into PU and PU0,0 into PD, so both are named. PD has its semicolon and is not.
    QTest::newRow("instructions not ended by a semicolon") << QByteArray(
        "IN;SP1PU0,0PD100,100;") << Found{ { "SP", Kind::NotEnded }, { "PU", Kind::NotEnded } };
    // PD1.5,2 stands on both sides of PR, but its entry keeps the place of the first one and is
    // not repeated.
    QTest::newRow("causes in order of appearance")
        << QByteArray("IN;PD1.5,2;PR;PD1.5,2;aa;")
        << Found{ { "PD", Kind::DecimalCoordinates }, { "PR", Kind::NotRead },
               { "aa", Kind::NotRead } };
}

// Both overloads must agree. Latin-1 turns each byte into one character, so escape and ETX bytes
// reach the QString overload unchanged.
void TestJobCheck::unsupported()
{
    QFETCH(QByteArray, plt);
    QFETCH(Found, found);
    QCOMPARE(findUnsupportedInstructions(plt), found);
    QCOMPARE(findUnsupportedInstructions(QString::fromLatin1(plt)), found);
}

// Scanned in stretches, the text gives the findings of one scan wherever the stretches
// start: at any single byte, at every byte, after every ';' (inside labels and encoded
// polylines too), on one thread and on four.
void TestJobCheck::stretchesScanAsOne_data()
{
    // The same rows with the same expected lists, so a new row for the plain scan is tried in
    // stretches as well.
    unsupported_data();
}

void TestJobCheck::stretchesScanAsOne()
{
    QFETCH(QByteArray, plt);
    QFETCH(Found, found);
    QVector<qsizetype> everyByte;
    QVector<qsizetype> semicolons;
    // The loop includes plt.size(), so a last stretch without a single byte is tried too. The test
    // for at > 0 keeps at - 1 inside the text.
    for (qsizetype at = 0; at <= plt.size(); ++at) {
        everyByte.append(at);
        if (at > 0 && plt.at(at - 1) == ';')
            semicolons.append(at);
    }
    // For "IN;Pd100,100;", 13 bytes long, everyByte holds 0 to 13 and semicolons 3 and 13. With
    // the 14 single starts added below, that makes 16 sets of starts, scanned once per thread
    // count.
    QVector<QVector<qsizetype>> cuts{ everyByte, semicolons };
    for (const qsizetype at : everyByte)
        cuts.append(QVector<qsizetype>{ at });
    for (const int count : { 1, 4 }) {
        // Named, so that it lives until the end of the loop body and covers the scans of all the
        // cuts below.
        const Threads threads(count);
        for (const QVector<qsizetype> &starts : cuts) {
            // The message gives the thread count, the number of starts and the first start, which
            // is enough to find the failing cut. value(0) yields 0 for an empty list, where at(0)
            // would assert.
            QVERIFY2(findUnsupportedInstructionsInStretches(plt.constData(), plt.size(), starts)
                    == found,
                qPrintable(QStringLiteral("%1 threads, %2 starts from %3")
                               .arg(count)
                               .arg(starts.size())
                               .arg(starts.value(0))));
        }
    }
}

// What the host's plotter export writes for curves, several subpaths and the plot-page
// centre as origin (negative numbers) is read whole by the reader and passes.
void TestJobCheck::hostExportPasses_data()
{
    QTest::addColumn<int>("origin");
    QTest::newRow("lower-left origin") << int(PltExportOptions::PageLowerLeft);
    QTest::newRow("page-centre origin") << int(PltExportOptions::PageCentre);
}

// Composes a PLT from painter paths and feeds it back to the reader and to the check, so a change
// on either the writing or the reading side shows up here.
void TestJobCheck::hostExportPasses()
{
    QFETCH(int, origin);
    QPainterPath circle;
    circle.addEllipse(QPointF(2, 3), 1.2, 0.8);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(4, 1, 3, 2), 0.4, 0.4);
    // A second subpath in the same painter path, lying inside the rounded rectangle; the pen has
    // to be lifted between the two.
    rounded.addRect(QRectF(4.5, 1.5, 1, 1));
    QPainterPath text;
    // addText() adds the outlines of the glyphs, so the letters PD and LB should reach the export
    // as contours and not as characters.
    text.addText(QPointF(1, 6), QFont(QStringLiteral("sans"), 40), QStringLiteral("PD LB 2024"));
    PltExportOptions options;
    options.origin = origin;
    options.plotPage = QSizeF(8.27, 11.69);
    const QByteArray plt = composePlt({ circle, rounded, text }, options);
    // An empty export would pass the check below without proving anything. The circle and the two
    // rectangles account for three contours, so more than three means that glyph outlines were
    // read as well.
    QVERIFY(readPlt(plt).size() > 3);
    QCOMPARE(findUnsupportedInstructions(plt), Found{});
}

// Expected results for a page of 8400 x 11880 units. In rows that are not refused, axis and reach
// are never compared, and their values there mean nothing.
void TestJobCheck::offPage_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<OffPage::Axis>("axis");
    QTest::addColumn<double>("reach");

    // An A4 page is 8400 x 11880 plotter units; 10 mm is 400.
    const QPoint blank;
    // The first mark's place on the page. Added to a job point it gives the page point, while
    // blank is (0, 0) and leaves job points as they are.
    const QPoint firstMark(340, 900);
    QTest::newRow("inside the page")
        << CutPathList{ line(0, 0, 8400, 11880) } << blank << false << OffPage::Axis::X << 0.0;
    // The margin itself still passes: 8400 + 400 = 8800 and 11880 + 400 = 12280, with -400 on the
    // opposite sides.
    QTest::newRow("10 mm beyond every edge") << CutPathList{ line(-400, -400, 8800, 12280) }
                                             << blank << false << OffPage::Axis::X << 0.0;
    // One unit past the limit of 8800 is refused. The reach is the coordinate itself, 8801, not
    // the distance beyond the edge.
    QTest::newRow("just past 10 mm on the right")
        << CutPathList{ line(100, 100, 8801, 200) } << blank << true << OffPage::Axis::X << 8801.0;
    QTest::newRow("below the page") << CutPathList{ line(100, 100, 200, 13000) } << blank << true
                                    << OffPage::Axis::Y << 13000.0;
    // Past the left edge the reach keeps its sign.
    QTest::newRow("left of the page")
        << CutPathList{ line(-900, 100, 200, 100) } << blank << true << OffPage::Axis::X << -900.0;
    // Both paths leave the page, the first by 9000 - 8400 = 600 units across and the second by
    // 54,988,120 down. The larger excess is reported, not the first one met.
    QTest::newRow("the farthest of several")
        << CutPathList{ line(9000, 100, 200, 100), line(100, 100, 100, 55000000) } << blank << true
        << OffPage::Axis::Y << 55000000.0;
    // Placed by the first mark: (0, 0) of the job is the mark, not the page corner.
    QTest::newRow("registered, on the page") << CutPathList{ line(-340, -900, 8060, 10980) }
                                             << firstMark << false << OffPage::Axis::X << 0.0;
    // 8500 + 340 = 8840 is past 8800, and the reach is given as this page coordinate, not as the
    // job's 8500.
    QTest::newRow("registered, reaching past the right edge")
        << CutPathList{ line(0, 0, 8500, 0) } << firstMark << true << OffPage::Axis::X << 8840.0;

    // Lists long enough to be passed over in runs on the worker threads: the runs' findings
    // are taken as one pass takes them.
    const auto longPath = [](const QPointF &last) {
        CutPath path;
        // The remainder keeps x between 100 and 7100, well inside the page, so only the segment
        // appended last can leave it.
        for (int i = 0; i < 60000; ++i)
            path.segments.append(QLineF(100 + i % 7000, 200, 101 + i % 7000, 200));
        path.segments.append(QLineF(100, 200, last.x(), last.y()));
        return path;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CutPath inside = longPath(QPointF(300, 300));
    // Both points are 2000 units out: 13880 - 11880 and 10400 - 8400. On a tie the earlier one is
    // reported, also when different threads found them.
    QTest::newRow("the first of two as far, in different runs") << CutPathList{
        inside, longPath(QPointF(100, 13880)), inside, longPath(QPointF(10400, 100))
    } << blank << true << OffPage::Axis::Y << 13880.0;
    // A NaN counts as off the page and is not displaced by a finite point that follows, however
    // far out. Merging the runs by comparing distances alone would lose it, since comparisons with
    // NaN are false.
    QTest::newRow("a NaN before a point farther out")
        << CutPathList{ longPath(QPointF(nan, 100)), longPath(QPointF(100, 1e9)) } << blank << true
        << OffPage::Axis::X << nan;
    // Among several NaNs the later one is reported, hence the Y axis of the third path.
    QTest::newRow("the last of two NaNs")
        << CutPathList{ longPath(QPointF(nan, 100)), inside, longPath(QPointF(100, nan)) } << blank
        << true << OffPage::Axis::Y << nan;
}

// Runs each row on one thread and on five; the finding must not depend on how the list is divided.
void TestJobCheck::offPage()
{
    QFETCH(CutPathList, paths);
    QFETCH(QPoint, origin);
    QFETCH(bool, refused);
    QFETCH(OffPage::Axis, axis);
    QFETCH(double, reach);
    for (const int count : { 1, 5 }) {
        const Threads threads(count);
        const std::optional<OffPage> found = findOffPage(paths, 8400, 11880, origin);
        QCOMPARE(found.has_value(), refused);
        if (!found)
            continue;
        QCOMPARE(found->axis, axis);
        // NaN is not equal to itself, so this outcome is asked for with isnan() and not by
        // comparing values.
        if (std::isnan(reach))
            QVERIFY(std::isnan(found->reach));
        else
            QCOMPARE(found->reach, reach);
        // The finding also carries the page size it was measured against.
        QCOMPARE(found->pageWidth, 8400);
        QCOMPARE(found->pageHeight, 11880);
    }
}

// The marks' header numbers are the spacing of the first and the last mark: marks that
// coincide or lie on one line would make a job that measures nothing.
void TestJobCheck::markProblem_data()
{
    QTest::addColumn<QVector<QPoint>>("marks");
    QTest::addColumn<std::optional<MarkProblem>>("expected");

    using Kind = MarkProblem::Kind;
    using Axis = OffPage::Axis;
    // Kind in this function is MarkProblem::Kind and hides the alias at the top of the file.
    const auto problem = [](Kind kind, Axis axis, QPoint at) {
        return std::optional<MarkProblem>(MarkProblem{ kind, axis, at });
    };
    const std::optional<MarkProblem> none;
    // Marks in one row or column are no problem as long as the set spreads in both directions.
    QTest::newRow("four corners") << QVector<QPoint>{ { 7788, 8600 }, { 7788, 900 }, { 340, 8600 },
        { 340, 900 } } << none;
    QTest::newRow("two on a diagonal") << QVector<QPoint>{ { 340, 900 }, { 7788, 8600 } } << none;
    QTest::newRow("four times the same point") << QVector<QPoint>{ { 1, 1 }, { 1, 1 }, { 1, 1 },
        { 1, 1 } } << problem(Kind::Coincide, Axis::X, { 1, 1 });
    // The equal marks are the first and the last of the list, so a comparison of neighbours in the
    // given order would miss them.
    QTest::newRow("two of four on one point, given apart")
        << QVector<QPoint>{ { 7788, 8600 }, { 340, 900 }, { 7788, 900 }, { 7788, 8600 } }
        << problem(Kind::Coincide, Axis::X, { 7788, 8600 });
    // A single mark has no spacing in either direction; X is the axis reported.
    QTest::newRow("one mark") << QVector<QPoint>{ { 340, 900 } }
                              << problem(Kind::NoArea, Axis::X, { 340, 900 });
    // All three marks have y = 900, so the Y spacing is missing. The mark reported is the one with
    // the smallest x, although it was given second.
    QTest::newRow("in a row") << QVector<QPoint>{ { 7788, 900 }, { 340, 900 }, { 4000, 900 } }
                              << problem(Kind::NoArea, Axis::Y, { 340, 900 });
    // Here x is shared, so the axis is X, and the mark with the smaller y is reported although it
    // was given last.
    QTest::newRow("in a column") << QVector<QPoint>{ { 340, 8600 }, { 340, 900 } }
                                 << problem(Kind::NoArea, Axis::X, { 340, 900 });
    // An empty list is no problem to this check; isRegistration() is what turns it down as a
    // registration.
    QTest::newRow("none") << QVector<QPoint>{} << none;
}

void TestJobCheck::markProblem()
{
    QFETCH(QVector<QPoint>, marks);
    QFETCH(std::optional<MarkProblem>, expected);
    const std::optional<MarkProblem> found = findMarkProblem(marks);
    QCOMPARE(found.has_value(), expected.has_value());
    if (!found)
        return;
    QCOMPARE(int(found->kind), int(expected->kind));
    QCOMPARE(found->at, expected->at);
    // The axis has a meaning only for NoArea; the Coincide rows carry an X that is not compared.
    if (found->kind == MarkProblem::Kind::NoArea)
        QCOMPARE(found->axis, expected->axis);
}

void TestJobCheck::jobText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<JobTextProblem>>("expected");

    using Kind = JobTextProblem::Kind;
    // For NoHeader the offset and the byte stay 0, and jobText() compares them too, so the finding
    // has to leave them at 0.
    const auto problem = [](Kind kind, qsizetype offset = 0, unsigned char byte = 0) {
        return std::optional<JobTextProblem>(JobTextProblem{ kind, offset, byte });
    };
    const std::optional<JobTextProblem> none;
    QTest::newRow("blank cut") << QByteArray("SD;MD0,0,10160,8128,3;SP2;PU0,0;PD9,9;PU;!PG;;")
                               << none;
    // Carriage return and line feed are control characters, yet they are accepted as text.
    QTest::newRow("registered cut with copies, a line end")
        << QByteArray("SD;MD0,0,-7700,7448,1;CB50;IN;PA;SP1;PU;SP2;PU;!PG;;\r\n") << none;
    QTest::newRow("a PLT export") << QByteArray("IN;PA;SP1;PU0,0;PD9,9;")
                                  << problem(Kind::NoHeader);
    QTest::newRow("header without its numbers") << QByteArray("SD;MD;") << problem(Kind::NoHeader);
    QTest::newRow("header in lower case")
        << QByteArray("sd;md0,0,1,1,3;") << problem(Kind::NoHeader);
    // The first byte is no text either, but a missing header takes precedence over unreadable
    // bytes.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n") << problem(Kind::NoHeader);
    QTest::newRow("zeros") << QByteArray(64, '\0') << problem(Kind::NoHeader);
    // The length is given because the constructor would otherwise stop at the NUL. The header
    // takes 15 bytes, the NUL is at offset 15, and SP2; fills up to 20.
    QTest::newRow("NUL after the header")
        << QByteArray("SD;MD0,0,1,1,3;\0SP2;", 20) << problem(Kind::NotText, 15, 0);
    // LB occupies offsets 15 and 16, so the first byte outside ASCII is at 17. Only that first
    // byte is reported.
    QTest::newRow("UTF-8 text") << QByteArray("SD;MD0,0,1,1,3;LB\xe5\xba\x97")
                                << problem(Kind::NotText, 17, 0xe5);
    QTest::newRow("escape") << QByteArray("SD;MD0,0,1,1,3;\x1b.(")
                            << problem(Kind::NotText, 15, 0x1b);
    QTest::newRow("DEL") << QByteArray("SD;MD0,0,1,1,3;\x7f") << problem(Kind::NotText, 15, 0x7f);
}

void TestJobCheck::jobText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<JobTextProblem>, expected);
    const std::optional<JobTextProblem> found = findJobTextProblem(bytes);
    // The yes-or-no form has to agree with the detailed one in every row.
    QCOMPARE(looksLikeJobText(bytes), !expected);
    QCOMPARE(found.has_value(), expected.has_value());
    if (!found)
        return;
    QCOMPARE(int(found->kind), int(expected->kind));
    QCOMPARE(found->offset, expected->offset);
    QCOMPARE(int(found->byte), int(expected->byte));
}

// The text path in hostExportPasses() needs fonts, and those need the application object that
// QTEST_MAIN creates.
QTEST_MAIN(TestJobCheck)
#include "tst_jobcheck.moc"
