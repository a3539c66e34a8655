// Reading SVG markup into the host's document model: page size and units, layers and their
// flags, the shapes of each element with their transforms and styles, what is drawn and what
// is not, and the messages for input that cannot be read.
#include "host/model/hostdocument.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/svgreader.h"
#include "tests/host/drawingprobes.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

namespace {

// The opening tag is left unfinished on purpose: whoever uses it appends the size attributes and
// then the closing bracket, so that tests can vary width, height and viewBox. The inkscape and
// sodipodi prefixes are declared here because layer markup in a sheet without them would not be
// well-formed XML with namespaces.
const QByteArray svgOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                           "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" ";

// A 100 mm square page whose user unit is one millimetre.
QByteArray squareSheet(const QByteArray &content)
{
    // 100 mm divided by 100 view box units makes one unit a millimetre, so numbers in the content
    // compare directly with the output of boxMm, except that y runs down in the markup and up on
    // the page: markup y 20 is page y 80.
    return svgOpen + "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">" + content
        + "</svg>";
}

// Gives null when the reader refuses the bytes, so callers check the pointer before using it. The
// rest of the result, such as the counts of skipped elements, is dropped here; tests that need
// those call SvgReader::read themselves.
std::shared_ptr<HostDocument> readDocument(const QByteArray &bytes, QString *error = nullptr)
{
    const std::optional<SvgReader::Result> result = SvgReader::read(bytes, error);
    return result ? result->document : nullptr;
}

// Joins the shapes of the active page's layers in layer order, hidden layers included. Tests that
// pick shapes by index rely on this order matching the order in the markup, which holds as long as
// their content lands in a single layer.
ShapeList allShapes(const HostDocument &document)
{
    ShapeList shapes;
    for (const std::shared_ptr<HostLayer> &layer : document.activePage()->layers())
        shapes += layer->shapes();
    return shapes;
}

// A box in page millimetres, y up: "left,bottom right,top" rounded to 0.01 mm.
QString boxMm(const QRectF &inches)
{
    // One inch is 2540 hundredths of a millimetre, so 1.0 becomes 2540 and prints as 25.4.
    // Rounding to an integer first removes floating-point noise and also turns a tiny negative
    // value into plain 0, which keeps the text comparable to the literals in the tables.
    const auto mm = [](double value) { return QString::number(qRound(value * 2540) / 100.0); };
    // QRectF calls the smaller y its top. With y running up the page that is the lower edge, so
    // the second number is the bottom of the shape and the fourth its upper edge.
    return QStringLiteral("%1,%2 %3,%4")
        .arg(mm(inches.left()), mm(inches.top()), mm(inches.right()), mm(inches.bottom()));
}

// Colours are compared as text so that a failing QCOMPARE prints readable components. Pure red
// reads "0,100,100,0" and black "0,0,0,100".
QString cmyk(const CmykColor &color)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(color.cyan)
        .arg(color.magenta)
        .arg(color.yellow)
        .arg(color.black);
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills a table, and
// the slot of the same name without that ending then runs once per row. The class has no fields:
// each test reads its own markup, so the tests may run alone or in any order.
class TestSvgReader : public QObject
{
    Q_OBJECT

private slots:
    void pageSizeFromUnitsAndViewBox_data();
    void pageSizeFromUnitsAndViewBox();
    void shapeGeometry_data();
    void shapeGeometry();
    void shapeStyle_data();
    void shapeStyle();
    void equalStylesAreSharedUntilAShapeChanges();
    void layersAndTheirFlags();
    void elementsWithoutShapes();
    void whatTheRendererDraws_data();
    void whatTheRendererDraws();
    void clipPathsGoWithTheirShapes();
    void masksClipAsTheAreaTheyPaint_data();
    void masksClipAsTheAreaTheyPaint();
    void textBecomesGlyphOutlines_data();
    void textBecomesGlyphOutlines();
    void textIsSetAsItsPositionsSay_data();
    void textIsSetAsItsPositionsSay();
    void eachFaceHasItsOwnGlyphs_data();
    void eachFaceHasItsOwnGlyphs();
    void markersBecomeShapesOfTheirShape_data();
    void markersBecomeShapesOfTheirShape();
    void flowedTextWrapsInItsRegion_data();
    void flowedTextWrapsInItsRegion();
    void imagesGiveTheirOpaquePixels();
    void repeatsPastTheBudgetAreCutShort_data();
    void repeatsPastTheBudgetAreCutShort();
    void theRepeatBudgetBoundsWhatClonesMake_data();
    void theRepeatBudgetBoundsWhatClonesMake();
    void skippedElementsAreSummed();
    void unreadableInputIsRefused_data();
    void unreadableInputIsRefused();
    void characterAcrossCheckedPiecesReads();
    void styleSheetsOfOtherFilesAreCounted();
    void faultsAreReadPastAndCounted_data();
    void faultsAreReadPastAndCounted();
};

void TestSvgReader::pageSizeFromUnitsAndViewBox_data()
{
    // The column names and types must match the QFETCH lines of the test function exactly. A
    // mismatch shows up at run time, not when compiling.
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QSizeF>("inches");
    // Expected sizes are in inches, the unit of the document model, hence the division by 25.4 for
    // metric rows.
    QTest::newRow("mm") << QByteArray("width=\"210mm\" height=\"297mm\"")
                        << QSizeF(210 / 25.4, 297 / 25.4);
    QTest::newRow("cm") << QByteArray("width=\"21cm\" height=\"29.7cm\"")
                        << QSizeF(210 / 25.4, 297 / 25.4);
    QTest::newRow("in") << QByteArray("width=\"8.5in\" height=\"11in\"") << QSizeF(8.5, 11);
    // There are 72 points to an inch, so 612 / 72 gives 8.5 and 792 / 72 gives 11.
    QTest::newRow("pt") << QByteArray("width=\"612pt\" height=\"792pt\"") << QSizeF(8.5, 11);
    // CSS pixels are 96 to the inch: 816 / 96 is 8.5 and 1056 / 96 is 11. The next two rows use
    // the same ratio for numbers without a unit and for a view box that stands alone.
    QTest::newRow("px") << QByteArray("width=\"816px\" height=\"1056px\"") << QSizeF(8.5, 11);
    QTest::newRow("unitless is px") << QByteArray("width=\"96\" height=\"48\"") << QSizeF(1, 0.5);
    QTest::newRow("viewBox alone, px") << QByteArray("viewBox=\"0 0 192 96\"") << QSizeF(2, 1);
    // A percentage has nothing to refer to on the outermost element, so the view box gives the
    // size: 96 by 288 px is 1 by 3 inches. Its origin of 10,10 must not enter into the size.
    QTest::newRow("percent falls back to viewBox")
        << QByteArray("width=\"100%\" height=\"100%\" viewBox=\"10 10 96 288\"") << QSizeF(1, 3);
    // The em is the element's own font size: 2 x 48 px is 96 px. An ex counts as half an em, so 4
    // x 24 px is 96 px as well, one inch each way.
    QTest::newRow("em of its own font size")
        << QByteArray("width=\"2em\" height=\"4ex\" style=\"font-size:48px\"") << QSizeF(1, 1);
    // With no font size given, both values come to an inch only if the default is 12 px: 8 x 12
    // and 16 x 6 are both 96 px.
    QTest::newRow("em without a font size")
        << QByteArray("width=\"8em\" height=\"16ex\"") << QSizeF(1, 1);
    // The missing height follows from the proportions of the view box: 4 in x 50 / 100 is 2 in.
    QTest::newRow("width and viewBox ratio")
        << QByteArray("width=\"4in\" viewBox=\"0 0 100 50\"") << QSizeF(4, 2);
}

void TestSvgReader::pageSizeFromUnitsAndViewBox()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QSizeF, inches);
    QString error;
    // The element closes itself, so the page is empty. A sheet without shapes still has to read as
    // a document with a size.
    const auto document = readDocument(svgOpen + attributes + "/>", &error);
    QVERIFY2(document, qPrintable(error));
    const QSizeF size = document->activePage()->size();
    // The sizes come out of divisions such as 210 / 25.4, so they are compared with a tolerance
    // far below anything visible, not for exact equality.
    QVERIFY2(qAbs(size.width() - inches.width()) < 1e-9, qPrintable(QString::number(size.width())));
    QVERIFY2(
        qAbs(size.height() - inches.height()) < 1e-9, qPrintable(QString::number(size.height())));
}

