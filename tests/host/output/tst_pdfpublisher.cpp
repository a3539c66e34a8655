// Publishing PDF: the settings object, the published file's metadata and refusals, and the
// page itself: rendered as Inkscape shows the drawing, with only the printed layers.
#include "corel/cdrcontrol.h"
#include "host/model/hostdocument.h"
#include "host/output/pdfpublisher.h"
#include "host/output/rendercost.h"
#include "host/output/svgpagerenderer.h"
#include "host/svg/svgdocumentfile.h"
#include "host/svg/svgwriter.h"
#include "tests/host/hostfixture.h"
#include "tests/host/output/pagepictures.h"
#include "tests/host/output/printsheet.h"
#include "tests/support/smalldisk.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

namespace {

// The elements a renderer draws (those with no display:none on them or above them) by id, or
// by label for the layers the host writes.
QStringList shownIds(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    // One flag per open element lies above a false entry for the document itself, so last()
    // already has an answer at the root and the root's end tag still leaves one entry.
    QVector<bool> hidden{ false };
    QStringList ids;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const bool hides = attributes.value(QStringLiteral("style"))
                                   .toString()
                                   .remove(QLatin1Char(' '))
                                   .contains(QLatin1String("display:none"))
                || attributes.value(QStringLiteral("display")) == QLatin1String("none");
            // A child takes over its parent's flag: a shape with no display of its own inside a
            // hidden group counts as hidden, and no "display:inline" further down brings it back.
            hidden.append(hidden.last() || hides);
            QString id = attributes.value(QStringLiteral("id")).toString();
            // The label is looked up by its prefixed name, so it is found only where the text
            // binds the namespace to the prefix "inkscape".
            if (id.isEmpty())
                id = attributes.value(QStringLiteral("inkscape:label")).toString();
            if (!hidden.last() && !id.isEmpty())
                ids << id;
        } else if (xml.isEndElement()) {
            hidden.removeLast();
        }
    }
    // A parse error replaces the ids by its message, so that a comparison with the expected ids
    // fails and shows the reason instead of a list that merely ends early.
    return xml.hasError() ? QStringList{ xml.errorString() } : ids;
}

// Small drawings that ask a renderer for a great deal: a chain of clones `count` deep, and
// `levels` levels of ten clones, ten masked shapes or ten markers of the level below.
QByteArray cloneChain(int count)
{
    QByteArray chain = "<rect id='c0' width='5' height='5'/>";
    // Clone i refers to clone i - 1. cloneChain(40) defines c0 to c39, so drawing c39 passes
    // through 39 clones before it reaches the rectangle c0.
    for (int i = 1; i < count; ++i)
        chain += QStringLiteral("<use id='c%1' href='#c%2' x='0.1'/>").arg(i).arg(i - 1).toUtf8();
    return chain;
}

// Builds "<kind>0" to "<kind><levels - 1>", where an element of one level refers ten times to the
// level below. The text grows by ten references a level while the drawing grows tenfold: with 7
// levels, drawing clone6 comes down to 10 to the power of 6 rectangles from 60 clones in the text.
QByteArray tenfold(const char *kind, int levels)
{
    QByteArray tree;
    for (int level = 1; level < levels; ++level) {
        QByteArray tens;
        for (int i = 0; i < 10; ++i) {
            // %1 and %2 together name the level below, such as #mask3, and %3 shifts the copy by
            // its number. Markers get nothing here because they need a single path, which is set
            // after the loop.
            const char *element = !qstrcmp(kind, "clone") ? "<use href='#%1%2' x='%3'/>"
                : !qstrcmp(kind, "mask") ? "<rect x='%3' width='1' height='1' mask='url(#%1%2)'/>"
                                         : "";
            tens += QString::fromLatin1(element).arg(kind).arg(level - 1).arg(i).toUtf8();
        }
        // marker-mid draws at the vertices between the first and the last. The path has twelve
        // vertices, x from 0 to 11, so the marker below is drawn ten times, like the ten clones or
        // masks.
        if (!qstrcmp(kind, "marker"))
            tens = QStringLiteral("<path d='M0 0 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0 10 0 11 0' "
                                  "stroke='black' marker-mid='url(#marker%1)'/>")
                       .arg(level - 1)
                       .toUtf8();
        // "clone" is no SVG element, so its levels are plain groups; masks and markers use their
        // kind as the tag as well as the start of the id.
        const QByteArray tag = !qstrcmp(kind, "clone") ? "g" : kind;
        tree += "<" + tag + " id='" + kind + QByteArray::number(level) + "'>" + tens + "</" + tag
            + ">";
    }
    const QByteArray tag = !qstrcmp(kind, "clone") ? "g" : kind;
    // Level 0 is one rectangle, and white because a mask works by luminance: a black one would let
    // nothing through.
    return "<" + tag + " id='" + kind + "0'><rect width='1' height='1' fill='white'/></" + tag + ">"
        + tree;
}

QByteArray sheetOf(const QByteArray &size, const QByteArray &defs, const QByteArray &body)
{
    // The size goes into the start tag as it is, so it must be whole attributes, such as a width,
    // a height and a view box. Only the SVG namespace is declared; definitions and bodies passed
    // in have to write href without the xlink prefix.
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + "><defs>" + defs + "</defs>" + body
        + "</svg>";
}

QByteArray dataUri(const QByteArray &jpeg)
{
    // toBase64() gives one unbroken line. Tests that want line breaks in the data put them in
    // afterwards and must leave these first 23 characters alone.
    return "data:image/jpeg;base64," + jpeg.toBase64();
}

// The caller has to define the filter with the id "blur". The squares are 5 wide and start 6
// apart, so they never overlap, and a count of n asks for n filtered images.
QByteArray filteredSquares(int count)
{
    QByteArray squares;
    for (int i = 0; i < count; ++i)
        squares += "<rect x='" + QByteArray::number(i * 6)
            + "' width='5' height='5' "
              "filter='url(#blur)'/>";
    return squares;
}

// Reaches past the automation handles to the host's own layer, so that a test can read and set
// visibility directly. A document must be active: neither it nor its page is checked, while
// callers that look up names from a table check the layer they get.
std::shared_ptr<HostLayer> modelLayer(const QString &name)
{
    return DrawingHost::instance().activeDocument()->activePage()->findLayer(name);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and runs a
// test with a matching _data() slot once for each row. Most tests go through automation calls or
// CdrControl as a client would; others call the renderer and the cost estimate directly, to read
// their error text or figures. The tests share one temporary folder and the host's single active
// document, so a test that opens a drawing itself first calls freshApplication().
class TestPdfPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsTakeTheirValues_data();
    void settingsTakeTheirValues();
    void settingsRefuseUnknownNamesAndWrongTypes_data();
    void settingsRefuseUnknownNamesAndWrongTypes();
    void publishedPdfCarriesTheSettings();
    void publishRefuses_data();
    void publishRefuses();
    void aNewDocumentPrintsItsPrintableLayersAtTrueSize();
    void printedSvgShowsOnlyPrintedLayers_data();
    void printedSvgShowsOnlyPrintedLayers();
    void publishedSheetLooksAsInkscapeShowsIt();
    void textOnAPathPrintsWhereItsShapesAre();
    void publishingLeavesVisibleWhatPrinted();
    void renderCostCountsWhatLibrsvgDraws_data();
    void renderCostCountsWhatLibrsvgDraws();
    void effectsResolutionFitsThePageImages_data();
    void effectsResolutionFitsThePageImages();
    void drawingsBeyondTheRenderBudgetAreRefused_data();
    void drawingsBeyondTheRenderBudgetAreRefused();
    void fullDiskKeepsTheOldPdf_data();
    void fullDiskKeepsTheOldPdf();
    void photosDrawnFirstGoInAsTheirJpeg_data();
    void photosDrawnFirstGoInAsTheirJpeg();

private:
    // Shared by the tests and their rows, and removed with the test object. Names such as
    // photo.svg are written again by later rows; a test that checks that a file does not exist
    // needs a name no other test writes.
    QTemporaryDir m_folder;
};

