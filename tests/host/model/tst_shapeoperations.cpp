// Edits on shapes through the automation members, and the boundary traced around what
// shapes print, measured against the true printed edge.
#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"
#include "host/output/boundarytracer.h"
#include "host/output/overlapclusters.h"
#include "host/svg/svgreader.h"
#include "tests/host/drawingprobes.h"
#include "tests/host/hostfixture.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <numeric>

// Lets a path be a column of test data. It has to stand at global scope and before the first use
// of the type as a column.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// A 200 mm square sheet whose user unit is one millimetre.
QByteArray sheet(const QByteArray &content)
{
    // 200 mm over 200 user units makes one unit one millimetre. The content goes in unescaped, so
    // it must be well-formed SVG.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='200mm' height='200mm' "
           "viewBox='0 0 200 200'>"
        + content + "</svg>";
}

// Page inches (y up) to the sheet's millimetres (y down).
QPointF toSheetMm(const QPointF &inches)
{
    // The point (1, 1) inch becomes (25.4, 174.6) mm: the sheet is 200 mm high and its y runs
    // down.
    return QPointF(inches.x() * 25.4, 200 - inches.y() * 25.4);
}

// Brings a path of the document into the units the expected edges are written in, one polygon a
// subpath. The loop takes each polygon by value because it converts the points in place.
QVector<QPolygonF> polygonsMm(const QPainterPath &inches)
{
    QVector<QPolygonF> polygons;
    for (QPolygonF polygon : flattenSubpaths(inches, 1e-6)) {
        for (QPointF &point : polygon)
            point = toSheetMm(point);
        polygons.append(polygon);
    }
    return polygons;
}

// How far the point is from the nearest edge of the closed polygons.
double distanceToEdges(const QPointF &point, const QVector<QPolygonF> &polygons)
{
    // Stays infinite when there are no polygons, so comparing a point with nothing fails a
    // tolerance check instead of passing it.
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &polygon : polygons) {
        // The modulo adds the edge from the last vertex back to the first, so expected outlines
        // need not repeat their first point.
        for (int i = 0; i < polygon.size(); ++i)
            best = std::min(best,
                distanceToSegment(point, polygon.at(i), polygon.at((i + 1) % polygon.size())));
    }
    return best;
}

// The largest distance of a vertex of `from` to the edges of `to`; with both ways, the
// largest gap between two outlines.
double farthestVertex(const QVector<QPolygonF> &from, const QVector<QPolygonF> &to)
{
    // An empty `from` gives 0, which looks like a perfect match, so callers must check the number
    // of curves first. One direction alone also misses gaps: a trace that left out half an outline
    // would still have its vertices on the edge.
    double worst = 0;
    for (const QPolygonF &polygon : from) {
        for (const QPointF &point : polygon)
            worst = std::max(worst, distanceToEdges(point, to));
    }
    return worst;
}

// Angles are in radians. Since y runs down, they grow clockwise as seen on the sheet: -pi/2 is the
// top, 0 the right, pi/2 the bottom. The result has points + 1 vertices, both ends included.
QPolygonF arc(const QPointF &centre, double radius, double from, double to, int points = 2000)
{
    QPolygonF polygon;
    for (int i = 0; i <= points; ++i) {
        const double angle = from + (to - from) * i / points;
        polygon << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return polygon;
}

QPolygonF circle(const QPointF &centre, double radius)
{
    // 6000 chords lie within about 0.00001 mm of the true circle even at a radius of 90 mm, so the
    // polygon's own error does not count against the tolerance.
    return arc(centre, radius, 0, 2 * M_PI, 6000);
}

// A little more than the fewest chords of a circle that stay within 1/40 mm of it.
int leanChordCount(double radiusMm)
{
    // A chord that spans twice the angle a lies r * (1 - cos a) inside the circle. Setting that to
    // 0.025 mm gives a = acos(1 - 0.025 / r), and pi / a chords go round; the factor 1.25 leaves
    // some room. For r = 10, a is 0.0707, which gives 44.4 chords and a limit of 56. The radius
    // must be at least 0.0125 mm for acos to be defined.
    return int(std::ceil(1.25 * M_PI / std::acos(1 - 0.025 / radiusMm)));
}

// Four quarter arcs, clockwise from the top right corner. The straight sides are the edges between
// the end of one arc and the start of the next, so the order of the arcs matters.
QPolygonF roundedRect(const QRectF &rect, double radius)
{
    QPolygonF polygon;
    polygon << arc(rect.topRight() + QPointF(-radius, radius), radius, -M_PI / 2, 0)
            << arc(rect.bottomRight() + QPointF(-radius, -radius), radius, 0, M_PI / 2)
            << arc(rect.bottomLeft() + QPointF(radius, -radius), radius, M_PI / 2, M_PI)
            << arc(rect.topLeft() + QPointF(radius, radius), radius, M_PI, 3 * M_PI / 2);
    return polygon;
}

} // namespace