void TestSvgReader::shapeGeometry_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("box");
    // The first number pair is the lower left corner in page coordinates: the markup spans y 20 to
    // 60 from the top, which is 40 to 80 from the bottom of a 100 mm page.
    QTest::newRow("rect") << squareSheet("<rect x='10' y='20' width='30' height='40'/>")
                          << "10,40 40,80";
    // The sheet has no view box, so units are pixels and the page is 400 / 96 in, or 105.83 mm,
    // high. The width of 1in and the height of 96 px are both 25.4 mm, giving x 10 to 35.4 and y
    // 80.43 to 105.83.
    QTest::newRow("rect in mm on a px sheet") << (svgOpen
        + "width='400' height='400'><rect x='10mm' y='0' width='1in' height='96'/></svg>")
                                              << "10,80.43 35.4,105.83";
    QTest::newRow("circle") << squareSheet("<circle cx='50' cy='50' r='10'/>") << "40,40 60,60";
    QTest::newRow("ellipse") << squareSheet("<ellipse cx='50' cy='30' rx='20' ry='10'/>")
                             << "30,60 70,80";
    QTest::newRow("line") << squareSheet("<line x1='0' y1='0' x2='10' y2='10'/>") << "0,90 10,100";
    QTest::newRow("polyline") << squareSheet("<polyline points='10,10 20,30 30,10'/>")
                              << "10,70 30,90";
    QTest::newRow("polygon") << squareSheet("<polygon points='10,10 20,30 30,10'/>")
                             << "10,70 30,90";
    QTest::newRow("path, relative")
        << squareSheet("<path d='M10 10 h20 v20 h-20 z'/>") << "10,70 30,90";
    // The control point lies at y 100, but the curve itself turns at half of that: at its middle,
    // 2 x 0.5 x 0.5 x 100 is 50. A box taken from the control points would wrongly reach down to
    // 0.
    QTest::newRow("path, quadratic")
        << squareSheet("<path d='M0 0 Q 50 100 100 0'/>") << "0,50 100,100";
    // The end points are 20 apart and the radius is 10, so the arc is a half circle. The sweep
    // flag of 0 decides the side: it bulges down the page, to y 40.
    QTest::newRow("path, arc") << squareSheet("<path d='M40 50 A 10 10 0 0 0 60 50'/>")
                               << "40,40 60,50";
    // Arcs as renderers draw them: without a radius a line, back to their start nothing.
    QTest::newRow("path, arc with a radius of 0 is a line")
        << squareSheet("<path d='M40 50 A 10 0 0 0 0 60 60'/>") << "40,40 60,50";
    // The radius is not zero, but 1e-170 squared is too small for a double and becomes 0. Code
    // that divides by the squared radius would produce values that are not finite, so this case
    // has to end up with the plain line as well.
    QTest::newRow("path, arc with a radius too small to square is a line")
        << squareSheet("<path d='M40 50 a 1e-170 1e-170 0 0 0 20 10'/>") << "40,40 60,50";
    // The box has no height because just the line from 10 to 30 is left. An arc of radius 5 drawn
    // as a full circle would have widened it.
    QTest::newRow("path, arc back to its start draws nothing")
        << squareSheet("<path d='M10 10 L 30 10 A 5 5 0 1 1 30 10'/>") << "10,90 30,90";
    // The inner transform applies first: the 5 x 5 square is doubled to 10 and then moved by
    // 10,10. In the other order the corner would land at 20,20.
    QTest::newRow("nested transforms")
        << squareSheet("<g transform='translate(10,10)'><g transform='scale(2)'>"
                       "<rect width='5' height='5'/></g></g>")
        << "10,80 20,90";
    // A layer group is turned into a host layer, yet its transform must still reach the shapes: y
    // 20 moves to 10, so the box is 80 to 90 from the bottom.
    QTest::newRow("layer transform") << squareSheet(
        "<g inkscape:groupmode='layer' inkscape:label='A' "
        "transform='translate(0,-10)'><rect x='0' y='20' width='10' "
        "height='10'/></g>") << "0,80 10,90";
    // Turning by 90 degrees maps x,y to -y,x, so the 20 x 10 rectangle covers x -10 to 0 and y 0
    // to 20. Moved by 50,50 it lies at x 40 to 50 and y 50 to 70, which is 30 to 50 from the
    // bottom.
    QTest::newRow("rotation and matrix") << squareSheet(
        "<g transform='matrix(1 0 0 1 50 50)'><rect transform='rotate(90)' "
        "width='20' height='10'/></g>") << "40,30 50,50";
    // 200 units on 100 mm halve all lengths, and the view box origin of -50,-50 maps to the page's
    // upper left corner. The 100 unit square therefore becomes 50 mm and starts at that corner.
    QTest::newRow("viewBox scales and moves") << (svgOpen
        + "width='100mm' height='100mm' viewBox='-50 -50 200 200'>"
          "<rect x='-50' y='-50' width='100' height='100'/></svg>")
                                              << "0,50 50,100";
}

void TestSvgReader::shapeGeometry()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, box);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    // The count comes first: it makes the call to first() below valid, and it catches an element
    // that was read twice or split in parts.
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(boxMm(shapes.first()->bounds()), box);
}

void TestSvgReader::shapeStyle_data()
{
    // The two colour columns hold a value in each row, but the test looks at them just where there
    // is a fill or an outline to have that colour.
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("fillColor");
    QTest::addColumn<double>("outlineMm");
    QTest::addColumn<QString>("outlineColor");
    QTest::newRow("SVG default: black fill, no stroke")
        << squareSheet("<rect width='5' height='5'/>") << true << "0,0,0,100" << 0.0 << "0,0,0,100";
    QTest::newRow("style attribute")
        << squareSheet("<rect width='5' height='5' "
                       "style='fill:none;stroke:#ff0000;stroke-width:2'/>")
        << false << "0,0,0,100" << 2.0 << "0,100,100,0";
    // One property comes from the group's style and one from its attribute. Both must reach the
    // rectangle, which sets nothing itself.
    QTest::newRow("inherited from a group")
        << squareSheet("<g style='stroke:#00ffff;stroke-width:0.5' fill='none'>"
                       "<rect width='5' height='5'/></g>")
        << false << "0,0,0,100" << 0.5 << "100,0,0,0";
    // #0000ff is 100,100,0,0; had the attribute won, the green of #00ff00 would show up instead.
    QTest::newRow("style wins over attribute")
        << squareSheet("<rect width='5' height='5' fill='#00ff00' style='fill:#0000ff'/>") << true
        << "100,100,0,0" << 0.0 << "0,0,0,100";
    // The document model holds one flat colour per fill here, so the gradient is recorded as
    // filled with black and its red stop does not appear in the colour.
    QTest::newRow("gradient counts as a fill")
        << squareSheet("<linearGradient id='g'><stop offset='0' stop-color='red'/></linearGradient>"
                       "<rect width='5' height='5' fill='url(#g)'/>")
        << true << "0,0,0,100" << 0.0 << "0,0,0,100";
    // An outline is stored at its size on the page, not as written: 0.25 x 2 is 0.5 mm.
    QTest::newRow("stroke width scales with the transform")
        << squareSheet("<g transform='scale(2)'><rect width='5' height='5' fill='none' "
                       "stroke='black' stroke-width='0.25'/></g>")
        << false << "0,0,0,100" << 0.5 << "0,0,0,100";
    // A paint that cannot be parsed acts as if it had not been written, so the group's fill of
    // none is inherited. Falling back to the initial value would give a black fill. The outline of
    // 1 mm is SVG's default stroke width.
    QTest::newRow("unreadable paint is left out")
        << squareSheet("<g fill='none' stroke='#000'><rect width='5' height='5' "
                       "fill='wobbly'/></g>")
        << false << "0,0,0,100" << 1.0 << "0,0,0,100";
}

void TestSvgReader::shapeStyle()
{
    QFETCH(QByteArray, svg);
    QFETCH(bool, filled);
    QFETCH(QString, fillColor);
    QFETCH(double, outlineMm);
    QFETCH(QString, outlineColor);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 1);
    const ShapeStyle &style = shapes.first()->style();
    QCOMPARE(style.filled, filled);
    // The fill colour of an unfilled shape has no meaning, so it is left unchecked, as is the
    // colour of an outline without width further down.
    if (filled)
        QCOMPARE(cmyk(style.fillColor), fillColor);
    // Widths are kept in inches like all other lengths of the model, so they are converted before
    // comparing with the millimetres of the table.
    QVERIFY2(qAbs(style.outlineWidth * 25.4 - outlineMm) < 1e-9,
        qPrintable(QString::number(style.outlineWidth * 25.4)));
    if (outlineMm > 0)
        QCOMPARE(cmyk(style.outlineColor), outlineColor);
}

// Shapes of equal styles hold one style; changing one shape's style leaves the others as read.
void TestSvgReader::equalStylesAreSharedUntilAShapeChanges()
{
    // The first two rectangles say the same thing in different ways, once as a style and once as
    // an attribute with a colour name. The third has the same fill but also a black dashed stroke,
    // so it must not share their style.
    const auto document = readDocument(
        squareSheet("<rect width=\"10\" height=\"10\" style=\"fill:#ff0000\"/>"
                    "<rect x=\"20\" width=\"10\" height=\"10\" fill=\"red\"/>"
                    "<rect x=\"40\" width=\"10\" height=\"10\" style=\"fill:#ff0000\" "
                    "stroke-dashoffset=\"-0\" stroke-dasharray=\"1\" stroke=\"#000\"/>"));
    QVERIFY(document);
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 3);
    // The addresses are compared, not the contents: two equal copies would fail here.
    QCOMPARE(&shapes.at(0)->style(), &shapes.at(1)->style());
    QVERIFY(&shapes.at(2)->style() != &shapes.at(0)->style());

    // Asking for an editable style has to part this shape from the shared one before anything is
    // written. The second call must then return the same private copy, or the first change would
    // be lost; the two checks below cover both changes.
    shapes.at(0)->editStyle().filled = false;
    shapes.at(0)->editStyle().outlineWidth = 0.5;
    QVERIFY(!shapes.at(0)->style().filled);
    QCOMPARE(shapes.at(0)->style().outlineWidth, 0.5);
    QVERIFY(shapes.at(1)->style().filled);
    // The second shape shared its style with the edited one, so it would show the edit if the
    // write had gone to the shared object. The untouched third shape serves as the reference for
    // the red fill.
    QCOMPARE(cmyk(shapes.at(1)->style().fillColor), cmyk(shapes.at(2)->style().fillColor));
    QVERIFY(shapes.at(1)->style().outlineWidth != 0.5);
}