void TestPdfPublisher::initTestCase()
{
    // Has to happen before the first test, because several of them construct a CdrControl and
    // expect it to connect.
    setApplicationFactory(createHostApplication);
}

void TestPdfPublisher::settingsTakeTheirValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    const QString empty;
    const QList<QPair<const char *, QVariant>> settings{ { "PublishRange", 0 },
        { "PageRange", empty }, { "Author", "Administrator" }, { "Subject", empty },
        { "Keywords", empty }, { "BitmapCompression", 2 }, { "JPEGQualityFactor", 10 },
        { "TextAsCurves", false }, { "EmbedFonts", true }, { "EmbedBaseFonts", true },
        { "TrueTypeToType1", true }, { "SubsetFonts", true }, { "SubsetPct", 80 },
        { "CompressText", true }, { "Encoding", 1 }, { "DownsampleColor", true },
        { "DownsampleGray", true }, { "DownsampleMono", true }, { "ColorResolution", 200 },
        { "MonoResolution", 600 }, { "GrayResolution", 200 }, { "Hyperlinks", true },
        { "Bookmarks", true }, { "Thumbnails", false }, { "Startup", 0 },
        { "ComplexFillsAsBitmaps", false }, { "Overprints", true }, { "Halftones", false },
        { "MaintainOPILinks", false }, { "FountainSteps", 256 }, { "EPSAs", 0 },
        { "pdfVersion", 6 }, { "IncludeBleed", false }, { "Bleed", 31750 }, { "Linearize", false },
        { "CropMarks", false }, { "RegistrationMarks", false }, { "DensitometerScales", false },
        { "FileInformation", false }, { "ColorMode", 3 }, { "UseColorProfile", true },
        { "ColorProfile", 1 }, { "EmbedFilename", empty }, { "EmbedFile", false },
        { "JP2QualityFactor", 10 }, { "TextExportMode", 0 }, { "PrintPermissions", 0 },
        { "EditPermissions", 0 }, { "ContentCopyingAllowed", false }, { "OpenPassword", empty },
        { "PermissionPassword", empty }, { "EncryptType", 0 }, { "OutputSpotColorsAs", 0 },
        { "OverprintBlackLimit", 95 } };
    // Guards the table against a row lost or doubled by an edit. Whoever adds a setting has to
    // raise this count with it.
    QCOMPARE(settings.size(), 54);
    for (const auto &[name, value] : settings)
        QTest::newRow(name) << QString::fromLatin1(name) << value;
}

void TestPdfPublisher::settingsTakeTheirValues()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    HostFixture host;
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    QVERIFY(settings->setProperty(name, value));
    // The document keeps its settings: a new handle reads the value back.
    const AutomationHandle again = query(host.document.get(), "PDFSettings()");
    const QVariant read = again->dynamicCall(name);
    // The type is compared on its own because QVariant's equality can convert between numbers and
    // flags: true read back as the number 1 could still compare equal in the next check.
    QCOMPARE(read.userType(),
        value.userType() == QMetaType::QString ? int(QMetaType::QString) : value.userType());
    QCOMPARE(read, value);
}

void TestPdfPublisher::settingsRefuseUnknownNamesAndWrongTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    // Names are matched with their case: the same value 6 is accepted under "pdfVersion" in the
    // table above. In the rows after "unknown" the name is right and only the value's type is
    // wrong, so those refusals must come from the value.
    QTest::newRow("other case") << "PdfVersion" << QVariant(6);
    QTest::newRow("unknown") << "Watermark" << QVariant(true);
    QTest::newRow("number as words") << "SubsetPct" << QVariant(QStringLiteral("eighty"));
    // The setting takes whole numbers, 31750 for one. A fraction is to be refused, not rounded or
    // cut to 0.
    QTest::newRow("number not whole") << "Bleed" << QVariant(0.5);
    QTest::newRow("flag as text") << "EmbedFonts" << QVariant(QStringLiteral("yes"));
    QTest::newRow("text as list") << "Author" << QVariant(QStringList{ "a", "b" });
}

void TestPdfPublisher::settingsRefuseUnknownNamesAndWrongTypes()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    HostFixture host;
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    QVERIFY(!settings->setProperty(name, value));
}

void TestPdfPublisher::publishedPdfCarriesTheSettings()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("标记层"));
    // Gives the page something to print; the checks below look only at the file's information, not
    // at the line.
    line(marks.get(), 0.3, 0.3, 0.7, 0.3);
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    settings->setProperty(QStringLiteral("Author"), QStringLiteral("Administrator"));
    settings->setProperty(QStringLiteral("Subject"), QStringLiteral("贴纸"));
    // The characters <, & and > would come back changed or cut off if the text were put into
    // markup without escaping; the Chinese subject does the same for text outside Latin-1.
    settings->setProperty(QStringLiteral("Keywords"), QStringLiteral("cut <&> print"));

    const QString path = m_folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool());
    QVERIFY(readBytes(path).startsWith("%PDF-"));
    QCOMPARE(PagePictures::pdfInfo(path, QStringLiteral("Pages")), QStringLiteral("1"));
    // No setting gives a title: it is the name of the published file without its folder and its
    // extension, "sheet" from sheet.pdf.
    QCOMPARE(PagePictures::pdfInfo(path, QStringLiteral("Title")), QStringLiteral("sheet"));
    QCOMPARE(
        PagePictures::pdfInfo(path, QStringLiteral("Author")), QStringLiteral("Administrator"));
    QCOMPARE(PagePictures::pdfInfo(path, QStringLiteral("Subject")), QStringLiteral("贴纸"));
    QCOMPARE(
        PagePictures::pdfInfo(path, QStringLiteral("Keywords")), QStringLiteral("cut <&> print"));
    QCOMPARE(PagePictures::pdfInfo(path, QStringLiteral("Creator")),
        QStringLiteral("cutcompanion " CUTCOMPANION_VERSION));
    QCOMPARE(PagePictures::pdfInfo(path, QStringLiteral("Encrypted")), QStringLiteral("no"));
    // The new document's page: A4 in points.
    QVERIFY2(PagePictures::pdfInfo(path, QStringLiteral("Page size"))
                 .startsWith(QLatin1String("595.276 x 841.89 pts")),
        qPrintable(PagePictures::pdfInfo(path, QStringLiteral("Page size"))));
}

void TestPdfPublisher::publishRefuses_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QVariant>("value");
    // Rows without a setting are refused for their path alone; the others have a writable path and
    // are refused for the setting.
    QTest::newRow("empty path") << QString() << QString() << QVariant();
    QTest::newRow("missing folder") << "missing/sheet.pdf" << QString() << QVariant();
    // The password and encryption rows each have a file name of their own, which no other test
    // writes, so a file found afterwards can only come from the publication that should have been
    // refused.
    QTest::newRow("open password") << "open.pdf"
                                   << "OpenPassword" << QVariant("secret");
    QTest::newRow("permission password") << "permission.pdf"
                                         << "PermissionPassword" << QVariant("secret");
    QTest::newRow("encryption") << "encrypted.pdf"
                                << "EncryptType" << QVariant(1);
}

