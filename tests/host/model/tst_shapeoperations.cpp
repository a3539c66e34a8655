#include "tests/host/hostfixture.h"

#include <QtTest>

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
};

void TestShapeOperations::stretchAboutTheReferencePoint_data()
{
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
    call(host.document.get(), "SetReferencePoint(enum)", { referencePoint });
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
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
    const AutomationHandle square
        = rectangle(layer.get(), 10 / 25.4, 30 / 25.4, 30 / 25.4, 10 / 25.4);
    call(query(query(layer.get(), "Shapes()").get(), "All()").get(), "AddToSelection()");
    const AutomationHandle selection = host.selection();
    QCOMPARE(host.count(selection.get()), 1);

    call(host.document.get(), "SetReferencePoint(enum)", { 5 });
    call(selection.get(), "Stretch(double)", { 5.0 });
    // The lower-left corner stays; the rest grows five times.
    QCOMPARE(boxOf(square.get()), QStringLiteral("0.393701,0.393701 4.330709,4.330709"));
    QCOMPARE(boxOf(other.get()), QStringLiteral("4,4 5,5"));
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
        call(horizontal.get(), "AddToSelection()");
        call(vertical.get(), "AddToSelection()");
        QCOMPARE(host.count(host.selection().get()), 2);
        call(host.selection().get(), "Combine()");
    }
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 4);
    for (int i = 0; i < centres.size(); ++i) {
        const AutomationHandle cross = query(shapes.get(), "Item(int)", { i + 1 });
        QCOMPARE(centreOf(cross.get()), centres.at(i));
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
    QCOMPARE(host.count(host.selection().get()), 1);
    call(marks.get(), "SetEditable(bool)", { false });
    QCOMPARE(host.count(host.selection().get()), 0);
    // Shapes of a locked layer cannot be added, nor are they selectable shapes of the page.
    call(query(query(marks.get(), "Shapes()").get(), "All()").get(), "AddToSelection()");
    QCOMPARE(host.count(host.selection().get()), 0);
    const AutomationHandle art = host.createLayer(QStringLiteral("Art"));
    rectangle(art.get(), 1, 2, 2, 1);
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
    const double half = 0.076 / 25.4 / 2;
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
    QTest::newRow("overlapping") << QVector<QRectF>{ { 1, 1, 2, 1 }, { 2, 1.5, 2, 1 } }
                                 << QStringList{ grown(1, 1, 4, 2.5) };
    QTest::newRow("one inside another drops the inner")
        << QVector<QRectF>{ { 1, 1, 4, 4 }, { 2, 2, 1, 1 } } << QStringList{ grown(1, 1, 5, 5) };
}

void TestShapeOperations::boundaryTracesTheOuterOutline()
{
    QFETCH(QVector<QRectF>, rectangles);
    QFETCH(QStringList, parts);
    HostFixture host;
    const AutomationHandle art = query(host.layers.get(), "Item(int)", { 1 });
    for (const QRectF &r : rectangles)
        rectangle(art.get(), r.left(), r.bottom(), r.right(), r.top());
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));

    call(query(query(host.page.get(), "SelectableShapes()").get(), "All()").get(),
        "AddToSelection()");
    const AutomationHandle boundary = query(
        host.selection().get(), "CreateBoundary(double,double,bool,bool)", { 0, 0, true, false });
    QVERIFY(boundary);
    QCOMPARE(call(query(boundary.get(), "Fill()").get(), "Type()").toInt(), 0);
    call(boundary.get(), "BreakApartEx()");

    const AutomationHandle shapes = query(cut.get(), "Shapes()");
    QStringList boxes;
    for (int i = 1; i <= host.count(shapes.get()); ++i)
        boxes << boxOf(query(shapes.get(), "Item(int)", { i }).get());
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

    // Moved by the offsets, at the bottom of the layer, the source deleted.
    line(cut.get(), 5, 5, 6, 6);
    const AutomationHandle range = query(query(art.get(), "Shapes()").get(), "All()");
    const AutomationHandle boundary
        = query(range.get(), "CreateBoundary(double,double,bool,bool)", { 1, 2, false, true });
    QVERIFY(boundary);
    const AutomationHandle shapes = query(cut.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 2);
    QCOMPARE(centreOf(query(shapes.get(), "Item(int)", { 1 }).get()), QPointF(2.5, 3));
    QVERIFY(!call(source.get(), "CenterX()").isValid());

    // A locked active layer takes no boundary.
    line(art.get(), 1, 1, 2, 1);
    call(cut.get(), "SetEditable(bool)", { false });
    QVERIFY(!query(query(query(art.get(), "Shapes()").get(), "All()").get(),
        "CreateBoundary(double,double,bool,bool)", { 0, 0, true, false }));
}

QTEST_MAIN(TestShapeOperations)
#include "tst_shapeoperations.moc"