void TestSvgReader::layersAndTheirFlags()
{
    // The markup mixes the cases that decide where a shape goes: loose shapes before and after the
    // layers, a layer within a layer, a locked one, and a hidden one that has an id but no label.
    const QByteArray svg = squareSheet(
        "<rect id='loose' width='1' height='1'/>"
        "<g inkscape:groupmode='layer' inkscape:label='Artwork'><rect width='2' height='2'/>"
        "<circle r='3' cx='50' cy='50'/>"
        "<g inkscape:groupmode='layer' inkscape:label='Sublayer'><rect width='4' "
        "height='4'/></g></g>"
        "<g inkscape:groupmode='layer' inkscape:label='切割层' sodipodi:insensitive='true'>"
        "<rect width='5' height='5'/></g>"
        "<g inkscape:groupmode='layer' id='hiddenLayer' style='display:none'>"
        "<rect width='6' height='6'/></g>"
        "<rect id='loose too' width='7' height='7'/>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    QStringList layers;
    // Each layer is written as one line of text with name, flags and shape count, so that a
    // failure shows the whole layer at once. The letters stand for editable, printable and
    // visible, with a dash for no.
    for (const std::shared_ptr<HostLayer> &layer : document->activePage()->layers()) {
        layers << QStringLiteral("%1 %2%3%4 %5")
                      .arg(layer->name(), layer->isEditable() ? "e" : "-",
                          layer->isPrintable() ? "p" : "-", layer->isVisible() ? "v" : "-")
                      .arg(layer->shapes().size());
    }
    // A hidden layer keeps its shapes (they stay in the file) but is neither shown nor
    // printed.
    const QStringList expected{ QStringLiteral("图层 1 epv 2"), QStringLiteral("Artwork epv 3"),
        QStringLiteral("切割层 -pv 1"), QStringLiteral("hiddenLayer e-- 1") };
    // Both loose rectangles end up in one layer at the front, though the second comes last in the
    // markup. The sublayer's square counts with Artwork, giving 2 + 1 shapes, and the layer
    // without a label takes its id as name.
    QCOMPARE(layers, expected);
    // The last layer becomes the active one even when it is hidden, as hiddenLayer is here.
    // Reading must also leave nothing selected.
    QCOMPARE(document->activeLayer(), document->activePage()->layers().last());
    QVERIFY(document->selection().shapes().isEmpty());

    // The reader takes the text in pieces of 64 K characters: a name of astral characters
    // with a pair across the seam is read whole.
    const QByteArray label = QByteArray("\xF0\x9F\x98\x80").repeated(20);
    // The comment in front of the layer is filler: its length moves the label through the text
    // without changing what is drawn.
    const auto sheet = [&](int padding) {
        return squareSheet("<!--" + QByteArray(padding, ' ')
            + "--><g inkscape:groupmode='layer' inkscape:label='" + label
            + "'><rect width='1' height='1'/></g>");
    };
    // Positions are measured in UTF-16 units, not bytes, because the pieces are counted in
    // characters of a QString. The label's 20 characters take 80 bytes but 40 units.
    const int unpadded = QString::fromUtf8(sheet(0)).indexOf(QString::fromUtf8(label));
    // The label starts 39 units before the seam and is 40 units long, so its units run from 65497
    // to 65536. The last pair then has its first half at 65535, the end of one piece, and its
    // second half at 65536, the start of the next.
    const QByteArray astral = sheet(65536 - 39 - unpadded);
    // Checks the premise. If the sheet's opening changes so that the label no longer straddles the
    // seam, this fails instead of letting the test pass without testing anything.
    QCOMPARE(QString::fromUtf8(astral).indexOf(QString::fromUtf8(label)), 65536 - 39);
    const auto named = readDocument(astral, &error);
    QVERIFY2(named, qPrintable(error));
    QCOMPARE(named->activePage()->layers().last()->name(), QString::fromUtf8(label));
    // Read as UTF-8 whatever its declaration says, as the text is.
    const auto declared = readDocument("<?xml version='1.0' encoding='ISO-8859-1'?>\n"
        + squareSheet("<g inkscape:groupmode='layer' inkscape:label='切割层'><rect width='1' "
                      "height='1'/></g>"));
    QVERIFY(declared);
    // Were the declaration followed, each of the three characters would come out as three Latin-1
    // ones and the name would not match.
    QCOMPARE(declared->activePage()->layers().last()->name(), QStringLiteral("切割层"));
}

void TestSvgReader::elementsWithoutShapes()
{
    // Each element but the last gives nothing for its own reason: a definition, blank text, an
    // image without a reference, display none, a size of zero, an empty path, or a parent of a
    // foreign namespace. That last case matters since the rectangle within it would be visible on
    // its own.
    const QByteArray svg
        = squareSheet("<defs><rect id='d' width='9' height='9'/></defs>"
                      "<g inkscape:groupmode='layer' inkscape:label='A'>"
                      "<text x='1' y='1'> </text><image width='5' height='5'/>"
                      "<rect width='5' height='5' style='display:none'/>"
                      "<rect width='0' height='5'/><path d=''/><circle r='0'/>"
                      "<foo:bar xmlns:foo='urn:x'><rect width='3' height='3'/></foo:bar>"
                      "<!-- a comment --><rect width='8' height='8'/></g>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    // A count of one and the box of the 8 mm square together show that the survivor is the last
    // rectangle and not one of those that should have gone.
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(boxMm(shapes.first()->bounds()), QStringLiteral("0,92 8,100"));
}

void TestSvgReader::whatTheRendererDraws_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<QString>("box"); // of all shapes together

    // A 12 x 5.25 cm page with a 1200 x 400 view box: a 120 x 40 mm drawing.
    const auto wide = [](const QByteArray &aspectRatio) {
        // The view box is three times as wide as high, the page less so. The width therefore sets
        // the scale at 0.1 mm per unit, and 52.5 - 40 leaves 12.5 mm of height to share out.
        return svgOpen + "width='12cm' height='5.25cm' viewBox='0 0 1200 400' " + aspectRatio
            + "><rect width='1200' height='400'/></svg>";
    };
    // Half of the spare 12.5 mm goes below and half above: 6.25 to 46.25. The next rows move the
    // same drawing to the top, 12.5 to 52.5, and to the bottom, 0 to 40.
    QTest::newRow("view box centred by default") << wide("") << 1 << "0,6.25 120,46.25";
    QTest::newRow("view box at the top")
        << wide("preserveAspectRatio='xMidYMin'") << 1 << "0,12.5 120,52.5";
    QTest::newRow("view box at the bottom")
        << wide("preserveAspectRatio='xMinYMax meet'") << 1 << "0,0 120,40";
    QTest::newRow("view box stretched")
        << wide("preserveAspectRatio='none'") << 1 << "0,0 120,52.5";
    // Slicing takes the larger scale, 52.5 / 400, so the width grows to 1200 x 0.13125 or 157.5 mm
    // and runs past the page. The geometry is kept whole there, not cut at the page's edge.
    QTest::newRow("view box sliced")
        << wide("preserveAspectRatio='xMinYMin slice'") << 1 << "0,0 157.5,52.5";
    // The 10 x 10 view box fits the viewport's height at scale 1 and is centred in its width of
    // 20, so x starts at 10 + 5. The following row stretches the same box over the full width.
    QTest::newRow("nested svg with its own view box") << squareSheet(
        "<svg x='10' y='10' width='20' height='10' viewBox='0 0 10 10'>"
        "<rect width='10' height='10'/></svg>") << 1 << "15,80 25,90";
    QTest::newRow("nested svg stretched")
        << squareSheet("<svg x='10' y='10' width='20' height='10' viewBox='0 0 10 10' "
                       "preserveAspectRatio='none'><rect width='10' height='10'/></svg>")
        << 1 << "10,80 30,90";

    QTest::newRow("clone of a definition")
        << squareSheet("<defs><rect id='d' width='9' height='9'/></defs>"
                       "<use href='#d' x='10' y='20'/>")
        << 1 << "10,71 19,80";
    // The original draws too, so there are two shapes. Their common box runs from the first at 0
    // to the clone's right edge at 50 + 9.
    QTest::newRow("clone and original, xlink and transform") << squareSheet(
        "<rect id='d' width='9' height='9'/>"
        "<use xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='#d' "
        "transform='translate(50,0)'/>") << 2 << "0,91 59,100";
    // The target stands after its clone, so references can be resolved only once the whole
    // document is known. The centre moves from 10 to 15, giving x 10 to 20.
    QTest::newRow("clone refers forward") << squareSheet(
        "<use href='#later' x='5'/><defs><circle id='later' cx='10' cy='10' "
        "r='5'/></defs>") << 1 << "10,85 20,95";
    // The symbol's view box of 10 is fitted to the 20 that its clone asks for, so the circle
    // doubles to a diameter of 20 mm at x 30.
    QTest::newRow("symbol sized by its clone")
        << squareSheet("<symbol id='s' viewBox='0 0 10 10'><circle cx='5' cy='5' r='5'/></symbol>"
                       "<use href='#s' x='30' y='0' width='20' height='20'/>")
        << 1 << "30,80 50,100";
    QTest::newRow("symbol alone draws nothing")
        << squareSheet("<symbol id='s'><rect width='10' height='10'/></symbol>") << 0 << "";
    QString gear = QStringLiteral("<path id='tooth' d='M48 10 h4 v6 h-4 z'/>");
    // The original tooth is number 0, so the loop starts at 1 and makes 38 clones, 39 teeth in
    // all. The angles are written with four decimals in fixed notation.
    for (int tooth = 1; tooth < 39; ++tooth)
        gear += QStringLiteral("<use href='#tooth' transform='rotate(%1 50 50)'/>")
                    .arg(tooth * 360.0 / 39, 0, 'f', 4);
    // The empty box tells the test to check just the number of shapes.
    QTest::newRow("gear of 39 cloned teeth") << squareSheet(gear.toUtf8()) << 39 << "";
    // The group contains its own clone, which would go on without end. The square is drawn once
    // and the inner reference gives nothing, so the box stays at 0 to 5 rather than reaching x 15.
    QTest::newRow("clone of itself is refused")
        << squareSheet("<g id='a'><rect width='5' height='5'/><use href='#a' x='10'/></g>") << 1
        << "0,95 5,100";
    // Neither clone has the other as an ancestor in the markup, so this ring shows itself only
    // while the references are being followed. The plain square proves that reading goes on after
    // the refusal.
    QTest::newRow("clones in a ring are refused") << squareSheet(
        "<use id='a' href='#b'/><use id='b' href='#a'/>"
        "<rect width='5' height='5'/>") << 1 << "0,95 5,100";
    QTest::newRow("clone of nothing") << squareSheet("<use href='#missing'/>") << 0 << "";

    // Nothing that does not show becomes something to cut, however far off the page.
    QTest::newRow("opacity 0") << squareSheet(
        "<rect x='500' width='5' height='5' style='opacity:0'/>")
                               << 0 << "";
    // Opacity is not inherited as a property but acts on the group as a whole, so it hides the
    // square even though two levels lie between them.
    QTest::newRow("opacity 0 inherited")
        << squareSheet("<g opacity='0'><g><rect x='-500' width='5' height='5'/></g></g>") << 0
        << "";
    QTest::newRow("no fill and no stroke")
        << squareSheet("<rect x='-500' width='5' height='5' fill='none'/>") << 0 << "";
    QTest::newRow("transparent fill, no stroke")
        << squareSheet("<rect width='5' height='5' style='fill:#f00;fill-opacity:0'/>") << 0 << "";
    QTest::newRow("stroke of no width")
        << squareSheet("<rect width='5' height='5' style='fill:none;stroke:#000;stroke-width:0'/>")
        << 0 << "";
    QTest::newRow("display none on a group")
        << squareSheet("<g display='none'><g><rect width='5' height='5'/></g></g>") << 0 << "";
    // Unlike display and opacity, visibility can be switched back on by a descendant. The group
    // must not be skipped as a whole: just the square at x 10 shows.
    QTest::newRow("visibility hidden inherited, visible child shows")
        << squareSheet("<g style='visibility:hidden'><rect x='-500' width='5' height='5'/>"
                       "<g><rect x='10' width='5' height='5' visibility='visible'/></g></g>")
        << 1 << "10,95 15,100";
    QTest::newRow("definitions") << squareSheet(
        "<defs><rect width='5' height='5'/><g><circle r='3'/></g></defs>")
                                 << 0 << "";
    QTest::newRow("flowed text frame without words") << squareSheet(
        "<flowRoot><flowRegion><rect width='50' height='50'/></flowRegion>"
        "<flowPara> </flowPara></flowRoot>") << 0 << "";
    QTest::newRow("clip path content")
        << squareSheet("<clipPath id='c'><rect x='-500' width='5' height='5'/></clipPath>") << 0
        << "";
    // An empty clip path leaves nothing visible, which is the opposite of having no clip. Treating
    // a clip without parts as unclipped would make the square appear.
    QTest::newRow("clip path with nothing in it hides")
        << squareSheet("<clipPath id='c'/><rect width='5' height='5' clip-path='url(#c)'/>") << 0
        << "";
}

void TestSvgReader::whatTheRendererDraws()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, shapes);
    QFETCH(QString, box);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList read = allShapes(*document);
    QCOMPARE(read.size(), shapes);
    // Rows that expect no shapes, and the gear, have no box to compare.
    if (box.isEmpty())
        return;
    QRectF united;
    // The union starts with the first shape's own box, so the page's origin does not become part
    // of the result.
    for (const std::shared_ptr<HostShape> &shape : read)
        united = united.isNull() ? shape->bounds() : united.united(shape->bounds());
    QCOMPARE(boxMm(united), box);
}

