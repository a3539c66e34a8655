// The controller's operations on the embedded drawing host: what the document holds after
// them, read back through the controller and the PLT reader.
#include "corel/cdrcontrol.h"
#include "cutdata/pathgeometry.h"
#include "cutdata/pltreader.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kProgId = QStringLiteral("CorelDraw.Application.17");
// One millimetre in inches, the unit in which lengths are handed to the controller and the host.
constexpr double kMm = 1 / 25.4;

// A null object gives a null handle, so a chain of queries with a missing link ends in null
// instead of dereferencing it.
AutomationHandle query(
    AutomationObject *object, const QString &member, const QVariantList &arguments = {})
{
    return object ? object->querySubObject(member, arguments) : nullptr;
}

// For a null object the result is an invalid QVariant, which later reads as 0 or as an empty
// string.
QVariant call(AutomationObject *object, const QString &member, const QVariantList &arguments = {})
{
    return object ? object->dynamicCall(member, arguments) : QVariant();
}

void drawA4Marks(CdrControl &control, bool horizontal)
{
    const double margin = 8.5 * kMm, size = 9 * kMm;
    if (horizontal)
        control.drawMarksHorizontal(margin, margin, margin, margin, size, size, kMm, 0, 0, 0, 100);
    else
        control.drawMarksVertical(margin, margin, margin, margin, size, size, kMm, 0, 0, 0, 100);
}

// The active document's layer of that name, through a handle of its own.
struct DocumentView
{
    // Each handle is queried from the one before it, so if there is no document, the page and
    // layers are null as well.
    DocumentView()
        : application(createApplication(kProgId))
        , document(query(application.get(), QStringLiteral("ActiveDocument()")))
        , page(query(document.get(), QStringLiteral("ActivePage()")))
        , layers(query(page.get(), QStringLiteral("Layers()")))
    { }

    AutomationHandle layer(const QString &name) const
    {
        return query(layers.get(), QStringLiteral("Find(QString)"), { name });
    }
    // The temporary handles live until the end of the full expression, which keeps the raw
    // pointers from get() valid throughout the chain. A missing layer also counts as 0 shapes, so
    // a zero alone does not prove that the layer exists.
    int shapeCount(const QString &name) const
    {
        return call(
            query(layer(name).get(), QStringLiteral("Shapes()")).get(), QStringLiteral("Count()"))
            .toInt();
    }
    QString activeLayerName() const
    {
        return call(
            query(document.get(), QStringLiteral("ActiveLayer()")).get(), QStringLiteral("Name()"))
            .toString();
    }

    // Members are initialized in this order, whatever the constructor's list says. Each one needs
    // its predecessor, so the order must stay.
    AutomationHandle application, document, page, layers;
};

// Returns an empty string both for an empty file and for one that cannot be opened. A test that
// cares about the difference has to check for the file itself.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromLatin1(file.readAll())
                                                            : QString();
}

} // namespace

class TestHostOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void marksReadBack_data();
    void marksReadBack();
    void cutLayerExportReadsBackAsTheDrawnSquare();
    void missingCutLayerExportsNothing();
    void printPreparationAndPdf();
};

void TestHostOperations::init()
{
    setApplicationFactory(createHostApplication);
    // The host outlives the single tests, so documents and the print dialog answer from an earlier
    // one are cleared here.
    DrawingHost::instance().reset();
    DrawingHost::instance().setPrintDialogAnswer({});
}

void TestHostOperations::marksReadBack_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("code");
    // 1 means that the orientation mark shares a row with the second mark, 2 that it shares a
    // column.
    QTest::newRow("horizontal") << true << 1;
    QTest::newRow("vertical") << false << 2;
}