void TestPdfPublisher::publishRefuses()
{
    QFETCH(QString, fileName);
    QFETCH(QString, setting);
    QFETCH(QVariant, value);
    HostFixture host;
    // A layer that does not print is what a publication hides. With one present, a refusal that
    // came only after the hiding would show up in the last check.
    const AutomationHandle guide = host.createLayer(QStringLiteral("辅助层"));
    call(guide.get(), "SetPrintable(bool)", { false });
    if (!setting.isEmpty())
        QVERIFY(query(host.document.get(), "PDFSettings()")->setProperty(setting, value));
    const QString path = fileName.isEmpty() ? QString() : m_folder.filePath(fileName);
    // Refusal may come back as false or as an empty answer; both differ from true, and only true
    // means published.
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { path }) != QVariant(true));
    // With an empty path there is no file to look for.
    QVERIFY(path.isEmpty() || !QFile::exists(path));
    // Nothing was published, so the drawing shows what it showed.
    QVERIFY(modelLayer(QStringLiteral("辅助层"))->isVisible());
}

void TestPdfPublisher::aNewDocumentPrintsItsPrintableLayersAtTrueSize()
{
    HostFixture host;
    // The page is 2 by 1 inches: 144 by 72 points in the PDF, and 200 by 100 pixels when it is
    // rendered at 100 dpi below.
    call(host.page.get(), "SetSize(double,double)", { 2.0, 1.0 });
    const AutomationHandle shown = host.createLayer(QStringLiteral("标记层"));
    const AutomationHandle hidden = host.createLayer(QStringLiteral("辅助层"));
    // The arguments are left, top, right and bottom in inches. The rectangle covers 0.25 to 0.75
    // both ways, which is columns 25 to 75 and rows 25 to 75 of the picture; the right one covers
    // columns 125 to 175.
    const AutomationHandle left = rectangle(shown.get(), 0.25, 0.75, 0.75, 0.25);
    call(query(query(left.get(), "Fill()").get(), "UniformColor()").get(),
        "CMYKAssign(int,int,int,int)", { 0, 0, 0, 100 });
    const AutomationHandle right = rectangle(hidden.get(), 1.25, 0.75, 1.75, 0.25);
    call(query(query(right.get(), "Fill()").get(), "UniformColor()").get(),
        "CMYKAssign(int,int,int,int)", { 0, 0, 0, 100 });
    call(hidden.get(), "SetPrintable(bool)", { false });

    const QString path = m_folder.filePath(QStringLiteral("new.pdf"));
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool());
    QCOMPARE(
        PagePictures::pdfInfo(path, QStringLiteral("Page size")), QStringLiteral("144 x 72 pts"));
    QString error;
    QImage page = PagePictures::fromPdf(path, 100, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(page.size(), QSize(200, 100));
    // K100 prints as black; the layer that is not printable does not print.
    QCOMPARE(QColor(page.pixel(50, 50)).lightness(), 0);
    // Column 150 is the middle of the right rectangle, black if its layer had printed. Row 10 in
    // the next check lies 0.9 inches up, above the left rectangle's top at 0.75. All the probes
    // keep clear of edges, where smoothing would give greys.
    QCOMPARE(QColor(page.pixel(150, 50)).lightness(), 255);
    QCOMPARE(QColor(page.pixel(50, 10)).lightness(), 255);

    // y grows upwards on the page, downwards in the picture.
    // The publication hid the layer that did not print; the user shows it again.
    QVERIFY(!modelLayer(QStringLiteral("辅助层"))->isVisible());
    // Both steps are needed: a hidden layer does not print even when it is printable, and a
    // visible one does not print when it is not.
    modelLayer(QStringLiteral("辅助层"))->setVisible(true);
    call(hidden.get(), "SetPrintable(bool)", { true });
    call(host.document.get(), "SetReferencePoint(enum)", { 5 });
    // The checks below hold only if the lower edge stays in place: the rectangle then runs from
    // 0.25 to 0.5 inches, rows 50 to 75, so row 65 is black and row 35 white. Shrunk about its
    // centre it would cover rows 37.5 to 62.5 and leave row 65 white.
    call(right.get(), "Stretch(double)", { 0.5 });
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool());
    page = PagePictures::fromPdf(path, 100, &error);
    QCOMPARE(QColor(page.pixel(150, 65)).lightness(), 0);
    QCOMPARE(QColor(page.pixel(150, 35)).lightness(), 255);
}

void TestPdfPublisher::printedSvgShowsOnlyPrintedLayers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");
    // The names stand in document order, the order shownIds() collects them in; names appended in
    // the rows below therefore have to come later in the text.
    const QStringList all{ "loose", "shown", "artwork", "clone" };
    QTest::newRow("as read") << "" << all;
    // Print preparation makes every layer printable; the user's hidden layer stays hidden.
    QTest::newRow("hidden layer made printable") << "print Hidden" << all;
    // A layer takes its contents with it: the artwork and the clone go with Shown, and only the
    // element outside it is left.
    QTest::newRow("layer not printable") << "no-print Shown" << QStringList{ "loose" };
    QTest::newRow("hidden layer shown")
        << "print Hidden, show Hidden" << all + QStringList{ "hidden", "hiddenShape" };
    // "图层 1" is the host's layer for elements that lie in no layer of the file, so it can be
    // switched off like a drawn one.
    QTest::newRow("loose elements not printable")
        << "no-print 图层 1" << QStringList{ "shown", "artwork", "clone" };
    QTest::newRow("new layer printable") << "new Drawn" << all + QStringList{ "Drawn" };
    QTest::newRow("new layer not printable") << "new Drawn, no-print Drawn" << all;
}

void TestPdfPublisher::printedSvgShowsOnlyPrintedLayers()
{
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    freshApplication();
    const QString path = m_folder.filePath(QStringLiteral("layered.svg"));
    // The drawing is opened from a copy in the temporary folder; the fixture itself is only read.
    QVERIFY(
        writeBytes(path, readBytes(QStringLiteral(CUTCOMPANION_OUTPUT_FIXTURES "/layered.svg"))));
    QString error;
    const std::shared_ptr<HostDocument> document
        = DrawingHost::instance().openDocument(path, &error);
    QVERIFY2(document, qPrintable(error));
    // A change is a list of steps parted by a comma and a space, each a verb and a layer's name:
    // "new Drawn, no-print Drawn" creates a layer and then makes it not printable. The steps run
    // in order, so a layer has to be created before a later step names it.
    for (const QString &step : change.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        // The name is everything after the first space, so that "图层 1" stays whole.
        const QString name = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("new")) {
            // The new layer gets a shape so that it is not empty when the printed text is written.
            // It is handled before the lookup below, which would find no layer yet.
            document->activePage()->createLayer(name)->addShape(QPainterPath(QPointF(1, 1)));
            continue;
        }
        const std::shared_ptr<HostLayer> layer = modelLayer(name);
        QVERIFY2(layer, qPrintable(name));
        if (verb == QLatin1String("print"))
            layer->setPrintable(true);
        else if (verb == QLatin1String("no-print"))
            layer->setPrintable(false);
        else if (verb == QLatin1String("show"))
            layer->setVisible(true);
    }

    const PrintedSvg printed = printedSvg(*document);
    // The printed text travels with the absolute path of the drawing it was made from.
    QCOMPARE(printed.baseFile, QFileInfo(path).absoluteFilePath());
    QCOMPARE(shownIds(printed.text), shown);
    // What is hidden stays in the text, so that clones of it still resolve.
    QVERIFY(printed.text.contains("id=\"hiddenShape\""));
}