// The editing and boundary tests work through automation members on a HostFixture. The tracing
// tests read an SVG sheet into a document and hand its shapes to traceOuterBoundary(), while those
// for dashes, clusters and compact paths call the functions directly, without a host.
class TestShapeOperations : public QObject
{
    Q_OBJECT

private slots:
    void stretchAboutTheReferencePoint_data();
    void stretchAboutTheReferencePoint();
    void stretchOfTheSelectionThenBack();
    void crossesDrawnInARowStaySeparate();
    void lockingALayerDeselectsItsShapes();
    void breakApartGivesOneShapePerPart();
    void boundaryTracesTheOuterOutline_data();
    void boundaryTracesTheOuterOutline();
    void boundaryGoesOnTheActiveLayer();
    void traceFollowsThePrintedEdge_data();
    void traceFollowsThePrintedEdge();
    void hiddenLayersAreNotTraced();
    void dashesStopAtTheirBound();
    void clustersGatherOverlappingBoxes_data();
    void clustersGatherOverlappingBoxes();
    void compactPathKeepsEveryElement_data();
    void compactPathKeepsEveryElement();
};

void TestShapeOperations::stretchAboutTheReferencePoint_data()
{
    // The joint box is 2 by 1 and becomes 4 by 2. Point 1 holds the corner (3,2), so the box
    // reaches from 3 - 4 = -1 to 3 and from 2 - 2 = 0 to 2. The centre (2,1.5) gives 0 to 4 and
    // 0.5 to 2.5.
    QTest::addColumn<int>("referencePoint");
    QTest::addColumn<QString>("box");
    // The two shapes span (1,1)-(3,2) together; stretched by 2.
    QTest::newRow("1 top right") << 1 << "-1,0 3,2";
    QTest::newRow("3 top left") << 3 << "1,0 5,2";
    QTest::newRow("5 bottom left") << 5 << "1,1 5,3";
    QTest::newRow("7 bottom right") << 7 << "-1,1 3,3";
    QTest::newRow("9 centre") << 9 << "0,0.5 4,2.5";
    QTest::newRow("unknown point keeps the centre") << 12 << "0,0.5 4,2.5";
}

void TestShapeOperations::stretchAboutTheReferencePoint()
{
    QFETCH(int, referencePoint);
    QFETCH(QString, box);
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("切割层"));
    rectangle(layer.get(), 1, 2, 2, 1);
    line(layer.get(), 2.5, 1.5, 3, 1.5);
    // The reference point is a setting of the document, not an argument of the stretch, so it has
    // to be set first.
    call(host.document.get(), "SetReferencePoint(enum)", { referencePoint });
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    // The range is stretched about one point of its joint box. Were each shape stretched about its
    // own centre, the row for the centre would span 0.5 to 3.25 in x instead of 0 to 4.
    call(query(shapes.get(), "All()").get(), "Stretch(double)", { 2.0 });

    // Combined for reading the box of both.
    const AutomationHandle both = query(query(shapes.get(), "All()").get(), "Combine()");
    QCOMPARE(boxOf(both.get()), box);
}

void TestShapeOperations::stretchOfTheSelectionThenBack()
{
    HostFixture host;
    const AutomationHandle art = host.createLayer(QStringLiteral("Art"));
    const AutomationHandle other = rectangle(art.get(), 4, 5, 5, 4);
    const AutomationHandle layer = host.createLayer(QStringLiteral("切割层"));
    // A square from 10 to 30 mm in both directions, given in inches.
    const AutomationHandle square
        = rectangle(layer.get(), 10 / 25.4, 30 / 25.4, 30 / 25.4, 10 / 25.4);
    call(query(query(layer.get(), "Shapes()").get(), "All()").get(), "AddToSelection()");
    const AutomationHandle selection = host.selection();
    // Drawing the square had already selected it, in place of the rectangle on the other layer;
    // adding it again does not list it twice.
    QCOMPARE(host.count(selection.get()), 1);

    call(host.document.get(), "SetReferencePoint(enum)", { 5 });
    // The side grows from 20 to 100 mm with the corner held at 10 mm, so the far edge lands at 110
    // mm, which is 4.330709 inches.
    call(selection.get(), "Stretch(double)", { 5.0 });
    // The lower-left corner stays; the rest grows five times.
    QCOMPARE(boxOf(square.get()), QStringLiteral("0.393701,0.393701 4.330709,4.330709"));
    QCOMPARE(boxOf(other.get()), QStringLiteral("4,4 5,5"));
    // The inverse factor, 1 / 5, about the same point brings the far edge back to 30 mm, or
    // 1.181102 inches.
    call(selection.get(), "Stretch(double)", { 0.2 });
    QCOMPARE(boxOf(square.get()), QStringLiteral("0.393701,0.393701 1.181102,1.181102"));
    // A zero factor could not be undone: refused.
    call(selection.get(), "Stretch(double)", { 0.0 });
    QCOMPARE(boxOf(square.get()), QStringLiteral("0.393701,0.393701 1.181102,1.181102"));
}

