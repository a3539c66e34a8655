// The traced contours offset outwards and inwards: islands that meet merge, thin parts vanish
// and are counted, a contour in the hole of another stays its own, and the curve keeps to
// the true offset within the tolerance.
#include "host/output/contouroffset.h"

#include <QTest>
#include <QTransform>

#include <cmath>

namespace {

constexpr double kMm = 1.0 / 25.4;

QPainterPath inches(const QPainterPath &mm)
{
    return QTransform::fromScale(kMm, kMm).map(mm);
}

QPainterPath rectangles(std::initializer_list<QRectF> rects)
{
    QPainterPath path;
    for (const QRectF &rect : rects)
        path.addRect(rect);
    return path;
}

// A circle as the tracer gives one: a polygon whose vertices lie on it.
QPainterPath circle(const QPointF &centre, double radius, int vertices = 2000)
{
    QPolygonF polygon;
    for (int i = 0; i <= vertices; ++i) {
        const double angle = 2 * M_PI * i / vertices;
        polygon << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

Q_DECLARE_METATYPE(QPainterPath)

class TestContourOffset : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void zeroOffsetKeepsThePath();
    void followsTheTrueOffsetOfACircle_data();
    void followsTheTrueOffsetOfACircle();
    void distancesOfDifferingSignsAreRefused();
};

void TestContourOffset::offsets_data()
{
    QTest::addColumn<QPainterPath>("contours"); // mm
    QTest::addColumn<double>("offset"); // mm
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("vanished");
    QTest::addColumn<QRectF>("bounds"); // mm, of all contours

    const QPainterPath twoSquares
        = rectangles({ QRectF(0, 0, 30, 30), QRectF(31, 0, 30, 30) }); // 1 mm apart
    QTest::newRow("outward, islands 1 mm apart meet at 0.6 mm")
        << twoSquares << 0.6 << 1 << 0 << QRectF(-0.6, -0.6, 62.2, 31.2);
    QTest::newRow("outward, islands stay apart at 0.4 mm")
        << twoSquares << 0.4 << 2 << 0 << QRectF(-0.4, -0.4, 61.8, 30.8);
    const QPainterPath squareAndStrip
        = rectangles({ QRectF(0, 0, 30, 30), QRectF(40, 0, 30, 1) }); // a 1 mm strip
    QTest::newRow("inward, a 1 mm strip vanishes at 0.6 mm")
        << squareAndStrip << -0.6 << 1 << 1 << QRectF(0.6, 0.6, 28.8, 28.8);
    QTest::newRow("inward, the strip stays at 0.4 mm")
        << squareAndStrip << -0.4 << 2 << 0 << QRectF(0.4, 0.4, 69.2, 29.2);
    QTest::newRow("inward, everything vanishes") << squareAndStrip << -16.0 << 0 << 2 << QRectF();
    // A ring's outline and a sticker in its hole: the sticker keeps its own contour.
    QTest::newRow("outward, an island in a hole stays its own")
        << rectangles({ QRectF(0, 0, 50, 50), QRectF(20, 20, 10, 10) }) << 1.0 << 2 << 0
        << QRectF(-1, -1, 52, 52);
}

void TestContourOffset::offsets()
{
    QFETCH(QPainterPath, contours);
    QFETCH(double, offset);
    QFETCH(int, count);
    QFETCH(int, vanished);
    QFETCH(QRectF, bounds);

    const std::optional<OffsetContours> result
        = offsetContours(inches(contours), offset * kMm, offset * kMm);
    QVERIFY(result);
    QCOMPARE(result->contours.toSubpathPolygons().size(), count);
    QCOMPARE(result->vanished, vanished);
    const QRectF got = QTransform::fromScale(25.4, 25.4).mapRect(result->contours.boundingRect());
    if (bounds.isNull()) {
        QVERIFY(got.isNull());
        return;
    }
    for (const auto &[a, b] :
        { std::pair{ got.left(), bounds.left() }, std::pair{ got.top(), bounds.top() },
            std::pair{ got.right(), bounds.right() }, std::pair{ got.bottom(), bounds.bottom() } })
        QVERIFY2(std::abs(a - b) < 0.005, qPrintable(QStringLiteral("%1 for %2").arg(a).arg(b)));
}

void TestContourOffset::zeroOffsetKeepsThePath()
{
    const QPainterPath contours = inches(circle({ 50, 50 }, 10, 36));
    const std::optional<OffsetContours> result = offsetContours(contours, 0, 0);
    QVERIFY(result);
    QCOMPARE(result->vanished, 0);
    QCOMPARE(result->contours, contours);
}

void TestContourOffset::followsTheTrueOffsetOfACircle_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("offset");
    for (const double radius : { 3.0, 40.0 }) {
        for (const double offset : { 2.5, 0.3, -0.3, -2.5 })
            QTest::addRow("r %g mm, offset %g mm", radius, offset) << radius << offset;
    }
    // Few vertices: the round joins carry the curve between them.
    QTest::newRow("hexagon-like circle, outward 3 mm") << -6.0 << 3.0;
}

void TestContourOffset::followsTheTrueOffsetOfACircle()
{
    QFETCH(double, radius);
    QFETCH(double, offset);
    // A negative radius stands for a circle of six vertices, whose true offset is rounded
    // at the corners: only the distance from the vertices is checked then.
    const bool coarse = radius < 0;
    radius = std::abs(radius);
    const QPointF centre(100, 100);
    const std::optional<OffsetContours> result = offsetContours(
        inches(circle(centre, radius, coarse ? 6 : 4000)), offset * kMm, offset * kMm);
    QVERIFY(result);
    const QList<QPolygonF> polygons
        = QTransform::fromScale(25.4, 25.4).map(result->contours).toSubpathPolygons();
    QCOMPARE(polygons.size(), 1);
    const QPolygonF &polygon = polygons.first();
    QVERIFY(polygon.size() > 20);
    double worst = 0;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        // The vertices and the middle of each edge, against the circle of radius r + d.
        for (const QPointF &point : { polygon[i], (polygon[i] + polygon[i + 1]) / 2 }) {
            const double distance = QLineF(centre, point).length();
            if (coarse) {
                // Within the corners' circles of radius d around the six vertices or on
                // the offset edges: never farther out than r + d.
                worst = std::max(worst, distance - (radius + offset));
            } else {
                worst = std::max(worst, std::abs(distance - (radius + offset)));
            }
        }
    }
    QVERIFY2(worst <= 0.05, qPrintable(QStringLiteral("%1 mm off the offset curve").arg(worst)));
}

void TestContourOffset::distancesOfDifferingSignsAreRefused()
{
    const QPainterPath contours = inches(rectangles({ QRectF(0, 0, 10, 10) }));
    QVERIFY(!offsetContours(contours, kMm, -kMm));
    QVERIFY(!offsetContours(contours, kMm, 0));
    QVERIFY(!offsetContours(contours, 101 * kMm, 101 * kMm));
    QVERIFY(!offsetContours(contours, std::nan(""), std::nan("")));
    // Unequal distances of one sign: an elliptic offset, 1 mm across and 2 mm down.
    const std::optional<OffsetContours> elliptic = offsetContours(contours, kMm, 2 * kMm);
    QVERIFY(elliptic);
    const QRectF bounds
        = QTransform::fromScale(25.4, 25.4).mapRect(elliptic->contours.boundingRect());
    QVERIFY(std::abs(bounds.width() - 12) < 0.01);
    QVERIFY(std::abs(bounds.height() - 14) < 0.01);
}

QTEST_APPLESS_MAIN(TestContourOffset)
#include "tst_contouroffset.moc"