void TestPdfPublisher::publishedSheetLooksAsInkscapeShowsIt()
{
    PrintSheet sheet;
    QVERIFY2(sheet.isOpen(), qPrintable(sheet.error()));
    const QString pdf = sheet.filePath(QStringLiteral("sheet.pdf"));
    {
        // The control lives only in this block and is gone before the PDF is looked at.
        CdrControl control(progId);
        QVERIFY(control.connected);
        PrintSheet::drawMarks(control);
        control.publishPdf(pdf);
    }
    QVERIFY2(QFile::exists(pdf), "nothing was published");
    // The sheet is 120 by 90 mm: 120 / 25.4 * 72 = 340.157 and 90 / 25.4 * 72 = 255.118 points.
    QCOMPARE(PagePictures::pdfInfo(pdf, QStringLiteral("Page size")),
        QStringLiteral("340.157 x 255.118 pts"));
    QString figures;
    // An empty answer means that the sheet matches. The figures are logged either way, so a slow
    // drift towards the limit can be seen in a passing run.
    const QString differences = sheet.compareWith(pdf, &figures);
    qInfo("Differing pixels: %s", qPrintable(figures));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    // Vector output: the text as text in an embedded font, the images at their own size.
    QVERIFY2(!PagePictures::pdfFonts(pdf).isEmpty(), "the text has no font");
    // The sizes are in the images' own pixels. An image resampled for the page, or a page
    // flattened into one picture, would be listed with other sizes.
    const QStringList images = PagePictures::pdfImageSizes(pdf);
    QVERIFY2(images.contains(QStringLiteral("40x40")) && images.contains(QStringLiteral("32x32")),
        qPrintable(images.join(QLatin1Char(' '))));
    // The blur is drawn as an image, at print resolution.
    const QList<int> resolutions = PagePictures::pdfImageResolutions(pdf);
    // One image near the 300 dpi of a print is enough, because the embedded pictures have whatever
    // resolution their size on the page gives them; 290 leaves room for rounding to whole pixels.
    QVERIFY2(
        std::any_of(resolutions.begin(), resolutions.end(), [](int ppi) { return ppi >= 290; }),
        qPrintable(images.join(QLatin1Char(' '))));
}

// The renderer that prints leaves text on a path out; the print carries its outlines in
// its place, where the shapes the cutter follows lie, for the text and for a clone of it,
// and only on the layers that print.
void TestPdfPublisher::textOnAPathPrintsWhereItsShapesAre()
{
    freshApplication();
    // One user unit is one millimetre. Red and blue tell the two layers apart in the rendered
    // page: the red text is turned inside a shifted layer and cloned 45 mm lower, the blue one
    // stands in a switch outside any layer. Outlines placed without one of these transforms would
    // land outside the shapes' boxes.
    const QByteArray svg
        = "<svg xmlns='http://www.w3.org/2000/svg' "
          "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
          "width='100mm' height='100mm' viewBox='0 0 100 100'>"
          "<defs><path id='arc' d='M 20 40 A 30 30 0 0 1 80 40'/>"
          "<path id='low' d='M 10 95 H 90'/></defs>"
          "<switch><text style='font-family:sans-serif;font-size:8px;fill:#0000ff;"
          "stroke:#0000ff;stroke-width:0.2;paint-order:stroke'>"
          "<textPath href='#low'>LOOSE</textPath></text></switch>"
          "<g inkscape:groupmode='layer' inkscape:label='art' transform='translate(0 5)'>"
          "<text id='round' text-anchor='middle' transform='rotate(-10 50 40)' "
          "style='font-family:sans-serif;font-size:8px;fill:#ff0000;opacity:0.99'>"
          "<textPath href='#arc' startOffset='50%'>ROUND STICKER</textPath></text>"
          "<use href='#round' transform='translate(0 45)'/></g></svg>";
    const QString path = m_folder.filePath(QStringLiteral("round.svg"));
    QVERIFY(writeBytes(path, svg));
    QString error;
    const std::shared_ptr<HostDocument> document
        = DrawingHost::instance().openDocument(path, &error);
    QVERIFY2(document, qPrintable(error));
    const std::shared_ptr<HostLayer> art = modelLayer(QStringLiteral("art"));
    const std::shared_ptr<HostLayer> loose = modelLayer(QStringLiteral("图层 1"));
    // The text and its clone are two shapes, each with a box of its own to look for ink in.
    QCOMPARE(art->shapes().size(), 2);
    QCOMPARE(loose->shapes().size(), 1);

    const int dpi = 100;
    const double pageHeight = document->activePage()->size().height();
    // Bounds are in inches with y growing upwards, so QRectF's bottom(), the larger y, is the
    // upper edge on the page and becomes the first row. The page is 3.937 inches high: a shape
    // from y = 1 to y = 2 covers rows 194 to 294 at 100 dpi.
    const auto pixels = [&](const std::shared_ptr<HostShape> &shape) {
        const QRectF box = shape->bounds();
        return QRect(QPoint(qRound(box.left() * dpi), qRound((pageHeight - box.bottom()) * dpi)),
            QPoint(qRound(box.right() * dpi), qRound((pageHeight - box.top()) * dpi)));
    };
    // The colour's pixels within the shapes' boxes, and those anywhere else.
    struct Ink
    {
        int inside = 0;
        int stray = 0;
    };
    // Renders the document anew at each call, so a change to a layer's printable flag since the
    // last call shows. No value means that the PDF could not be made, written or read back; the
    // reason is then in error where the failing step gave one.
    const auto inkOf = [&](const QColor &colour, const ShapeList &shapes) -> std::optional<Ink> {
        const QByteArray pdf = renderPrintedPdf(*document, PdfMetadata(), &error);
        const QString pdfPath = m_folder.filePath(QStringLiteral("round.pdf"));
        if (pdf.isEmpty() || !writeBytes(pdfPath, pdf))
            return std::nullopt;
        const QImage page = PagePictures::fromPdf(pdfPath, dpi, &error);
        if (page.isNull())
            return std::nullopt;
        // A region rather than a list of boxes: where boxes overlap, its rectangles still do not,
        // so no pixel is counted twice and subtracted twice from the page's total.
        QRegion boxes;
        Ink ink;
        for (const std::shared_ptr<HostShape> &shape : shapes) {
            const QRect area = pixels(shape);
            const int inside = PagePictures::countNear(page, area, colour, 60);
            ink.inside = ink.inside == 0 ? inside : std::min(ink.inside, inside);
            // Four pixels at 100 dpi, about a millimetre, let smoothed edges and the thin stroke
            // reach past the box without counting as stray.
            boxes += area.adjusted(-4, -4, 4, 4);
        }
        const int all = PagePictures::countNear(page, page.rect(), colour, 60);
        int inBoxes = 0;
        for (const QRect &rect : boxes)
            inBoxes += PagePictures::countNear(page, rect, colour, 60);
        // What the page holds of the colour less what lies in the boxes: 0 means that nothing of
        // that colour was drawn anywhere else.
        ink.stray = all - inBoxes;
        return ink;
    };

    const std::optional<Ink> red = inkOf(Qt::red, art->shapes());
    const std::optional<Ink> blue = inkOf(Qt::blue, loose->shapes());
    QVERIFY2(red && blue, qPrintable(error));
    // The threshold follows from the text's width, so that it does not depend on the font the
    // system picks for sans-serif. The blue text is shorter and has to reach only a quarter of it,
    // half a pixel row of that width.
    const int least = pixels(art->shapes().first()).width() * 2; // a thin line of glyphs
    QVERIFY2(red->inside > least && blue->inside > least / 4,
        qPrintable(QStringLiteral("%1 red, %2 blue").arg(red->inside).arg(blue->inside)));
    QCOMPARE(red->stray, 0);
    QCOMPARE(blue->stray, 0);
    // The outline is painted as the text is, its paint order included.
    QVERIFY(printedSvg(*document).text.contains("paint-order:stroke"));

    // A layer that does not print takes its outlines with it; the others still print.
    art->setPrintable(false);
    // A failed rendering becomes -1 here, which differs from the expected 0. Without it, a page
    // that was never made could pass for a page without ink.
    QCOMPARE(inkOf(Qt::red, art->shapes()).value_or(Ink{ -1, -1 }).stray, 0);
    QCOMPARE(inkOf(Qt::red, art->shapes())->inside, 0);
    QVERIFY(inkOf(Qt::blue, loose->shapes())->inside > least / 4);
    art->setPrintable(true);
    loose->setPrintable(false);
    QCOMPARE(inkOf(Qt::blue, loose->shapes()).value_or(Ink{ -1, -1 }).inside, 0);
    QVERIFY(inkOf(Qt::red, art->shapes())->inside > least);

    // What is saved is the drawing as it was read: the outlines go into prints only.
    loose->setPrintable(true);
    // fileOf() gives the file the document was read from; its source is what the writer starts
    // from.
    const SvgDocumentFile *file = DrawingHost::instance().fileOf(*document);
    QVERIFY(file);
    // The comparison is for the whole text, after the printable flags were changed and set back:
    // neither the prints nor the flags may leave a trace in it.
    QCOMPARE(SvgWriter::write(*document, file->source()), QString::fromUtf8(svg));
}