void TestHostOperations::marksReadBack()
{
    QFETCH(bool, horizontal);
    CdrControl control(kProgId);
    QVERIFY(control.connected);
    // No document is open: the first operation creates an A4 one.
    drawA4Marks(control, horizontal);
    // The second run must replace the first set of marks; the shape counts below would show any
    // that were doubled.
    drawA4Marks(control, horizontal);

    QCOMPARE(control.pageWidthUnits(), 8400);
    QCOMPARE(control.pageHeightUnits(), 11880);
    // The margin of 8.5 mm is 340 units and is measured to the centres of the marks. The far sides
    // are 8400 - 340 = 8060 and 11880 - 340 = 11540.
    const QVector<QPoint> marks{ { 340, 340 }, { 8060, 340 }, { 340, 11540 }, { 8060, 11540 } };
    QCOMPARE(control.readMarkCentres(), marks);
    QTEST(control.readOrientationCode(), "code");

    const DocumentView view;
    // The second run worked in the document that the first one had created.
    QCOMPARE(DrawingHost::instance().documents().size(), 1);
    // Two runs leave one set: four crosses, one orientation mark, one guide outline.
    QCOMPARE(view.shapeCount(QStringLiteral("标记层")), 4);
    QCOMPARE(view.shapeCount(QStringLiteral("附加层")), 1);
    QCOMPARE(view.shapeCount(QStringLiteral("辅助层")), 1);
    const AutomationHandle guide = view.layer(QStringLiteral("辅助层"));
    QCOMPARE(call(guide.get(), QStringLiteral("Editable()")), QVariant(false));
    QCOMPARE(call(guide.get(), QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(call(view.layer(QStringLiteral("标记层")).get(), QStringLiteral("Editable()")),
        QVariant(false));
    QVERIFY(!view.activeLayerName().isEmpty());
    QVERIFY(view.activeLayerName() != QStringLiteral("附加层"));
}

void TestHostOperations::cutLayerExportReadsBackAsTheDrawnSquare()
{
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("ABDOPQR.plt"));
    CdrControl control(kProgId);
    drawA4Marks(control, true);
    control.addCutLayer();
    {
        const DocumentView view;
        const QString before = view.activeLayerName();
        const AutomationHandle cut = view.layer(QStringLiteral("切割层"));
        QVERIFY(cut);
        // 20 mm square, 10 mm from the left and bottom edges: left, top, right, bottom.
        QVERIFY(query(cut.get(), QStringLiteral("CreateRectangle(double,double,double,double)"),
            { 10 * kMm, 30 * kMm, 30 * kMm, 10 * kMm }));
        // Drawing through the layer's own handle must not make that layer the active one.
        QCOMPARE(before, view.activeLayerName());
    }

    control.exportCutLayer(scratch);
    const CutPathList exported = readPlt(readAll(scratch));
    QCOMPARE(exported.size(), 1);
    // The 20 mm square is 800 units wide and is exported five times as large, 4000 units. Its
    // lower left corner stays at 10 mm, or 400, so the opposite one lies at 4400. The file's y
    // counts up from the bottom edge, unlike the mark centres, which are measured from the top.
    QVERIFY(pointsEqual(minCorner(exported), QPointF(400, 400)));
    QVERIFY(pointsEqual(pathMaxCorner(exported.first()), QPointF(4400, 4400)));
    // Scaling keeps the lowest corner in place, so the far one comes to 400 + 4000 / 5 = 1200, the
    // true 20 mm from the near one.
    const CutPathList scaled = scaleDown(exported, 5.0);
    QVERIFY(pointsEqual(minCorner(scaled), QPointF(400, 400)));
    QVERIFY(pointsEqual(pathMaxCorner(scaled.first()), QPointF(1200, 1200)));

    // Only the cut layer prints afterwards, and the square is back at its size.
    const DocumentView view;
    QCOMPARE(call(view.layer(QStringLiteral("切割层")).get(), QStringLiteral("Printable()")),
        QVariant(true));
    QCOMPARE(call(view.layer(QStringLiteral("标记层")).get(), QStringLiteral("Printable()")),
        QVariant(false));
    const AutomationHandle square
        = query(query(view.layer(QStringLiteral("切割层")).get(), QStringLiteral("Shapes()")).get(),
            QStringLiteral("Item(int)"), { 1 });
    // Stretching by 5 and then by 0.2 may leave a rounding error in the last digits, hence the
    // tolerance. The centre lies at 10 mm plus half of 20 mm, so this also shows that the square
    // did not move.
    QVERIFY(qAbs(call(square.get(), QStringLiteral("SizeWidth()")).toDouble() - 20 * kMm) < 1e-9);
    QVERIFY(qAbs(call(square.get(), QStringLiteral("CenterX()")).toDouble() - 20 * kMm) < 1e-9);
}

void TestHostOperations::missingCutLayerExportsNothing()
{
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("ABDOPQR.plt"));
    CdrControl control(kProgId);
    control.addCutLayer();
    control.exportCreaseLayer(scratch); // no crease layer: an export of nothing printable
    const QString creaseExport = readAll(scratch);
    QVERIFY(readPlt(creaseExport).isEmpty());

    // A crease layer with a line, then a cut export without a cut layer: the crease
    // export's lines must not come back as cut paths.
    DrawingHost::instance().reset();
    // After the reset this controller starts with no document, so there is no cut layer left over
    // from the first half.
    CdrControl second(kProgId);
    second.drawMarksHorizontal(0.33, 0.33, 0.33, 0.33, 0.35, 0.35, 0.04, 0, 0, 0, 100);
    {
        const DocumentView view;
        const AutomationHandle crease = query(
            view.page.get(), QStringLiteral("CreateLayer(QString)"), { QStringLiteral("压痕层") });
        QVERIFY(
            query(crease.get(), QStringLiteral("CreateLineSegment(double,double,double,double)"),
                { 1.0, 1.0, 3.0, 1.0 }));
    }
    second.exportCreaseLayer(scratch);
    // Confirms that the file really holds a path; otherwise the check after the cut export would
    // prove nothing.
    QCOMPARE(readPlt(readAll(scratch)).size(), 1);
    // Uses the same path on purpose: with no cut layer to export, the crease line already in the
    // file must not survive.
    second.exportCutLayer(scratch);
    QVERIFY(!QFile::exists(scratch));
    QVERIFY(readPlt(readAll(scratch)).isEmpty());
}

