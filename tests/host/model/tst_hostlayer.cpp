/*
 * Drives the embedded host through member signatures given as strings and checks how its layers
 * behave: lookup by name, order, the active layer, flags, shape styles, locking, centres and
 * deletion. Each test builds its own HostFixture, which resets the one shared DrawingHost, so
 * tests inherit nothing from each other and a second fixture in the same test would pull the
 * document from under the first. A new document already holds "Layer 1", which the layer counts
 * include. query() and call() answer null or an invalid value for a null object, so a lookup that
 * fails early in a chain shows up as 0 or an empty string in a later comparison.
 */
#include "tests/host/hostfixture.h"

#include <QtTest>

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// supplies the rows for the slot named like it without the suffix, so the two must be renamed
// together.
class TestHostLayer : public QObject
{
    Q_OBJECT

private slots:
    void findMatchesTheExactNameOnly_data();
    void findMatchesTheExactNameOnly();
    void layersKeepPageOrderAndCountFromOne();
    void createLayerActivatesAndActivateSwitchesBack();
    void editableAndPrintableFlags();
    void lineSegmentCarriesItsStyle();
    void lockedLayerRefusesEdits();
    void centreIsThatOfTheBoundingBox_data();
    void centreIsThatOfTheBoundingBox();
    void deleteEmptiesTheLayer();
};

void TestHostLayer::findMatchesTheExactNameOnly_data()
{
    // The rows are near misses that a trimming or prefix comparison would take for the searched
    // name. None may equal that name, since the test first expects it not to be found.
    QTest::addColumn<QString>("existing");
    QTest::newRow("suffix") << QStringLiteral("切割层1");
    QTest::newRow("blank after") << QStringLiteral("切割层 ");
    QTest::newRow("blank before") << QStringLiteral(" 切割层");
    QTest::newRow("one character other") << QStringLiteral("切割曾");
    QTest::newRow("prefix only") << QStringLiteral("切割");
}

void TestHostLayer::findMatchesTheExactNameOnly()
{
    QFETCH(QString, existing);
    HostFixture host;
    host.createLayer(existing);
    QVERIFY(!host.findLayer(QStringLiteral("切割层")));
    QVERIFY(host.findLayer(existing));

    // A layer of the exact name is a further layer; Find gives the first of two.
    const AutomationHandle first = host.createLayer(QStringLiteral("切割层"));
    // Marks the first of the two equally named layers, so that the shape count can tell them apart
    // below.
    line(first.get(), 0, 0, 1, 1);
    host.createLayer(QStringLiteral("切割层"));
    // "Layer 1", the near miss and the two of the same name: a duplicate name is not refused.
    QCOMPARE(host.count(host.layers.get()), 4);
    const AutomationHandle found = host.findLayer(QStringLiteral("切割层"));
    QCOMPARE(host.count(query(found.get(), "Shapes()").get()), 1);
}

void TestHostLayer::layersKeepPageOrderAndCountFromOne()
{
    HostFixture host;
    const QStringList names{ QStringLiteral("辅助层"), QStringLiteral("标记层"),
        QStringLiteral("附加层") };
    for (const QString &name : names)
        QVERIFY(host.createLayer(name));
    QCOMPARE(host.count(host.layers.get()), 4);
    QStringList seen;
    // Item() counts from 1, so the last valid index equals the count.
    for (int index = 1; index <= 4; ++index)
        seen << call(query(host.layers.get(), "Item(int)", { index }).get(), "Name()").toString();
    QCOMPARE(seen, QStringList{ QStringLiteral("Layer 1") } + names);
    // A collection handle stays live: it sees layers created after it was taken.
    host.createLayer(QStringLiteral("压痕层"));
    QCOMPARE(host.count(host.layers.get()), 5);
}

void TestHostLayer::createLayerActivatesAndActivateSwitchesBack()
{
    HostFixture host;
    // Asks the document afresh at each use, because a layer handle taken earlier would go on
    // naming the same layer after a switch.
    const auto activeName = [&host] {
        return call(query(host.document.get(), "ActiveLayer()").get(), "Name()").toString();
    };
    host.createLayer(QStringLiteral("切割层"));
    QCOMPARE(activeName(), QStringLiteral("切割层"));
    call(host.findLayer(QStringLiteral("Layer 1")).get(), "Activate()");
    QCOMPARE(activeName(), QStringLiteral("Layer 1"));
}

