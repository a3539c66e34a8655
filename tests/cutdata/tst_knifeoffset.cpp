#include "cutdata/knifeoffset.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

#include <cmath>

namespace {

QVector<QLineF> withoutZeroLength(const QVector<QLineF> &segments)
{
    QVector<QLineF> result;
    for (const QLineF &s : segments) {
        if (!pointsEqual(s.p1(), s.p2()))
            result << s;
    }
    return result;
}

bool allFinite(const QVector<QLineF> &segments)
{
    for (const QLineF &s : segments) {
        if (!std::isfinite(s.x1()) || !std::isfinite(s.y1()) || !std::isfinite(s.x2())
            || !std::isfinite(s.y2()))
            return false;
    }
    return true;
}

} // namespace

class TestKnifeOffset : public QObject
{
    Q_OBJECT

private slots:
    void cornersWithoutOffset();
    void closingOvercut_data();
    void closingOvercut();
    void arcStepsByTurn_data();
    void arcStepsByTurn();
    void rightAngleArc();
    void reversalAroundMidpoint();
    void zeroLengthSegmentStays();
    void attributesAndOrderKept();
};

// k = 0: every inner corner of 270 degrees gets four zero-length arc segments.
void TestKnifeOffset::cornersWithoutOffset()
{
    const CutPath input = square(400, 400, 800);
    const CutPathList out = compensate({ input }, 0, 0);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out[0].segments.size(), 16);
    QCOMPARE(describe(withoutZeroLength(out[0].segments)), describe(input.segments));

    // The overcut adds (400,400)-(420,400) and one more corner of 270 degrees.
    const CutPathList closed = compensate({ input }, 0, 20);
    QCOMPARE(closed[0].segments.size(), 21);
    QCOMPARE(closed[0].segments.last(), QLineF(400, 400, 420, 400));
}

void TestKnifeOffset::closingOvercut_data()
{
    QTest::addColumn<CutPath>("path");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("added");

    QTest::newRow("part of the first side")
        << square(400, 400, 800) << 20.0 << QStringLiteral("400,400>420,400");
    const QString lap
        = QStringLiteral("400,400>1200,400 1200,400>1200,1200 1200,1200>400,1200 400,1200>400,400");
    QTest::newRow("as long as the path: one lap") << square(400, 400, 800) << 3200.0 << lap;
    QTest::newRow("longer than the path: one lap, no more")
        << square(400, 400, 800) << 4100.0 << lap;
    // 300 times the length of the path: retracing lap after lap made a job of hundreds of
    // megabytes from a few thousand such specks.
    QTest::newRow("speck far shorter than the distance: one lap") << chain(
        { { 0, 0 }, { 0.25, 0 }, { 0, 0 } }) << 150.0 << QStringLiteral("0,0>0.25,0 0.25,0>0,0");
    QTest::newRow("within 0.01 of a side takes the whole side")
        << square(400, 400, 800) << 799.995 << QStringLiteral("400,400>1200,400");
    QTest::newRow("within 0.01 of the last side") << square(400, 400, 800) << 3199.995 << lap;
    QTest::newRow("zero-length segments are passed over")
        << chain({ { 0, 0 }, { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 0 } }) << 30.0
        << QStringLiteral("0,0>30,0");
    QTest::newRow("open path") << chain({ { 0, 0 }, { 100, 0 }, { 100, 100 } }) << 20.0
                               << QString();
    QTest::newRow("gap between segments") << [] {
        CutPath p = square(0, 0, 100);
        p.segments[2] = QLineF(100, 100, 50, 100);
        p.segments[3] = QLineF(40, 100, 0, 0);
        return p;
    }() << 20.0 << QString();
}

void TestKnifeOffset::closingOvercut()
{
    QFETCH(CutPath, path);
    QFETCH(double, distance);
    QFETCH(QString, added);

    // Without a knife offset the corners add nothing but zero-length segments (or, across
    // a gap, the same arc with or without the overcut), so what the overcut adds is the tail.
    const QVector<QLineF> before = withoutZeroLength(compensate({ path }, 0, 0)[0].segments);
    const QVector<QLineF> after = withoutZeroLength(compensate({ path }, 0, distance)[0].segments);
    QCOMPARE(describe(after.mid(0, before.size())), describe(before));
    QCOMPARE(describe(after.mid(before.size())), added);
}

