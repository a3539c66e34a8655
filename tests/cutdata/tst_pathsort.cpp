/*
 * Checks two steps that order cut paths: sortPaths, which puts them into rows of alternating
 * direction, and insideFirst, which moves a path ahead of whatever contour holds it. Each test
 * path carries its id in the pen field, so a result is judged by the sequence of pens alone. Small
 * tables pin single cases with hand-written orders. Seeded random sheets go further: sortPaths
 * must agree with sortByPasses, a slow reference kept here, and insideFirst is checked against the
 * containment that liesInside works out pair by pair. One large sheet compares thread counts, and
 * one deep nest checks depth.
 */
#include "cutdata/insidefirst.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pathsort.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

#include <algorithm>
#include <random>

namespace {

// A rectangular contour; its pen carries an id so that the order can be read back.
CutPath box(int id, double left, double top, double width, double height)
{
    // The first corner is repeated at the end, which closes the contour. Without it insideFirst
    // would have an open path that can hold nothing.
    CutPath path = chain({ { left, top }, { left + width, top }, { left + width, top + height },
        { left, top + height }, { left, top } });
    path.pen = id;
    return path;
}

// Reduces a result to its pens, in list order, so that whole orders can be compared with a plain
// list of numbers.
QList<int> ids(const CutPathList &paths)
{
    QList<int> result;
    for (const CutPath &path : paths)
        result << path.pen;
    return result;
}

} // namespace

// Qt Test runs the private slots one after another. A slot ending in _data fills a table, and the
// slot of the same name without the ending then runs once for each row of it.
class TestPathSort : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void matchesThePasses();
    void matchesThePassesAroundFrames();
    void sameOrderAtEveryThreadCount();
    void insideFirst_data();
    void insideFirst();
    void insideFirstHoldsOnRandomSheets();
    void insideFirstOfDeepNesting();
};

void TestPathSort::order_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<QList<int>>("expected");

    // Tops lie 100 apart and heights are 50, so no two paths share a row. All lefts are 0, and
    // each path therefore forms a row of one, which reversing leaves alone.
    QTest::newRow("rows by top") << CutPathList{ box(300, 0, 300, 50, 50), box(100, 0, 100, 50, 50),
        box(200, 0, 200, 50, 50) }
                                 << QList<int>{ 100, 200, 300 };
    // The tops differ by 20 and the height is 500, so both belong to one row and the smaller left
    // wins: 200 goes before 900 although its top is lower on the sheet.
    QTest::newRow("tall paths with close tops share a row")
        << CutPathList{ box(1, 900, 100, 50, 500), box(2, 200, 120, 50, 500) }
        << QList<int>{ 2, 1 };
    // Second row runs right to left.
    QTest::newRow("serpentine over two rows") << CutPathList{ box(1, 500, 100, 50, 200),
        box(2, 900, 100, 50, 200), box(3, 100, 100, 50, 200), box(4, 100, 1000, 50, 200),
        box(5, 900, 1000, 50, 200), box(6, 500, 1000, 50, 200) }
                                              << QList<int>{ 3, 1, 2, 5, 6, 4 };
    // The left falls from 100 to 0 after path 2 and from 500 to 0 after path 8. Those two breaks
    // enclose 3 to 8, which come out as 8 to 3, while 9 and 10 run forward again.
    QTest::newRow("a backward row is reversed completely") << CutPathList{ box(1, 0, 0, 50, 100),
        box(2, 100, 0, 50, 100), box(3, 0, 500, 50, 100), box(4, 100, 500, 50, 100),
        box(5, 200, 500, 50, 100), box(6, 300, 500, 50, 100), box(7, 400, 500, 50, 100),
        box(8, 500, 500, 50, 100), box(9, 0, 900, 50, 100),
        box(10, 100, 900, 50, 100) } << QList<int>{ 1, 2, 8, 7, 6, 5, 4, 3, 9, 10 };
    // An equal left is not a greater one, so each of these starts a row of its own. Only rows of
    // one are reversed, and the input order survives.
    QTest::newRow("equal keys keep their order") << CutPathList{ box(1, 100, 100, 50, 50),
        box(2, 100, 100, 50, 50), box(3, 100, 100, 50, 50) }
                                                 << QList<int>{ 1, 2, 3 };
    QTest::newRow("single") << CutPathList{ box(7, 0, 0, 1, 1) } << QList<int>{ 7 };
    QTest::newRow("empty") << CutPathList{} << QList<int>{};
}