// Strokes added to the selection and combined, cross after cross, as the mark command
// draws them: each new stroke replaces the selection, so the crosses do not merge.
void TestShapeOperations::crossesDrawnInARowStaySeparate()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("标记层"));
    const QList<QPointF> centres{ { 1, 10 }, { 7, 10 }, { 1, 1 }, { 7, 1 } };
    for (const QPointF &c : centres) {
        const AutomationHandle horizontal
            = line(layer.get(), c.x() - 0.2, c.y(), c.x() + 0.2, c.y());
        const AutomationHandle vertical = line(layer.get(), c.x(), c.y() - 0.2, c.x(), c.y() + 0.2);
        // After the vertical stroke was drawn it alone is selected, so the horizontal one has to
        // be added back before the two can be combined.
        call(horizontal.get(), "AddToSelection()");
        call(vertical.get(), "AddToSelection()");
        // Had drawing added to the selection instead of replacing it, the previous cross would be
        // counted here from the second round on.
        QCOMPARE(host.count(host.selection().get()), 2);
        call(host.selection().get(), "Combine()");
    }
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 4);
    for (int i = 0; i < centres.size(); ++i) {
        // Combined shapes stand on the layer in the order they were made, so item i + 1 is the
        // cross of centre i.
        const AutomationHandle cross = query(shapes.get(), "Item(int)", { i + 1 });
        QCOMPARE(centreOf(cross.get()), centres.at(i));
        // arg() writes a double with six significant digits, which hides rounding noise in sums
        // such as 7 + 0.2 and so matches the text boxOf() gives.
        QCOMPARE(boxOf(cross.get()),
            QStringLiteral("%1,%2 %3,%4")
                .arg(centres.at(i).x() - 0.2)
                .arg(centres.at(i).y() - 0.2)
                .arg(centres.at(i).x() + 0.2)
                .arg(centres.at(i).y() + 0.2));
    }
}

void TestShapeOperations::lockingALayerDeselectsItsShapes()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("附加层"));
    line(marks.get(), 0, 0, 1, 0);
    // Drawing a shape selects it, so there is something for the lock to deselect.
    QCOMPARE(host.count(host.selection().get()), 1);
    call(marks.get(), "SetEditable(bool)", { false });
    QCOMPARE(host.count(host.selection().get()), 0);
    // Shapes of a locked layer cannot be added, nor are they selectable shapes of the page.
    call(query(query(marks.get(), "Shapes()").get(), "All()").get(), "AddToSelection()");
    QCOMPARE(host.count(host.selection().get()), 0);
    const AutomationHandle art = host.createLayer(QStringLiteral("Art"));
    rectangle(art.get(), 1, 2, 2, 1);
    // The page holds two shapes, but the one on the locked layer is not counted.
    QCOMPARE(host.count(query(host.page.get(), "SelectableShapes()").get()), 1);
}

void TestShapeOperations::breakApartGivesOneShapePerPart()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("切割层"));
    rectangle(layer.get(), 0, 1, 1, 0);
    rectangle(layer.get(), 2, 1, 3, 0);
    line(layer.get(), 4, 0, 5, 1);
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    const AutomationHandle combined = query(query(shapes.get(), "All()").get(), "Combine()");
    QCOMPARE(host.count(shapes.get()), 1);
    QCOMPARE(boxOf(combined.get()), QStringLiteral("0,0 5,1"));

    // Splits the curve at its subpaths: two rectangles and a line give three shapes again, in the
    // order they were combined.
    const AutomationHandle parts = query(combined.get(), "BreakApartEx()");
    QCOMPARE(host.count(parts.get()), 3);
    QCOMPARE(host.count(shapes.get()), 3);
    QCOMPARE(boxOf(query(shapes.get(), "Item(int)", { 1 }).get()), QStringLiteral("0,0 1,1"));
    QCOMPARE(boxOf(query(shapes.get(), "Item(int)", { 3 }).get()), QStringLiteral("4,0 5,1"));
    // The combined curve is gone; the parts are the selection.
    QVERIFY(!call(combined.get(), "CenterX()").isValid());
    QCOMPARE(host.count(host.selection().get()), 3);
}

void TestShapeOperations::boundaryTracesTheOuterOutline_data()
{
    QTest::addColumn<QVector<QRectF>>("rectangles");
    QTest::addColumn<QStringList>("parts");
    // Half the width of a new shape's outline, in inches. The trace runs along the outer edge of
    // that outline, so each side lies this much further out: a left edge at 1 is expected at
    // 0.998504, a right edge at 2 at 2.001496.
    const double half = 0.076 / 25.4 / 2;
    // Rounds and formats just as boxOf() does, because the boxes are compared as text.
    const auto grown = [half](double left, double bottom, double right, double top) {
        return QStringLiteral("%1,%2 %3,%4")
            .arg(QString::number(qRound64((left - half) * 1e6) / 1e6, 'g', 12),
                QString::number(qRound64((bottom - half) * 1e6) / 1e6, 'g', 12),
                QString::number(qRound64((right + half) * 1e6) / 1e6, 'g', 12),
                QString::number(qRound64((top + half) * 1e6) / 1e6, 'g', 12));
    };
    // Rectangles as (left, bottom) with width and height.
    QTest::newRow("two apart") << QVector<QRectF>{ { 1, 1, 1, 1 }, { 3, 1, 1, 1 } }
                               << QStringList{ grown(1, 1, 2, 2), grown(3, 1, 4, 2) };
    // The rectangles span (1,1)-(3,2) and (2,1.5)-(4,2.5), so the single contour has the box
    // (1,1)-(4,2.5).
    QTest::newRow("overlapping") << QVector<QRectF>{ { 1, 1, 2, 1 }, { 2, 1.5, 2, 1 } }
                                 << QStringList{ grown(1, 1, 4, 2.5) };
    // Outlines only: the inner square lies in the outer one's hole and is cut on its own.
    QTest::newRow("one inside another's hole keeps both") << QVector<QRectF>{ { 1, 1, 4, 4 },
        { 2, 2, 1, 1 } } << QStringList{ grown(1, 1, 5, 5), grown(2, 2, 3, 3) };
}

