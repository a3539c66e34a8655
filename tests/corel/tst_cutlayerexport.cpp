// The three PLT exports: their call order, the filter's properties, the layers' state
// afterwards and the scratch file that an export which writes nothing leaves empty.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The member's signature exactly as the log records it. The expected lines and the callsOf()
// lookups both compare this text, so a changed space or parameter type breaks them together.
const QString kExportEx
    = QStringLiteral("ExportEx(const QString&, enum, enum, QVariant, QVariant)");

// One filter property as the export should set it. The value's QVariant type counts as much as its
// number, because filterPropertiesKeepTheirTypes() compares both.
struct Property
{
    const char *name;
    QVariant value;
};

// The filter properties in the order they are set, with their types.
QVector<Property> expectedProperties(double width, double height)
{
    // The literal picks the QVariant type: 100 is stored as int, 0.005 as double and false as
    // bool. The page size comes through double parameters, so the height 11 is stored as a double
    // too. Writing 0.0 for FillAngle would change the expected type.
    return { { "PenLibIndex", 0 }, { "FitToPage", false }, { "ScaleFactor", 100 },
        { "PageWidth", width }, { "PageHeight", height }, { "FillType", 0 },
        { "FillSpacing", 0.005 }, { "FillAngle", 0 }, { "HatchAngle", 90 },
        { "CurveResolution", 0.00025 }, { "RemoveHiddenLines", false }, { "AutomaticWeld", false },
        { "ExcludeWVC", false }, { "PlotterUnits", 1016 }, { "PlotterOrigin", 1 } };
}

// Builds the block of the log that the three exports share: two page size reads, two option
// objects, the ExportEx call, fifteen property settings and Finish(), 21 lines in all. The size is
// fixed at 8.5 by 11, so a test can use it only with a FakeDrawing of that size.
QStringList exportLines(const QString &path)
{
    // Both strings go into a single arg() call, which replaces %1 and %2 in one pass. A percent
    // sign in the path is therefore not taken for a further placeholder.
    QStringList lines{ QStringLiteral("ActivePage() SizeWidth()"),
        QStringLiteral("ActivePage() SizeHeight()"),
        QStringLiteral("app CreateStructExportOptions() -> object"),
        QStringLiteral("app CreateStructPaletteOptions() -> object"),
        QStringLiteral("ActiveDocument() %1 %2, 1281, 0, "
                       "app/CreateStructExportOptions(), "
                       "app/CreateStructPaletteOptions() -> object")
            .arg(kExportEx, path) };
    // The log names an object by the call that produced it, with its arguments in brackets, so
    // each property line repeats the whole ExportEx call as its prefix.
    const QString filter = QStringLiteral("%1[%2, 1281, 0, app/CreateStructExportOptions(), "
                                          "app/CreateStructPaletteOptions()]")
                               .arg(kExportEx, path);
    for (const Property &property : expectedProperties(8.5, 11))
        lines << QStringLiteral("%1 .%2 = %3")
                     .arg(filter, QLatin1String(property.name), recordedValueText(property.value));
    // Finish() has to follow the last property, since it is the call that closes the setup of the
    // filter.
    lines << filter + QStringLiteral(" Finish()");
    return lines;
}

} // namespace

class TestCutLayerExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each test function and again before each data row, so both rows
    // of creaseLayerExport() start with a refilled scratch file.
    void init();
    void cutLayerExportCallOrder();
    void filterPropertiesKeepTheirTypes();
    void missingCutLayerLeavesNoScratchFile();
    void creaseLayerExport_data();
    void creaseLayerExport();
    void blankCutExportsTheSelectableShapes();

private:
    // Lives as long as the test object and removes the directory with its contents when destroyed,
    // so the tests need no cleanup of their own.
    QTemporaryDir m_dir;
    QString m_scratch;
};

void TestCutLayerExport::init()
{
    QVERIFY(m_dir.isValid());
    m_scratch = m_dir.filePath(QStringLiteral("ABDOPQR.plt"));
    QFile stale(m_scratch);
    // WriteOnly creates the file if an earlier test had it deleted and truncates it otherwise. The
    // local QFile closes at the end of init(), so the content is on disk before the test body
    // runs.
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // These coordinates differ from the ones the fake export writes, which is how
    // cutLayerExportCallOrder() tells a new file from a leftover one.
    stale.write("IN;SP1;PU1,1;PD9,9;");
}