void TestPathSort::order()
{
    QFETCH(CutPathList, paths);
    QFETCH(QList<int>, expected);
    QCOMPARE(ids(sortPaths(paths)), expected);
}

// The three stages written as their literal pass-until-no-swap rules, corners computed
// at every comparison: the reference that the faster sort must match exactly.
static CutPathList sortByPasses(CutPathList p)
{
    // The keys come from the corners of the path's bounding box, so where a contour starts or
    // which way it runs has no effect on the order.
    const auto top = [](const CutPath &c) { return pathMinCorner(c).y(); };
    const auto bottom = [](const CutPath &c) { return pathMaxCorner(c).y(); };
    const auto left = [](const CutPath &c) { return pathMinCorner(c).x(); };
    const int n = p.size();
    // Sorts by top. The strict comparison never swaps equal tops, so they stay in input order, and
    // a sort that replaces this stage has to be stable.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int b = 0; b + 1 < n; ++b) {
            if (top(p[b]) > top(p[b + 1])) {
                std::swap(p[b], p[b + 1]);
                swapped = true;
            }
        }
    }
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int b = 0; b + 1 < n; ++b) {
            // Neighbours share a row when the height of the first exceeds the distance between
            // their tops: with tops 100 and 160, a height of 50 keeps them apart and 80 joins
            // them. Only the first path's height counts, so the relation is neither symmetric nor
            // transitive. The outcome depends on the sequence of swaps, which is why the result
            // must match these passes and not just some sorted order.
            if (bottom(p[b]) - top(p[b]) > std::abs(top(p[b]) - top(p[b + 1]))
                && left(p[b]) > left(p[b + 1])) {
                // A swap happens only when the left one has the greater left, so each swap removes
                // one such inversion and the loop must end.
                std::swap(p[b], p[b + 1]);
                swapped = true;
            }
        }
    }
    bool forward = true;
    int rowStart = 0;
    for (int b = 0; b + 1 < n; ++b) {
        // Rows are told apart by left alone: a row lasts as long as the lefts rise strictly. Two
        // rows by height would count as one if the second began further right than the first
        // ended.
        if (left(p[b + 1]) > left(p[b]))
            continue;
        if (forward) {
            rowStart = b + 1;
            forward = false;
        } else {
            // Reverses the row that ends at b. The next step compares b + 1 with b + 2, which this
            // leaves untouched, so the search for breaks still sees unreversed paths.
            std::reverse(p.begin() + rowStart, p.begin() + b + 1);
            forward = true;
        }
    }
    // No break follows the last row, so a backward one is still waiting to be turned here. An
    // empty list never leaves the forward state and skips this.
    if (!forward)
        std::reverse(p.begin() + rowStart, p.end());
    return p;
}

// Sheets of stickers in uneven rows, overlapping rows, equal keys and fractional
// coordinates (as after scaling down by 5).
void TestPathSort::matchesThePasses()
{
    // The seed is fixed, so the generator gives the same numbers in every run and a failing trial
    // can be repeated.
    std::mt19937 random(20261231);
    for (int trial = 0; trial < 300; ++trial) {
        const int count = 1 + int(random() % 60);
        const int rowPitch = 50 + int(random() % 400);
        const int jitter = 1 + int(random() % 120);
        CutPathList paths;
        for (int i = 0; i < count; ++i) {
            const double row = double(random() % 6);
            const double topValue = (row * rowPitch + double(random() % jitter)) / 5.0;
            // There are only 40 possible lefts, 7.4 apart, so a sheet with more than 40 paths must
            // contain equal ones.
            const double leftValue = double(random() % 40) * 37 / 5.0;
            // Heights run from 0.2 to 100 while rows are at most 89.8 apart, so tall paths can
            // reach into the rows below.
            const double height = double(1 + random() % 500) / 5.0;
            paths << box(i, leftValue, topValue, 20, height);
        }
        std::shuffle(paths.begin(), paths.end(), random);
        QCOMPARE(ids(sortPaths(paths)), ids(sortByPasses(paths)));
    }
}