void TestShapeOperations::boundaryTracesTheOuterOutline()
{
    QFETCH(QVector<QRectF>, rectangles);
    QFETCH(QStringList, parts);
    HostFixture host;
    const AutomationHandle art = query(host.layers.get(), "Item(int)", { 1 });
    // QRectF takes the smaller y for its top, while y runs up on the page. So bottom() is passed
    // as the top edge and top() as the bottom one.
    for (const QRectF &r : rectangles)
        rectangle(art.get(), r.left(), r.bottom(), r.right(), r.top());
    // Created after the sources so that it is the active layer, which is where the boundary goes.
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));

    call(query(query(host.page.get(), "SelectableShapes()").get(), "All()").get(),
        "AddToSelection()");
    const AutomationHandle boundary = query(
        host.selection().get(), "CreateBoundary(double,double,bool,bool)", { 0, 0, true, false });
    QVERIFY(boundary);
    QCOMPARE(call(query(boundary.get(), "Fill()").get(), "Type()").toInt(), 0);
    // Contours traced in one call come back as one shape. Breaking it apart gives each its own box
    // to compare.
    call(boundary.get(), "BreakApartEx()");

    const AutomationHandle shapes = query(cut.get(), "Shapes()");
    QStringList boxes;
    for (int i = 1; i <= host.count(shapes.get()); ++i)
        boxes << boxOf(query(shapes.get(), "Item(int)", { i }).get());
    // Sorted as text, so the order in which contours are traced does not matter. The rows must
    // list their parts in that same text order.
    boxes.sort();
    QCOMPARE(boxes, parts);
    // The sources stay.
    QCOMPARE(host.count(query(art.get(), "Shapes()").get()), rectangles.size());
}

void TestShapeOperations::boundaryGoesOnTheActiveLayer()
{
    HostFixture host;
    const AutomationHandle art = query(host.layers.get(), "Item(int)", { 1 });
    const AutomationHandle source = line(art.get(), 1, 1, 2, 1);
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));

    // Offset outwards by the two distances about the same centre, at the bottom of the
    // layer, the source deleted.
    line(cut.get(), 5, 5, 6, 6);
    const AutomationHandle range = query(query(art.get(), "Shapes()").get(), "All()");
    const AutomationHandle boundary
        = query(range.get(), "CreateBoundary(double,double,bool,bool)", { 0.25, 0.5, false, true });
    QVERIFY(boundary);
    QCOMPARE(call(range.get(), "VanishedContours()").toInt(), 0);
    const AutomationHandle shapes = query(cut.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 2);
    const AutomationHandle traced = query(shapes.get(), "Item(int)", { 1 });
    QCOMPARE(centreOf(traced.get()), QPointF(1.5, 1));
    // The line is 1 inch wide and 0 high, so offsets of 0.25 and 0.5 on both sides make 1.5 by
    // 1.0. The tolerance of 0.005 leaves room for the outline's own width of about 0.003 inch.
    QVERIFY(std::abs(call(traced.get(), "SizeWidth()").toDouble() - 1.5) < 5e-3);
    QVERIFY(std::abs(call(traced.get(), "SizeHeight()").toDouble() - 1.0) < 5e-3);
    QVERIFY(!call(source.get(), "CenterX()").isValid());

    // An inward offset that leaves nothing of the hairline gives no boundary and counts it.
    line(art.get(), 1, 1, 2, 1);
    // The offset of 0.01 inch inwards is more than half the outline's width, about 0.0015 inch, so
    // the contour closes up entirely.
    const AutomationHandle thin = query(query(art.get(), "Shapes()").get(), "All()");
    QVERIFY(!query(
        thin.get(), "CreateBoundary(double,double,bool,bool)", { -0.01, -0.01, true, false }));
    // The count is read from the range that made the call, so its handle has to be kept.
    QCOMPARE(call(thin.get(), "VanishedContours()").toInt(), 1);
    QCOMPARE(host.count(shapes.get()), 2);

    // A locked active layer takes no boundary.
    line(art.get(), 1, 1, 2, 1);
    // Drawing on the other layer through its handle has not made that layer active, so it is the
    // lock on this one that decides.
    call(cut.get(), "SetEditable(bool)", { false });
    QVERIFY(!query(query(query(art.get(), "Shapes()").get(), "All()").get(),
        "CreateBoundary(double,double,bool,bool)", { 0, 0, true, false }));
}