void TestHostLayer::editableAndPrintableFlags()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("辅助层"));
    call(layer.get(), "SetEditable(bool)", { false });
    call(layer.get(), "SetPrintable(bool)", { false });
    // A new handle on the same layer sees the flags.
    const AutomationHandle again = host.findLayer(QStringLiteral("辅助层"));
    QCOMPARE(call(again.get(), "Editable()").toBool(), false);
    QCOMPARE(call(again.get(), "Printable()").toBool(), false);
    call(again.get(), "SetPrintable(bool)", { true });
    QCOMPARE(call(layer.get(), "Printable()").toBool(), true);
    // A value that is no bool changes nothing.
    call(again.get(), "SetPrintable(bool)", { QStringLiteral("no") });
    QCOMPARE(call(layer.get(), "Printable()").toBool(), true);
}

void TestHostLayer::lineSegmentCarriesItsStyle()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("标记层"));
    const AutomationHandle stroke = line(layer.get(), 1.0, 2.0, 1.5, 2.0);
    QVERIFY(stroke);
    const AutomationHandle fill = query(stroke.get(), "Fill()");
    call(fill.get(), "ApplyNoFill()");
    QCOMPARE(call(fill.get(), "Type()").toInt(), 0);
    const AutomationHandle outline = query(stroke.get(), "Outline()");
    // Widths are in inches, so 1 / 25.4 is one millimetre.
    call(outline.get(), "SetWidth(double)", { 1.0 / 25.4 });
    const AutomationHandle color = query(outline.get(), "Color()");
    call(color.get(), "CMYKAssign(int,int,int,int)", { 0, 50, 0, 0 });
    // Percentages outside 0 to 100 are refused.
    call(color.get(), "CMYKAssign(int,int,int,int)", { 0, 101, 0, 0 });
    // The refused calls come after the valid ones, so reading back 50 and 1 / 25.4 shows that a
    // refusal keeps the earlier value.
    call(outline.get(), "SetWidth(double)", { -1.0 });

    // Read through handles taken anew from the layer, so the values must have been stored in the
    // shape and not just in the handles they were set on.
    const AutomationHandle read = query(query(layer.get(), "Shapes()").get(), "Item(int)", { 1 });
    const AutomationHandle readOutline = query(read.get(), "Outline()");
    QCOMPARE(call(readOutline.get(), "Width()").toDouble(), 1.0 / 25.4);
    const AutomationHandle readColor = query(readOutline.get(), "Color()");
    QCOMPARE(call(readColor.get(), "CMYKCyan()").toInt(), 0);
    QCOMPARE(call(readColor.get(), "CMYKMagenta()").toInt(), 50);
    QCOMPARE(call(readColor.get(), "CMYKYellow()").toInt(), 0);
    QCOMPARE(call(readColor.get(), "CMYKBlack()").toInt(), 0);

    // A fill colour makes the fill uniform.
    const AutomationHandle box = rectangle(layer.get(), 0, 1, 1, 0);
    const AutomationHandle boxFill = query(box.get(), "Fill()");
    QCOMPARE(call(boxFill.get(), "Type()").toInt(), 0);
    call(query(boxFill.get(), "UniformColor()").get(), "CMYKAssign(int,int,int,int)",
        { 0, 0, 100, 0 });
    QCOMPARE(call(boxFill.get(), "Type()").toInt(), 1);
}