// Rows inside frames drawn around them: frames inside frames, a frame that starts right of
// some stickers, frames of the same left as a sticker, and stickers level with a frame's top.
void TestPathSort::matchesThePassesAroundFrames()
{
    std::mt19937 random(20261231);
    for (int trial = 0; trial < 300; ++trial) {
        const int count = 1 + int(random() % 50);
        const int rows = 1 + int(random() % 4);
        CutPathList paths;
        for (int i = 0; i < count; ++i) {
            // Rows start 120 apart, and within a row the tops vary by up to 29.
            const double top = 10 + double(random() % rows) * 120 + double(random() % 30);
            const double left = 10 + double(random() % 30) * 25;
            paths << box(i, left, top, 20, 20 + double(random() % 90));
        }
        const int frames = 1 + int(random() % 3);
        for (int f = 0; f < frames; ++f) {
            const double inset = double(random() % 4) * 5;
            // One frame in five takes a left from the stickers' own grid of 10, 35, 60 and so on;
            // the others start at their inset.
            const double left = random() % 5 == 0 ? 10 + double(random() % 30) * 25 : inset;
            const double top = random() % 5 == 0 ? 10 : inset;
            // The height exceeds the distance to the top of any sticker. With 2 rows and an inset
            // of 10 the frame is 280 high, and the furthest top is 149 below its own. A frame
            // standing before a sticker thus shares a row with it, whichever row that sticker is
            // in.
            paths << box(count + f, left, top, 800 - 2 * inset, rows * 120 + 60 - 2 * inset);
        }
        std::shuffle(paths.begin(), paths.end(), random);
        QCOMPARE(ids(sortPaths(paths)), ids(sortByPasses(paths)));
    }
}

// A sheet large enough to be sorted in runs and blocks on the worker threads, with many
// equal tops (the stable order must hold across the runs) and rows that overlap, sorts as
// on one thread.
void TestPathSort::sameOrderAtEveryThreadCount()
{
    std::mt19937 random(20270101);
    CutPathList paths;
    for (int i = 0; i < 20000; ++i) {
        // At most 600 different tops are spread over 20000 paths, so long groups of equal tops are
        // certain.
        const double top = double(random() % 200) * 40 + double(random() % 3) * 7;
        const double left = double(random() % 400) * 30;
        paths << box(i, left, top, 20, 10 + double(random() % 80));
    }
    std::shuffle(paths.begin(), paths.end(), random);
    QList<int> expected;
    {
        // The braces end this object's life before the loop below creates the next one, so two
        // settings never overlap.
        const Threads one(1);
        expected = ids(sortPaths(paths));
    }
    for (const int count : { 2, 5, 15 }) {
        const Threads threads(count);
        QVERIFY2(ids(sortPaths(paths)) == expected, qPrintable(QString::number(count)));
    }
}

namespace {

// Takes the path by value, so the caller's copy keeps its own pen.
CutPath labelled(int id, CutPath path)
{
    path.pen = id;
    return path;
}

// A path is inside a closed one when its box is and its first point is (the brute force the
// grid stands for).
bool liesInside(const CutPath &inner, const CutPath &outer)
{
    const QPointF lo = pathMinCorner(inner), hi = pathMaxCorner(inner);
    const QPointF olo = pathMinCorner(outer), ohi = pathMaxCorner(outer);
    // Touching edges still count as inside, because only a strict overhang rejects.
    if (lo.x() < olo.x() || lo.y() < olo.y() || hi.x() > ohi.x() || hi.y() > ohi.y())
        return false;
    // Needs a path with at least one segment.
    const QPointF p = inner.segments.first().p1();
    int crossings = 0;
    for (const QLineF &s : outer.segments) {
        // A horizontal segment divides by zero here, but both its ends are then on the same side
        // of p, and the test below stops before it uses t.
        const double t = (p.y() - s.y1()) / (s.y2() - s.y1());
        // Counts the edges crossed by a ray from p towards greater x. An end level with p counts
        // as not above it, so a corner shared by two edges is not counted twice. A box's own first
        // corner comes out inside: the right edge counts, the left does not.
        if ((s.y1() > p.y()) != (s.y2() > p.y()) && p.x() < s.x1() + t * (s.x2() - s.x1()))
            ++crossings;
    }
    return crossings % 2 == 1;
}

} // namespace