void TestPdfPublisher::publishingLeavesVisibleWhatPrinted()
{
    PrintSheet sheet;
    QVERIFY2(sheet.isOpen(), qPrintable(sheet.error()));
    {
        CdrControl control(progId);
        PrintSheet::drawMarks(control);
        // An export changes no layer's visibility; only what prints does.
        QVERIFY(modelLayer(QStringLiteral("切割层"))->isVisible());
        control.publishPdf(sheet.filePath(QStringLiteral("sheet.pdf")));
    }
    // Notes was hidden before the publication; the others marked false are hidden by it because
    // they do not print. The control is gone by now, but the host keeps the document open, so its
    // layers can still be read.
    const QList<QPair<QString, bool>> expected{ { "Artwork", true }, { "Notes", false },
        { "切割层", false }, { "辅助层", false }, { "标记层", true }, { "附加层", true } };
    for (const auto &[name, visible] : expected) {
        const std::shared_ptr<HostLayer> layer = modelLayer(name);
        QVERIFY2(layer, qPrintable(name));
        QVERIFY2(layer->isVisible() == visible, qPrintable(name));
    }
    // The user's hidden layer is printable after print preparation, and still not printed.
    QVERIFY(modelLayer(QStringLiteral("Notes"))->isPrintable());
}

void TestPdfPublisher::fullDiskKeepsTheOldPdf_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("filled");
    // The two rows fail at different moments: here there is no room from the start and an older
    // file is at stake; in the next row writing begins and runs out of room, so what is at stake
    // is the unfinished file.
    QTest::newRow("over an earlier sheet, on a full disk") << true << true;
    // The PDF is written as it is made: the disk fills up part-way through the photo.
    QTest::newRow("a new sheet larger than the room left") << false << false;
}

void TestPdfPublisher::fullDiskKeepsTheOldPdf()
{
    QFETCH(bool, earlier);
    QFETCH(bool, filled);
    SmallDisk disk(256);
    // Without the right to mount a disk there is nothing to test; the row is skipped with the
    // reason and does not fail.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    freshApplication();
    const QString drawing = m_folder.filePath(QStringLiteral("photo.svg"));
    const QByteArray photo = PagePictures::quarteredPhoto(QSize(2400, 1800));
    // The photo has to be larger than the small disk. If it compressed too well, the row without
    // filler would have room for the PDF and the refusal would never come.
    QVERIFY(photo.size() > 300 * 1024);
    // The drawing lies in the ordinary temporary folder; only the PDF goes to the small disk, so
    // only its writing can run out of room.
    QVERIFY(writeBytes(drawing,
        "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='80mm' "
        "viewBox='0 0 100 80'><image width='80' height='60' href='"
            + dataUri(photo) + "'/></svg>"));
    QString error;
    const std::shared_ptr<HostDocument> document
        = DrawingHost::instance().openDocument(drawing, &error);
    QVERIFY2(document, qPrintable(error));
    const QString path = disk.path() + QStringLiteral("/sheet.pdf");
    // The earlier sheet has to be written before the disk is filled, or there would be no room for
    // it either.
    if (earlier)
        QVERIFY(writeBytes(path, "%PDF- an earlier sheet"));
    if (filled)
        QVERIFY(disk.fill());
    // Not written, the answer says why, and nothing is left half-written.
    QVERIFY(!publishPagePdf(*document, *document->pdfSettings(), path, &error));
    // The system's own wording for a full device has to reach the caller, not just a general
    // failure.
    QVERIFY2(error.contains(QStringLiteral("No space left")), qPrintable(error));
    // Hidden entries are listed too, so that a temporary file left beside the PDF is found even if
    // its name starts with a dot. The disk's own filler is taken out of the list, as it is there
    // on purpose.
    QStringList left
        = QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("filler"));
    if (earlier) {
        QCOMPARE(readBytes(path), QByteArray("%PDF- an earlier sheet"));
        QCOMPARE(left, QStringList{ QStringLiteral("sheet.pdf") });
    } else {
        QCOMPARE(left, QStringList());
    }
}