void TestHostOperations::printPreparationAndPdf()
{
    QTemporaryDir dir;
    CdrControl control(kProgId);
    drawA4Marks(control, true);
    control.createCutBoundary();
    {
        const DocumentView view;
        query(
            view.page.get(), QStringLiteral("CreateLayer(QString)"), { QStringLiteral("压痕层") });
        // Turned off so that the check at the end shows that publishing turns it on again.
        call(view.layer(QStringLiteral("标记层")).get(), QStringLiteral("SetPrintable(bool)"),
            { false });
    }

    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    control.publishPdf(QString());
    QVERIFY(dir.isValid());
    // Without a file name, nothing may appear in the directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    control.publishPdf(pdf);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with this signature, so five bytes are enough to tell that one was
    // written.
    QVERIFY(file.read(5) == "%PDF-");

    const DocumentView view;
    // A missing layer would give an invalid QVariant, which does not equal false, so this also
    // proves that all three layers exist.
    for (const char *name : { "辅助层", "压痕层", "切割层" })
        QCOMPARE(call(view.layer(QString::fromUtf8(name)).get(), QStringLiteral("Printable()")),
            QVariant(false));
    QCOMPARE(call(view.layer(QStringLiteral("标记层")).get(), QStringLiteral("Printable()")),
        QVariant(true));
    QCOMPARE(call(view.layer(QStringLiteral("附加层")).get(), QStringLiteral("Printable()")),
        QVariant(true));
}

QTEST_MAIN(TestHostOperations)
#include "tst_hostoperations.moc"
