// The controller's connection, its operation frame, the remembered layer and the layer
// search by exact name.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"
#include "corel/operationframe.h"

#include <QtTest>

// Runs CdrControl, and once OperationFrame directly, against a fake drawing and checks either the
// recorded automation calls or the state the drawing is left in. A test sets up the drawing's
// layers and shapes first, opens a recorded session on it and then builds the control, whose
// constructor makes the connection. Call lists are compared in exact order, so a call added,
// dropped or moved inside an operation fails here even when the drawing ends up the same.
class TestCdrControl : public QObject
{
    Q_OBJECT

private slots:
    void unknownProgIdConnectsNothingAndCallsNothing();
    void connectionShowsTheWindow();
    void frameRemembersAndRestoresTheActiveLayer();
    void frameWithoutRememberedLayer();
    void activeLayerIsRestoredWhenItWasTheCutLayer();
    void missingDocumentIsCreated();
    void similarNameIsNotTheOwnedLayer_data();
    void similarNameIsNotTheOwnedLayer();
    void searchComparesLetterCase();
    void searchStopsAtTheFirstMatch();
};

void TestCdrControl::unknownProgIdConnectsNothingAndCallsNothing()
{
    FakeDrawing drawing(8.5, 11);
    // The drawing has a layer with two shapes on it, so the empty centres checked below cannot be
    // put down to an empty drawing.
    drawing.addLayer(QStringLiteral("标记层"), { { 1, 1 }, { 2, 1 } });
    RecordedSession session(drawing);

    CdrControl control(QStringLiteral("CorelDraw.Application.99"));
    QVERIFY(!control.connected);
    control.drawMarksHorizontal(0.3, 0.3, 0.3, 0.3, 0.35, 0.35, 0.04, 0, 0, 0, 100);
    control.drawMarksVertical(0.3, 0.3, 0.3, 0.3, 0.35, 0.35, 0.04, 0, 0, 0, 100);
    control.createCutBoundary();
    control.addCutLayer();
    control.exportCutLayer(QString());
    control.exportForBlankCut(QString());
    control.exportCreaseLayer(QString());
    QVERIFY(control.readMarkCentres().isEmpty());
    QCOMPARE(control.readOrientationCode(), 0);
    // The page is 11 high, and a connected control answers 11176 for it in
    // frameWithoutRememberedLayer. Zero is what a control without a connection returns.
    QCOMPARE(control.pageHeightUnits(), 0);
    QCOMPARE(control.pageWidthUnits(), 0);
    QCOMPARE(
        int(control.preparePrint().status), int(CdrControl::PrintOutcome::Status::LayersNotSet));
    control.publishPdf(QStringLiteral("out.pdf"));
    // The whole log is checked here, not session.lines(), so even the SetVisible call made on
    // connecting would count.
    QVERIFY(session.log->calls().isEmpty());
}

void TestCdrControl::connectionShowsTheWindow()
{
    FakeDrawing drawing(8.5, 11);
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    QVERIFY(control.connected);
    QCOMPARE(session.log->lines(), QStringList{ QStringLiteral("app SetVisible(bool) true") });
}

void TestCdrControl::frameRemembersAndRestoresTheActiveLayer()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addLayer(QStringLiteral("切割层"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.addCutLayer();
    // The active layer's name is read before the search for the cut layer, and at the end the
    // layer is found again by that name and activated. The search counts from 1: item 1 does not
    // match, item 2 does, so no layer is created.
    const QStringList expected = QStringList{
        QStringLiteral("app SetOptimization(bool) true"),
        QStringLiteral("app ActiveDocument() -> object"),
        QStringLiteral("ActiveDocument() ActivePage() -> object"),
        QStringLiteral("ActiveDocument() ActiveLayer() -> object"),
        QStringLiteral("ActiveLayer() Name()"),
        QStringLiteral("ActivePage() Layers() -> object"),
        QStringLiteral("Layers() Count()"),
        QStringLiteral("Layers() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] Name()"),
        QStringLiteral("Layers() Item(int) 2 -> object"),
        QStringLiteral("Item(int)[2] Name()"),
        QStringLiteral("Layers() Find(QString) 图层 1 -> object"),
        QStringLiteral("Find(QString)[图层 1] Activate()"),
    } + frameEndLines();
    QCOMPARE(session.lines(), expected);
    QVERIFY(drawing.createdLayers.isEmpty());
}

void TestCdrControl::frameWithoutRememberedLayer()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    // A page height of 11 gives 11 × 1016 = 11176. Reading the page size changes no layer, so
    // neither an ActiveLayer call nor a Find and Activate pair may appear.
    QCOMPARE(control.pageHeightUnits(), 11176);
    const QStringList expected = QStringList{
        QStringLiteral("app SetOptimization(bool) true"),
        QStringLiteral("app ActiveDocument() -> object"),
        QStringLiteral("ActiveDocument() ActivePage() -> object"),
        QStringLiteral("ActivePage() SizeHeight()"),
    } + frameEndLines();
    QCOMPARE(session.lines(), expected);
}

