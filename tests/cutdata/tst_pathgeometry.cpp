/*
 * Checks the geometry applied to cut paths: corners, scaling, flipping and moving, length and
 * bounds, calibration and the weed border. Small cases have their results worked out by hand, and
 * the path lists among them are compared as text from describe. The large sheet is instead
 * compared bit for bit, with a plain reference computed in the test or with the input itself.
 * Where the work may be shared among threads, the same comparison runs with one thread and with
 * four.
 */
#include "cutdata/calibration.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/weedborder.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// Needed for a test data column of this type, since QtTest stores and fetches cells by metatype.
// The macro has to stand outside any namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(CalibrationCorrection)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Enough paths for the passes to be shared by the worker threads: 5 ranges of 50,000
// segments (500 paths each). Coordinates with fractions, far from the origin and a few signed
// zeros.
CutPathList largeSheet()
{
    CutPathList paths;
    for (int i = 0; i < 2500; ++i) {
        CutPath path;
        path.pen = i % 4;
        for (int step = 0; step < 100; ++step) {
            const double x = 1e6 + (i * 7919 % 10007) * 3.3 + step * 0.7;
            // The products stay within int: 2499 * 104729 is about 262 million. Raising the number
            // of paths above some 20,000 would overflow here first.
            const double y = (i * 104729 % 9973) * 2.9 - step * 1.3;
            path.segments.append(QLineF(x, y, x + 1.1, y - 0.9));
        }
        paths.append(path);
    }
    paths[1000].segments[3] = QLineF(0.0, -0.0, 1e300, -1e300);
    // All other x values are 1e6 or more, so the smallest x is a zero. Path 1000 brings 0.0 first,
    // and -0.0 is not less than it, so one pass keeps 0.0. Ranges joined with a different rule for
    // ties could give -0.0, which the bitwise comparison would notice.
    paths[2200].segments[0] = QLineF(-0.0, 0.0, -0.0, 5.0);
    return paths;
}

// Same doubles, bit for bit (a NaN equals itself, 0 is not -0).
bool sameBits(const CutPathList &a, const CutPathList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVector<QLineF> &x = a.at(i).segments;
        const QVector<QLineF> &y = b.at(i).segments;
        // The sizes are compared before memcmp, so it never reads past the shorter list. A QLineF
        // is four doubles with no padding, so equal bytes mean equal coordinates. Of the
        // attributes only the pen is compared.
        if (a.at(i).pen != b.at(i).pen || x.size() != y.size()
            || std::memcmp(x.constData(), y.constData(), sizeof(QLineF) * std::size_t(x.size())))
            return false;
    }
    return true;
}

bool sameBits(const QPointF &a, const QPointF &b)
{
    // QPointF's own == lets tiny differences pass, takes 0 and -0 as equal and rejects a NaN
    // against itself, so the raw bytes are compared.
    const double x[] = { a.x(), a.y() };
    const double y[] = { b.x(), b.y() };
    return std::memcmp(x, y, sizeof x) == 0;
}

// The corner as one pass finds it: from the first point, each smaller value replaces it.
QPointF onePassCorner(const CutPathList &paths)
{
    bool started = false;
    QPointF corner;
    for (const CutPath &path : paths) {
        for (const QLineF &s : path.segments) {
            if (!started)
                corner = s.p1();
            started = true;
            // The order of the arguments matters: std::min returns the first unless the second is
            // smaller. A NaN or an equal zero of the other sign therefore never replaces the
            // running value, while a NaN taken from the very first point stays. Within a segment,
            // a NaN in the first end hides the second end too.
            corner.setX(std::min(corner.x(), std::min(s.x1(), s.x2())));
            corner.setY(std::min(corner.y(), std::min(s.y1(), s.y2())));
        }
    }
    return corner;
}

} // namespace

