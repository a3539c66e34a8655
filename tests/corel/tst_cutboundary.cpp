// The cut layer operations: the boundary's calls and arguments, and what happens without
// shapes, without a boundary, and when the layer already exists.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"

#include <QtTest>

// Checks how createCutBoundary and addCutLayer treat the cut layer in a fake drawing, from the
// recorded calls and from the layer's final Editable value. createCutBoundary finds or creates the
// layer, empties an existing one, traces the selectable shapes and locks the layer, while
// addCutLayer only makes sure that the layer exists. The cases differ in what the drawing holds
// beforehand: no cut layer, a locked one, no shapes to trace, or a selection that yields no
// boundary.
class TestCutBoundary : public QObject
{
    Q_OBJECT

private slots:
    void boundaryIsTracedAndLayerLocked();
    void existingCutLayerIsEmptiedFirst();
    void noSelectableShapesMakesNoBoundary();
    void missingBoundaryStillLocksTheLayer();
    void addCutLayerLeavesAnExistingLayerAlone();
};

void TestCutBoundary::boundaryIsTracedAndLayerLocked()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addSelectableShape();
    drawing.addSelectableShape();
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    const QStringList lines = session.lines();
    // indexOf gives -1 when the call is absent, and index 0 belongs to the start of the frame, so
    // a valid position is above 0.
    const int created
        = lines.indexOf(QStringLiteral("ActivePage() CreateLayer(QString) 切割层 -> object"));
    QVERIFY(created > 0);
    const QString layer = QStringLiteral("CreateLayer(QString)[切割层]");
    // The order matters: the shapes are counted before they are selected, fill and outline are set
    // while the boundary is still one object, and the lock comes after the last change to the
    // layer. The outline width is 0.076 / 25.4 = 0.00299….
    const QStringList expected = QStringList{
        QStringLiteral("ActivePage() SelectableShapes() -> object"),
        QStringLiteral("SelectableShapes() Count()"),
        QStringLiteral("SelectableShapes() All() -> object"),
        QStringLiteral("All() AddToSelection()"),
        QStringLiteral("app ActiveSelection() -> object"),
        QStringLiteral("ActiveSelection() CreateBoundary(double,double,bool,bool) 0, 0, true, "
                       "false -> object"),
        QStringLiteral(
            "CreateBoundary(double,double,bool,bool)[0, 0, true, false] Fill() -> object"),
        QStringLiteral("Fill() ApplyNoFill()"),
        QStringLiteral(
            "CreateBoundary(double,double,bool,bool)[0, 0, true, false] Outline() -> object"),
        QStringLiteral("Outline() SetWidth(double) 0.0029921259842519685"),
        QStringLiteral("CreateBoundary(double,double,bool,bool)[0, 0, true, false] BreakApartEx()"),
        layer + QStringLiteral(" SetEditable(bool) false"),
        QStringLiteral("Layers() Find(QString) 图层 1 -> object"),
        QStringLiteral("Find(QString)[图层 1] Activate()"),
    } + frameEndLines();
    QCOMPARE(lines.mid(created + 1), expected);
    // The offsets go as integer zeros.
    const RecordedCall boundary
        = session.callsOf(QStringLiteral("CreateBoundary(double,double,bool,bool)")).first();
    // The signature names double, so the type is read from the recorded argument itself and not
    // from its text.
    QCOMPARE(boundary.arguments.at(0).userType(), int(QMetaType::Int));
    QCOMPARE(
        drawing.createdLayers.first()->values.value(QStringLiteral("Editable()")), QVariant(false));
}

void TestCutBoundary::existingCutLayerIsEmptiedFirst()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr cut = drawing.addLayer(QStringLiteral("切割层"), { { 1, 1 } });
    // The layer starts out locked, as an earlier createCutBoundary would have left it.
    cut->values.insert(QStringLiteral("Editable()"), false);
    drawing.addSelectableShape();
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    const QStringList lines = session.lines();
    const int find = lines.indexOf(QStringLiteral("Layers() Find(QString) 切割层 -> object"));
    QVERIFY(find > 0);
    // Unlocking has to come before Delete, since the layer may be locked. The selectable shapes
    // are asked for only after the old contents are gone, so an earlier boundary cannot be traced
    // into the new one.
    QCOMPARE(lines.mid(find + 1, 6),
        (QStringList{ QStringLiteral("Find(QString)[切割层] Activate()"),
            QStringLiteral("Find(QString)[切割层] SetEditable(bool) true"),
            QStringLiteral("Find(QString)[切割层] Shapes() -> object"),
            QStringLiteral("Shapes() All() -> object"), QStringLiteral("All() Delete()"),
            QStringLiteral("ActivePage() SelectableShapes() -> object") }));
    // The existing layer is reused, not replaced, and is locked again at the end.
    QVERIFY(drawing.createdLayers.isEmpty());
    QCOMPARE(cut->values.value(QStringLiteral("Editable()")), QVariant(false));
}

void TestCutBoundary::noSelectableShapesMakesNoBoundary()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr cut = drawing.addLayer(QStringLiteral("切割层"), { { 1, 1 } });
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    const QStringList lines = session.lines();
    const int count = lines.indexOf(QStringLiteral("SelectableShapes() Count()"));
    // After a count of zero only the restoring of the active layer and the end of the frame may
    // follow: no selection, no boundary and no lock. Were the count call absent, index -1 would
    // make mid(0) compare the whole list, which would fail as well.
    QCOMPARE(lines.mid(count + 1), restoreAndFrameEndLines(QStringLiteral("图层 1")));
    // Emptied, and left editable.
    QCOMPARE(cut->values.value(QStringLiteral("Editable()")), QVariant(true));
}

void TestCutBoundary::missingBoundaryStillLocksTheLayer()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addSelectableShape();
    // Taking this child away leaves the selection with no boundary to return, although there is a
    // shape to trace.
    drawing.selection->children.remove(QStringLiteral("CreateBoundary(double,double,bool,bool)"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.createCutBoundary();
    // Fill, outline and break-apart all need the boundary object, so they are skipped. The lock
    // does not depend on it, unlike in the case without shapes, where the layer stays editable.
    QVERIFY(session.callsOf(QStringLiteral("BreakApartEx()")).isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("ApplyNoFill()")).isEmpty());
    QCOMPARE(
        drawing.createdLayers.first()->values.value(QStringLiteral("Editable()")), QVariant(false));
}

void TestCutBoundary::addCutLayerLeavesAnExistingLayerAlone()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addLayer(QStringLiteral("切割层"), { { 1, 1 } });
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.addCutLayer();
    // A call made on the layer after Find or CreateLayer carries its name in brackets in the
    // object path. The search itself goes through Item(int)[n], so reading names does not trip
    // this check.
    for (const RecordedCall &call : session.log->calls())
        QVERIFY2(!call.objectPath.contains(QStringLiteral("[切割层]")), qPrintable(call.text()));
    QVERIFY(drawing.createdLayers.isEmpty());

    // The second half uses a drawing without the cut layer, with a session and a control of its
    // own.
    FakeDrawing empty(8.5, 11);
    empty.addLayer(QStringLiteral("图层 1"));
    RecordedSession second(empty);
    CdrControl other(kProgId);
    other.addCutLayer();
    QCOMPARE(empty.createdLayers.size(), 1);
    // The layer is created, but the shapes are not even asked for, so adding the layer never
    // starts a boundary.
    QVERIFY(second.callsOf(QStringLiteral("SelectableShapes()")).isEmpty());
}

QTEST_GUILESS_MAIN(TestCutBoundary)
#include "tst_cutboundary.moc"