// A corner gets an arc from a turn of 30 degrees on, either way round: the turns just short
// of that, which the knife takes without the lines' angles, get none.
void TestKnifeOffset::arcStepsByTurn_data()
{
    QTest::addColumn<double>("turn"); // degrees, towards +y
    QTest::addColumn<int>("steps");
    QTest::newRow("straight on") << 0.0 << 0;
    QTest::newRow("10 degrees") << 10.0 << 0;
    QTest::newRow("29.4 degrees") << 29.4 << 0;
    QTest::newRow("29.6 degrees") << 29.6 << 0;
    QTest::newRow("30.4 degrees") << 30.4 << 3;
    QTest::newRow("29.6 degrees the other way") << -29.6 << 0;
    QTest::newRow("30.4 degrees the other way") << -30.4 << 3;
    // Turns are measured counterclockwise with y up: towards +y is 270 degrees.
    QTest::newRow("right angle") << 90.0 << 4;
    QTest::newRow("right angle the other way") << -90.0 << 5;
    QTest::newRow("back on itself, nearly") << 179.0 << 7;
}

void TestKnifeOffset::arcStepsByTurn()
{
    QFETCH(double, turn);
    QFETCH(int, steps);
    const double radians = turn * 3.14159265358979323846 / 180;
    const QPointF corner(1000, 500);
    const CutPath path = chain(
        { { 0, 500 }, corner, corner + 1000 * QPointF(std::cos(radians), std::sin(radians)) });
    QCOMPARE(compensate({ path }, 12, 0)[0].segments.size(), 2 + steps);
}

// k = 10 from +x into +y (y down): the corner (100,0) is replaced by four steps of 22.5
// degrees on radius 10, from 10 beyond the corner to 10 into the second segment.
void TestKnifeOffset::rightAngleArc()
{
    const CutPathList out = compensate({ chain({ { 0, 0 }, { 100, 0 }, { 100, 100 } }) }, 10, 0);
    const QVector<QLineF> &s = out[0].segments;
    QCOMPARE(s.size(), 6);
    QCOMPARE(s.first(), QLineF(10, 0, 110, 0));
    QCOMPARE(s.last(), QLineF(100, 10, 100, 110));
    const QPointF corner(100, 0);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(s[i].p1(), s[i - 1].p2());
        QVERIFY(qAbs(QLineF(corner, s[i].p2()).length() - 10) < 1e-9);
        QVERIFY(s[i].p2().x() >= 100 - 1e-9 && s[i].p2().y() >= -1e-9);
    }
    QVERIFY(qAbs(QLineF(corner, s[1].p2()).angleTo(QLineF(corner, s[2].p2())) - 337.5) < 1e-9);
    QCOMPARE(s[4].p2(), QPointF(100, 10));
}

// Parallel lines have no intersection: the arc turns about the midpoint of the gap.
void TestKnifeOffset::reversalAroundMidpoint()
{
    const QVector<QLineF> arc = cornerArc(QLineF(0, 0, 10, 0), QLineF(10, 5, 0, 5), 7);
    QCOMPARE(arc.size(), 7);
    QCOMPARE(arc.first().p1(), QPointF(10, 0));
    QCOMPARE(arc.last().p2(), QPointF(10, 5));
    for (const QLineF &segment : arc) {
        QVERIFY(qAbs(QLineF(QPointF(10, 2.5), segment.p2()).length() - 2.5) < 1e-9);
        QVERIFY(segment.p2().x() >= 10 - 1e-9);
    }
}

// A zero-length segment has no direction: it stays where it is and no NaN appears.
void TestKnifeOffset::zeroLengthSegmentStays()
{
    const CutPath input = chain({ { 0, 0 }, { 100, 0 }, { 100, 0 }, { 100, 100 } });
    const QVector<QLineF> out = compensate({ input }, 12, 20)[0].segments;
    QVERIFY(allFinite(out));
    QCOMPARE(out.first(), QLineF(12, 0, 112, 0));
    QVERIFY(out.contains(QLineF(112, 0, 100, 0)));
    // From the unmoved segment the knife runs straight to the end of the moved next one.
    QCOMPARE(out.last(), QLineF(100, 0, 100, 112));

    const QVector<QLineF> point = compensate({ chain({ { 5, 5 }, { 5, 5 } }) }, 12, 20)[0].segments;
    QCOMPARE(point, QVector<QLineF>{ QLineF(5, 5, 5, 5) });
}

void TestKnifeOffset::attributesAndOrderKept()
{
    CutPath first = square(0, 0, 100);
    first.pen = 2;
    first.lineType = 3;
    first.patternLength = 1.5;
    first.lineTypeMode = 1;
    CutPath second = chain({ { 500, 0 }, { 600, 0 } }, 4);
    const CutPathList out = compensate({ first, second }, 12, 20);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0].pen, 2);
    QCOMPARE(out[0].lineType, 3);
    QCOMPARE(out[0].patternLength, 1.5);
    QCOMPARE(out[0].lineTypeMode, 1);
    QCOMPARE(out[1].pen, 4);
    QCOMPARE(out[1].segments, QVector<QLineF>{ QLineF(512, 0, 612, 0) });
}

QTEST_APPLESS_MAIN(TestKnifeOffset)
#include "tst_knifeoffset.moc"