class TestPathGeometry : public QObject
{
    Q_OBJECT

private slots:
    void corners();
    void cornersOfNothing();
    void transforms_data();
    void transforms();
    void transformsKeepAttributesAndInput();
    void placeOnJobIsTheStepsInTurn_data();
    void placeOnJobIsTheStepsInTurn();
    void cornerOfManyPathsIsTheOnePassCorner_data();
    void cornerOfManyPathsIsTheOnePassCorner();
    void lengthAndBounds_data();
    void lengthAndBounds();
    void markRectangleFromTheFirstMark_data();
    void markRectangleFromTheFirstMark();
    void calibrationMovesAndScales_data();
    void calibrationMovesAndScales();
    void identityCalibrationKeepsEveryBit();
    void weedBorder_data();
    void weedBorder();
};

void TestPathGeometry::corners()
{
    const CutPathList paths{ chain({ { 5, 9 }, { 3, 12 } }),
        chain({ { 7, -2 }, { 1, 4 }, { 6, 6 } }) };
    // x and y are taken separately, so the corner need not be a point of any path: 1 comes from
    // (1, 4) and -2 from (7, -2).
    QCOMPARE(minCorner(paths), QPointF(1, -2));
    QCOMPARE(pathMinCorner(paths[1]), QPointF(1, -2));
    QCOMPARE(pathMaxCorner(paths[1]), QPointF(7, 6));
    QCOMPARE(pathMaxCorner(paths[0]), QPointF(5, 12));
}

void TestPathGeometry::cornersOfNothing()
{
    QCOMPARE(minCorner({}), QPointF(0, 0));
    QCOMPARE(pathMinCorner(CutPath()), QPointF(0, 0));
    QCOMPARE(pathMaxCorner(CutPath()), QPointF(0, 0));
    // Far from the origin, an empty first path does not pull the corner to (0, 0).
    QCOMPARE(minCorner({ CutPath(), chain({ { 50, 60 }, { 70, 80 } }) }), QPointF(50, 60));
}

void TestPathGeometry::transforms_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<CutPathList>("input");
    QTest::addColumn<QString>("expected");

    // Distances from the lower corner are divided by the factor: 100 + (600 - 100) / 5 = 200.
    QTest::newRow("scaleDown by 5 keeps the lower corner")
        << QStringLiteral("scaleDown") << CutPathList{ square(100, 100, 500) }
        << QStringLiteral("[100,100>200,100 200,100>200,200 200,200>100,200 100,200>100,100]");
    // The common corner (0, 0) takes its x from the first path and its y from the second, so y 50
    // becomes 10. With a corner for each path, the first would stay at y 50.
    QTest::newRow("scaleDown uses the corner of the whole list")
        << QStringLiteral("scaleDown")
        << CutPathList{ chain({ { 0, 50 }, { 50, 50 } }), chain({ { 100, 0 }, { 100, 100 } }) }
        << QStringLiteral("[0,10>10,10] [20,0>20,20]");
    // y becomes the height minus y, and a point beyond the height turns negative: 1000 - 1200 =
    // -200. x stays as it is.
    QTest::newRow("flipY by 1000")
        << QStringLiteral("flipY") << CutPathList{ chain({ { 3, 100 }, { 4, 1200 } }) }
        << QStringLiteral("[3,900>4,-200]");
    // The offsets are subtracted, so the point (340, 900) would land on the origin: 1000 - 340 =
    // 660 and 1000 - 900 = 100.
    QTest::newRow("translate by (340, 900)")
        << QStringLiteral("translate") << CutPathList{ chain({ { 1000, 1000 }, { 0, 0 } }) }
        << QStringLiteral("[660,100>-340,-900]");
}

void TestPathGeometry::transforms()
{
    QFETCH(QString, operation);
    QFETCH(CutPathList, input);
    QFETCH(QString, expected);

    CutPathList output;
    if (operation == QLatin1String("scaleDown"))
        output = scaleDown(input, 5.0);
    else if (operation == QLatin1String("flipY"))
        output = flipY(input, 1000.0);
    else
        output = translate(input, 340.0, 900.0);
    QCOMPARE(describe(output), expected);
}