void TestHostLayer::lockedLayerRefusesEdits()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("标记层"));
    // Drawn before the lock, because a locked layer gives no shape at all.
    const AutomationHandle stroke = line(layer.get(), 0, 0, 1, 0);
    call(layer.get(), "SetEditable(bool)", { false });

    QVERIFY(!line(layer.get(), 0, 1, 1, 1));
    // These edits report nothing to the caller. That they were refused shows in the count, width
    // and size read back below.
    call(query(query(layer.get(), "Shapes()").get(), "All()").get(), "Delete()");
    call(query(stroke.get(), "Outline()").get(), "SetWidth(double)", { 0.5 });
    call(stroke.get(), "Stretch(double)", { 2.0 });
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 1);
    // A new line starts 0.076 mm wide, about 0.002992 inch; the 0.5 set above did not get through.
    QCOMPARE(call(query(stroke.get(), "Outline()").get(), "Width()").toDouble(), 0.076 / 25.4);
    // The stretch by 2 would have made this 2.0.
    QCOMPARE(call(stroke.get(), "SizeWidth()").toDouble(), 1.0);
    // Reading still works.
    QCOMPARE(centreOf(stroke.get()), QPointF(0.5, 0.0));

    // Unlocked again, the layer can be emptied.
    call(layer.get(), "SetEditable(bool)", { true });
    call(query(shapes.get(), "All()").get(), "Delete()");
    QCOMPARE(host.count(shapes.get()), 0);
}

void TestHostLayer::centreIsThatOfTheBoundingBox_data()
{
    // The rectangle merely carries the two ends of a stroke and is not normalized: from (2,3) to
    // (1,1) it has left 2, right 1 and a negative size, so the line is drawn in that direction.
    QTest::addColumn<QRectF>("corners");
    QTest::addColumn<QPointF>("centre");
    // Left, top, right, bottom in inches.
    QTest::newRow("cross stroke") << QRectF(QPointF(0.3, 10.5), QPointF(0.7, 10.5))
                                  << QPointF(0.5, 10.5);
    QTest::newRow("reversed ends") << QRectF(QPointF(2, 3), QPointF(1, 1)) << QPointF(1.5, 2);
    QTest::newRow("outside the page")
        << QRectF(QPointF(-1, -2), QPointF(-3, -4)) << QPointF(-2, -3);
}

void TestHostLayer::centreIsThatOfTheBoundingBox()
{
    QFETCH(QRectF, corners);
    QFETCH(QPointF, centre);
    HostFixture host;
    const AutomationHandle layer = query(host.layers.get(), "Item(int)", { 1 });
    const AutomationHandle stroke
        = line(layer.get(), corners.left(), corners.top(), corners.right(), corners.bottom());
    QCOMPARE(centreOf(stroke.get()), centre);
    // The combined cross of two strokes is centred where the strokes cross.
    line(layer.get(), centre.x(), centre.y() - 0.2, centre.x(), centre.y() + 0.2);
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    // Combine() replaces the two strokes by one shape, hence the count of 1.
    const AutomationHandle cross = query(query(shapes.get(), "All()").get(), "Combine()");
    QCOMPARE(host.count(shapes.get()), 1);
    const QPointF crossCentre = centreOf(cross.get());
    // qFuzzyCompare allows a difference relative to the smaller value, which is too strict near
    // zero. Adding 10 moves the rows' coordinates, -3 to 10.5, to 7 to 20.5.
    QVERIFY(qFuzzyCompare(crossCentre.x() + 10, centre.x() + 10));
    QVERIFY(qFuzzyCompare(crossCentre.y() + 10, centre.y() + 10));
}

void TestHostLayer::deleteEmptiesTheLayer()
{
    HostFixture host;
    // The control: a shape on another layer that the deletion must leave alone.
    const AutomationHandle keep = host.createLayer(QStringLiteral("Art"));
    rectangle(keep.get(), 1, 2, 2, 1);
    const AutomationHandle layer = host.createLayer(QStringLiteral("切割层"));
    const AutomationHandle first = line(layer.get(), 0, 0, 1, 0);
    line(layer.get(), 0, 1, 1, 1);
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    QCOMPARE(host.count(shapes.get()), 2);
    call(query(shapes.get(), "All()").get(), "Delete()");
    QCOMPARE(host.count(shapes.get()), 0);
    // The handle of a deleted shape answers nothing; other layers are untouched.
    QVERIFY(!call(first.get(), "CenterX()").isValid());
    QVERIFY(!query(first.get(), "Fill()"));
    QCOMPARE(host.count(query(keep.get(), "Shapes()").get()), 1);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestHostLayer)
#include "tst_hostlayer.moc"