void TestSvgReader::clipPathsGoWithTheirShapes()
{
    // The clip is in the user space of the element it clips, its own transform included.
    const QByteArray svg
        = squareSheet("<defs><clipPath id='c'><rect width='10' height='20'/></clipPath></defs>"
                      "<g clip-path='url(#c)' transform='translate(10,0)'>"
                      "<rect width='50' height='50'/><circle cx='5' cy='5' r='30'/></g>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    // Both children of the clipped group become shapes. They do not merge, and the clip path's own
    // rectangle does not appear among them.
    QCOMPARE(shapes.size(), 2);
    // The geometry stays whole; the clip goes with it, one shared by both.
    QCOMPARE(boxMm(shapes.at(0)->bounds()), QStringLiteral("10,50 60,100"));
    QCOMPARE(shapes.at(0)->clips().size(), 1);
    // Both entries have to be the same clip object, as the clip belongs to the group and not to
    // each child.
    QCOMPARE(shapes.at(0)->clips().first(), shapes.at(1)->clips().first());
    const QVector<QPainterPath> &parts = shapes.at(0)->clips().first()->parts;
    QCOMPARE(parts.size(), 1);
    // The clip rectangle of 10 x 20 is moved by the group's 10 along with what it clips, so it
    // covers x 10 to 20 and y 80 to 100. Left in the parent's space it would start at 0.
    QCOMPARE(boxMm(parts.first().boundingRect()), QStringLiteral("10,80 20,100"));
}

void TestSvgReader::masksClipAsTheAreaTheyPaint_data()
{
    // The masked square spans 10 to 50 mm both ways in the markup. An expected clip is what the
    // mask lets through, in page coordinates.
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<QString>("clip"); // the box of the clip's parts; empty: unclipped
    QTest::addColumn<QString>("skipped");
    // A photo-like square masked into a round sticker, as Inkscape writes masks.
    QTest::newRow("a white disc") << QByteArray(
        "<mask id='m' maskUnits='userSpaceOnUse'>"
        "<circle cx='30' cy='30' r='10' style='fill:#ffffff'/></mask>")
                                  << 1 << "20,60 40,80"
                                  << "";
    // The black rectangle covers the page but adds nothing to the clip. The disc gives 20 to 40
    // each way, and the gradient strip reaches down to y 45 in the markup, so the lower edge drops
    // from 60 to 55.
    QTest::newRow("black hides, grey and gradients show")
        << QByteArray("<mask id='m'><rect width='100' height='100' fill='#000'/>"
                      "<circle cx='30' cy='30' r='10' fill='#808080'/>"
                      "<rect x='30' y='30' width='5' height='15' fill='url(#g)'/></mask>")
        << 1 << "20,55 40,80"
        << "";
    // Half of the stroke's width of 4 lies outside the circle, so the radius grows from 10 to 12
    // and the box spans 18 to 42.
    QTest::newRow("a white stroke shows its width") << QByteArray(
        "<mask id='m' maskUnits='userSpaceOnUse'>"
        "<circle cx='30' cy='30' r='10' fill='none' stroke='#fff' "
        "stroke-width='4'/></mask>") << 1 << "18,58 42,82"
                                                    << "";
    // At 20 mm for 100 pixels a pixel is 0.2 mm, so the disc of 40 pixels radius is 16 mm across:
    // 30 - 8 to 30 + 8. The lower edge comes out a hundredth off the round value.
    QTest::newRow("an image shows its opaque pixels")
        << "<mask id='m' maskUnits='userSpaceOnUse'><image x='20' y='20' width='20' height='20' "
           "href='"
            + discPng(100, 40) + "'/></mask>"
        << 1 << "22,62.01 38,78"
        << "";
    // A mask that shows nothing removes the shape altogether, unlike a shape with an empty list of
    // clips, which would be drawn whole.
    QTest::newRow("nothing but black lets nothing show")
        << QByteArray("<mask id='m'><rect width='100' height='100' fill='black'/></mask>") << 0
        << ""
        << "";
    // Fractions refer to the box of the masked element: half of 40 mm is 20, starting at the
    // square's own corner, so the clip is 10 to 30 from the left and 70 to 90 from the bottom.
    QTest::newRow("content in object units fits the box")
        << QByteArray("<mask id='m' maskContentUnits='objectBoundingBox'>"
                      "<rect width='0.5' height='0.5' fill='white'/></mask>")
        << 1 << "10,70 30,90"
        << "";
}

void TestSvgReader::masksClipAsTheAreaTheyPaint()
{
    QFETCH(QByteArray, mask);
    QFETCH(int, shapes);
    QFETCH(QString, clip);
    QFETCH(QString, skipped);
    QString error;
    // The mask is set on a group, not on the rectangle, so it has to be handed down to the shape.
    // The white gradient is there for the row that refers to it and stays unused in the others.
    const std::optional<SvgReader::Result> result = SvgReader::read(
        squareSheet("<defs><linearGradient id='g'><stop stop-color='#fff'/></linearGradient>" + mask
            + "</defs>"
              "<g mask='url(#m)'><rect x='10' y='10' width='40' height='40'/></g>"),
        &error);
    QVERIFY2(result, qPrintable(error));
    const ShapeList read = allShapes(*result->document);
    QCOMPARE(read.size(), shapes);
    QCOMPARE(result->skippedSummary(), skipped);
    // With the mask hiding everything there is no first shape to look at, so the test has to end
    // here.
    if (shapes == 0)
        return;
    // The geometry stays whole, as with a clip path.
    QCOMPARE(boxMm(read.first()->bounds()), QStringLiteral("10,50 50,90"));
    if (clip.isEmpty()) {
        QVERIFY(read.first()->clips().isEmpty());
        return;
    }
    QCOMPARE(read.first()->clips().size(), 1);
    QRectF parts;
    // A mask may give several parts, one per painted element, so their boxes are joined before
    // comparing.
    for (const QPainterPath &part : read.first()->clips().first()->parts)
        parts = parts.isNull() ? part.boundingRect() : parts.united(part.boundingRect());
    QCOMPARE(boxMm(parts), clip);
}

void TestSvgReader::textBecomesGlyphOutlines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("centre"); // of the outline, mm from the left
    QTest::addColumn<int>("shapes");
    // The trailing blank lets the attributes that follow be appended directly.
    const QByteArray style = "style='font-family:sans-serif;font-size:10px' ";
    // HELLO is about 30 mm wide at this size, so with its start at 50 the centre is near 65.
    // Anchored at the middle it is 50, and at the end 35.
    QTest::newRow("start") << "<text x='50' y='50' " + style + ">HELLO</text>" << 65.0 << 1;
    QTest::newRow("middle") << "<text x='50' y='50' text-anchor='middle' " + style + ">HELLO</text>"
                            << 50.0 << 1;
    QTest::newRow("end") << "<text x='50' y='50' " + style + "text-anchor='end'>HELLO</text>"
                         << 35.0 << 1;
    // Inkscape's lines: tspans placed on their own, the blanks between words collapsed.
    QTest::newRow("lines in tspans, blanks collapsed") << "<text " + style
            + "text-anchor='middle' x='0' y='0'>"
              "<tspan x='50' y='40'>  HEL</tspan><tspan x='50' y='50'>LO\n  </tspan></text>"
                                                       << 50.0 << 2;
}

