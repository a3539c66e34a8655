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
    CutPath path = chain({ { left, top }, { left + width, top }, { left + width, top + height },
        { left, top + height }, { left, top } });
    path.pen = id;
    return path;
}

QList<int> ids(const CutPathList &paths)
{
    QList<int> result;
    for (const CutPath &path : paths)
        result << path.pen;
    return result;
}

} // namespace

class TestPathSort : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void matchesThePasses();
    void matchesThePassesAroundFrames();
};

void TestPathSort::order_data()
{
    QTest::addColumn<CutPathList>("paths");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("rows by top") << CutPathList{ box(300, 0, 300, 50, 50), box(100, 0, 100, 50, 50),
        box(200, 0, 200, 50, 50) }
                                 << QList<int>{ 100, 200, 300 };
    QTest::newRow("tall paths with close tops share a row")
        << CutPathList{ box(1, 900, 100, 50, 500), box(2, 200, 120, 50, 500) }
        << QList<int>{ 2, 1 };
    // Second row runs right to left.
    QTest::newRow("serpentine over two rows") << CutPathList{ box(1, 500, 100, 50, 200),
        box(2, 900, 100, 50, 200), box(3, 100, 100, 50, 200), box(4, 100, 1000, 50, 200),
        box(5, 900, 1000, 50, 200), box(6, 500, 1000, 50, 200) }
                                              << QList<int>{ 3, 1, 2, 5, 6, 4 };
    QTest::newRow("a backward row is reversed completely") << CutPathList{ box(1, 0, 0, 50, 100),
        box(2, 100, 0, 50, 100), box(3, 0, 500, 50, 100), box(4, 100, 500, 50, 100),
        box(5, 200, 500, 50, 100), box(6, 300, 500, 50, 100), box(7, 400, 500, 50, 100),
        box(8, 500, 500, 50, 100), box(9, 0, 900, 50, 100),
        box(10, 100, 900, 50, 100) } << QList<int>{ 1, 2, 8, 7, 6, 5, 4, 3, 9, 10 };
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
    const auto top = [](const CutPath &c) { return pathMinCorner(c).y(); };
    const auto bottom = [](const CutPath &c) { return pathMaxCorner(c).y(); };
    const auto left = [](const CutPath &c) { return pathMinCorner(c).x(); };
    const int n = p.size();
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
            if (bottom(p[b]) - top(p[b]) > std::abs(top(p[b]) - top(p[b + 1]))
                && left(p[b]) > left(p[b + 1])) {
                std::swap(p[b], p[b + 1]);
                swapped = true;
            }
        }
    }
    bool forward = true;
    int rowStart = 0;
    for (int b = 0; b + 1 < n; ++b) {
        if (left(p[b + 1]) > left(p[b]))
            continue;
        if (forward) {
            rowStart = b + 1;
            forward = false;
        } else {
            std::reverse(p.begin() + rowStart, p.begin() + b + 1);
            forward = true;
        }
    }
    if (!forward)
        std::reverse(p.begin() + rowStart, p.end());
    return p;
}

// Sheets of stickers in uneven rows, overlapping rows, equal keys and fractional
// coordinates (as after scaling down by 5).
void TestPathSort::matchesThePasses()
{
    std::mt19937 random(20261231);
    for (int trial = 0; trial < 300; ++trial) {
        const int count = 1 + int(random() % 60);
        const int rowPitch = 50 + int(random() % 400);
        const int jitter = 1 + int(random() % 120);
        CutPathList paths;
        for (int i = 0; i < count; ++i) {
            const double row = double(random() % 6);
            const double topValue = (row * rowPitch + double(random() % jitter)) / 5.0;
            const double leftValue = double(random() % 40) * 37 / 5.0;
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
            const double top = 10 + double(random() % rows) * 120 + double(random() % 30);
            const double left = 10 + double(random() % 30) * 25;
            paths << box(i, left, top, 20, 20 + double(random() % 90));
        }
        const int frames = 1 + int(random() % 3);
        for (int f = 0; f < frames; ++f) {
            const double inset = double(random() % 4) * 5;
            const double left = random() % 5 == 0 ? 10 + double(random() % 30) * 25 : inset;
            const double top = random() % 5 == 0 ? 10 : inset;
            paths << box(count + f, left, top, 800 - 2 * inset, rows * 120 + 60 - 2 * inset);
        }
        std::shuffle(paths.begin(), paths.end(), random);
        QCOMPARE(ids(sortPaths(paths)), ids(sortByPasses(paths)));
    }
}

QTEST_APPLESS_MAIN(TestPathSort)
#include "tst_pathsort.moc"