void TestPdfPublisher::photosDrawnFirstGoInAsTheirJpeg_data()
{
    QTest::addColumn<QByteArray>("body"); // PHOTO stands for the photo's href
    QTest::addColumn<QString>("photo"); // "" or how it differs: "grey", "small", "linked", ...
    QTest::addColumn<QStringList>("encodings"); // of the page's images, as pdfimages lists them
    QTest::addColumn<QByteArray>("root"); // the outermost element's size and view box
    const QByteArray page = "width='100mm' height='80mm' viewBox='0 0 100 80'";
    // A row that gives no root gets the 100 by 80 mm page, on which one user unit is one
    // millimetre.
    const auto row = [&page](const char *name, const QByteArray &body, const char *photo,
                         const QStringList &encodings, const QByteArray &root = QByteArray()) {
        QTest::newRow(name) << body << QString::fromLatin1(photo) << encodings
                            << (root.isEmpty() ? page : root);
    };
    // Drawn after the photo and clear of it, at 85 to 95 by 65 to 75: a page that holds more than
    // the photo, without anything below the photo.
    const QByteArray mark = "<rect x='85' y='65' width='10' height='10' fill='black'/>";
    const QByteArray plain = "<image x='10' y='10' width='40' height='30' href='PHOTO'/>";
    const QStringList jpeg{ "jpeg" };
    const QStringList pixels{ "image" };
    row("drawn first", "<image x='10' y='10' width='40' height='30' xlink:href='PHOTO'/>" + mark,
        "", jpeg);
    // Here and in the rows built from the same picture the link is a plain href; the row before
    // and the linked one use xlink:href. Both spellings have to be found.
    row("grey", plain + mark, "grey", jpeg);
    row("linked beside the drawing",
        "<image x='10' y='10' width='40' height='30' xlink:href='PHOTO'/>" + mark, "linked", jpeg);
    // Groups that move, turn and mirror it, fitted to the end of a wide rectangle; layers
    // and definitions before it draw nothing.
    row("turned, mirrored and fitted",
        "<defs><rect id='unused' width='5' height='5'/></defs><metadata/>"
        "<g inkscape:groupmode='layer' style='display:inline;fill:#000'>"
        "<g transform='translate(50 10) rotate(20)'><g transform='scale(-1 1)'>"
        "<image width='45' height='20' preserveAspectRatio='xMaxYMin meet' "
        "style='image-rendering:optimizeSpeed' href='PHOTO'/></g></g></g>"
            + mark,
        "", jpeg);
    // With "none" the two axes are scaled apart: 1200 by 900 pixels fill 70 by 20 units, so a
    // single scale for both would not do.
    row("stretched",
        "<image x='5' y='5' width='70' height='20' preserveAspectRatio='none' href='PHOTO'/>"
            + mark,
        "", jpeg);
    // The hidden rectangle covers the whole page and comes first in the text, but it paints
    // nothing, so the photo is still the first thing drawn.
    row("after a group that is not shown",
        "<g style='display:none'><rect width='100' height='80'/></g>" + plain, "", jpeg);
    // What librsvg must draw itself: effects, clips, clones, what lies below.
    row("under a shape drawn before",
        "<rect x='20' y='20' width='30' height='30' fill='black'/>" + plain, "", pixels);
    row("half transparent",
        "<image x='10' y='10' width='40' height='30' opacity='0.5' href='PHOTO'/>", "", pixels);
    row("in a clipped group",
        "<clipPath id='c'><circle cx='30' cy='25' r='12'/></clipPath><g clip-path='url(#c)'>"
            + plain + "</g>",
        "", pixels);
    // Neither drawing of a cloned photo goes in as the JPEG, not even the original that comes
    // first: the page lists two images.
    row("cloned",
        "<image id='p' x='5' y='5' width='40' height='30' href='PHOTO'/>"
        "<use xlink:href='#p' x='45' y='40'/>",
        "", QStringList{ "image", "image" });
    // To fill the 20 by 30 box, the 4 by 3 photo is drawn 40 wide and 30 high and loses half its
    // width. That needs a clip, which placing the whole JPEG does not give.
    row("sliced",
        "<image x='10' y='10' width='20' height='30' preserveAspectRatio='xMidYMid slice' "
        "href='PHOTO'/>",
        "", pixels);
    // The picture's own attributes look harmless; only the rule makes it half transparent.
    row("a style sheet", "<style>image { opacity: 0.5 }</style>" + plain, "", pixels);
    // The same photo twice, with a shape between: the first goes in as the JPEG, the second lies
    // above something already drawn and stays librsvg's.
    row("the second after a shape",
        "<image x='5' y='5' width='40' height='30' href='PHOTO'/>" + mark
            + "<image x='50' y='40' width='40' height='30' href='PHOTO'/>",
        "", QStringList{ "jpeg", "image" });
    // The outermost element's user space as librsvg fits it into the page.
    row("user units of px", "<image x='40' y='40' width='150' height='110' href='PHOTO'/>", "",
        jpeg, "width='100mm' height='80mm'");
    // The square view box is scaled by 0.8, to 80 by 80 mm, and pushed to the right by 20 mm. The
    // photo's left edge at 10 units therefore lies at 20 + 8 = 28 mm and its right edge at 70
    // units at 76 mm; without the shift the page would differ from librsvg's.
    row("a view box fitted into the page",
        "<image x='10' y='10' width='60' height='50' href='PHOTO'/>"
        "<rect x='90' y='90' width='10' height='10'/>",
        "", jpeg,
        "width='100mm' height='80mm' viewBox='0 0 100 100' preserveAspectRatio='xMaxYMax'");
    // Base64 broken into lines, as Inkscape embeds it; line breaks written as character
    // references are left to librsvg.
    row("base64 in lines", plain + mark, "in lines", jpeg);
    // An XML parser turns the references into line breaks, but the raw text between the quotes is
    // not plain base64, so this photo stays among librsvg's images.
    row("base64 broken by references", plain + mark, "broken by references", pixels);
    // The picture is 600 by 400 pixels where the other rows have 1200 by 900; one of this size is
    // left to librsvg.
    row("a small picture", plain, "small", pixels);
    row("cut short", plain, "cut short", pixels);
}

// A photo librsvg would draw first on the page goes into the PDF as its JPEG, where librsvg
// would draw it; any other stays librsvg's. Either way the page looks as librsvg draws it.
void TestPdfPublisher::photosDrawnFirstGoInAsTheirJpeg()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, photo);
    QFETCH(QStringList, encodings);
    QFETCH(QByteArray, root);
    QByteArray jpeg = PagePictures::quarteredPhoto(
        photo == QLatin1String("small") ? QSize(600, 400) : QSize(1200, 900),
        photo == QLatin1String("grey") ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    // A third is cut from the end, so the data still begins like a JPEG and only its end shows
    // that it is not whole.
    if (photo == QLatin1String("cut short"))
        jpeg.chop(jpeg.size() / 3);
    QByteArray href = dataUri(jpeg);
    const QByteArray lineBreak = photo == QLatin1String("in lines") ? QByteArray("\n ")
        : photo == QLatin1String("broken by references")            ? QByteArray("&#10;")
                                                                    : QByteArray();
    // Works from the end to the start, so that an inserted break does not move the places still to
    // come. A line is 76 characters; stopping at 30 keeps the breaks out of the 23 characters of
    // "data:image/jpeg;base64,".
    for (int at = href.size() - 76; !lineBreak.isEmpty() && at > 30; at -= 76)
        href.insert(at, lineBreak);
    if (photo == QLatin1String("linked")) {
        QVERIFY(writeBytes(m_folder.filePath(QStringLiteral("photo.jpg")), jpeg));
        // A relative link, resolved against the folder of the drawing that is written next to it.
        href = "photo.jpg";
    }
    // The page as librsvg prints it with every picture its own (an attribute it does not
    // know keeps each one librsvg's), and as it prints now.
    QString error;
    // Writes the drawing with its image tags replaced, opens and publishes it, and returns the
    // page as a picture. A null image stands for a failure at any step, including a PDF without
    // exactly one page, so the caller has only one thing to check.
    const auto pageOf = [&](const QByteArray &images, const QString &name) -> QImage {
        const QString path = m_folder.filePath(name + QStringLiteral(".svg"));
        const QString pdfPath = m_folder.filePath(name + QStringLiteral(".pdf"));
        freshApplication();
        const std::shared_ptr<HostDocument> document
            = writeBytes(path,
                  "<svg xmlns='http://www.w3.org/2000/svg' "
                  "xmlns:xlink='http://www.w3.org/1999/xlink' "
                  "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                      + root + ">"
                      + QByteArray(body).replace("<image ", images).replace("PHOTO", href)
                      + "</svg>")
            ? DrawingHost::instance().openDocument(path, &error)
            : nullptr;
        // Written as it is made, and whole.
        if (!document || !publishPagePdf(*document, *document->pdfSettings(), pdfPath, &error)
            || PagePictures::pdfInfo(pdfPath, QStringLiteral("Pages")) != QLatin1String("1"))
            return QImage();
        // Only the page under test is held to the expected encodings. The reference page is made
        // on purpose with librsvg drawing all its pictures, so it would fail the rows that expect
        // a JPEG.
        if (name == QLatin1String("photo")) {
            // The print copy does not carry a photo that goes in as its JPEG.
            if (encodings.first() == QLatin1String("jpeg")
                && printedSvg(*document).text.contains(jpeg.toBase64().left(200)))
                return QImage();
            // The order counts as well: "jpeg" then "image" is not the same as the reverse.
            if (PagePictures::pdfImageEncodings(pdfPath) != encodings)
                return QImage();
        }
        // At 60 dpi the 100 by 80 mm page is about 236 by 189 pixels: enough to see a photo that
        // is shifted, turned or mirrored, and coarse enough to even out differences in resampling.
        return PagePictures::fromPdf(pdfPath, 60, &error);
    };
    // The space at the end matters: the text replaces "<image " with its own space, and the next
    // attribute follows directly.
    const QImage expected = pageOf("<image data-librsvg='1' ", QStringLiteral("librsvg"));
    QVERIFY2(!expected.isNull(), qPrintable(error));
    const QImage printed = pageOf("<image ", QStringLiteral("photo"));
    // Wrong encodings leave the error text empty, so the message adds the encodings found in the
    // file.
    QVERIFY2(!printed.isNull(),
        qPrintable(error + QLatin1Char(' ')
            + PagePictures::pdfImageEncodings(m_folder.filePath(QStringLiteral("photo.pdf")))
                  .join(QLatin1Char(','))));
    // The comparison below runs over the expected picture's area and needs both pages to have the
    // same size.
    QCOMPARE(printed.size(), expected.size());
    // The photos are resampled from images of other sizes (librsvg pads its own).
    const PagePictures::Difference difference
        = PagePictures::compare(printed, expected, expected.rect(), 40);
    // A small share of the pixels may differ, along the edges of the photo and of its quarters,
    // where the two ways of resampling part. A photo in the wrong place would change far more.
    QVERIFY2(difference.share() < 0.01, qPrintable(QString::number(difference.differing)));
}

