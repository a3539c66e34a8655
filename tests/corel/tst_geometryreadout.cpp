// Page size, mark centres and orientation code read back in plotter units.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"

#include <QtTest>

#include <limits>

namespace {

// A point given in plotter units (y down from the top) as a shape centre in inches.
QPointF centreOf(int x, int y, double pageHeight)
{
    // Works at 1016 units per inch, which is 40 per millimetre, and flips y. On a page 11 high, y
    // = 900 gives 11 - 900 / 1016, about 10.114. The trip to inches and back can be off in the
    // last binary digits, so the rows built with it also check that the readout lands on the
    // intended integer.
    return { x / 1016.0, pageHeight - y / 1016.0 };
}

} // namespace

class TestGeometryReadout : public QObject
{
    Q_OBJECT

private slots:
    void pageSize_data();
    void pageSize();
    void markCentresAreConvertedAndSorted_data();
    void markCentresAreConvertedAndSorted();
    void markReadoutCallOrder();
    void missingMarkLayerGivesNoMarks();
    void orientationCode_data();
    void orientationCode();
};

void TestGeometryReadout::pageSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("widthUnits");
    QTest::addColumn<int>("heightUnits");
    // At 40 units per millimetre, 210 mm gives 8400 and 297 mm gives 11880.
    QTest::newRow("A4") << 210 / 25.4 << 297 / 25.4 << 8400 << 11880;
    QTest::newRow("letter") << 8.5 << 11.0 << 8636 << 11176;
    // A width that is not a number reads as 0 and leaves the height unaffected: 11 * 1016 = 11176.
    QTest::newRow("not a number") << qQNaN() << 11.0 << 0 << 11176;
    // Sizes outside the range of int are held at its limits. Converting such a double directly
    // would be undefined behaviour in C++.
    QTest::newRow("beyond int") << 1e300 << -1e300 << std::numeric_limits<int>::max()
                                << std::numeric_limits<int>::min();
}

void TestGeometryReadout::pageSize()
{
    QFETCH(double, width);
    QFETCH(double, height);
    FakeDrawing drawing(width, height);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    // QTEST compares with the named data column, so the expected values need no QFETCH.
    QTEST(control.pageWidthUnits(), "widthUnits");
    QTEST(control.pageHeightUnits(), "heightUnits");
}

void TestGeometryReadout::markCentresAreConvertedAndSorted_data()
{
    QTest::addColumn<QVector<QPointF>>("centres");
    QTest::addColumn<QVector<QPoint>>("expected");
    // On a page 11 high, x is 0.5 * 1016 = 508 and y is (11 - 10.5) * 1016 = 508.
    QTest::newRow("half inch in, half inch down")
        << QVector<QPointF>{ { 0.5, 10.5 } } << QVector<QPoint>{ { 508, 508 } };
    // The input runs top right, top left, bottom left, bottom right. The result is ordered by y
    // first and by x within equal y.
    QTest::newRow("rows top first, left to right")
        << QVector<QPointF>{ centreOf(7788, 900, 11), centreOf(340, 900, 11),
               centreOf(340, 8600, 11), centreOf(7788, 8600, 11) }
        << QVector<QPoint>{ { 340, 900 }, { 7788, 900 }, { 340, 8600 }, { 7788, 8600 } };
    // Shapes with the same centre are not merged: three shapes give three points.
    QTest::newRow("equal centres keep their order") << QVector<QPointF>{
        centreOf(500, 900, 11), centreOf(340, 900, 11), centreOf(500, 900, 11)
    } << QVector<QPoint>{ { 340, 900 }, { 500, 900 }, { 500, 900 } };
}

void TestGeometryReadout::markCentresAreConvertedAndSorted()
{
    QFETCH(QVector<QPointF>, centres);
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addLayer(QStringLiteral("标记层"), centres);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    QTEST(control.readMarkCentres(), "expected");
}