void TestShapeOperations::traceFollowsThePrintedEdge_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("curves");
    // The printed edge in the sheet's millimetres; none: the shapes' own outlines, and then
    // only the traced points are checked against them.
    QTest::addColumn<QVector<QPolygonF>>("edge");
    // The most vertices the trace may have (0: any number): a curve needs no more than
    // about the chords that stay within the cutter's resolution, a straight edge one.
    QTest::addColumn<int>("vertices");

    // Fills without a stroke, so the printed edge is the circle itself. The vertex limit runs from
    // 25 at 2 mm to 167 at 90 mm: it grows with the radius, but far more slowly.
    for (const double radius : { 2.0, 5.0, 10.0, 25.0, 50.0, 90.0 }) {
        QTest::addRow("filled circle, r %g mm", radius) << sheet(
            QStringLiteral("<circle cx='100' cy='100' r='%1' fill='#123'/>").arg(radius).toUtf8())
                                                        << 1
                                                        << QVector<QPolygonF>{ circle(
                                                               { 100, 100 }, radius) }
                                                        << leanChordCount(radius);
    }
    // Half of the 2 mm stroke lies outside the radius of 20, which puts the outer edge at 21.
    QTest::newRow("stroked circle: the outline's outer edge")
        << sheet("<circle cx='50' cy='50' r='20' fill='none' stroke='#000' stroke-width='2'/>") << 1
        << QVector<QPolygonF>{ circle({ 50, 50 }, 21) } << leanChordCount(21);
    // A closed convex fill inside its own solid outline is the outline's outer edge; a fill
    // the outline does not run round, or runs round in dashes, stays a fill of its own.
    QTest::newRow("filled and stroked circle: the outline's outer edge")
        << sheet("<circle cx='50' cy='50' r='20' fill='#123' stroke='#000' stroke-width='2'/>") << 1
        << QVector<QPolygonF>{ circle({ 50, 50 }, 21) } << leanChordCount(21);
    // The small square lies wholly on the fill, so it must add no curve of its own.
    QTest::newRow("filled and stroked circle, a shape in its middle: one curve")
        << sheet("<circle cx='50' cy='50' r='20' fill='#123' stroke='#000' stroke-width='2'/>"
                 "<rect x='45' y='45' width='10' height='10'/>")
        << 1 << QVector<QPolygonF>{ circle({ 50, 50 }, 21) } << 0;
    // The stroke reaches 2 mm to either side of the two legs, and the fill adds the triangle
    // closed by the line from (50,40) to (10,10), of slope 3/4. That line leaves the upright leg's
    // inner edge x = 48 at y = 38.5 and meets the level leg's lower edge y = 12 at x = 10 + 8/3.
    QTest::newRow("filled open path, stroked: the fill closes it")
        << sheet("<path d='M10 10 L50 10 L50 40' fill='#123' stroke='#000' stroke-width='4'/>") << 1
        << QVector<QPolygonF>{ QPolygonF(QVector<QPointF>{ { 10, 8 }, { 52, 8 }, { 52, 40 },
               { 48, 40 }, { 48, 38.5 }, { 10 + 8.0 / 3, 12 }, { 10, 12 } }) }
        << 0;
    // The dashes reach just 0.02 mm past the circle, within the tolerance, so the trace can be
    // checked against the shape's own outline.
    QTest::newRow("filled circle, dashed outline: one curve")
        << sheet("<circle cx='50' cy='50' r='20' fill='#123' stroke='#000' stroke-width='0.04' "
                 "stroke-dasharray='3 3'/>")
        << 1 << QVector<QPolygonF>{} << 0;
    // The top edge zigzags between y = 20 and 20.004 in steps of 0.1 mm. A trace that kept those
    // points would lie close enough to the edge, so it is the limit of 4 vertices that tests the
    // simplifying.
    QByteArray wavyEdges = "<path d='M20 20";
    for (int i = 1; i <= 400; ++i)
        wavyEdges += QByteArray(" L") + QByteArray::number(20 + i * 0.1) + ' '
            + QByteArray::number(20 + (i % 2) * 0.004);
    wavyEdges += " L60 60 L20 60 z'/>";
    QTest::newRow("edge of 400 points within 0.004 mm of a line: one edge")
        << sheet(wavyEdges) << 1 << QVector<QPolygonF>{ QPolygonF(QRectF(20, 20, 40, 40)) } << 4;
    // The four corners together make one circle of radius 10, for which 56 chords are allowed; the
    // 4 is for the straight sides.
    QTest::newRow("rounded rectangle")
        << sheet("<rect x='20' y='30' width='80' height='50' rx='10' fill='#f80'/>") << 1
        << QVector<QPolygonF>{ roundedRect(QRectF(20, 30, 80, 50), 10) } << leanChordCount(10) + 4;
    QTest::newRow("stroked open path: miter join, butt caps")
        << sheet("<path d='M10 10 L50 10 L50 40' fill='none' stroke='#000' stroke-width='4'/>") << 1
        << QVector<QPolygonF>{ QPolygonF(QVector<QPointF>{
               { 10, 8 }, { 52, 8 }, { 52, 40 }, { 48, 40 }, { 48, 12 }, { 10, 12 } }) }
        << 0;
    // Two half circles of radius 3, half the stroke width, about the ends of the line. The edges
    // joining them are the straight sides.
    QTest::newRow("stroked line: round caps")
        << sheet("<line x1='20' y1='50' x2='60' y2='50' stroke='#000' stroke-width='6' "
                 "stroke-linecap='round'/>")
        << 1
        << QVector<QPolygonF>{ arc({ 60, 50 }, 3, -M_PI / 2, M_PI / 2)
               << arc({ 20, 50 }, 3, M_PI / 2, 3 * M_PI / 2) }
        << 0;
    // The legs meet at so sharp an angle that the miter would be about 9 times the stroke width,
    // beyond the limit of 4. The test function knows this row by the first letter of its name, so
    // no other row may start with "m".
    QTest::newRow("miter beyond its limit is bevelled")
        << sheet("<path d='M10 100 L100 90 L10 80' fill='none' stroke='#000' stroke-width='2' "
                 "stroke-miterlimit='4'/>")
        << 1 << QVector<QPolygonF>{} << 0;
    // The hole of the O must not appear as a third curve.
    QTest::newRow("text: one curve a letter, holes dropped")
        << sheet("<text x='20' y='100' style='font-family:sans-serif;font-size:40px'>IO</text>")
        << 2 << QVector<QPolygonF>{} << 0;
    // The image is 236 pixels over 20 mm, so a radius of 94.4 pixels is 8 mm on the sheet.
    QTest::newRow("image: its opaque pixels")
        << sheet("<image x='40' y='40' width='20' height='20' href='"
               + discPng(236, 94.4, Qt::darkGreen) + "'/>")
        << 1 << QVector<QPolygonF>{ circle({ 50, 50 }, 20 * 94.4 / 236) } << 0;
    // The clone is shifted by 60, from x = 50 to x = 110, and does not touch the original.
    QTest::newRow("clone: a curve of its own")
        << sheet("<circle id='c' cx='50' cy='50' r='10'/><use href='#c' x='60'/>") << 2
        << QVector<QPolygonF>{ circle({ 50, 50 }, 10), circle({ 110, 50 }, 10) } << 0;
    // The hole runs from 30 to 70 and the small square from 45 to 55, so they do not touch. The
    // edge of the hole is not expected as a curve; what lies inside it is.
    QTest::newRow("shape in another's hole: two curves")
        << sheet("<path fill-rule='evenodd' d='M20 20 h60 v60 h-60 z M30 30 h40 v40 h-40 z'/>"
                 "<rect x='45' y='45' width='10' height='10'/>")
        << 2
        << QVector<QPolygonF>{ QPolygonF(QRectF(20, 20, 60, 60)),
               QPolygonF(QRectF(45, 45, 10, 10)) }
        << 0;
    QTest::newRow("two overlapping shapes: one curve")
        << sheet("<rect x='20' y='20' width='40' height='20'/>"
                 "<rect x='40' y='30' width='40' height='20'/>")
        << 1
        << QVector<QPolygonF>{ QPolygonF(QVector<QPointF>{ { 20, 20 }, { 60, 20 }, { 60, 30 },
               { 80, 30 }, { 80, 50 }, { 40, 50 }, { 40, 40 }, { 20, 40 } }) }
        << 0;
    // Stacked clones collapse a batch at a time; squares apart stay apart across batches.
    QByteArray stackAndRow = "<defs><rect id='r' width='10' height='10'/></defs>"
        + QByteArray("<use href='#r'/>").repeated(600);
    // Squares of 2 mm set 4 mm apart, 20 to a row and 15 rows, starting at 20 and so clear of the
    // stack, which ends at 10.
    for (int i = 0; i < 300; ++i)
        stackAndRow += "<rect x='" + QByteArray::number(20 + i % 20 * 4) + "' y='"
            + QByteArray::number(20 + i / 20 * 4) + "' width='2' height='2'/>";
    // One curve for the 600 clones on the same spot and one for each of the 300 squares.
    QTest::newRow("stacked clones and squares apart")
        << sheet(stackAndRow) << 301 << QVector<QPolygonF>() << 0;
    // The circles span 10 to 30, 90 to 110 and 29 to 91 mm, so the last one overlaps both others
    // by 1 mm. It comes after them, so two outlines that were apart have to be joined late.
    QTest::newRow("a chain of outlines, the ends apart: one curve")
        << sheet("<g><circle cx='20' cy='50' r='10'/>"
                 "<circle cx='100' cy='50' r='10'/><circle cx='60' cy='50' r='31'/></g>")
        << 1 << QVector<QPolygonF>{} << 0;
    // The clip ends at x = 50, the circle's centre, so the left half remains, closed by the
    // straight edge between the ends of the arc.
    QTest::newRow("clip path: only what shows")
        << sheet("<clipPath id='left'><rect width='50' height='200'/></clipPath>"
                 "<circle cx='50' cy='50' r='20' clip-path='url(#left)'/>")
        << 1 << QVector<QPolygonF>{ arc({ 50, 50 }, 20, M_PI / 2, 3 * M_PI / 2) } << 0;
}