void TestPathSort::insideFirst_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<QList<int>>("expected");

    const CutPath triangle = chain({ { 0, 0 }, { 100, 0 }, { 0, 100 }, { 0, 0 } });
    const CutPath open = chain({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } });
    QTest::newRow("a hole after its contour goes first")
        << CutPathList{ box(0, 0, 0, 100, 100), box(1, 40, 40, 20, 20) } << QList<int>{ 1, 0 };
    QTest::newRow("a hole already first stays")
        << CutPathList{ box(1, 40, 40, 20, 20), box(0, 0, 0, 100, 100) } << QList<int>{ 1, 0 };
    QTest::newRow("side by side, the order stands")
        << CutPathList{ box(0, 0, 0, 10, 10), box(1, 20, 0, 10, 10), box(2, 40, 0, 10, 10) }
        << QList<int>{ 0, 1, 2 };
    // Only path 1 has a hole, 2, which moves ahead of it. Paths 3 and 4 keep their places, and
    // frame 0 waits for all of them.
    QTest::newRow("a frame after stickers, each after its hole")
        << CutPathList{ box(0, 0, 0, 300, 100), box(1, 10, 10, 80, 80), box(2, 30, 30, 20, 20),
               box(3, 110, 10, 80, 80), box(4, 210, 10, 80, 80) }
        << QList<int>{ 2, 1, 3, 4, 0 };
    QTest::newRow("rings, the innermost first")
        << CutPathList{ box(0, 0, 0, 100, 100), box(1, 10, 10, 80, 80), box(2, 20, 20, 60, 60) }
        << QList<int>{ 2, 1, 0 };
    QTest::newRow("an open cut inside a contour")
        << CutPathList{ box(0, 0, 0, 100, 100), labelled(1, chain({ { 20, 50 }, { 80, 50 } })) }
        << QList<int>{ 1, 0 };
    // The box lies within the triangle's bounding box, but its corner at 70,70 is beyond the
    // slanted edge, where x + y is 100.
    QTest::newRow("inside the box, outside the polygon")
        << CutPathList{ labelled(0, triangle), box(1, 70, 70, 10, 10) } << QList<int>{ 0, 1 };
    QTest::newRow("an open path holds nothing")
        << CutPathList{ labelled(0, open), box(1, 40, 40, 20, 20) } << QList<int>{ 0, 1 };
    QTest::newRow("the same contour twice keeps its order")
        << CutPathList{ box(0, 0, 0, 50, 50), box(1, 0, 0, 50, 50) } << QList<int>{ 0, 1 };
    // The path without segments lies in nothing and keeps its place after 0. The single point at
    // 50,50 lies inside the box and goes ahead of it.
    QTest::newRow("an empty path and one of a point") << CutPathList{ box(0, 0, 0, 100, 100),
        labelled(1, CutPath()), labelled(2, chain({ { 50, 50 }, { 50, 50 } })) }
                                                      << QList<int>{ 2, 0, 1 };
    // Neither big box holds the other, so they keep their order, and path 2 must precede both.
    QTest::newRow("inside two crossing contours: before the first")
        << CutPathList{ box(0, 0, 0, 60, 60), box(1, 40, 40, 60, 60), box(2, 45, 45, 10, 10) }
        << QList<int>{ 2, 0, 1 };
}

void TestPathSort::insideFirst()
{
    QFETCH(CutPathList, paths);
    QFETCH(QList<int>, expected);
    // The leading :: is needed because inside this class the plain name means the test slot.
    QCOMPARE(ids(::insideFirst(paths)), expected);
}