void TestGeometryReadout::markReadoutCallOrder()
{
    FakeDrawing drawing(8.5, 11);
    // Locked, as the marks command leaves it: unlocked for the readout only.
    const FakeNodePtr markLayer = drawing.addLayer(QStringLiteral("标记层"), { { 1, 10 } });
    markLayer->values.insert(QStringLiteral("Editable()"), false);
    const FakeNodePtr artwork = drawing.addLayer(QStringLiteral("图层 1"));
    // The mark layer was added first, so the artwork is made active explicitly. Otherwise the
    // return to the former layer would not show in the result.
    drawing.setActiveLayer(artwork);
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    QCOMPARE(control.readMarkCentres(), (QVector<QPoint>{ { 1016, 1016 } }));
    // The page height is read before the marks because it is needed to flip y. The search stops at
    // the first matching name, so the second layer is never queried. Unlocking precedes the access
    // to the shapes, and relocking comes before the former layer is activated again.
    const QStringList expected = frameStartLines(OperationFrame::ActiveLayer::Restore)
        + QStringList{
        QStringLiteral("ActivePage() SizeHeight()"),
        QStringLiteral("ActivePage() Layers() -> object"),
        QStringLiteral("Layers() Count()"),
        QStringLiteral("Layers() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] Name()"),
        QStringLiteral("Layers() Find(QString) 标记层 -> object"),
        QStringLiteral("Find(QString)[标记层] Activate()"),
        QStringLiteral("Find(QString)[标记层] Editable()"),
        QStringLiteral("Find(QString)[标记层] SetEditable(bool) true"),
        QStringLiteral("Find(QString)[标记层] Shapes() -> object"),
        QStringLiteral("Shapes() Count()"),
        QStringLiteral("Shapes() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] CenterX()"),
        QStringLiteral("Item(int)[1] CenterY()"),
        QStringLiteral("Find(QString)[标记层] SetEditable(bool) false"),
    } + restoreAndFrameEndLines(QStringLiteral("图层 1"));
    QCOMPARE(session.lines(), expected);
    QCOMPARE(drawing.activeLayer(), artwork);
}

void TestGeometryReadout::missingMarkLayerGivesNoMarks()
{
    FakeDrawing drawing(8.5, 11);
    // The name ends in a space, so it must not count as the mark layer: names are matched exactly.
    drawing.addLayer(QStringLiteral("标记层 "), { { 1, 10 } });
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    QVERIFY(control.readMarkCentres().isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("CenterX()")).isEmpty());
    // Six lines: Find and Activate for the former layer, then the four that end the frame.
    QCOMPARE(session.lines().mid(session.lines().size() - 6),
        restoreAndFrameEndLines(QStringLiteral("标记层 ")));
}

// The code compares the single orientation shape with the second mark in sorted order, here (8296,
// 340): 1 for the same y, 2 for the same x, 0 otherwise. The last column counts how often the
// marks are read on the way to the answer.
void TestGeometryReadout::orientationCode_data()
{
    QTest::addColumn<QVector<QPointF>>("orientation");
    QTest::addColumn<QVector<QPointF>>("marks");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("markReadouts");
    const QVector<QPointF> fourMarks{ centreOf(340, 340, 11), centreOf(8296, 340, 11),
        centreOf(340, 10836, 11), centreOf(8296, 10836, 11) };
    // Both have y = 340, so the first readout settles it.
    QTest::newRow("same row as the second mark")
        << QVector<QPointF>{ centreOf(7600, 340, 11) } << fourMarks << 1 << 1;
    // y is 860 against 340, so the row test fails; a second readout then finds x = 8296 on both.
    QTest::newRow("same column as the second mark")
        << QVector<QPointF>{ centreOf(8296, 860, 11) } << fourMarks << 2 << 2;
    QTest::newRow("neither") << QVector<QPointF>{ centreOf(7000, 900, 11) } << fourMarks << 0 << 2;
    // Anything but one orientation shape gives 0 before the marks are read at all.
    QTest::newRow("two orientation shapes")
        << QVector<QPointF>{ centreOf(7600, 340, 11), centreOf(8296, 860, 11) } << fourMarks << 0
        << 0;
    // There is no second mark to compare with, so both attempts are made and neither matches,
    // although the shape lies exactly on the only mark.
    QTest::newRow("one mark only") << QVector<QPointF>{ centreOf(7600, 340, 11) }
                                   << QVector<QPointF>{ centreOf(7600, 340, 11) } << 0 << 2;
}

void TestGeometryReadout::orientationCode()
{
    QFETCH(QVector<QPointF>, orientation);
    QFETCH(QVector<QPointF>, marks);
    QFETCH(int, markReadouts);
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr artwork = drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addLayer(QStringLiteral("标记层"), marks);
    const FakeNodePtr layer = drawing.addLayer(QStringLiteral("附加层"), orientation);
    // Locked beforehand, so the check at the end shows that the readout locks it again.
    layer->values.insert(QStringLiteral("Editable()"), false);
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    QTEST(control.readOrientationCode(), "code");
    // Each mark readout finds the mark layer once.
    int readouts = 0;
    for (const QString &line : session.lines())
        readouts += line == QStringLiteral("Layers() Find(QString) 标记层 -> object");
    QCOMPARE(readouts, markReadouts);
    QCOMPARE(layer->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(drawing.activeLayer(), artwork);
    // Each frame sets optimization twice, on and off. The orientation readout has one frame and
    // each mark readout inside it has another, so two readouts give 2 * (1 + 2) = 6 calls.
    QCOMPARE(
        session.callsOf(QStringLiteral("SetOptimization(bool)")).size(), 2 * (1 + markReadouts));
}

QTEST_GUILESS_MAIN(TestGeometryReadout)
#include "tst_geometryreadout.moc"