void TestPathGeometry::transformsKeepAttributesAndInput()
{
    CutPath path = square(100, 100, 500);
    path.pen = 2;
    path.lineType = 1;
    path.patternLength = 4.5;
    path.lineTypeMode = 1;
    const CutPathList input{ path };
    const QString before = describe(input);

    for (const CutPathList &output :
        { scaleDown(input, 5.0), flipY(input, 10.0), translate(input, 1.0, 2.0) }) {
        QCOMPARE(output.size(), 1);
        QCOMPARE(output[0].pen, 2);
        QCOMPARE(output[0].lineType, 1);
        QCOMPARE(output[0].patternLength, 4.5);
        QCOMPARE(output[0].lineTypeMode, 1);
        QCOMPARE(output[0].segments.size(), 4);
    }
    // Path lists share their data until one is written to, so a transform that changed its
    // argument in place would show here.
    QCOMPARE(describe(input), before);
}

void TestPathGeometry::placeOnJobIsTheStepsInTurn_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("registered cut: scaled, flipped, moved by the mark") << 5.0 << 283.0 << 417.0;
    QTest::newRow("blank cut: scaled, flipped, not moved") << 5.0 << 0.0 << 0.0;
    QTest::newRow("crease: flipped and moved, never scaled") << 1.0 << 283.0 << 417.0;
}

void TestPathGeometry::placeOnJobIsTheStepsInTurn()
{
    QFETCH(double, factor);
    QFETCH(double, dx);
    QFETCH(double, dy);
    const double height = 151234.0;
    const CutPathList paths = largeSheet();
    // At factor 1 scaling is left out and not done with 1, because subtracting and adding back a
    // corner can round. This sheet's corner has a y of -1e300, which would swallow the other
    // coordinates.
    CutPathList steps = factor == 1.0 ? paths : scaleDown(paths, factor);
    steps = flipY(std::move(steps), height);
    if (dx != 0.0 || dy != 0.0)
        steps = translate(std::move(steps), dx, dy);
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        // One combined call must give the same bits as the separate steps, so it has to keep their
        // order and their intermediate rounding.
        QVERIFY(sameBits(placeOnJob(paths, factor, height, dx, dy), steps));
    }
}

void TestPathGeometry::cornerOfManyPathsIsTheOnePassCorner_data()
{
    QTest::addColumn<CutPathList>("paths");
    CutPathList paths = largeSheet();
    QTest::newRow("signed zeros and far points") << paths;
    // A NaN first is the corner; a NaN later, even first in a range, is passed over.
    CutPathList nanFirst = paths;
    // The first point gives (NaN, 5). Its x stays NaN to the end, while y goes on falling, to
    // -1e300 at path 1000.
    nanFirst[0].segments[0] = QLineF(kNaN, 5.0, 3.0, kNaN);
    QTest::newRow("NaN at the first point") << nanFirst;
    CutPathList nanLater = paths;
    // Path 1500 is the first of the fourth range. A range that started from its own first point
    // would hold on to this NaN and lose the -1e9 in the next segment, which is the smallest x of
    // the whole sheet.
    nanLater[1500].segments[0] = QLineF(kNaN, kNaN, 5.0, 5.0);
    nanLater[1500].segments[1] = QLineF(-1e9, -2e9, 0.0, 0.0);
    nanLater[2000].segments[0] = QLineF(-0.0, kNaN, -5.0, kNaN);
    QTest::newRow("NaN first in a later range") << nanLater;
}

void TestPathGeometry::cornerOfManyPathsIsTheOnePassCorner()
{
    QFETCH(CutPathList, paths);
    // The reference is a plain loop in this file, so it does not depend on the thread count or on
    // the code under test.
    const QPointF expected = onePassCorner(paths);
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        QVERIFY2(sameBits(minCorner(paths), expected),
            qPrintable(QStringLiteral("%1 threads").arg(count)));
    }
}