void TestShapeOperations::traceFollowsThePrintedEdge()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, curves);
    QFETCH(QVector<QPolygonF>, edge);
    QFETCH(int, vertices);
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(svg, &error);
    QVERIFY2(read, qPrintable(error));
    const ShapeList shapes = read->document->activePage()->selectableShapes();
    const QVector<QPolygonF> traced = polygonsMm(traceOuterBoundary(shapes));
    // Must come before the distances: first() needs a curve, and measuring from an empty trace
    // would give 0. The rows with a vertex limit expect one curve, so checking the first is
    // enough.
    QCOMPARE(traced.size(), curves);
    if (vertices > 0) {
        // The polygon repeats its first vertex at its end.
        QVERIFY2(traced.first().size() - 1 <= vertices,
            qPrintable(QString::number(traced.first().size() - 1)));
    }

    // In millimetres, twice the 0.025 that leanChordCount() works with, so a trace as lean as that
    // count allows still fits.
    const double tolerance = 0.05;
    if (edge.isEmpty()) {
        for (const std::shared_ptr<HostShape> &shape : shapes)
            edge += polygonsMm(shape->path());
        // Measured one way, because parts of the shapes' own outlines are rightly absent from the
        // trace, such as holes and edges buried under other shapes.
        const double away = farthestVertex(traced, edge);
        QVERIFY2(away <= tolerance || QTest::currentDataTag()[0] == 'm',
            qPrintable(QString::number(away)));
        // In this row the trace follows the edge of a 2 mm stroke, about 1 mm from the shape's own
        // outline, so the distance check above does not apply. The corner is at x = 100, and half
        // a stroke more gives the limit of 101.
        if (QTest::currentDataTag()[0] == 'm') {
            // The tip would reach 9 mm past the corner; the bevel stays within the stroke.
            QRectF box = traced.first().boundingRect();
            QVERIFY2(box.right() < 101.1, qPrintable(QString::number(box.right())));
        }
        return;
    }
    const double outward = farthestVertex(traced, edge);
    // The edge's points are close together, so this direction finds a stretch that the trace cut
    // short or left out.
    const double missed = farthestVertex(edge, traced);
    QVERIFY2(outward <= tolerance && missed <= tolerance,
        qPrintable(QStringLiteral("traced points up to %1 mm from the edge, edge up to %2 mm from "
                                  "the trace")
                       .arg(outward)
                       .arg(missed)));
}

