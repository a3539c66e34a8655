// Print preparation: the layers' printability, the print dialog's answer, the PDF
// settings and a cancelled PDF file dialog.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"

#include <QtTest>

namespace {

// Runs preparePrint and publishPdf on a fake page whose layers start with mixed printability, then
// checks the layer flags, the call log and the returned outcome. Both operations prepare the
// layers first, making the whole page printable and then hiding the guide, crease and cut layers
// that were found; what follows depends on the dialog's answer or the file path. ProductionPage
// supplies the common starting point, and Setting pairs a PDF property with the value it must
// receive. The layer changes stay even when nothing is printed or published.
struct Setting
{
    const char *name;
    // The type counts as well as the value, because pdfSettingsAndPublish compares both. Write
    // true and 1 as they are to be assigned.
    QVariant value;
};

// The rows stand in the order in which the properties must be set, since the test compares by
// position. Adding a setting means adding its row at the right place and raising the count of 54
// in the test.
const QVector<Setting> &expectedPdfSettings()
{
    // A QString and not an empty QVariant, so that the type check expects a string for the
    // settings without text.
    static const QString none;
    static const QVector<Setting> settings{
        { "PublishRange", 0 },
        { "PageRange", none },
        { "Author", QStringLiteral("Administrator") },
        { "Subject", none },
        { "Keywords", none },
        { "BitmapCompression", 2 },
        { "JPEGQualityFactor", 10 },
        { "TextAsCurves", false },
        { "EmbedFonts", true },
        { "EmbedBaseFonts", true },
        { "TrueTypeToType1", true },
        { "SubsetFonts", true },
        { "SubsetPct", 80 },
        { "CompressText", true },
        { "Encoding", 1 },
        { "DownsampleColor", true },
        { "DownsampleGray", true },
        { "DownsampleMono", true },
        { "ColorResolution", 200 },
        { "MonoResolution", 600 },
        { "GrayResolution", 200 },
        { "Hyperlinks", true },
        { "Bookmarks", true },
        { "Thumbnails", false },
        { "Startup", 0 },
        { "ComplexFillsAsBitmaps", false },
        { "Overprints", true },
        { "Halftones", false },
        { "MaintainOPILinks", false },
        { "FountainSteps", 256 },
        { "EPSAs", 0 },
        { "pdfVersion", 6 },
        { "IncludeBleed", false },
        { "Bleed", 31750 },
        { "Linearize", false },
        { "CropMarks", false },
        { "RegistrationMarks", false },
        { "DensitometerScales", false },
        { "FileInformation", false },
        { "ColorMode", 3 },
        { "UseColorProfile", true },
        { "ColorProfile", 1 },
        { "EmbedFilename", none },
        { "EmbedFile", false },
        { "JP2QualityFactor", 10 },
        { "TextExportMode", 0 },
        { "PrintPermissions", 0 },
        { "EditPermissions", 0 },
        { "ContentCopyingAllowed", false },
        { "OpenPassword", none },
        { "PermissionPassword", none },
        { "EncryptType", 0 },
        { "OutputSpotColorsAs", 0 },
        { "OverprintBlackLimit", 95 },
    };
    return settings;
}

// Artwork, guide, cut and a hidden mark layer.
struct ProductionPage
{
    // The order of adding gives the layer numbers 1 to 4 used in the expected log. Artwork and
    // marks start hidden so that a run has to switch them on. There is no crease layer, which
    // covers the search that finds nothing.
    ProductionPage()
        : drawing(8.5, 11)
    {
        artwork = drawing.addLayer(QStringLiteral("图层 1"));
        guide = drawing.addLayer(QStringLiteral("辅助层"));
        cut = drawing.addLayer(QStringLiteral("切割层"));
        marks = drawing.addLayer(QStringLiteral("标记层"));
        artwork->values.insert(QStringLiteral("Printable()"), false);
        marks->values.insert(QStringLiteral("Printable()"), false);
    }

    // Follows the layer order, so the expected { true, false, false, true } reads as artwork,
    // guide, cut, marks.
    QVariantList printability() const
    {
        QVariantList result;
        for (const FakeNodePtr &layer : drawing.layers->items)
            result << layer->values.value(QStringLiteral("Printable()"));
        return result;
    }