void TestPathGeometry::lengthAndBounds_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<double>("length");
    QTest::addColumn<QRectF>("bounds"); // null: none
    QTest::addColumn<double>("travel"); // pen up, from the origin

    // Takes the segments as they are, so they need not join end to end.
    const auto path = [](const QVector<QLineF> &segments) {
        CutPath p;
        p.segments = segments;
        return p;
    };
    QTest::newRow("nothing") << CutPathList() << 0.0 << QRectF() << 0.0;
    QTest::newRow("a path without segments") << CutPathList{ CutPath() } << 0.0 << QRectF() << 0.0;
    // The sides are 30, 40 and 50, together 120. The pen-up travel is the way from the origin to
    // (-30, -40), which is 50; the closing side is cut and adds none.
    QTest::newRow("3-4-5 triangle, left of and above the origin") << CutPathList{
        path({ QLineF(-30, -40, 0, -40), QLineF(0, -40, 0, 0), QLineF(0, 0, -30, -40) })
    } << 120.0 << QRectF(-30, -40, 30, 40) << 50.0;
    // The pen goes up from the origin to (10, 5), then from the end of the first path at (20, 5)
    // to the start of the second at (50, 5), which is the 30.
    QTest::newRow("two paths, a line of no height")
        << CutPathList{ path({ QLineF(10, 5, 20, 5) }), path({ QLineF(50, 5, 40, 5) }) } << 20.0
        << QRectF(10, 5, 40, 0) << std::hypot(10.0, 5.0) + 30.0;
    // Only the segment of length 7 counts towards the length. The end (5, 5) of the first segment
    // still widens the bounds to x 5, though its other end is NaN. The way from the origin to that
    // NaN start adds no travel.
    QTest::newRow("coordinates that are no numbers count nothing")
        << CutPathList{ path({ QLineF(kNaN, 0, 5, 5), QLineF(0, 0, 0, 7),
               QLineF(0, 0, std::numeric_limits<double>::infinity(), 0) }) }
        << 7.0 << QRectF(0, 0, 5, 7) << 0.0;
}

void TestPathGeometry::lengthAndBounds()
{
    QFETCH(CutPathList, paths);
    QFETCH(double, length);
    QFETCH(QRectF, bounds);
    QFETCH(double, travel);
    QCOMPARE(pathLength(paths), length);
    QCOMPARE(penUpTravel(paths), travel);
    const std::optional<QRectF> found = pathBounds(paths);
    // isNull is true only when width and height are both zero, so the flat row with a height of 0
    // still expects bounds.
    QCOMPARE(found.has_value(), !bounds.isNull());
    if (found)
        QCOMPARE(*found, bounds);
}

void TestPathGeometry::markRectangleFromTheFirstMark_data()
{
    QTest::addColumn<QVector<QPoint>>("marks");
    QTest::addColumn<QRectF>("rectangle");

    QTest::newRow("none") << QVector<QPoint>() << QRectF();
    // Positions are relative to the first mark, which becomes (0, 0): 8000 - 400 = 7600 and 11000
    // - 600 = 10400.
    QTest::newRow("four corners") << QVector<QPoint>{ { 400, 600 }, { 8000, 600 }, { 400, 11000 },
        { 8000, 11000 } } << QRectF(0, 0, 7600, 10400);
    // A horizontal sheet's marks: the first (top row, leftmost) is not the leftmost of all.
    QTest::newRow("first mark right of another") << QVector<QPoint>{ { 2000, 500 }, { 9000, 500 },
        { 400, 6000 } } << QRectF(-1600, 0, 8600, 5500);
}

void TestPathGeometry::markRectangleFromTheFirstMark()
{
    QFETCH(QVector<QPoint>, marks);
    QFETCH(QRectF, rectangle);
    QCOMPARE(markRectangle(marks), rectangle);
}