void TestShapeOperations::hiddenLayersAreNotTraced()
{
    const QByteArray svg
        = sheet("<g xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                "inkscape:groupmode='layer' inkscape:label='Notes' style='display:none'>"
                "<rect width='10' height='10'/></g><rect x='50' width='10' height='10'/>");
    const std::optional<SvgReader::Result> read = SvgReader::read(svg, nullptr);
    QVERIFY(read);
    const ShapeList shapes = read->document->activePage()->selectableShapes();
    // A hidden layer's shape still counts as selectable, so it is the tracing itself that has to
    // leave it out.
    QCOMPARE(shapes.size(), 2);
    const QVector<QPolygonF> traced = polygonsMm(traceOuterBoundary(shapes));
    QCOMPARE(traced.size(), 1);
    // The visible square starts at x = 50 and the hidden one at 0, so this tells which of them was
    // traced.
    QVERIFY(traced.first().boundingRect().left() > 49);
}

// A pattern laid along the path dash by dash; one too fine to be worth tracing leaves it solid
// rather than making millions of dashes.
void TestShapeOperations::dashesStopAtTheirBound()
{
    QPainterPath line(QPointF(0, 0));
    line.lineTo(100, 0);
    // From half a dash in: dashes at 0, 1.5, 3.5, ... 97.5 and the last from 99.5 to the end.
    const QPainterPath dashed = dashedPath(line, { 1.0, 1.0 }, 0.5, 0.001, 1e-6);
    // The half dash at the start, then starts from 1.5 to 99.5 in steps of 2, which are 50 more.
    QCOMPARE(splitSubpaths(dashed).size(), 51);
    QCOMPARE(dashed.boundingRect(), line.boundingRect());
    // A period of 0.0002 along a length of 100 would ask for 500,000 dashes; the path comes back
    // as it was.
    const QPainterPath tooFine = dashedPath(line, { 1e-4, 1e-4 }, 0.0, 0.001, 1e-6);
    QCOMPARE(tooFine, line);
}