    FakeDrawing drawing;
    // These point to the same nodes that the drawing holds, so flags changed before a run are seen
    // by the control.
    FakeNodePtr artwork, guide, cut, marks;
};

} // namespace

class TestPrintPreparation : public QObject
{
    Q_OBJECT

private slots:
    void layersArePreparedInOrder();
    void printDialogAnswer_data();
    void printDialogAnswer();
    void pdfSettingsAndPublish();
    void cancelledPdfDialogPublishesNothing();
    void twiceIsTheSameAsOnce();
    void onlyTheFoundDuplicateIsHidden();
};

// Compares the complete log, so an added, dropped or moved call fails here. The layer collection
// and its count are fetched once and serve the three searches and the loop that follows.
void TestPrintPreparation::layersArePreparedInOrder()
{
    ProductionPage page;
    // The answer of the print dialog. With false the run would end before PrintOut, as the
    // cancelled row of printDialogAnswer shows.
    page.drawing.printSettings->values.insert(QStringLiteral("ShowDialog()"), true);
    RecordedSession session(page.drawing);
    CdrControl control(kProgId);

    control.preparePrint();
    QStringList expected = frameStartLines(OperationFrame::ActiveLayer::Ignore);
    expected << QStringLiteral("ActivePage() Layers() -> object")
             << QStringLiteral("Layers() Count()");
    // Guide found at 2, crease absent after all 4, cut found at 3.
    for (int index : { 1, 2, 1, 2, 3, 4, 1, 2, 3 })
        expected << QStringLiteral("Layers() Item(int) %1 -> object").arg(index)
                 << QStringLiteral("Item(int)[%1] Name()").arg(index);
    // Everything is switched on before anything is hidden. The other way round, this loop would
    // make the guide and cut layers printable again.
    for (int index = 1; index <= 4; ++index)
        expected << QStringLiteral("Layers() Item(int) %1 -> object").arg(index)
                 << QStringLiteral("Item(int)[%1] SetPrintable(bool) true").arg(index);
    // Find is called just for the two names the searches came across; the absent crease layer is
    // skipped.
    expected << QStringLiteral("Layers() Find(QString) 辅助层 -> object")
             << QStringLiteral("Find(QString)[辅助层] SetPrintable(bool) false")
             << QStringLiteral("Layers() Find(QString) 切割层 -> object")
             << QStringLiteral("Find(QString)[切割层] SetPrintable(bool) false")
             << QStringLiteral("ActiveDocument() PrintSettings() -> object")
             << QStringLiteral("PrintSettings() ShowDialog()")
             << QStringLiteral("PrintSettings() PrintOut()");
    expected += frameEndLines();
    QCOMPARE(session.lines(), expected);
    QCOMPARE(page.printability(), (QVariantList{ true, false, false, true }));
    // A missing layer is passed over here, whereas drawing the marks would create it.
    QVERIFY(page.drawing.createdLayers.isEmpty());
}