void TestPathGeometry::calibrationMovesAndScales_data()
{
    QTest::addColumn<CalibrationCorrection>("correction");
    QTest::addColumn<QString>("expected");
    // Two paths in plotter units, placed by the first mark at (0, 0).
    const auto correction = [](double dx, double dy, double scaleX, double scaleY) {
        return CalibrationCorrection{ dx, dy, scaleX, scaleY };
    };
    QTest::newRow("move right") << correction(12, 0, 1, 1)
                                << QStringLiteral("[112,200>412,200] [12,-40>12,0]");
    QTest::newRow("move up and left")
        << correction(-4, -8, 1, 1) << QStringLiteral("[96,192>396,192] [-4,-48>-4,-8]");
    // Scaling is about (0, 0), so 400 becomes 404 while the second path, at x 0, does not move.
    QTest::newRow("scale across, about the mark")
        << correction(0, 0, 1.01, 1) << QStringLiteral("[101,200>404,200] [0,-40>0,0]");
    // Scaling comes before the move: 200 * 0.5 + 3 = 103. The other way round it would be (200 +
    // 3) * 0.5 = 101.5.
    QTest::newRow("scale down the sheet, then move")
        << correction(2, 3, 1, 0.5) << QStringLiteral("[102,103>402,103] [2,-17>2,3]");
}

void TestPathGeometry::calibrationMovesAndScales()
{
    QFETCH(CalibrationCorrection, correction);
    QFETCH(QString, expected);
    const CutPathList paths{ chain({ { 100, 200 }, { 400, 200 } }, 2),
        chain({ { 0, -40 }, { 0, 0 } }) };
    const CutPathList corrected = applyCalibration(paths, correction);
    QCOMPARE(describe(corrected), expected);
    QCOMPARE(corrected.first().pen, 2);
}

void TestPathGeometry::identityCalibrationKeepsEveryBit()
{
    const CutPathList paths = largeSheet();
    // A default correction has to leave the paths alone. Even adding 0.0 would turn the sheet's
    // -0.0 into 0.0 and fail the comparison.
    QVERIFY(sameBits(applyCalibration(paths, CalibrationCorrection()), paths));
}

void TestPathGeometry::weedBorder_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<QRectF>("sheet");
    QTest::addColumn<QString>("expected");

    const QRectF wide(0, 0, 100, 100);
    // The first two squares cover y 10-20 and 15-25, which overlap, so they form one row. The
    // third, at 40-50, is the second row.
    const CutPathList twoRows{ square(20, 10, 10), square(40, 15, 10), square(20, 40, 10) };
    const QString border
        = QStringLiteral("[15,5>55,5 55,5>55,55 55,55>15,55 15,55>15,5]"); // twoRows' bounds, 5 out
    QTest::newRow("no paths") << CutPathList() << 5.0 << true << wide << QString();
    // Without a margin nothing is drawn, not even the lines asked for.
    QTest::newRow("no margin") << twoRows << 0.0 << true << wide << QString();
    QTest::newRow("the border alone") << twoRows << 5.0 << false << wide << border;
    // The rows' spans 10-25 and 40-50: one gap, its middle at 32.5.
    QTest::newRow("a line out to either edge")
        << twoRows << 5.0 << true << wide
        << border + QStringLiteral(" [0,32.5>15,32.5] [55,32.5>100,32.5]");
    // This sheet runs from x 15 to 55, exactly as wide as the border, so the lines would have no
    // length and are left out.
    QTest::newRow("a sheet no wider than the border")
        << twoRows << 5.0 << true << QRectF(15, 0, 40, 100) << border;
    // The squares cover y 10-30 and 25-35. They share 25-30, so there is one row and only the
    // border is drawn.
    QTest::newRow("rows that overlap leave no gap")
        << CutPathList{ square(20, 10, 20), square(40, 25, 10) } << 5.0 << true << wide
        << QStringLiteral("[15,5>55,5 55,5>55,40 55,40>15,40 15,40>15,5]");
    // The lines run to the edges of the sheet, so a null rectangle leaves them out even though
    // they are asked for.
    QTest::newRow("no sheet: no lines") << twoRows << 5.0 << true << QRectF() << border;
}

void TestPathGeometry::weedBorder()
{
    QFETCH(CutPathList, paths);
    QFETCH(double, margin);
    QFETCH(bool, lines);
    QFETCH(QRectF, sheet);
    QFETCH(QString, expected);
    QCOMPARE(describe(weedBorderPaths(paths, WeedBorder{ margin, lines, sheet })), expected);
}

QTEST_APPLESS_MAIN(TestPathGeometry)
#include "tst_pathgeometry.moc"