void TestPdfPublisher::renderCostCountsWhatLibrsvgDraws_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("elements"); // the outermost svg element counts one
    QTest::addColumn<int>("pageImages");
    QTest::addColumn<int>("depth");
    QTest::newRow("shapes") << QByteArray("<rect/><circle/>") << 3 << 0 << 0;
    QTest::newRow("hidden, definitions and other vocabularies count nothing")
        << QByteArray("<g display='none'><rect/></g><defs><rect id='a'/></defs>"
                      "<rect style='fill:red;display:none'/><x:g xmlns:x='urn:x'><rect/></x:g>")
        << 1 << 0 << 0;
    // 1 for the svg element, and for each of the two clones the use, the group and its two
    // rectangles: 1 + 2 * 4 = 9. The group in the definitions adds nothing by itself.
    QTest::newRow("each clone draws its group again")
        << QByteArray("<defs><g id='g'><rect/><rect/></g></defs><use href='#g'/>"
                      "<use xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='#g'/>")
        << 9 << 0 << 1;
    // The svg element, the use and the rectangle make 3: the symbol itself is not counted, unlike
    // a cloned group.
    QTest::newRow("a symbol draws its children through a clone")
        << QByteArray("<symbol id='s'><rect/></symbol><use href='#s'/>") << 3 << 0 << 1;
    // Four vertices carry four circles, and with the svg element and the path that makes 6. The
    // plain "marker" property stands for the start, the middle and the end together.
    QTest::newRow("markers at the ends and at the two vertices between") << QByteArray(
        "<marker id='m'><circle/></marker><path d='M0 0 1 1 2 2 3 3' "
        "marker='url(#m)'/>") << 6 << 0 << 1;
    // Six numbers make three vertices, and the close a fifth: three between the ends.
    QTest::newRow("path numbers split as the grammar splits them")
        << QByteArray("<marker id='m'><circle/></marker>"
                      "<path d='M0,0L1.5.5-2-3e-1 4,4z' marker-mid='url(#m)'/>")
        << 5 << 0 << 1;
    // The second arc follows without a letter of its own. The vertices are at 0, 10 and 20, so one
    // lies between the ends: svg, path and one circle. Reading the arcs' numbers in pairs would
    // find many more.
    QTest::newRow("an arc's seven numbers make one vertex")
        << QByteArray("<marker id='m'><circle/></marker>"
                      "<path d='M0 0A5 5 0 0 1 10 0 5 5 0 0 1 20 0' marker-mid='url(#m)'/>")
        << 3 << 0 << 1;
    // The svg element, three rectangles and the one inside the mask make 5. The third reference
    // names no element, so it costs no image; the other two cost one each.
    QTest::newRow("filters and masks draw into images of the page")
        << QByteArray("<filter id='f'/><mask id='k'><rect/></mask><rect filter='url(#f)'/>"
                      "<rect style='mask:url(&quot;#k&quot;)'/><rect filter='url(#none)'/>")
        << 5 << 2 << 1;
    // The filled rectangle leads to p and p to its template t, hence a depth of 2; the svg
    // element, the rectangle and the template's two children make 4.
    QTest::newRow("a pattern takes its template's children") << QByteArray(
        "<pattern id='t'><rect/><rect/></pattern><pattern id='p' href='#t'/>"
        "<rect fill='url(#p)'/>") << 4 << 0 << 2;
    // Only the last rule counts. The rectangle's parent is the svg element, so "g > .m" does not
    // match it, and nothing has the id "other". Matching any of the skipped rules would show as a
    // second image.
    QTest::newRow("a style sheet's filter, not by the rule librsvg leaves out") << QByteArray(
        "<style>.m:hover { filter: url(#f) } g > .m, #other { mask: url(#f) }"
        "svg > .m { filter: url(#f) }</style><filter id='f'/>"
        "<rect class='a m'/><rect/>") << 3 << 1 << 1;
    // The two clones refer to each other, so an estimate that followed the links without
    // remembering where it had been would never end.
    QTest::newRow("clones in a ring cost what they draw once")
        << QByteArray("<use id='a' href='#b'/><use id='b' href='#a'/>") << 4 << 0 << 2;
}