void TestPrintPreparation::printDialogAnswer_data()
{
    using Status = CdrControl::PrintOutcome::Status;
    // The status travels as an int, which Qt Test can store and print without registering the enum
    // as a metatype.
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QVariant>("printOutAnswer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    // The drawing program's member returns nothing: handed to the printer is all it says.
    QTest::newRow("confirmed, the drawing program's answer")
        << true << QVariant() << int(Status::Printed) << QString();
    QTest::newRow("confirmed, printed")
        << true << QVariant(true) << int(Status::Printed) << QString();
    QTest::newRow("confirmed, not printed")
        << true << QVariant(false) << int(Status::NotPrinted) << QString();
    QTest::newRow("confirmed, not printed with the reason")
        << true << QVariant(QStringLiteral("The printer did not take the job"))
        << int(Status::NotPrinted) << QStringLiteral("The printer did not take the job");
    // PrintOut would answer true if it were called, so a run that ignored the cancelled dialog
    // would report Printed and fail.
    QTest::newRow("cancelled") << false << QVariant(true) << int(Status::NotConfirmed) << QString();
}

void TestPrintPreparation::printDialogAnswer()
{
    QFETCH(bool, confirmed);
    QFETCH(QVariant, printOutAnswer);
    QFETCH(int, status);
    QFETCH(QString, reason);
    ProductionPage page;
    page.drawing.printSettings->values.insert(QStringLiteral("ShowDialog()"), confirmed);
    // The fake returns this value from PrintOut. An invalid variant or true counts as printed,
    // while false or a text counts as not printed, with the text passed on as the reason.
    page.drawing.printSettings->values.insert(QStringLiteral("PrintOut()"), printOutAnswer);
    RecordedSession session(page.drawing);
    CdrControl control(kProgId);

    const CdrControl::PrintOutcome outcome = control.preparePrint();
    QCOMPARE(int(outcome.status), status);
    QCOMPARE(outcome.reason, reason);
    QCOMPARE(session.callsOf(QStringLiteral("PrintOut()")).size(), confirmed ? 1 : 0);
    // The layer changes stay either way.
    QCOMPARE(page.printability(), (QVariantList{ true, false, false, true }));
}

void TestPrintPreparation::pdfSettingsAndPublish()
{
    ProductionPage page;
    RecordedSession session(page.drawing);
    CdrControl control(kProgId);

    control.publishPdf(QStringLiteral("/tmp/sheet.pdf"));
    const QVector<Setting> &expected = expectedPdfSettings();
    QCOMPARE(expected.size(), 54);
    const FakeNodePtr &settings = page.drawing.pdfSettings;
    // Checked before the loop, which reads propertyOrder by index and must not run past its end.
    QCOMPARE(settings->propertyOrder.size(), 54);
    for (int i = 0; i < expected.size(); ++i) {
        const QString name = QLatin1String(expected.at(i).name);
        QCOMPARE(settings->propertyOrder.at(i), name);
        // QVariant's comparison converts between numeric types, so true would equal 1. The type is
        // compared separately to tell, for example, EmbedFonts = true from an integer 1.
        QCOMPARE(settings->properties.value(name).userType(), expected.at(i).value.userType());
        QCOMPARE(settings->properties.value(name), expected.at(i).value);
    }
    const QStringList lines = session.lines();
    // Five lines: the publish call and the four that close the frame. Nothing may come between
    // them.
    QCOMPARE(lines.mid(lines.size() - 5),
        QStringList{ QStringLiteral("ActiveDocument() PublishToPDF(QString) /tmp/sheet.pdf") }
            + frameEndLines());
    QCOMPARE(page.printability(), (QVariantList{ true, false, false, true }));
}

// An empty path stands for the cancelled file dialog. The settings object is not even fetched, yet
// the layers have been prepared by then and the frame is still closed properly.
void TestPrintPreparation::cancelledPdfDialogPublishesNothing()
{
    ProductionPage page;
    RecordedSession session(page.drawing);
    CdrControl control(kProgId);

    control.publishPdf(QString());
    QVERIFY(session.callsOf(QStringLiteral("PublishToPDF(QString)")).isEmpty());
    QVERIFY(session.callsOf(QStringLiteral("PDFSettings()")).isEmpty());
    QVERIFY(page.drawing.pdfSettings->propertyOrder.isEmpty());
    QCOMPARE(page.printability(), (QVariantList{ true, false, false, true }));
    const QStringList lines = session.lines();
    QCOMPARE(lines.mid(lines.size() - 4), frameEndLines());
}

// The second run starts from the first one's result. It switches guide and cut on and hides them
// again, so the outcome does not alternate between runs.
void TestPrintPreparation::twiceIsTheSameAsOnce()
{
    ProductionPage page;
    RecordedSession session(page.drawing);
    CdrControl control(kProgId);
    control.preparePrint();
    const QVariantList once = page.printability();
    control.preparePrint();
    QCOMPARE(page.printability(), once);
}

// Both layers carry the crease name. Both are first made printable, then the lookup by name hides
// the first match, so the second one stays printable.
void TestPrintPreparation::onlyTheFoundDuplicateIsHidden()
{
    FakeDrawing drawing(8.5, 11);
    const FakeNodePtr first = drawing.addLayer(QStringLiteral("压痕层"));
    const FakeNodePtr second = drawing.addLayer(QStringLiteral("压痕层"));
    RecordedSession session(drawing);
    CdrControl control(kProgId);
    control.preparePrint();
    QCOMPARE(first->values.value(QStringLiteral("Printable()")), QVariant(false));
    QCOMPARE(second->values.value(QStringLiteral("Printable()")), QVariant(true));
}

QTEST_GUILESS_MAIN(TestPrintPreparation)
#include "tst_printpreparation.moc"