void TestCdrControl::activeLayerIsRestoredWhenItWasTheCutLayer()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr cutLayer = drawing.addLayer(QStringLiteral("切割层"));
    drawing.setActiveLayer(cutLayer);
    // Without a selectable shape the operation would stop before it draws a boundary and locks the
    // layer.
    drawing.addSelectableShape();
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    QCOMPARE(drawing.activeLayer(), cutLayer);

    // The first run cannot tell restoring from leaving the cut layer active, since both end on the
    // same layer. This run starts from the other layer, so it passes only if the operation
    // switches back.
    const FakeNodePtr other = drawing.layers->items.first();
    drawing.setActiveLayer(other);
    control.createCutBoundary();
    QCOMPARE(drawing.activeLayer(), other);
}

void TestCdrControl::missingDocumentIsCreated()
{
    FakeDrawing drawing(8.5, 11);
    drawing.closeDocument();
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.addCutLayer();
    QVERIFY(drawing.documentCreated);
    const QStringList lines = session.lines();
    QCOMPARE(lines.mid(1, 2),
        (QStringList{ QStringLiteral("app ActiveDocument() -> null"),
            QStringLiteral("app CreateDocument() -> object") }));
    QCOMPARE(lines.at(3), QStringLiteral("CreateDocument() ActivePage() -> object"));
    QCOMPARE(drawing.createdLayers.size(), 1);
}

// Each row runs similarNameIsNotTheOwnedLayer once with a name close to 切割层. Trimming blanks,
// matching a prefix in either direction or comparing loosely would wrongly accept at least one of
// them.
void TestCdrControl::similarNameIsNotTheOwnedLayer_data()
{
    QTest::addColumn<QString>("existing");
    QTest::newRow("trailing blank") << QStringLiteral("切割层 ");
    QTest::newRow("leading blank") << QStringLiteral(" 切割层");
    QTest::newRow("suffix") << QStringLiteral("切割层1");
    QTest::newRow("other character") << QStringLiteral("切割層");
    QTest::newRow("prefix only") << QStringLiteral("切割");
}

void TestCdrControl::similarNameIsNotTheOwnedLayer()
{
    QFETCH(QString, existing);
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr similar = drawing.addLayer(existing, { { 1, 1 } });
    drawing.addSelectableShape();
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    // One created layer with the exact name, next to the similar one, makes two layers in all. A
    // wrong match would have created none.
    QCOMPARE(drawing.createdLayers.size(), 1);
    QCOMPARE(drawing.createdLayers.first()->values.value(QStringLiteral("Name()")).toString(),
        QStringLiteral("切割层"));
    QCOMPARE(drawing.layers->items.size(), 2);
    // The similar layer is neither emptied nor locked.
    QVERIFY(session.callsOf(QStringLiteral("Delete()")).isEmpty());
    // The operation ends by locking the layer it works on, so a layer that is still editable was
    // not taken for the cut layer.
    QCOMPARE(similar->values.value(QStringLiteral("Editable()")), QVariant(true));
}

void TestCdrControl::searchComparesLetterCase()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("cut layer"));
    // The frame is built straight on the application handle, because the control's own layer names
    // have no letter case to compare.
    AutomationHandle application = drawing.connect();
    OperationFrame frame(application.get(), OperationFrame::ActiveLayer::Ignore);
    QVERIFY(frame.queryLayers());
    QCOMPARE(frame.findLayer(QStringLiteral("Cut Layer")), OperationFrame::Search::Absent);
    // The second search uses the same frame, so a search that ended in Absent must not keep a
    // later one from finding its layer.
    QCOMPARE(frame.findLayer(QStringLiteral("cut layer")), OperationFrame::Search::Found);
}

void TestCdrControl::searchStopsAtTheFirstMatch()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("切割层"));
    drawing.addLayer(QStringLiteral("切割层"));
    drawing.addLayer(QStringLiteral("图层 1"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.addCutLayer();
    // Two layers share the name and a third follows. One Item call means that the first in order
    // wins and the rest are not read.
    QCOMPARE(session.callsOf(QStringLiteral("Item(int)")).size(), 1);
    QVERIFY(drawing.createdLayers.isEmpty());
}

// The tests need no GUI application object. The moc include that follows is required because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCdrControl)
#include "tst_cdrcontrol.moc"