void TestSvgReader::textBecomesGlyphOutlines()
{
    QFETCH(QByteArray, text);
    QFETCH(double, centre);
    QFETCH(int, shapes);
    QString error;
    const auto document = readDocument(squareSheet(text), &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList read = allShapes(*document);
    // Text that runs on gives a single shape. Each tspan with a position of its own begins
    // another, hence 2 for the row with two lines.
    QCOMPARE(read.size(), shapes);
    QRectF united;
    for (const std::shared_ptr<HostShape> &shape : read) {
        // Glyph outlines are areas, so without a fill the letters would vanish from the drawing.
        QVERIFY(shape->style().filled);
        united = united.isNull() ? shape->bounds() : united.united(shape->bounds());
    }
    const double mm = 25.4;
    // Capitals of a 10 px (10 mm here) sans-serif face: about 7 mm high on the baseline at
    // 50 mm from the top, some 30 mm wide for five of them.
    QVERIFY2(qAbs(united.top() * mm - 50) < 0.3 || shapes > 1, qPrintable(boxMm(united)));
    // Two lines stand 10 mm apart and the upper one adds some 7 mm, about 17 in total. The limits
    // are wide because the actual sans-serif face depends on the machine.
    QVERIFY2(united.height() * mm > 6 && united.height() * mm < (shapes > 1 ? 18 : 8.5),
        qPrintable(boxMm(united)));
    QVERIFY2(qAbs(united.center().x() * mm - centre) < (shapes > 1 ? 1.0 : 1.5),
        qPrintable(boxMm(united)));
    QVERIFY2(shapes > 1 || (united.width() * mm > 25 && united.width() * mm < 40),
        qPrintable(boxMm(united)));
}

// Each row sets text two ways that renderers draw alike: along a path, or with per-character
// positions and spacing, and the same text written out plainly. Their outlines must agree.
void TestSvgReader::textIsSetAsItsPositionsSay_data()
{
    // Comparing two readings with each other avoids fixed numbers, which would depend on the font
    // that is installed.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("sameAs");
    const QByteArray font = "style='font-family:sans-serif;font-size:10px' ";
    // The line and the downward path are both 80 units long, which the offsets in percent count
    // on. The short one has room for just 15 units of text.
    const QByteArray line = "<defs><path id='line' d='M10 50 H90'/>"
                            "<path id='down' d='M10 10 V90'/><path id='short' d='M10 50 h15'/>"
                            "<path id='moved' transform='translate(0 20)' d='M10 30 H90'/>"
                            "<rect id='round' x='10' y='50' width='80' height='30' rx='6'/></defs>";
    // The path definitions go in front of each text on a path, whether or not the row uses all of
    // them.
    const auto onPath = [&](const QByteArray &attributes, const QByteArray &body) {
        return line + "<text " + font + ">" + "<textPath " + attributes + ">" + body
            + "</textPath></text>";
    };
    const auto plain = [&](const QByteArray &attributes, const QByteArray &body) {
        return "<text " + font + attributes + ">" + body + "</text>";
    };
    QTest::newRow("along a straight path")
        << onPath("href='#line'", "HELLO") << plain("x='10' y='50'", "HELLO");
    QTest::newRow("xlink reference, start offset in user units") << onPath(
        "xmlns:xlink='http://www.w3.org/1999/xlink' xlink:href='#line' startOffset='20'", "HELLO")
                                                                 << plain("x='30' y='50'", "HELLO");
    // A quarter of the 80 unit path is 20, so the text starts at 10 + 20, the same place as in the
    // row before.
    QTest::newRow("start offset in percent of the path")
        << onPath("href='#line' startOffset='25%'", "HELLO") << plain("x='30' y='50'", "HELLO");
    // Half of 80 is 40, which puts the anchor at x 50. The anchor shifts the text along the path
    // by half of its length.
    QTest::newRow("anchored in the middle") << line + "<text text-anchor='middle' " + font
            + "><textPath href='#line' startOffset='50%'>HELLO</textPath></text>"
                                            << plain("text-anchor='middle' x='50' y='50'", "HELLO");
    // The path runs straight down from 10,10, so each glyph is turned by a quarter. Turning plain
    // text about that same point gives the same picture.
    QTest::newRow("turned with the path") << onPath(
        "href='#down'", "HELLO") << plain("transform='rotate(90 10 10)' x='10' y='10'", "HELLO");
    // The path is written at y 30 and moved by 20, so the text belongs at 50. Ignoring the
    // transform would put it 20 mm too high.
    QTest::newRow("the path's own transform")
        << onPath("href='#moved'", "HELLO") << plain("x='10' y='50'", "HELLO");
    // After 15 units just H and E have found room; the remaining letters are dropped, not squeezed
    // in or run on past the end.
    QTest::newRow("glyphs past the path's end left out")
        << onPath("href='#short'", "HELLO") << plain("x='10' y='50'", "HE");
    // A rectangle with rounded corners of 6 begins where the corner ends, at x 10 + 6 on the top
    // edge, so the text starts at 16.
    QTest::newRow("a rounded rectangle starts where its top edge does")
        << onPath("href='#round'", "HELLO") << plain("x='16' y='50'", "HELLO");
    QTest::newRow("dy across the path") << onPath("href='#line'", "H<tspan dy='4'>E</tspan>")
                                        << plain("x='10' y='50'", "H<tspan dy='4'>E</tspan>");
    // As the print renderer takes them, a list's first value moves the element's first run
    // and the rest goes unread.
    QTest::newRow("a dx list moves the text once")
        << plain("x='10' y='50' dx='6 0 3'", "HELLO") << plain("x='16' y='50'", "HELLO");
    // Each tspan uses the first number of its own list and no more: E moves by 5 and LL by a
    // further 2. The final O keeps the distance that results and gets no shift of its own.
    QTest::newRow("a tspan's list moves its first run only")
        << plain("x='10' y='50'", "H<tspan dx='5 5'>E<tspan dx='2 2'>LL</tspan></tspan>O")
        << plain("x='10' y='50'", "H<tspan dx='5'>E</tspan><tspan dx='2'>LL</tspan>O");
    // Spacing of 2 after each letter looks the same as shifting each following letter by 2. The
    // space after the last letter leaves no ink, so it cannot show in the comparison.
    QTest::newRow("letter spacing")
        << plain("x='10' y='50'", "<tspan style='letter-spacing:2px'>HEL</tspan>")
        << plain("x='10' y='50'", "H<tspan dx='2'>E</tspan><tspan dx='2'>L</tspan>");
}

void TestSvgReader::textIsSetAsItsPositionsSay()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, sameAs);
    QString error;
    const auto set = readDocument(squareSheet(content), &error);
    QVERIFY2(set, qPrintable(error));
    const auto reference = readDocument(squareSheet(sameAs), &error);
    QVERIFY2(reference, qPrintable(error));
    // Joins the boxes of all shapes, since the two ways of writing a text may split it into
    // different numbers of shapes. What has to agree is where the ink lies.
    const auto inkOf = [](const HostDocument &document) {
        QRectF united;
        for (const std::shared_ptr<HostShape> &shape : allShapes(document))
            united = united.isNull() ? shape->bounds() : united.united(shape->bounds());
        return united;
    };
    const QRectF got = inkOf(*set);
    const QRectF expected = inkOf(*reference);
    // Two texts that both drew nothing would agree with each other, so an empty reference has to
    // fail.
    QVERIFY(!expected.isEmpty());
    const double mm = 25.4;
    // The edges may differ by up to 0.02 mm, which allows for rounding along a path but is far
    // less than any shift in the rows, the smallest of which is 2 mm.
    const auto near = [mm](double a, double b) { return std::abs(a - b) * mm < 0.02; };
    QVERIFY2(near(got.left(), expected.left()) && near(got.right(), expected.right())
            && near(got.top(), expected.top()) && near(got.bottom(), expected.bottom()),
        qPrintable(boxMm(got) + QStringLiteral(" instead of ") + boxMm(expected)));
}

// A word set twice in one drawing, in two faces: the same face gives the same outlines
// (placed elsewhere), another weight, slant or family other ones, however many words of
// the drawing went before.
void TestSvgReader::eachFaceHasItsOwnGlyphs_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("same");
    const QByteArray sans = "font-family:sans-serif;font-size:8px";
    // Rows marked true guard against glyphs that change from one use to the next, and rows marked
    // false against outlines kept from one face being used for another.
    QTest::newRow("the same face") << sans << sans << true;
    // The shorthand sets the same size and family, so a lookup must go by the resolved font and
    // not by how the style was written.
    QTest::newRow("the same face, named otherwise")
        << sans << QByteArray("font:8px sans-serif") << true;
    QTest::newRow("bold") << sans << sans + ";font-weight:bold" << false;
    QTest::newRow("italic") << sans << sans + ";font-style:italic" << false;
    // Here the first word leaves a face behind that shares its weight with the second. A lookup
    // that forgets the slant would hand out the italic outlines again.
    QTest::newRow("bold after bold italic")
        << sans + ";font-weight:bold;font-style:italic" << sans + ";font-weight:bold" << false;
    QTest::newRow("serif") << sans << QByteArray("font-family:serif;font-size:8px") << false;
    QTest::newRow("monospace") << sans << QByteArray("font-family:monospace;font-size:8px")
                               << false;
}

void TestSvgReader::eachFaceHasItsOwnGlyphs()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, same);
    // The word has an accented letter, a blank and digits, so more than plain Latin letters has to
    // come out right.
    const QByteArray word = "Café 1234";
    const auto document = readDocument(squareSheet("<text x='10' y='30' style='" + first + "'>"
        + word + "</text><text x='10' y='70' style='" + second + "'>" + word + "</text>"));
    QVERIFY(document);
    const ShapeList read = allShapes(*document);
    QCOMPARE(read.size(), 2);
    const QPainterPath a = read.at(0)->path();
    const QPainterPath b = read.at(1)->path();
    // Makes sure that real outlines are compared. Two empty or tiny paths would count as alike and
    // say nothing about the face.
    QVERIFY(a.elementCount() > 20);
    // The second word moved onto the first by its first point.
    const QPointF shift = QPointF(a.elementAt(0)) - QPointF(b.elementAt(0));
    bool alike = a.elementCount() == b.elementCount();
    // The loop runs only if the element counts agree, which keeps the index valid for both paths,
    // and it stops at the first point that is off.
    for (int i = 0; alike && i < a.elementCount(); ++i)
        alike = QLineF(QPointF(a.elementAt(i)), QPointF(b.elementAt(i)) + shift).length() < 1e-9;
    QCOMPARE(alike, same);
}

namespace {

// Flowed text as Inkscape 0.92 writes it, in DejaVu Sans 8 mm high with lines 10 mm apart,
// into a region of `region` (by default a rectangle from x 10 to 60 mm, y 10 to 50 mm).
QByteArray flowed(const QByteArray &paragraphs, const QByteArray &style = QByteArray(),
    const QByteArray &region = "<rect x='10' y='10' width='50' height='40'/>")
{
    // The line height is 125% of 8, the 10 mm between lines. The row's own style goes last, so
    // that it can add to or override what comes before.
    return squareSheet("<flowRoot xml:space='preserve' style='font-family:DejaVu Sans;"
                       "font-size:8px;line-height:125%;"
        + style + "'><flowRegion>" + region + "</flowRegion>" + paragraphs + "</flowRoot>");
}

} // namespace

void TestSvgReader::flowedTextWrapsInItsRegion_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("lines"); // words on each line, top down
    QTest::addColumn<QString>("aligned"); // "left", "centre", "right" or "justify"
    QTest::addColumn<double>("lowest"); // mm from the page's top that the ink stays above
    // Two words fit into the width of 50 mm but not three, so six words make three lines.
    QTest::newRow("words wrap at the region's width")
        << flowed("<flowPara>one two three four five six</flowPara>") << "2 2 2"
        << "left" << 50.0;
    QTest::newRow("a flowPara starts a line")
        << flowed("<flowPara>one</flowPara><flowPara>two three</flowPara>") << "1 2"
        << "left" << 50.0;
    // As Inkscape 0.92 writes it: the words stand in the flowDiv itself.
    QTest::newRow("a flowDiv without flowParas is a paragraph")
        << flowed("<flowDiv>one two</flowDiv><flowDiv>three</flowDiv>") << "2 1"
        << "left" << 50.0;
    // The region is 25 mm high and a line takes 10, so a third line would need 30. Its two words
    // are dropped, and the ink has to end above 10 + 25 mm.
    QTest::newRow("what does not fit is left out")
        << flowed("<flowPara>one two three four five six</flowPara>", QByteArray(),
               "<rect x='10' y='10' width='50' height='25'/>")
        << "2 2"
        << "left" << 35.0;
    QTest::newRow("text-align centres")
        << flowed("<flowPara>one two three four five</flowPara>", "text-align:center") << "2 2 1"
        << "centre" << 50.0;
    QTest::newRow("text-anchor alone aligns too")
        << flowed("<flowPara>one two three four five</flowPara>", "text-anchor:end") << "2 2 1"
        << "right" << 50.0;
    QTest::newRow("justify fills each line but the last")
        << flowed("<flowPara>one two three four five</flowPara>", "text-align:justify") << "2 2 1"
        << "justify" << 50.0;
    // The inner style sets the alignment to the end, so the flow's own centring must not apply to
    // this paragraph.
    QTest::newRow("a paragraph's own alignment wins")
        << flowed("<flowPara style='text-align:end'>one two</flowPara>", "text-align:center") << "2"
        << "right" << 50.0;
    // The first region is one line high and the second has room for two. The third line ends above
    // 60 + 20 mm, which is why the limit is 80 here.
    QTest::newRow("the text flows on into the next shape")
        << flowed("<flowPara>one two three four five six</flowPara>", QByteArray(),
               "<rect x='10' y='10' width='50' height='10'/>"
               "<rect x='10' y='60' width='50' height='20'/>")
        << "2 2 2"
        << "left" << 80.0;
}