void TestCutLayerExport::cutLayerExportCallOrder()
{
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr artwork = drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr cut = drawing.addLayer(QStringLiteral("切割层"));
    // Starting locked forces the unlock and relock pair into the log. With an editable layer the
    // relocking would go untested.
    cut->values.insert(QStringLiteral("Editable()"), false);
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.exportCutLayer(m_scratch);
    const QStringList lines = session.lines();
    // Skips the lines that open the operation, so the comparison begins with the search for the
    // cut layer.
    const int start = lines.indexOf(QStringLiteral("ActivePage() Layers() -> object"));
    // The first pass reads the layer names, the second turns printing off everywhere, and only
    // then is the cut layer made printable. The stretch by 5 comes before the export and the one
    // by 0.2 after it; 5 * 0.2 = 1 brings the shapes back to their size. Relocking and
    // reactivating the first layer come last.
    const QStringList expected = QStringList {
        QStringLiteral("ActivePage() Layers() -> object"),
        QStringLiteral("Layers() Count()"),
        QStringLiteral("Layers() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] Name()"),
        QStringLiteral("Layers() Item(int) 2 -> object"),
        QStringLiteral("Item(int)[2] Name()"),
        QStringLiteral("Layers() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] SetPrintable(bool) false"),
        QStringLiteral("Layers() Item(int) 2 -> object"),
        QStringLiteral("Item(int)[2] SetPrintable(bool) false"),
        QStringLiteral("Layers() Find(QString) 切割层 -> object"),
        QStringLiteral("Find(QString)[切割层] Editable()"),
        QStringLiteral("Find(QString)[切割层] SetEditable(bool) true"),
        QStringLiteral("Find(QString)[切割层] SetPrintable(bool) true"),
        QStringLiteral("Find(QString)[切割层] Shapes() -> object"),
        QStringLiteral("Shapes() All() -> object"),
        QStringLiteral("ActiveDocument() ClearSelection()"),
        QStringLiteral("All() AddToSelection()"),
        QStringLiteral("app ActiveSelection() -> object"),
        QStringLiteral("ActiveDocument() SetReferencePoint(enum) 5"),
        QStringLiteral("ActiveSelection() Stretch(double) 5"),
    } + exportLines(m_scratch)
            + QStringList {QStringLiteral("ActiveSelection() Stretch(double) 0.2"),
                           QStringLiteral("Find(QString)[切割层] SetEditable(bool) false"),
                           QStringLiteral("Layers() Find(QString) 图层 1 -> object"),
                           QStringLiteral("Find(QString)[图层 1] Activate()")}
            + frameEndLines();
    QCOMPARE(lines.mid(start), expected);
    // The active layer's name is read before any layer is touched, because the end of the
    // operation uses that name to find and reactivate it.
    QCOMPARE(lines.mid(0, start).last(), QStringLiteral("ActiveLayer() Name()"));

    // The fake keeps a layer's state under the getter's name, so the effect of SetPrintable(bool)
    // is read back as "Printable()".
    QCOMPARE(artwork->values.value(QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(cut->values.value(QStringLiteral("Printable()")), QVariant(true));
    // Unlocked for the export only.
    QCOMPARE(cut->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(drawing.activeLayer(), artwork);
    // Written by this export, not the stale content.
    QFile file(m_scratch);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("IN;SP1;PU0,0;PD100,0;"));
}

void TestCutLayerExport::filterPropertiesKeepTheirTypes()
{
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("切割层"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    control.exportCutLayer(m_scratch);

    const QVector<Property> expected = expectedProperties(8.5, 11);
    // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the end of
    // the recorded order.
    QCOMPARE(drawing.exportFilter->propertyOrder.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString name = QLatin1String(expected.at(i).name);
        QCOMPARE(drawing.exportFilter->propertyOrder.at(i), name);
        const QVariant value = drawing.exportFilter->properties.value(name);
        // QVariant equality converts between number types, so an int 90 could pass for a double
        // 90.0. Comparing the type first closes that gap.
        QCOMPARE(value.userType(), expected.at(i).value.userType());
        QCOMPARE(value, expected.at(i).value);
    }
    const RecordedCall exportCall = session.callsOf(kExportEx).first();
    // The two enum arguments must travel as plain ints. The int() cast is there because QCOMPARE
    // wants both sides to have the same type.
    QCOMPARE(exportCall.arguments.at(1).userType(), int(QMetaType::Int));
    QCOMPARE(exportCall.arguments.at(2).userType(), int(QMetaType::Int));
}

void TestCutLayerExport::missingCutLayerLeavesNoScratchFile()
{
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr artwork = drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr crease = drawing.addLayer(QStringLiteral("压痕层"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.exportCutLayer(m_scratch);
    // init() put a file here, so its absence shows that the operation deleted it, not merely that
    // nothing was written.
    QVERIFY(!QFile::exists(m_scratch));
    QVERIFY(session.callsOf(kExportEx).isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("Stretch(double)")).isEmpty());
    QCOMPARE(artwork->values.value(QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(crease->values.value(QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(drawing.activeLayer(), artwork);
}

// Unlike the cut export, the crease export still runs the filter when its layer is missing, so
// both rows expect the full export block.
void TestCutLayerExport::creaseLayerExport_data()
{
    QTest::addColumn<bool>("hasCrease");
    QTest::newRow("crease layer") << true;
    QTest::newRow("no crease layer") << false;
}

void TestCutLayerExport::creaseLayerExport()
{
    QFETCH(bool, hasCrease);
    FakeDrawing drawing(8.5, 11);
    drawing.addLayer(QStringLiteral("图层 1"));
    if (hasCrease)
        drawing.addLayer(QStringLiteral("压痕层"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.exportCreaseLayer(m_scratch);
    const QStringList lines = session.lines();
    const int size = lines.indexOf(QStringLiteral("ActivePage() SizeWidth()"));
    // Rules out -1 for a line that was not found, and keeps the size - 1 lookup below within the
    // list.
    QVERIFY(size > 0);
    QCOMPARE(lines.mid(size, exportLines(m_scratch).size()), exportLines(m_scratch));
    // With a crease layer, the last step before the export is making it printable. Without one, it
    // is turning off the only layer, so the filter runs with nothing printable.
    if (hasCrease)
        QCOMPARE(lines.mid(size - 2, 2),
            (QStringList{ QStringLiteral("Layers() Find(QString) 压痕层 -> object"),
                QStringLiteral("Find(QString)[压痕层] SetPrintable(bool) true") }));
    else
        QCOMPARE(lines.at(size - 1), QStringLiteral("Item(int)[1] SetPrintable(bool) false"));
    // Unlocking, selecting and enlarging belong to the other two exports; the crease export leaves
    // the shapes as they are.
    QVERIFY(session.callsOf(QStringLiteral("SetEditable(bool)")).isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("Stretch(double)")).isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("AddToSelection()")).isEmpty());
    QCOMPARE(lines.mid(size + exportLines(m_scratch).size()),
        restoreAndFrameEndLines(QStringLiteral("图层 1")));
}

void TestCutLayerExport::blankCutExportsTheSelectableShapes()
{
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr shown = drawing.addLayer(QStringLiteral("图层 1"));
    const FakeNodePtr hidden = drawing.addLayer(QStringLiteral("图层 2"));
    // Both layers are locked but only the second is also unprintable. The export should unlock the
    // first and pass over the second after reading its Printable() state, without asking for
    // Editable().
    shown->values.insert(QStringLiteral("Editable()"), false);
    hidden->values.insert(QStringLiteral("Editable()"), false);
    hidden->values.insert(QStringLiteral("Printable()"), false);
    RecordedSession session(drawing);
    CdrControl control(kProgId);

    control.exportForBlankCut(m_scratch);
    const QStringList lines = session.lines();
    // The whole log is compared here, from the first line of the frame to the last. The frame only
    // queries the active layer, so no Find and Activate pair precedes its end.
    const QStringList expected = frameStartLines(OperationFrame::ActiveLayer::Query) + QStringList {
QStringLiteral("ActivePage() Layers() -> object"),
        QStringLiteral("Layers() Count()"),
        QStringLiteral("Layers() Item(int) 1 -> object"),
        QStringLiteral("Item(int)[1] Printable()"),
        QStringLiteral("Item(int)[1] Editable()"),
        QStringLiteral("Item(int)[1] SetEditable(bool) true"),
        QStringLiteral("Layers() Item(int) 2 -> object"),
        QStringLiteral("Item(int)[2] Printable()"),
        QStringLiteral("ActivePage() SelectableShapes() -> object"),
        QStringLiteral("SelectableShapes() All() -> object"),
        QStringLiteral("All() AddToSelection()"),
        QStringLiteral("app ActiveSelection() -> object"),
        QStringLiteral("ActiveDocument() SetReferencePoint(enum) 5"),
        QStringLiteral("ActiveSelection() Stretch(double) 5"),
    } + exportLines(m_scratch)
            + QStringList {QStringLiteral("ActiveSelection() Stretch(double) 0.2"),
                           QStringLiteral("Item(int)[1] SetEditable(bool) false")}
            + frameEndLines();
    QCOMPARE(lines, expected);
    // Unlocked for the export only.
    QCOMPARE(shown->values.value(QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(hidden->values.value(QStringLiteral("Editable()")), QVariant(false));
}

QTEST_GUILESS_MAIN(TestCutLayerExport)
#include "tst_cutlayerexport.moc"