void TestShapeOperations::clustersGatherOverlappingBoxes_data()
{
    QTest::addColumn<QVector<QRect>>("boxes");
    QTest::addColumn<QVector<QVector<int>>>("clusters");

    QTest::newRow("none") << QVector<QRect>{} << QVector<QVector<int>>{};
    QTest::newRow("apart, in the order of their first box") << QVector<QRect>{ { 50, 0, 10, 10 },
        { 0, 0, 10, 10 }, { 0, 50, 10, 10 } } << QVector<QVector<int>>{ { 0 }, { 1 }, { 2 } };
    // A QRect at 0 with width 10 covers the columns 0 to 9. The second box starts in column 9 and
    // so shares it, and the third shares the single cell (18,9) with the second.
    QTest::newRow("touching at an edge or a corner")
        << QVector<QRect>{ { 0, 0, 10, 10 }, { 9, 0, 10, 10 }, { 18, 9, 5, 5 }, { 30, 30, 1, 1 } }
        << QVector<QVector<int>>{ { 0, 1, 2 }, { 3 } };
    // The last box covers columns 5 to 44 and reaches both others, so two clusters that already
    // exist have to become one.
    QTest::newRow("a chain whose ends are apart, the middle last")
        << QVector<QRect>{ { 0, 0, 10, 10 }, { 40, 0, 10, 10 }, { 5, 5, 40, 2 } }
        << QVector<QVector<int>>{ { 0, 1, 2 } };
    // The fourth box covers rows 5 to 44 in columns 5 and 6 and so joins the first two. The third
    // lies between those in y but starts at column 20, out of reach.
    QTest::newRow("two spans merged by a tall box, a span between left alone") << QVector<QRect>{
        { 0, 0, 10, 10 }, { 0, 40, 10, 10 }, { 20, 20, 10, 5 }, { 5, 5, 2, 40 }, { 100, 0, 5, 5 }
    } << QVector<QVector<int>>{ { 0, 1, 3 }, { 2 }, { 4 } };
    // The last box starts at column 11, past the first one's last column 9, and ends at column 20,
    // where the second begins.
    QTest::newRow("a box after the others have ended") << QVector<QRect>{ { 0, 0, 10, 10 },
        { 20, 0, 10, 10 }, { 11, 0, 10, 100 } } << QVector<QVector<int>>{ { 0 }, { 1, 2 } };
    QVector<QRect> stack(1000, QRect(0, 0, 10, 10));
    stack.append(QRect(20, 0, 1, 1));
    // The cluster of the stack lists the indices 0 to 999 in ascending order, which a long chain
    // of merges must not upset.
    QVector<int> stacked(1000);
    std::iota(stacked.begin(), stacked.end(), 0);
    QTest::newRow("a stack and one apart") << stack << QVector<QVector<int>>{ stacked, { 1000 } };
}

void TestShapeOperations::clustersGatherOverlappingBoxes()
{
    QFETCH(QVector<QRect>, boxes);
    QFETCH(QVector<QVector<int>>, clusters);
    std::vector<GridBox> grid;
    // QRect's right() and bottom() name the last column and row inside the box, so the grid boxes
    // include their far edges. That is why sharing one column counts as touching.
    for (const QRect &box : boxes)
        grid.push_back({ box.left(), box.top(), box.right(), box.bottom() });
    QCOMPARE(overlapClusters(grid), clusters);
}

// main() and the moc output need just the class declaration, so slots defined below this point
// still run.
QTEST_MAIN(TestShapeOperations)
#include "tst_shapeoperations.moc"

void TestShapeOperations::compactPathKeepsEveryElement_data()
{
    QTest::addColumn<QPainterPath>("path");
    QPainterPath square;
    square.addRect(1, 2, 3, 4);
    QPainterPath open(QPointF(0, 0));
    open.lineTo(5, 0);
    open.lineTo(5, 5);
    // closeSubpath() adds a line back to the start, and quadTo() is stored as a cubic, so the path
    // holds moves, lines and curves over two subpaths.
    QPainterPath curves(QPointF(0, 0));
    curves.cubicTo(1, 2, 3, 4, 5, 0);
    curves.closeSubpath();
    curves.moveTo(10, 10);
    curves.quadTo(12, 14, 16, 10);
    // The final move draws nothing and could be lost in a copy. The fill rule is set away from the
    // odd-even default, so a copy that forgot it would show.
    QPainterPath trailingMove = square;
    trailingMove.moveTo(20, 20);
    trailingMove.setFillRule(Qt::WindingFill);
    // A piece of no length, that Qt's own drawing calls leave out, set by position.
    QPainterPath noLength(QPointF(0, 0));
    noLength.lineTo(1, 0);
    noLength.lineTo(2, 0);
    // lineTo() ignores a line to the current point, so the end of an ordinary line is moved back
    // onto (1,0) afterwards.
    noLength.setElementPositionAt(2, 1, 0);
    QTest::newRow("closed square") << square;
    QTest::newRow("open polyline") << open;
    QTest::newRow("curves in two subpaths") << curves;
    QTest::newRow("ends in a move") << trailingMove;
    QTest::newRow("piece of no length") << noLength;
    QTest::newRow("a lone point") << QPainterPath(QPointF(3, 4));
}

// The compact copy is the path: each element, the fill rule, and what a line drawn on from its
// end adds (as to a copy of the path, which Qt draws on from the last point).
void TestShapeOperations::compactPathKeepsEveryElement()
{
    QFETCH(QPainterPath, path);
    QPainterPath compact = compactPath(path);
    QCOMPARE(compact.elementCount(), path.elementCount());
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element want = path.elementAt(index);
        const QPainterPath::Element got = compact.elementAt(index);
        QCOMPARE(int(got.type), int(want.type));
        QCOMPARE(got.x, want.x);
        QCOMPARE(got.y, want.y);
    }
    QCOMPARE(compact.fillRule(), path.fillRule());
    // Done after the element checks, as it changes both paths. It shows that the copy also agrees
    // on where the next line begins, which after a closed subpath or a trailing move cannot be
    // told from the drawn outline.
    compact.lineTo(30, 30);
    path.lineTo(30, 30);
    QCOMPARE(compact, path);
}