void TestSvgReader::flowedTextWrapsInItsRegion()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, lines);
    QFETCH(QString, aligned);
    QFETCH(double, lowest);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    // Each word is a shape; words whose middles lie within 3 mm share a line.
    QMap<int, QVector<QRectF>> byLine;
    // The page's height is needed to turn distances from the bottom into distances from the top,
    // the direction in which the table counts.
    const double pageTop = document->activePage()->size().height();
    for (const std::shared_ptr<HostShape> &shape : allShapes(*document)) {
        // The bottom() of a box in page coordinates is its upper edge, so the page's height minus
        // it is the gap above the word. From here on y runs down and everything is in millimetres.
        const QRectF mm(shape->bounds().left() * 25.4, (pageTop - shape->bounds().bottom()) * 25.4,
            shape->bounds().width() * 25.4, shape->bounds().height() * 25.4);
        QVERIFY2(mm.bottom() < lowest, qPrintable(QString::number(mm.bottom())));
        // Bands of 6 mm are narrower than the 10 mm between lines, so two lines cannot share a
        // key. QMap keeps its keys sorted, which makes the loop below go from the top line down.
        byLine[qRound(mm.center().y() / 6.0)].append(mm);
    }
    QStringList counts;
    int line = 0;
    for (const QVector<QRectF> &words : byLine) {
        // The last line of a justified paragraph is not stretched, so the check of the right edge
        // has to know which line it is on.
        const bool last = ++line == byLine.size();
        counts << QString::number(words.size());
        // The two start values lie beyond any page, so the first word replaces both of them.
        double left = 1e9;
        double right = -1e9;
        for (const QRectF &word : words) {
            left = std::min(left, word.left());
            right = std::max(right, word.right());
        }
        const bool justified = aligned == QLatin1String("justify");
        // Measures how far a line is from where it should stand: the region's left edge is at 10,
        // its right edge at 60 and its middle at 35. A justified line starts at the left edge like
        // a left-aligned one.
        const double off = aligned == QLatin1String("left") || justified ? left - 10.0
            : aligned == QLatin1String("right")                          ? right - 60.0
                                                : (left + right) / 2 - 35.0;
        // Ink begins a little inside a glyph's own width, so 1.5 mm is allowed. For justify, lines
        // before the last must reach the right edge too, which a merely left-aligned line would
        // miss.
        QVERIFY2(std::abs(off) < 1.5 && (!justified || last || std::abs(right - 60.0) < 1.5),
            qPrintable(QStringLiteral("%1 %2 to %3 mm").arg(aligned).arg(left).arg(right)));
    }
    QCOMPARE(counts.join(QLatin1Char(' ')), lines);
}

void TestSvgReader::markersBecomeShapesOfTheirShape_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("markers");
    QTest::addColumn<QString>("box"); // of all marker shapes
    QTest::addColumn<QString>("clip"); // of the first one's clip, if clipped
    // An arrowhead 10 x 10 in user units with its tip as reference point; a dot around it.
    const QByteArray defs
        = "<defs><marker id='tip' markerUnits='userSpaceOnUse' markerWidth='10' markerHeight='10' "
          "refX='10' refY='5' orient='auto' style='overflow:visible'>"
          "<path d='M0,0 L10,5 L0,10 z'/></marker>"
          "<marker id='reversed' markerUnits='userSpaceOnUse' markerWidth='10' markerHeight='10' "
          "refX='10' refY='5' orient='auto-start-reverse' overflow='visible'>"
          "<path d='M0,0 L10,5 L0,10 z'/></marker>"
          "<marker id='scaled' viewBox='0 0 10 10' refX='10' refY='5' orient='auto'>"
          "<path d='M0,0 L10,5 L0,10 z'/></marker>"
          "<marker id='dot' markerUnits='userSpaceOnUse' orient='auto' overflow='visible'>"
          "<circle r='2'/></marker>"
          "<marker id='clipped' markerUnits='userSpaceOnUse' markerWidth='10' markerHeight='10'>"
          "<rect width='20' height='20'/></marker>"
          // As Inkscape's own arrowheads: painted with the stroke of the marked shape.
          "<marker id='context' markerUnits='userSpaceOnUse' refX='10' refY='5' orient='auto' "
          "style='overflow:visible'><path d='M0,0 L10,5 L0,10' "
          "style='fill:none;stroke:context-stroke;stroke-width:1'/></marker></defs>";
    // The line has neither stroke nor fill, so it gives no shape of its own and the count in these
    // rows is that of the markers alone.
    const QByteArray across = "<line x1='20' y1='50' x2='60' y2='50' stroke='none' fill='none' ";
    // The reference point 10,5 is put on the line's end at 60,50, so the arrowhead covers x 50 to
    // 60 and y 45 to 55.
    QTest::newRow("at the end, along the line")
        << defs + across + "marker-end='url(#tip)'/>" << 1 << "50,45 60,55"
        << "";
    // The line runs down the page, so the arrowhead is turned by a quarter: its tip is at y 60 in
    // the markup, 40 from the bottom, and its width now lies across x 45 to 55.
    QTest::newRow("turned with the line") << defs
            + "<line x1='50' y1='20' x2='50' y2='60' stroke='none' fill='none' "
              "marker-end='url(#tip)'/>" << 1
                                          << "45,40 55,50"
                                          << "";
    // Turned round at the start, the tip stays at x 20 and the body lies over the line, 20 to 30.
    // Without the reversal it would stick out to the left, from 10 to 20.
    QTest::newRow("reversed at the start")
        << defs + across + "marker-start='url(#reversed)'/>" << 1 << "20,45 30,55"
        << "";
    // A marker's default size is 3 stroke widths, here 3 x 2 = 6. The view box of 10 is scaled by
    // 0.6 to fit it, so the arrowhead reaches back from 60 to 54. Its overflow is not visible,
    // hence a clip as large as its viewport.
    QTest::newRow("in stroke widths, through its view box")
        << defs + across + "stroke-width='2' style='marker-end:url(#scaled)'/>" << 1
        << "54,47 60,53"
        << "54,47 60,53";
    // A line of three points has one vertex between its ends, at 40,50, and the dot of radius 2
    // goes there.
    QTest::newRow("between the ends only")
        << defs + "<polyline points='20,50 40,50 40,80' fill='none' marker-mid='url(#dot)'/>" << 1
        << "38,48 42,52"
        << "";
    // The shorthand in a style covers start, middle and end, so each of the three vertices gets a
    // dot. They reach from 20 - 2 to 40 + 2 across and down to 82 in the markup.
    QTest::newRow("every vertex, inherited from the group")
        << defs + "<g style='marker:url(#dot)'><path d='M20,50 L40,50 L40,80' fill='none'/></g>"
        << 3 << "18,18 42,52"
        << "";
    // The square is 20 wide but the marker's viewport just 10. The outline stays whole and the
    // clip of 10 x 10 goes with it.
    QTest::newRow("clipped to its viewport")
        << defs + across + "marker-end='url(#clipped)'/>" << 1 << "60,30 80,50"
        << "60,40 70,50";
    QTest::newRow("a marker named none or missing draws nothing")
        << defs + across + "marker-start='none' marker-end='url(#nothing)'/>" << 0 << ""
        << "";
    // The line itself is painted here, so it is the first of the two shapes and the box begins at
    // its start, x 20.
    QTest::newRow("painted with the shape's stroke")
        << defs + "<line x1='20' y1='50' x2='60' y2='50' stroke='#000' marker-end='url(#context)'/>"
        << 2 << "20,45 60,55"
        << "";
    // The marker takes its paint from the line's stroke. With that set to none and its own fill
    // off, nothing of it remains to be drawn.
    QTest::newRow("the shape's stroke is none")
        << defs + across + "marker-end='url(#context)'/>" << 0 << ""
        << "";
    QTest::newRow("a hidden shape shows no markers")
        << defs + across + "visibility='hidden' marker-end='url(#tip)'/>" << 0 << ""
        << "";
    // In SVG the shorthand exists as a CSS property but not as a presentation attribute, so the
    // row that puts it in a style draws markers and this one does not.
    QTest::newRow("the shorthand as an attribute is no property")
        << defs + across + "marker='url(#dot)'/>" << 0 << ""
        << "";
}