void TestPdfPublisher::renderCostCountsWhatLibrsvgDraws()
{
    QFETCH(QByteArray, content);
    QFETCH(int, elements);
    QFETCH(int, pageImages);
    QFETCH(int, depth);
    const RenderCost cost
        = estimateRenderCost("<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
    QVERIFY(cost.readable);
    // The cost counts in 64 bits because nesting multiplies it, and QCOMPARE wants the same type
    // on both sides.
    QCOMPARE(cost.elements, qint64(elements));
    QCOMPARE(cost.pageImages, qint64(pageImages));
    QCOMPARE(cost.referenceDepth, depth);
}

void TestPdfPublisher::effectsResolutionFitsThePageImages_data()
{
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("dpi"); // 0: refused
    QTest::addColumn<bool>("lowered");
    const QSizeF a4(210, 297);
    const QSizeF squareMetre(1000, 1000);
    const QSizeF banner(2000, 2000);
    const QByteArray blur = "<filter id='blur'><feGaussianBlur stdDeviation='1'/></filter>";
    // Six primitives; the nodes inside feMerge are not primitives. The squares name "blur", which
    // has none of its own and takes them from "six" through its link.
    const QByteArray six = "<filter id='six'><feGaussianBlur result='a'/><feOffset result='b'/>"
                           "<feFlood result='c'/><feComposite in='c' in2='b' result='d'/>"
                           "<feMerge><feMergeNode in='d'/><feMergeNode/></feMerge>"
                           "<feColorMatrix/></filter><filter id='blur' href='#six'/>";
    // Masks cost images of the page just as filters do, but have no primitives, so ten of them
    // leave a little more resolution than ten blurs.
    const QByteArray masks = "<mask id='k'><rect width='1' height='1'/></mask>"
        + QByteArray("<rect width='5' height='5' mask='url(#k)'/>").repeated(10);
    QTest::newRow("no effects: print resolution") << a4 << QByteArray("<rect/>") << 300.0 << false;
    // The side is 1000 / 25.4 = 39.37 inches, and 6,000 pixels over it give 152.4 dpi. That is the
    // page's own limit, not the effects', so it does not count as lowered.
    QTest::newRow("a metre's sheet: 6,000 pixels along it")
        << squareMetre << QByteArray("<rect/>") << 152.4 << false;
    QTest::newRow("a few blurs fit at print resolution")
        << a4 << blur + filteredSquares(3) << 300.0 << false;
    // The lowered rows of this table can be checked by hand: they fit 80 million pixels shared
    // among the images, the filter's primitives and 2 more. Ten blurs on A4 give 80,000,000 / (10
    // + 1 + 2) = 6.15 million pixels on 96.67 square inches, and the square root of 63,656 per
    // square inch is 252.3 dpi.
    QTest::newRow("ten blurs") << a4 << blur + filteredSquares(10) << 252.3 << true;
    QTest::newRow("ten blurs of six primitives, linked")
        << a4 << six + filteredSquares(10) << 214.4 << true;
    QTest::newRow("ten masks") << a4 << masks << 262.6 << true;
    QTest::newRow("a hundred blurs") << a4 << blur + filteredSquares(100) << 89.6 << true;
    // By the same sum as for ten blurs this comes to about 48 dpi, below the 50 that A4 must have.
    // A refusal is 0 dpi and is not reported as lowered.
    QTest::newRow("350 blurs: under 50 dpi on A4")
        << a4 << blur + filteredSquares(350) << 0.0 << false;
    QTest::newRow("one blur on a metre's sheet")
        << squareMetre << blur + filteredSquares(1) << 113.6 << true;
    // 22.4 dpi would be refused on A4 but passes here: the lowest resolution allowed falls as the
    // sheet grows, as the banner's 6 dpi and A6's 72 show.
    QTest::newRow("a hundred blurs on a metre's sheet")
        << squareMetre << blur + filteredSquares(100) << 22.4 << true;
    QTest::newRow("60 blurs on a banner: above its floor of 6 dpi")
        << banner << blur + filteredSquares(60) << 14.3 << true;
    QTest::newRow("600 blurs on a banner") << banner << blur + filteredSquares(600) << 0.0 << false;
    QTest::newRow("400 blurs on A6")
        << QSizeF(105, 148) << blur + filteredSquares(400) << 90.8 << true;
    QTest::newRow("1,000 blurs on A6: under 72 dpi")
        << QSizeF(105, 148) << blur + filteredSquares(1000) << 0.0 << false;
}

void TestPdfPublisher::effectsResolutionFitsThePageImages()
{
    QFETCH(QSizeF, pageMm);
    QFETCH(QByteArray, content);
    QFETCH(double, dpi);
    QFETCH(bool, lowered);
    const RenderCost cost
        = estimateRenderCost("<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
    // The function takes the page in inches, the table gives it in millimetres.
    const EffectsResolution resolution = effectsResolution(pageMm / 25.4, cost);
    QCOMPARE(resolution.fits(), dpi > 0);
    // The table is rounded to one decimal, so the comparison allows a tenth. In the refused rows
    // it asks for a resolution of 0.
    QVERIFY2(qAbs(resolution.dpi() - dpi) < 0.1, qPrintable(QString::number(resolution.dpi())));
    QCOMPARE(resolution.lowered, lowered);
}

void TestPdfPublisher::drawingsBeyondTheRenderBudgetAreRefused_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("refusal"); // empty: it prints
    QTest::addColumn<QString>("note"); // what the print warns of
    const QByteArray a4 = "width='210mm' height='297mm' viewBox='0 0 210 297'";
    const QByteArray blur = "<filter id='blur'><feGaussianBlur stdDeviation='1'/></filter>";
    const QByteArray patternFill = "<rect width='100' height='100' fill='url(#p)'/>";
    // Wraps the definitions and the one element that draws them in a pattern. The reader of the
    // drawing does not follow patterns, so such a file opens without complaint and the refusal has
    // to come from the estimate made before rendering.
    const auto inPattern = [](const QByteArray &content, const QByteArray &top) {
        return "<pattern id='p' width='10' height='10' patternUnits='userSpaceOnUse'>" + content
            + top + "</pattern>";
    };
    // The file still opens; the refusal comes when it is to be printed, and with another text than
    // the rows where the nesting is inside a pattern.
    QTest::newRow("clones nested past what the reader takes") << sheetOf(a4, cloneChain(40),
        "<use href='#c39'/>") << "what the cut layer takes" << QString();
    QTest::newRow("clones nested in a pattern, which the reader leaves")
        << sheetOf(a4, inPattern(cloneChain(40), "<use href='#c39'/>"), patternFill)
        << "nested more than 32" << QString();
    // Seven levels end at clone6, a million rectangles from a few lines of text. The chain before
    // it is deep but cheap; this one is shallow but wide, so each meets a limit of its own.
    QTest::newRow("clones of clones in a pattern")
        << sheetOf(a4, inPattern(tenfold("clone", 7), "<use href='#clone6'/>"), patternFill)
        << "elements to draw" << QString();
    // The path has three vertices and so draws marker6 once, at the middle one; the repeats come
    // from the levels below.
    QTest::newRow("markers on markers in a pattern") << sheetOf(a4,
        inPattern(tenfold("marker", 7),
            "<path d='M0 0 1 0 2 0' stroke='black' marker-mid='url(#marker6)'/>"),
        patternFill) << "elements to draw" << QString();
    QTest::newRow("masks of masks")
        << sheetOf(a4, tenfold("mask", 7), "<rect width='9' height='9' mask='url(#mask6)'/>")
        << "elements to draw" << QString();
    // The same through a style sheet's rules, as librsvg applies them.
    QByteArray styled = "<style>/* masks */";
    QByteArray styledMasks = "<mask id='k0'><rect width='1' height='1' fill='white'/></mask>";
    // Builds the same tree as tenfold("mask", 7), but the rectangles carry only a class and the
    // rules supply their masks.
    for (int level = 1; level < 7; ++level) {
        const QByteArray below = QByteArray::number(level - 1);
        // Odd levels use a child selector with an element name, even levels a bare class: level 1
        // gives "mask > rect.c0" and level 2 ".c1". If either form were not understood, the tree
        // would break off there and look cheap.
        styled
            += (level % 2 ? "mask > rect.c" : ".c") + below + " { mask: url('#k" + below + "') }";
        styledMasks += "<mask id='k" + QByteArray::number(level) + "'>"
            + ("<rect class='shape c" + below + "' width='1' height='1'/>").repeated(10)
            + "</mask>";
    }
    QTest::newRow("masks of masks by a style sheet") << sheetOf(
        a4, styled + "</style>" + styledMasks, "<rect width='9' height='9' mask='url(#k6)'/>")
                                                     << "elements to draw" << QString();
    const QByteArray banner = "width='2000mm' height='2000mm' viewBox='0 0 2000 2000'";
    // The estimate for this sheet is 14.3 dpi, and the message names whole dpi, rounded down.
    QTest::newRow("filters on a banner print at a lower resolution")
        << sheetOf(banner, blur, filteredSquares(60)) << QString()
        << "filters and masks print at 14 dpi so that the print takes seconds";
    QTest::newRow("filters on a banner beyond the floor")
        << sheetOf(banner, blur, filteredSquares(600))
        << "need more time and memory than a print may take, "
           "even at 6 dpi (600 elements"
        << QString();
    // 89.6 dpi becomes 89 in the message, so the number is cut and not rounded to the nearest.
    QTest::newRow("a hundred filters on A4")
        << sheetOf(a4, blur, filteredSquares(100)) << QString() << "print at 89 dpi";
    // Neither refused nor warned about: clone3 draws a thousand rectangles, and three blurs on A4
    // still fit at 300 dpi. It keeps the limits from catching ordinary drawings.
    QTest::newRow("a thousand clones, a few filters")
        << sheetOf(a4, blur + tenfold("clone", 4), "<use href='#clone3'/>" + filteredSquares(3))
        << QString() << QString();
}

void TestPdfPublisher::drawingsBeyondTheRenderBudgetAreRefused()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, refusal);
    QFETCH(QString, note);
    freshApplication();
    const QString path = m_folder.filePath(QStringLiteral("repeats.svg"));
    QVERIFY(writeBytes(path, svg));
    QString error;
    const std::shared_ptr<HostDocument> document
        = DrawingHost::instance().openDocument(path, &error);
    QVERIFY2(document, qPrintable(error));
    // Has to be set up before the rendering. It also fails the test if the warning never comes, so
    // it checks the note as well as keeping it out of the log. The escaping makes the note match
    // as plain text, anywhere in the message.
    if (!note.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(note)));
    const QByteArray pdf = renderPrintedPdf(*document, PdfMetadata(), &error);
    if (refusal.isEmpty()) {
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(error));
    } else {
        // A refusal gives no bytes at all, so a caller cannot write part of a PDF.
        QVERIFY(pdf.isEmpty());
        QVERIFY2(error.startsWith(QStringLiteral("the drawing")) && error.contains(refusal),
            qPrintable(error));
    }
}

// Supplies main() with the application object that Qt's painting and fonts need. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestPdfPublisher)
#include "tst_pdfpublisher.moc"