// Sheets of stickers, each in a cell of its own with up to three contours nested in it and
// perhaps a cut line inside, frames around the sheet, shuffled: every path comes out once,
// each after what lies inside it, and what nothing holds in the list's order.
void TestPathSort::insideFirstHoldsOnRandomSheets()
{
    std::mt19937 random(20270101);
    for (int trial = 0; trial < 200; ++trial) {
        CutPathList paths;
        const int cells = 1 + int(random() % 30);
        for (int cell = 0; cell < cells; ++cell) {
            // Cells are 100 apart, and a contour ends at most 98 from its cell's edge, so contours
            // of different cells never overlap.
            double left = (cell % 6) * 100.0 + double(random() % 10);
            double top = (cell / 6) * 100.0 + double(random() % 10);
            double side = 60 + double(random() % 30);
            for (int depth = int(random() % 4); depth >= 0; --depth) {
                paths << box(paths.size(), left, top, side, side * 0.9);
                const double inset = 2 + double(random() % 8);
                left += inset;
                top += inset;
                // Moving in by the inset and shrinking by twice that plus 1 keeps the next contour
                // strictly within the last one on all four sides.
                side -= 2 * inset + 1;
            }
            if (random() % 3 == 0)
                paths << labelled(paths.size(), chain({ { left, top }, { left + side, top } }));
        }
        // Frame 1 spans -10 to 710 and frame 2 spans -20 to 720, so the larger holds the smaller
        // and both enclose every cell.
        for (int frames = int(random() % 3); frames > 0; --frames)
            paths << box(
                paths.size(), -10.0 * frames, -10.0 * frames, 700 + 20 * frames, 700 + 20 * frames);
        std::shuffle(paths.begin(), paths.end(), random);

        const QList<int> order = ids(::insideFirst(paths));
        QList<int> sortedOrder = order;
        std::sort(sortedOrder.begin(), sortedOrder.end());
        QList<int> all;
        for (int i = 0; i < paths.size(); ++i)
            all << i;
        // Proves that each id comes out exactly once. This has to come first, because the ids are
        // used as indexes into position below.
        QCOMPARE(sortedOrder, all);
        QVector<int> position(paths.size());
        for (int k = 0; k < order.size(); ++k)
            position[order[k]] = k;
        QList<int> outermost;
        for (const CutPath &inner : paths) {
            bool held = false;
            for (const CutPath &outer : paths) {
                if (&inner == &outer || !liesInside(inner, outer))
                    continue;
                // Set before the equal-box exception, so a path held only by its twin is still not
                // counted as outermost.
                held = true;
                // Equal boxes: the one later in the list holds the other.
                if (pathMinCorner(inner) == pathMinCorner(outer)
                    && pathMaxCorner(inner) == pathMaxCorner(outer))
                    continue;
                QVERIFY2(position[inner.pen] < position[outer.pen],
                    qPrintable(QStringLiteral("%1 inside %2").arg(inner.pen).arg(outer.pen)));
            }
            if (!held)
                outermost << inner.pen;
        }
        QList<int> outermostOut;
        for (int id : order) {
            if (outermost.contains(id))
                outermostOut << id;
        }
        // Both lists contain the same ids, one in input order and one in output order, so equality
        // means the unheld paths did not change places among themselves.
        QCOMPARE(outermostOut, outermost);
    }
}

// Rings inside rings as deep as a long roll: no recursion, the innermost first.
void TestPathSort::insideFirstOfDeepNesting()
{
    constexpr int kRings = 20000;
    CutPathList paths;
    for (int i = 0; i < kRings; ++i)
        paths << box(i, i, i, 2.0 * (kRings - i), 2.0 * (kRings - i));
    const QList<int> order = ids(::insideFirst(paths));
    QCOMPARE(order.size(), kRings);
    QCOMPARE(order.first(), kRings - 1);
    // Read from the back, the ids must rise, so each ring comes out before the one around it.
    QVERIFY(std::is_sorted(order.rbegin(), order.rend()));
}

// Supplies a main without an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestPathSort)
#include "tst_pathsort.moc"