void TestSvgReader::markersBecomeShapesOfTheirShape()
{
    QFETCH(QByteArray, content);
    QFETCH(int, markers);
    QFETCH(QString, box);
    QFETCH(QString, clip);
    QString error;
    const auto document = readDocument(squareSheet(content), &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    // The expected number covers all shapes in the sheet, including the marked one where that is
    // painted itself.
    QCOMPARE(shapes.size(), markers);
    if (markers == 0)
        return;
    QRectF united;
    for (const std::shared_ptr<HostShape> &shape : shapes)
        united = united.isNull() ? shape->bounds() : united.united(shape->bounds());
    QCOMPARE(boxMm(united), box);
    if (clip.isEmpty()) {
        QVERIFY(shapes.first()->clips().isEmpty());
    } else {
        QCOMPARE(shapes.first()->clips().size(), 1);
        QCOMPARE(boxMm(shapes.first()->clips().first()->parts.first().boundingRect()), clip);
    }
}

void TestSvgReader::imagesGiveTheirOpaquePixels()
{
    // A 100 px square image drawn 40 x 20 mm: fitted into the middle (20 mm square), its
    // disc of 40 px radius is 16 mm across.
    const QByteArray svg = squareSheet(
        "<image x='10' y='10' width='40' height='20' href='" + discPng(100, 40) + "'/>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 1);
    // The tolerances below allow for an outline that follows whole pixels: at 0.2 mm per pixel,
    // one pixel more or less is 0.2 mm.
    const QRectF box = shapes.first()->bounds();
    const double mm = 25.4;
    QVERIFY2(qAbs(box.width() * mm - 16) < 0.2 && qAbs(box.height() * mm - 16) < 0.2,
        qPrintable(boxMm(box)));
    // The image is centred in the 40 x 20 viewport at 10,10, so the middle of the disc is at 30
    // from the left and 20 from the top, which is 80 from the bottom.
    QVERIFY2(qAbs(box.center().x() * mm - 30) < 0.05 && qAbs(box.center().y() * mm - 80) < 0.05,
        qPrintable(boxMm(box)));

    // Sliced, the image fills the viewport and is clipped to it.
    const auto sliced = readDocument(squareSheet("<image x='10' y='10' width='40' height='20' "
                                                 "preserveAspectRatio='xMidYMid slice' href='"
        + discPng(100, 40) + "'/>"));
    QVERIFY(sliced);
    // Taking the value at index 0 gives a null pointer for an empty list, so that the check below
    // fails cleanly instead of reading past the end.
    const std::shared_ptr<HostShape> slice = allShapes(*sliced).value(0);
    QVERIFY(slice);
    // Filling the width of 40 mm makes a pixel 0.4 mm, so the disc of 80 pixels is 32 mm across.
    // That is more than the viewport's height of 20, which is why a clip is needed.
    QVERIFY2(qAbs(slice->bounds().width() * mm - 32) < 0.5, qPrintable(boxMm(slice->bounds())));
    QCOMPARE(slice->clips().size(), 1);
    QCOMPARE(
        boxMm(slice->clips().first()->parts.first().boundingRect()), QStringLiteral("10,70 50,90"));
}

void TestSvgReader::repeatsPastTheBudgetAreCutShort_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("cutShort");
    // Builds a row of clones in which each one refers to the one before, down to a rectangle. The
    // definitions hold count - 1 of them and the visible one at the end makes the depth equal to
    // count.
    const auto chain = [](int count) {
        QByteArray chain = "<defs><rect id='c0' width='5' height='5'/>";
        for (int i = 1; i < count; ++i)
            chain += QStringLiteral("<use id='c%1' href='#c%2'/>").arg(i).arg(i - 1).toUtf8();
        return squareSheet(chain + "</defs><use href='#c" + QByteArray::number(count - 1) + "'/>");
    };
    // These two rows mark both sides of the limit: 32 levels still read in full, and one more is
    // cut.
    QTest::newRow("clones 32 deep") << chain(32) << false;
    QTest::newRow("clones 33 deep") << chain(33) << true;
    // A ring is refused as a reference to itself and not as too much repetition, so it must not be
    // reported as cut short.
    QTest::newRow("clones in a ring")
        << squareSheet("<use id='a' href='#b'/><use id='b' href='#a'/>") << false;
    // Markers nest too, when a marker's own content is marked. Each path has three points and thus
    // one middle vertex, so the content grows in depth but not in number.
    QByteArray markers = "<defs><marker id='m0'><rect width='1' height='1'/></marker>";
    for (int i = 1; i < 40; ++i)
        markers += QStringLiteral("<marker id='m%1'><path d='M0 0 1 0 2 0' stroke='black' "
                                  "marker-mid='url(#m%2)'/></marker>")
                       .arg(i)
                       .arg(i - 1)
                       .toUtf8();
    QTest::newRow("markers 40 deep") << squareSheet(
        markers + "</defs><path d='M0 0 1 0 2 0' stroke='black' marker-mid='url(#m39)'/>")
                                     << true;
}

void TestSvgReader::repeatsPastTheBudgetAreCutShort()
{
    QFETCH(QByteArray, svg);
    QFETCH(bool, cutShort);
    QString error;
    const std::optional<SvgReader::Result> result = SvgReader::read(svg, &error);
    // Running past the limit is no failure: the document is still given, and just the flag tells
    // that something is missing from it.
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(result->source.repeatsCutShort, cutShort);
}

void TestSvgReader::theRepeatBudgetBoundsWhatClonesMake_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("clonedElements");
    QTest::addColumn<int>("repeatedPathElements");
    QTest::addColumn<int>("shapes"); // every shape the file asks for, or -1: cut short
    QTest::addColumn<QString>("skipped");
    // Levels of ten clones each of the level below; the last level clones a square.
    const auto levels = [](int count) {
        QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
        for (int level = 1; level <= count; ++level) {
            defs += "<g id='l" + QByteArray::number(level) + "'>";
            for (int i = 0; i < 10; ++i)
                defs += "<use x='" + QByteArray::number(i) + "' href='#l"
                    + QByteArray::number(level - 1) + "'/>";
            defs += "</g>";
        }
        return squareSheet(defs + "</defs><use href='#l" + QByteArray::number(count) + "'/>");
    };
    // Three levels are 1000 squares. At five path elements each, a move and four lines, they take
    // 5000 of the 10000 allowed.
    QTest::newRow("within both") << levels(3) << 5000 << 10000 << 1000 << QString();
    // The same drawing is read against a limit on elements and then against one on path elements,
    // so each limit is shown to work without the other.
    QTest::newRow("past the cloned elements") << levels(3) << 300 << 10000 << -1 << "clone";
    QTest::newRow("past the path elements") << levels(3) << 5000 << 200 << -1 << "clone";
    // 100 million squares asked for in 2 kB.
    QTest::newRow("eight levels") << levels(8) << 2000 << 20000 << -1 << "clone";
    // A drawing shown as an image repeats within the same budget.
    QTest::newRow("a drawing shown as an image") << squareSheet(
        "<image width='100' height='100' href='data:image/svg+xml;base64," + levels(3).toBase64()
        + "'/>") << 300 << 10000 << -1 << "clone";
    QByteArray vertices;
    // The points fill rows of 100, giving 298 vertices between the ends. At five elements per
    // marker, the limit of 200 is used up after about 40 of them.
    for (int i = 0; i < 300; ++i)
        vertices += QByteArray::number(i % 100) + ',' + QByteArray::number(i / 100) + ' ';
    QTest::newRow("markers past the path elements") << squareSheet(
        "<defs><marker id='m'><rect width='1' height='1'/></marker></defs>"
        "<polyline fill='none' stroke='black' marker-mid='url(#m)' points='"
        + vertices + "'/>") << 5000 << 200 << -1 << "marker";
}

void TestSvgReader::theRepeatBudgetBoundsWhatClonesMake()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, clonedElements);
    QFETCH(int, repeatedPathElements);
    QFETCH(int, shapes);
    QFETCH(QString, skipped);
    // Small limits keep the test quick and make the expected counts easy to work out. Fields that
    // are not set here keep their defaults.
    SvgReadLimits limits;
    limits.clonedElements = clonedElements;
    limits.repeatedPathElements = repeatedPathElements;
    QString error;
    const std::optional<SvgReader::Result> result = readSvgWithin(limits, svg, &error);
    QVERIFY2(result, qPrintable(error));
    const int read = allShapes(*result->document).size();
    // A negative number of shapes in the table stands for a drawing that is expected to be cut, as
    // the exact count is then of no interest.
    QCOMPARE(result->source.repeatsCutShort, shapes < 0);
    if (shapes >= 0) {
        QCOMPARE(read, shapes);
        QVERIFY(result->skipped.isEmpty());
        return;
    }
    // Cut short near the budget: neither far past it nor long before it.
    const int budget = std::min(clonedElements, repeatedPathElements / 5);
    // For a budget of 40 the count has to lie between 11 and 42. The lower bound is loose because
    // cloned groups and nested clones can use up elements without giving a shape.
    QVERIFY2(read <= budget + 2 && read > budget / 4, qPrintable(QString::number(read)));
    // Whoever reads the result must be able to learn what was left out, so the kind of repetition
    // has to be counted by name as well as flagged.
    QVERIFY(result->skipped.value(skipped) > 0);
}

void TestSvgReader::skippedElementsAreSummed()
{
    // The sheet mixes things that are counted, things that are named as refused images, and two
    // that are neither: an ordinary rectangle and a flowed text without words. No error text is
    // asked for, which read accepts.
    const std::optional<SvgReader::Result> result = SvgReader::read(
        squareSheet("<flowRoot><flowRegion><rect width='5' height='5'/></flowRegion></flowRoot>"
                    "<image width='5' height='5' href='missing.png'/><rect width='5' "
                    "height='5'/><foreignObject width='5' height='5'/>"
                    "<image width='5' height='5' href='data:image/png;base64,AAAA'/>"
                    "<text><textPath href='#nothing'>lost</textPath></text>"),
        nullptr);
    QVERIFY(result);
    // Flowed text is read: it is no longer counted.
    QCOMPARE(result->skippedSummary(),
        QStringLiteral("2 elements not turned into shapes: 1 foreign object, 1 text on a path"));
    // Images that give no shapes are named, with why.
    QCOMPARE(result->refusedImagesSummary(),
        QStringLiteral("2 images not printed and not cut: missing.png: It is named relative to "
                       "a folder the drawing does not have. An embedded image: It is no image "
                       "the program can read."));
    // With nothing left out the summary is an empty string, so that a caller can tell whether
    // there is anything to say.
    QCOMPARE(
        SvgReader::read(squareSheet("<rect width='5' height='5'/>"), nullptr)->skippedSummary(),
        QString());
    // A drawing shown as an image that cannot be read is counted.
    QCOMPARE(SvgReader::read(squareSheet("<image width='5' height='5' href='data:image/svg+xml,"
                                         "%3Csvg xmlns=%22http://www.w3.org/2000/svg%22%3E"
                                         "%3Crect'/>"),
                 nullptr)
                 ->skippedSummary(),
        QStringLiteral("1 element not turned into shapes: 1 drawing shown as an image"));
    // The renderer clips the outermost element in the pixels it renders to: nothing is cut.
    const std::optional<SvgReader::Result> clipped = SvgReader::read(svgOpen
            + "width='100mm' height='100mm' clip-path='url(#c)' mask='url(#nothing)'><clipPath "
              "id='c'><rect width='50' height='50'/></clipPath><rect width='5' height='5'/></svg>",
        nullptr);
    QVERIFY(clipped);
    // The mask refers to nothing and does not add to the count; just the clip path of the
    // outermost element is reported.
    QCOMPARE(clipped->skippedSummary(),
        QStringLiteral("1 element not turned into shapes: 1 clip path of the outermost element"));
    // What must not happen is that the square comes out as if it had never been clipped. Either no
    // shapes at all or a first shape that carries a clip is accepted.
    QVERIFY(allShapes(*clipped->document).isEmpty()
        || !allShapes(*clipped->document).first()->clips().isEmpty());
}

void TestSvgReader::unreadableInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A sheet that reads well serves as the base, so that the truncated row fails for the missing
    // end and nothing else.
    const QByteArray good = squareSheet("<rect width='5' height='5'/>");
    QTest::newRow("empty") << QByteArray("\n") << "It is empty";
    QTest::newRow("plain text") << QByteArray("just some words\n") << "cannot be read as SVG";
    QTest::newRow("not SVG") << QByteArray("<html><body/></html>") << "outermost element is <html>";
    // Twelve characters take away the closing tag and the end of the rectangle, so the text stops
    // in the middle of an attribute. The message has to tell this from markup that is wrong.
    QTest::newRow("truncated") << good.left(good.size() - 12) << "ends before the document does";
    QTest::newRow("broken markup")
        << squareSheet("<rect width='5' height='5'>") << "cannot be read as SVG";
    // Each factor fits in a double but their product does not, so the overflow appears only when
    // the transforms are combined.
    QTest::newRow("coordinates out of range") << squareSheet(
        "<g transform='scale(1e308)'><rect transform='scale(1e308)' width='5' "
        "height='5'/></g>") << "lies out of any page";
    // Arcs whose radii overflow once squared, or whose ends are not finite, would never
    // finish turning into curves.
    QTest::newRow("arc radii beyond any drawing")
        << squareSheet("<path d='M 0 0 A 1e308 1e308 0 1 1 1e308 0 A 1e308 1e308 0 1 1 -1e308 0'/>")
        << "path data of the <path> element";
    QTest::newRow("relative arcs beyond any drawing") << squareSheet(
        "<path d='M 0 0 a 1e308 1e308 0 1 1 1e-300 0 a 1e308 1e308 0 1 1 1e-300 0 "
        "a 1e308 1e308 0 1 1 1e-300 0'/>") << "path data of the <path> element";
    // Found wherever it lies, before an arc is turned into curves, with or without a
    // quadratic curve (checked in a pass of its own) in the same data.
    QTest::newRow("arc beyond any drawing after lines and a close")
        << squareSheet("<path d='M 0 0 L 5 0 L 5 5 Z M 1 1 h 2 A 1e308 1e308 0 1 1 1e308 0'/>")
        << "path data of the <path> element";
    // A control point counts even though the curve does not pass through it, and both of its ends
    // lie close to the origin.
    QTest::newRow("quadratic control beyond any drawing") << squareSheet(
        "<path d='M 0 0 Q 1.5e9 0 1 1 L 5 5'/>") << "path data of the <path> element";
    QTest::newRow("arc beyond any drawing after a quadratic curve")
        << squareSheet("<path d='M 0 0 Q 1 0 1 1 A 1e308 1e308 0 1 1 1e308 0'/>")
        << "path data of the <path> element";
    // The value is finite and can be computed with, so a check for infinity alone would let it
    // through. The limit is one of size.
    QTest::newRow("coordinates beyond 100 m")
        << squareSheet("<rect x='1e38' y='0' width='5' height='5'/>") << "lies out of any page";
    QTest::newRow("path beyond 100 m")
        << squareSheet("<path d='M 0 0 L 200000000 0'/>") << "lies out of any page";
    // Page size and view box are checked separately from the shapes: this sheet and the next one
    // have no content at all.
    QTest::newRow("page beyond 100 m")
        << (svgOpen + "width='1e38in' height='5'/>") << "larger than any sheet";
    QTest::newRow("view box beyond 100 m")
        << (svgOpen + "viewBox='0 0 1e30 100'/>") << "larger than any sheet";
    QTest::newRow("no page size") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>")
                                  << "no page size";
    // A unit that is not known leaves the page without a width, and there is no view box to fall
    // back on, so the message is the one for a missing size. A negative length in the next row is
    // told apart from that.
    QTest::newRow("unknown unit") << (svgOpen + "width='3furlongs' height='5'/>") << "no page size";
    QTest::newRow("no length") << (svgOpen + "width='-3mm' height='5'/>") << "not a length";
    // The groups are empty and properly closed, so depth is the one thing wrong with this sheet.
    QTest::newRow("nested beyond any drawing")
        << squareSheet(QByteArray("<g>").repeated(300) + QByteArray("</g>").repeated(300))
        << "nested more than 256 deep";
    // The byte e9 is Latin-1 for an accented e. In UTF-8 it starts a character of three bytes, and
    // the blank after it cannot continue one.
    QTest::newRow("not UTF-8") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' "
                                             "width='5' height='5'><!-- caf\xe9 --></svg>")
                               << "not UTF-8";
    // The text is checked a piece of 64 K characters at a time.
    QTest::newRow("not UTF-8 far in")
        << squareSheet("<!-- " + QByteArray(200000, 'a') + "caf\xe9 -->") << "not UTF-8";
    // The two last bytes begin a character of four. The markup before them is complete, so the
    // fault shows only if the end of the input is checked for an unfinished character.
    QTest::newRow("not UTF-8 at its end")
        << (squareSheet(QByteArray(70000, ' ')) + "\n\xf0\x9f") << "not UTF-8";
}

// A character of two UTF-16 units that straddles the end of a checked piece reads.
void TestSvgReader::characterAcrossCheckedPiecesReads()
{
    const QByteArray smile("\xf0\x9f\x98\x80");
    const auto sheet = [&](int padding) {
        return squareSheet("<!-- " + QByteArray(padding, 'a') + smile
            + " --><rect width='10' height='10' style='fill:red'/>");
    };
    // A trial sheet with 70000 characters of filler shows how many units come before the character
    // besides the filler. Taking that number from 65535 gives the filler needed to place its first
    // half at exactly that index.
    const int padding = 65535 - int(QString::fromUtf8(sheet(70000)).indexOf(QChar(0xD83D))) + 70000;
    const QByteArray bytes = sheet(padding);
    // Index 65535 is the last of the first piece, so the second half of the pair opens the next
    // one. The check keeps the test honest if the sheet's opening ever changes length.
    QCOMPARE(QString::fromUtf8(bytes).indexOf(QChar(0xD83D)), 65535);
    QString error;
    const std::optional<SvgReader::Result> result = SvgReader::read(bytes, &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(allShapes(*result->document).size(), 1);
    // The text kept with the result must give back the same bytes, which a lost or replaced half
    // of the pair would prevent.
    QCOMPARE(result->source.text.toUtf8(), bytes);
}

void TestSvgReader::unreadableInputIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!SvgReader::read(bytes, &error));
    // Just a part of the message is compared, enough to tell the reasons apart while leaving the
    // rest of the wording free to change.
    QVERIFY2(error.contains(message), qPrintable(error));
}

// librsvg prints a sheet that @import or xml-stylesheet names; the reader does not read it,
// and the message says so.
void TestSvgReader::styleSheetsOfOtherFilesAreCounted()
{
    QString error;
    const std::optional<SvgReader::Result> result
        = SvgReader::read("<?xml-stylesheet type='text/css' href='shop.css'?>"
                + squareSheet("<style>@import url(more.css); .a{fill:none;stroke:red}</style>"
                              "<rect class='a' width='10' height='10'/>"),
            &error);
    QVERIFY2(result, qPrintable(error));
    // One sheet is named before the root element and one within the style element; both are
    // counted under the same name.
    QCOMPARE(result->skippedSummary(),
        QStringLiteral("2 elements not turned into shapes: 2 style sheet of another file"));
    // The rule that follows the import still applies: it gives the rectangle a red stroke without
    // a fill, so the shape remains.
    QCOMPARE(allShapes(*result->document).size(), 1);
}

// What librsvg draws up to a fault, or draws as if the faulty value were not given, is read
// so, and the message counts it.
void TestSvgReader::faultsAreReadPastAndCounted_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<QString>("summary");
    // The path is kept up to the last good segment, here two lines, and the segment with the error
    // is dropped.
    QTest::newRow("path data with an error")
        << squareSheet("<path d='M 10 10 h 5 v 5 L x'/>") << 1 << "1 path cut short at its error";
    // The first path has nothing but a starting point before its error and so gives no shape, yet
    // it counts as cut short like the second one.
    QTest::newRow("two paths cut short")
        << squareSheet("<path d='M 10 10 L x'/><path d='M 1 1 h 5 v 5 q'/>") << 1
        << "2 paths cut short at their errors";
    // The path is drawn three times but stands in the markup once, so the fault is reported once.
    // Counting per drawn copy would give 3.
    QTest::newRow("a cloned path counts once")
        << squareSheet("<path id='p' d='M 10 10 h 5 v 5 z M x'/><use href='#p'/><use href='#p'/>")
        << 3 << "1 path cut short at its error";
    // Three numbers cannot make pairs. The polygon is given up as a whole and counted as an
    // element, not as a path cut short.
    QTest::newRow("odd number of coordinates") << squareSheet("<polygon points='1,2 3'/>") << 0
                                               << "1 element not turned into shapes: 1 polygon "
                                                  "with a value that cannot be read";
    // Position falls back to 0 when its value cannot be used, so the square is still drawn. The
    // two attributes count separately.
    QTest::newRow("unit it does not know")
        << squareSheet("<rect x='1vw' y='1rem' width='5' height='5'/>") << 1
        << "2 lengths that cannot be read taken as not given";
    // A width that counts as not given is 0 for a rectangle, so no shape results, but the message
    // is about the length and not about the element.
    QTest::newRow("no length at all") << squareSheet("<rect width='wide' height='5'/>") << 0
                                      << "1 length that cannot be read taken as not given";
    // The clone reads the same two attributes again without adding to the count, so two shapes go
    // with two lengths rather than four.
    QTest::newRow("nested svg placed in vw, cloned") << squareSheet(
        "<svg id='s' x='1vw' y='1vh' width='5' height='5'><rect width='5' height='5'/></svg>"
        "<use href='#s'/>") << 2 << "2 lengths that cannot be read taken as not given";
    // The page can still be given a size, because a height and a view box are there. Unlike the
    // sheet with an unknown unit and no view box, this one is not refused.
    QTest::newRow("page width in vw") << (svgOpen
        + "width='10vw' height='10mm' viewBox='0 0 10 10'><rect width='5' height='5'/></svg>")
                                      << 1 << "1 length that cannot be read taken as not given";
    // Unlike a plain length, a faulty list of shifts drops the whole text: the usable 2 in front
    // of it is not applied on its own.
    QTest::newRow("text shift that cannot be read")
        << squareSheet("<text x='10' y='50' dx='2 wide' font-family='DejaVu Sans'>A</text>") << 0
        << "1 element not turned into shapes: 1 text with a value that cannot be read";
    // The group stays, and its content is placed as if no transform had been written.
    QTest::newRow("transform that cannot be read")
        << squareSheet("<g transform='twist(3)'><rect width='5' height='5'/></g>") << 1
        << "1 transform that cannot be read taken as none";
    QTest::newRow("line end that cannot be read")
        << squareSheet("<line x2='5Q' y2='5' stroke='black'/>") << 0
        << "1 element not turned into shapes: 1 line with a value that cannot be read";
    // The parts of the summary come in a fixed order, elements, then paths, then lengths, with
    // semicolons between them. The one shape is the path; the circle has no usable radius and
    // draws nothing.
    QTest::newRow("both kinds") << squareSheet(
        "<foreignObject width='5' height='5'/><path d='M 10 10 h 5 v 5 L x'/><circle r='2vmax'/>")
                                << 1
                                << "1 element not turned into shapes: 1 foreign object; 1 path cut "
                                   "short at its error; 1 length that cannot be read taken as "
                                   "not given";
}

void TestSvgReader::faultsAreReadPastAndCounted()
{
    QFETCH(QByteArray, svg);
    QFETCH(int, shapes);
    QFETCH(QString, summary);
    QString error;
    const std::optional<SvgReader::Result> result = SvgReader::read(svg, &error);
    QVERIFY2(result, qPrintable(error));
    // Shapes and summary are checked together, so a fault that is reported but drops too much, or
    // is read past without being counted, fails either way.
    QCOMPARE(allShapes(*result->document).size(), shapes);
    QCOMPARE(result->skippedSummary(), summary);
}

// Text needs the fonts of a GUI application.
QTEST_MAIN(TestSvgReader)
#include "tst_svgreader.moc"
