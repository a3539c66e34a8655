// The cut follows the print: for each drawing, the boundary the host traces around what it
// read lies within a pixel (0.1 mm) of the ink librsvg prints of the same file.
#include "host/svg/compressedsvg.h"
#include "host/svg/svgimages.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"
#include "tests/host/svg/printedink.h"

#include <QtTest>

namespace {

// A 40 mm square page whose user unit is one millimetre.
QByteArray sheet(const QByteArray &content)
{
    // The mask of this page is 400 by 400 px, so one user unit covers 10 px. Plain numbers and px
    // in the content are user units and read as millimetres, but a written unit is not: `1mm` is
    // 96 / 25.4, about 3.78 user units, which the view box then scales like any other length.
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='40mm' height='40mm' viewBox='0 0 40 40'>"
        + content + "</svg>";
}

} // namespace

// QtTest pairs the slots by name: `x_data` fills a table and `x` runs once for each of its rows,
// so a new test needs both slots. A row carries a whole SVG document, and its name describes the
// one feature that the shapes are laid out to expose. The rows share nothing but the helpers, and
// a failing row leaves the others to run.
class TestCutFollowsPrint : public QObject
{
    Q_OBJECT

private slots:
    void basicDrawings_data();
    void basicDrawings();
    void styleSheets_data();
    void styleSheets();
    // Masks, clip paths, markers and images that are drawings.
    void masks_data();
    void masks();
    void clipPaths_data();
    void clipPaths();
    void markers_data();
    void markers();
    void drawingsAsImages_data();
    void drawingsAsImages();
    void switchesShowTheirFirstChildThatHolds_data();
    void switchesShowTheirFirstChildThatHolds();
    void faultsReadAsTheRendererDrawsThem_data();
    void faultsReadAsTheRendererDrawsThem();
    void dashesAreTracedAsTheyPrint_data();
    void dashesAreTracedAsTheyPrint();
    void paintThatPaintsNothingIsNoInk_data();
    void paintThatPaintsNothingIsNoInk();
    void geometryDetails_data();
    void geometryDetails();

    void text_data();
    void text();
    void printCopyText_data();
    void printCopyText();
};

void TestCutFollowsPrint::basicDrawings_data()
{
    // Columns are declared before the first row, and a row has to supply a value for each column
    // in this order.
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("rectangle") << sheet("<rect x='5' y='6' width='20' height='10'/>");
    // The stroke covers radii 9 to 11. Its hole is filled in both masks, which leaves a disc of
    // radius 11 to compare.
    QTest::newRow("stroked circle")
        << sheet("<circle cx='20' cy='20' r='10' fill='none' stroke='red' stroke-width='2'/>");
    // The ring runs from 5 to 35 with a hole from 10 to 30. As the hole is enclosed, both masks
    // become a full square of 300 by 300 px.
    QTest::newRow("ring by even-odd")
        << sheet("<path fill-rule='evenodd' d='M5 5h30v30h-30z M10 10h20v20h-20z'/>");
    // The turn is about (20, 20), the rectangle's own centre, so the shape tilts in place and
    // stays on the page.
    QTest::newRow("transformed group") << sheet(
        "<g transform='rotate(30 20 20)'><rect x='10' y='15' width='20' height='10'/></g>");
    // The circle lies wholly inside the square, so nothing of the square's own edge may remain:
    // the ink is a disc of radius 8.
    QTest::newRow("clipped square")
        << sheet("<clipPath id='c'><circle cx='20' cy='20' r='8'/></clipPath>"
                 "<rect x='5' y='5' width='30' height='30' clip-path='url(#c)'/>");
    QTest::newRow("text") << sheet(
        "<text x='3' y='25' font-family='DejaVu Sans' font-size='12'>Ag</text>");
    // Two empty masks agree. The row fails if the host cuts around a shape that has neither fill
    // nor stroke.
    QTest::newRow("nothing painted")
        << sheet("<rect x='5' y='5' width='30' height='30' fill='none'/>");
}

void TestCutFollowsPrint::basicDrawings()
{
    // The name and the type must match the column declared in the data slot.
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    // An empty string is a pass. Otherwise the text goes into the failure message, with the number
    // of stray pixels and the first position in millimetres.
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Style sheets in the shapes CorelDRAW and Illustrator write, and the cascade around them.
void TestCutFollowsPrint::styleSheets_data()
{
    QTest::addColumn<QByteArray>("svg");
    // The sheet sits in a CDATA section, and its classes are meant to be combined: one gives the
    // stroke, another the fill.
    const QByteArray corel = "<style type='text/css'><![CDATA[\n"
                             " .str0 {stroke:#2B2A29;stroke-width:0.76}\n"
                             " .fil0 {fill:none}\n"
                             " .fil1 {fill:#E31E24}\n"
                             "]]></style>";
    // The rectangle takes fill and stroke from two classes in one attribute, and its ink reaches
    // 0.38 past its edges. The circle gets the same stroke without a fill.
    QTest::newRow("CorelDRAW classes") << sheet(corel
        + "<g id='Layer_x0020_1'><rect class='fil1 str0' x='5' y='5' width='12' height='10'/>"
          "<circle class='fil0 str0' cx='27' cy='27' r='8'/></g>");
    // The first class names no stroke width, so the triangle is drawn with the default of 1. The
    // sheet also holds a property without a visible effect here, which must not spoil the rule.
    QTest::newRow("Illustrator classes")
        << sheet("<style type='text/css'>.st0{fill:none;stroke:#000;stroke-miterlimit:10;}"
                 ".st1{fill:#1D1D1B;}</style>"
                 "<path class='st0' d='M5 5h20v20z'/><rect class='st1' x='28' y='5' width='6' "
                 "height='30'/>");
    // The shorthand sets style, weight, size and family in one value. In the second text a line
    // height follows the size after a slash and has to be read past to reach the family.
    QTest::newRow("font shorthand")
        << sheet("<style>.f{font:bold 14px 'DejaVu Sans'}</style>"
                 "<text class='f' x='3' y='25'>Ag</text><text x='3' y='38' "
                 "style=\"font: italic 10px/20px 'DejaVu Sans'\">Ag</text>");
    QTest::newRow("font size by class")
        << sheet("<style>.fnt0 {font-size:14px;font-family:'DejaVu Sans'}</style>"
                 "<text class='fnt0' x='3' y='25'>Ag</text>");
    // The colours come from three levels, but both rectangles take the width of 4 from the weakest
    // rule, the one by type. Their ink reaches 2 units past each edge, from 3 to 37 across.
    QTest::newRow("id over class over type") << sheet(
        "<style>#r{fill:none;stroke:red} .c{fill:red} rect{stroke:blue;stroke-width:4}</style>"
        "<rect id='r' class='c' x='5' y='5' width='30' height='10'/>"
        "<rect class='c' x='5' y='25' width='30' height='10'/>");
    // The order in the sheet decides, not the order in the class attribute. `.b` stands later and
    // wins, so the stroke of 6 carries the ink from 2 to 38; with `.a` it would end at 5 and 35.
    QTest::newRow("later rule of equal weight")
        << sheet("<style>.a{stroke:none} .b{stroke:red;stroke-width:6}</style>"
                 "<rect class='b a' x='5' y='5' width='30' height='30'/>");
    // The important `stroke:none` beats both the id rule and the style attribute. The ink
    // therefore stops at 5 and 35, where a surviving stroke of 6 would take it to 2 and 38.
    QTest::newRow("important over the style attribute")
        << sheet("<style>.a{stroke:none !important} #r{stroke:red}</style>"
                 "<rect id='r' class='a' style='stroke:red;stroke-width:6' x='5' y='5' "
                 "width='30' height='30'/>");
    // The sheet overrides the fill attribute, and the style attribute overrides the sheet. Both
    // shapes keep the sheet's stroke of 3, which adds 1.5 on each side.
    QTest::newRow("attribute under sheet under style attribute")
        << sheet("<style>rect{fill:none;stroke:red;stroke-width:3}</style>"
                 "<rect fill='red' x='5' y='5' width='12' height='30'/>"
                 "<rect style='fill:red' x='22' y='5' width='12' height='30'/>");
    // A value that cannot be parsed is dropped as if it had not been written, and the next weaker
    // declaration applies. All three squares thus end with a red stroke of 6 and measure 10 + 6 =
    // 16 units across.
    QTest::newRow("an unreadable value gives way to the one below")
        << sheet("<style>.a{stroke:red;stroke-width:6} #r{stroke-width:wide} #q{stroke:bogus}"
                 "</style><rect id='r' class='a' x='5' y='5' width='10' height='10'/>"
                 "<rect id='q' class='a' x='25' y='5' width='10' height='10'/>"
                 "<rect stroke='red' stroke-width='6' style='stroke-width:1in2' x='5' y='25' "
                 "width='10' height='10'/>");
    // One selector that cannot be read discards the whole list, `.a` included. The `.b` rule after
    // it has to survive, and its stroke of default width 1 moves the edges out by half a unit.
    QTest::newRow("unsupported selector skips its rule")
        << sheet("<style>.a, rect:hover{fill:none;stroke:red} .b{stroke:red}</style>"
                 "<rect class='a b' x='5' y='5' width='30' height='30'/>");
    // A sheet applies to the whole document wherever it stands, so it must be known before the
    // first shape is styled. The stroke of 2 shows it: the ink runs from 4 to 36.
    QTest::newRow("sheet in a group after the shapes")
        << sheet("<rect class='a' x='5' y='5' width='30' height='30'/>"
                 "<g><style>.a{fill:none;stroke:red;stroke-width:2}</style></g>");
    // `g rect` matches at any depth and `g > circle` only direct children. The circle after the
    // second rectangle also gets the stroke of 3, while the last circle follows a group outside
    // it, matches no rule and stays a plain disc of radius 4.
    QTest::newRow("descendant, child and sibling")
        << sheet("<style>g rect{fill:none;stroke:red} g > circle{fill:none} "
                 "rect + circle{stroke:red;stroke-width:3}</style>"
                 "<g><g><rect x='5' y='5' width='10' height='10'/></g><rect x='20' y='5' "
                 "width='10' height='10'/><circle cx='25' cy='28' r='6'/></g>"
                 "<circle cx='8' cy='28' r='4'/>");
    // The style element is itself the first child, so `rect:first-child` picks none of these
    // rectangles. `nth-of-type(2n)` strokes the second and the fourth circle, whose radius grows
    // from 4 to 4.5. `k1` matches by a word in its data-cut list and gets the stroke of 2.
    QTest::newRow("attribute selectors and structural classes")
        << sheet("<style>[data-cut~=none]{fill:none} rect[id^=k]{stroke:red;stroke-width:2} "
                 "rect:first-child{fill:none} circle:nth-of-type(2n){fill:none;stroke:red} "
                 "rect:not(.keep){fill:none;stroke:blue}</style>"
                 "<rect x='1' y='1' width='6' height='6'/>"
                 "<rect id='k1' class='keep' data-cut='a none' x='10' y='1' width='6' height='6'/>"
                 "<rect class='keep' x='20' y='1' width='6' height='6'/>"
                 "<circle cx='5' cy='20' r='4'/><circle cx='15' cy='20' r='4'/>"
                 "<circle cx='25' cy='20' r='4'/><circle cx='35' cy='20' r='4'/>");
    // Both at-rules have to be skipped to their proper ends, the semicolon and the closing brace.
    // If too much were swallowed, the `.a` rule behind them would be lost, and with it the half
    // unit of stroke around the square.
    QTest::newRow("media and import rules left out")
        << sheet("<style>@import url(none.css); @media print{.a{fill:none}} .a{stroke:red}</style>"
                 "<rect class='a' x='5' y='5' width='30' height='30'/>");
    // Lengths in px are user units here, so 10px is a quarter of the page. In the last group the
    // scale of 2 puts the circle at (10, 30) with radius 6.
    QTest::newRow("CSS transform beside the attribute")
        << sheet("<style>.t{transform:translate(10px,5px) rotate(20deg)}</style>"
                 "<rect class='t' width='10' height='8'/>"
                 "<rect class='t' transform='translate(25 25)' width='10' height='8'/>"
                 "<g style='transform:scale(2)'><circle cx='5' cy='15' r='3'/></g>");
    // The shorthand stands for the start, middle and end markers together, and a sheet outranks
    // the `marker-end` attribute. The first path therefore carries three squares of 8 units
    // centred on its vertices, the second two, since its id rule removes the middle one.
    QTest::newRow("marker shorthand in a sheet")
        << sheet("<marker id='m' markerWidth='8' markerHeight='8' refX='4' refY='4' "
                 "markerUnits='userSpaceOnUse'><rect width='8' height='8'/></marker>"
                 "<style>path{marker:url(#m)} #p{marker-mid:none}</style>"
                 "<path d='M5 5L20 20L35 5' fill='none' stroke='black' marker-end='none'/>"
                 "<path id='p' d='M5 35L20 25L35 35' fill='none' stroke='black'/>");
}

void TestCutFollowsPrint::styleSheets()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Masks: the cut runs where the mask lets ink through, as librsvg composites it.
void TestCutFollowsPrint::masks_data()
{
    QTest::addColumn<QByteArray>("svg");
    // Nearly every row below masks this square from 5 to 35, so the rows differ only in the mask.
    const QByteArray square = "<rect x='5' y='5' width='30' height='30' mask='url(#m)'/>";
    // The content is white over the whole page, so the region alone limits the ink: 10 to 25
    // across and 12 to 22 down.
    QTest::newRow("region in user units")
        << sheet("<mask id='m' maskUnits='userSpaceOnUse' x='10' y='12' width='15' height='10'>"
                 "<rect width='40' height='40' fill='white'/></mask>"
               + square);
    // Fractions are taken of the masked shape's box, 30 units wide from 5. That gives 5 + 0.25 *
    // 30 = 12.5 to 27.5 across and 8 to 17 down.
    QTest::newRow("region in the box's units")
        << sheet("<mask id='m' x='0.25' y='0.1' width='0.5' height='0.3'>"
                 "<rect width='40' height='40' fill='white'/></mask>"
               + square);
    // The box is that of the geometry without its stroke, 10 to 30, and the default region adds 2
    // on each side. It ends at 8 and 32 and so trims the stroke, which would reach 7 and 33.
    QTest::newRow("default region, 10 % past the box")
        << sheet("<mask id='m'><rect width='40' height='40' fill='white'/></mask>"
                 "<g mask='url(#m)'><rect x='10' y='10' width='20' height='20' fill='none' "
                 "stroke='black' stroke-width='6'/></g>");
    // One content unit is the width of the box: the circle lies at (20, 20) with radius 0.4 * 30 =
    // 12.
    QTest::newRow("content in the box's units")
        << sheet("<mask id='m' maskContentUnits='objectBoundingBox'>"
                 "<circle cx='0.5' cy='0.5' r='0.4' fill='white'/></mask>"
               + square);
    // Alpha alone counts here. Read as a luminance mask, the black circle would hide the whole
    // square.
    QTest::newRow("alpha mask: black lets ink through") << sheet(
        "<mask id='m' style='mask-type:alpha'><circle cx='20' cy='20' r='10'/></mask>" + square);
    // An alpha of 0.3 leaves the ink below the half that inkOf asks for, so the white circle
    // contributes nothing. The opaque black square in the corner lets 8 by 8 units through.
    QTest::newRow("alpha mask: faint content hides")
        << sheet("<mask id='m' mask-type='alpha'><circle cx='20' cy='20' r='10' "
                 "fill-opacity='0.3' fill='white'/><rect x='5' y='5' width='8' height='8' "
                 "fill='black'/></mask>"
               + square);
    // The grey levels stand on either side of one half, 64 / 255 being about 0.25 and 208 / 255
    // about 0.82, so just the circle remains.
    QTest::newRow("dark grey lets nothing through")
        << sheet("<mask id='m'><rect width='40' height='40' fill='#404040'/>"
                 "<circle cx='20' cy='20' r='8' fill='#d0d0d0'/></mask>"
               + square);
    // Full green weighs about 0.72 in luminance and full red about 0.21. The half under lime
    // prints and the half under red does not.
    QTest::newRow("luminance of a colour")
        << sheet("<mask id='m'><rect x='5' y='5' width='15' height='30' fill='lime'/>"
                 "<rect x='20' y='5' width='15' height='30' fill='red'/></mask>"
               + square);
    // Opacity multiplies what the mask lets through, on a shape and on a group alike: 0.4 falls
    // below one half and 0.8 stays above it, so the right half prints.
    QTest::newRow("opacity inside the mask")
        << sheet("<mask id='m'><rect x='5' y='5' width='15' height='30' fill='white' "
                 "opacity='0.4'/><g opacity='0.8'><rect x='20' y='5' width='15' height='30' "
                 "fill='white'/></g></mask>"
               + square);
    // The hole lies inside the ink and is filled in both masks, so the outer edge of the square is
    // what gets compared.
    QTest::newRow("black over white makes a hole")
        << sheet("<mask id='m'><rect width='40' height='40' fill='white'/>"
                 "<circle cx='20' cy='20' r='8' fill='black'/></mask>"
               + square);
    QTest::newRow("stroke in the mask")
        << sheet("<mask id='m'><circle cx='20' cy='20' r='10' fill='none' stroke='white' "
                 "stroke-width='4'/></mask>"
               + square);
    // The inner mask covers x up to 20 and cuts the circle inside the outer mask. What prints is
    // the left half of a disc of radius 12, from 8 to 20.
    QTest::newRow("mask on the mask's content")
        << sheet("<mask id='inner'><rect x='0' y='0' width='20' height='40' fill='white'/>"
                 "</mask><mask id='m'><circle cx='20' cy='20' r='12' fill='white' "
                 "mask='url(#inner)'/></mask>"
               + square);
    // The same half disc, now with the inner mask applied to the outer mask as a whole. Its
    // default region is taken of the page in user units, from -4 to 44, and so limits nothing.
    QTest::newRow("mask on the mask element")
        << sheet("<mask id='inner' maskUnits='userSpaceOnUse'><rect x='0' y='0' width='20' "
                 "height='40' fill='white'/></mask><mask id='m' mask='url(#inner)'>"
                 "<circle cx='20' cy='20' r='12' fill='white'/></mask>"
               + square);
}

void TestCutFollowsPrint::masks()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Clip paths: what counts in a clip path as librsvg reads it.
void TestCutFollowsPrint::clipPaths_data()
{
    QTest::addColumn<QByteArray>("svg");
    // In several rows a circle of radius 5 at (10, 10) clips beside the child in question. It
    // prints in any case, and the other child lies clear of it, so the masks show whether librsvg
    // counts that child.
    const QByteArray square = "<rect x='5' y='5' width='30' height='30' clip-path='url(#c)'/>";
    QTest::newRow("switch in a clip path")
        << sheet("<clipPath id='c'><circle cx='10' cy='10' r='5'/><switch>"
                 "<rect x='15' y='15' width='15' height='15'/></switch></clipPath>"
               + square);
    QTest::newRow("clone of a symbol in a clip path")
        << sheet("<symbol id='s'><circle cx='25' cy='25' r='8'/></symbol>"
                 "<clipPath id='c'><circle cx='10' cy='10' r='5'/><use xlink:href='#s'/>"
                 "</clipPath>"
               + square);
    QTest::newRow("clone of a shape in a clip path")
        << sheet("<defs><circle id='d' cx='25' cy='25' r='8'/></defs>"
                 "<clipPath id='c'><circle cx='10' cy='10' r='5'/><use xlink:href='#d'/>"
                 "</clipPath>"
               + square);
    QTest::newRow("clone of a group in a clip path")
        << sheet("<defs><g id='d'><circle cx='25' cy='25' r='8'/></g></defs>"
                 "<clipPath id='c'><circle cx='10' cy='10' r='5'/><use xlink:href='#d'/>"
                 "</clipPath>"
               + square);
    // Children that are hidden or not displayed add nothing to the clip, which leaves the circle
    // of radius 5.
    QTest::newRow("invisible children")
        << sheet("<clipPath id='c'><circle cx='10' cy='10' r='5'/><circle cx='25' cy='25' "
                 "r='8' visibility='hidden'/><rect x='20' y='5' width='10' height='10' "
                 "display='none'/></clipPath>"
               + square);
    QTest::newRow("group in a clip path")
        << sheet("<clipPath id='c'><circle cx='10' cy='10' r='5'/><g><circle cx='25' cy='25' "
                 "r='8'/></g></clipPath>"
               + square);
    // A clip path takes the bare geometry of its children. The circle clips at radius 10 in spite
    // of its zero opacity and missing fill, and its stroke does not widen it to 12.5.
    QTest::newRow("opacity of a child has no effect")
        << sheet("<clipPath id='c'><circle cx='20' cy='20' r='10' opacity='0' "
                 "fill-opacity='0' fill='none' stroke='black' stroke-width='5'/></clipPath>"
               + square);
    // The box is 30 by 20, so the units differ along the axes: the circle becomes an ellipse
    // around (20, 20) with radii 9 and 6.
    QTest::newRow("in the box's units")
        << sheet("<clipPath id='c' clipPathUnits='objectBoundingBox'><circle cx='0.5' "
                 "cy='0.5' r='0.3'/></clipPath><rect x='5' y='10' width='30' height='20' "
                 "clip-path='url(#c)'/>");
    // The group's box joins both shapes without the circle's stroke: 5 to 33 across and 10 to 30
    // down. Half of it is 14 by 10 units, before the clip path's own transform and the group's
    // move apply.
    QTest::newRow("in the box's units on a group")
        << sheet("<clipPath id='c' clipPathUnits='objectBoundingBox' transform='rotate(10)'>"
                 "<rect width='0.5' height='0.5'/></clipPath><g clip-path='url(#c)' "
                 "transform='translate(2 3)'><rect x='5' y='10' width='10' height='20'/>"
                 "<circle cx='28' cy='20' r='5' stroke='black' stroke-width='4'/></g>");
    // The two squares run the same way round, so the nonzero rule would fill the inner one. The
    // rule is read from clip-rule on the child and not from a fill-rule.
    QTest::newRow("clip-rule") << sheet(
        "<clipPath id='c'><path clip-rule='evenodd' d='M8 8h24v24h-24z "
        "M14 14h12v12h-12z'/></clipPath>"
        + square);
    // Clip paths intersect: the disc of radius 12 loses what lies right of x = 20.
    QTest::newRow("clip path on the clip path")
        << sheet("<clipPath id='h'><rect width='20' height='40'/></clipPath>"
                 "<clipPath id='c' clip-path='url(#h)'><circle cx='20' cy='20' r='12'/>"
                 "</clipPath>"
               + square);
    // Here the second clip belongs to the circle alone. The rectangle beside it, wholly right of x
    // = 20, has to stay complete.
    QTest::newRow("clip path on a clip child")
        << sheet("<clipPath id='h'><rect width='20' height='40'/></clipPath>"
                 "<clipPath id='c'><circle cx='20' cy='20' r='12' clip-path='url(#h)'/>"
                 "<rect x='25' y='25' width='8' height='8'/></clipPath>"
               + square);
    // librsvg clips the outermost element in the pixels it renders to: nothing is cut.
    QTest::newRow("clip path on the root element")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40mm' height='40mm' "
                      "viewBox='0 0 40 40' clip-path='url(#c)'><clipPath id='c'><circle "
                      "cx='20' cy='20' r='12'/></clipPath><rect x='5' y='5' width='30' "
                      "height='30'/></svg>");
    // The glyph outlines do the clipping, so the ink falls into separate pieces, each of which
    // needs its own cut.
    QTest::newRow("text in a clip path")
        << sheet("<clipPath id='c'><text x='3' y='25' font-family='DejaVu Sans' "
                 "font-size='14'>Ag</text></clipPath>"
               + square);
}

void TestCutFollowsPrint::clipPaths()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Markers: placed and turned as librsvg places them.
void TestCutFollowsPrint::markers_data()
{
    QTest::addColumn<QByteArray>("svg");
    // The arrow is a bar of 6 by 4 fixed at the middle of its left end, so any turn about the
    // vertex moves its ink. `%1` takes the orientation of each row.
    const QByteArray arrow = "<marker id='a' markerWidth='8' markerHeight='8' refX='0' "
                             "refY='2' markerUnits='userSpaceOnUse' orient='%1'>"
                             "<path d='M0 0h6v4h-6z'/></marker>";
    // librsvg takes no turns: such an orient is 0.
    for (const char *orient : { "1.2rad", "50grad", "0.125turn", "30deg", "45" }) {
        // The copy is needed because replace() changes the array it is called on. The path has no
        // stroke or fill, which leaves the marker as the only ink.
        QTest::addRow("orient %s", orient) << sheet(QByteArray(arrow).replace("%1", orient)
            + "<path d='M10 10h20' fill='none' stroke='none' marker-start='url(#a)'/>");
    }
    // The bar fills just the upper half of the marker's box. A marker turned the wrong way
    // therefore shows, which a symmetric one would hide.
    const QByteArray dot = "<marker id='m' markerWidth='6' markerHeight='6' refX='3' refY='3' "
                           "markerUnits='userSpaceOnUse' orient='auto'>"
                           "<rect width='6' height='3'/></marker>";
    // These subpaths have no segment with a direction, so `auto` has nothing to turn by, and the
    // host must settle on the same angle as librsvg.
    QTest::newRow("zero-length path") << sheet(dot
        + "<path d='M20 20z' stroke='none' marker-start='url(#m)' "
          "marker-end='url(#m)'/><path d='M10 10h0' marker-end='url(#m)'/>");
    // A renderer may break the arc into several curves, but the joints between them are no
    // vertices. The path as written has two, so no middle marker appears and the end marker stands
    // at (32, 20).
    QTest::newRow("arc vertices as written") << sheet(dot
        + "<path d='M8 20a12 12 0 0 1 24 0' fill='none' marker-mid='url(#m)' "
          "marker-end='url(#m)'/>");
    // Start and end coincide at (10, 10). The path leaves to the right, at 0 degrees, and comes
    // back at -135, so both markers take the bisector, -67.5 degrees.
    QTest::newRow("closed subpath: the bisector at its start and end") << sheet(dot
        + "<path d='M10 10h20v20z' fill='none' marker-start='url(#m)' "
          "marker-end='url(#m)'/>");
    // Start and end belong to the path as a whole. The point where the first triangle closes and
    // the one where the second subpath begins both take the middle marker.
    QTest::newRow("closed subpath with a second one") << sheet(dot
        + "<path d='M5 5h10v10zM25 25h10v10h-10z' fill='none' "
          "marker-start='url(#m)' marker-mid='url(#m)' marker-end='url(#m)'/>");
    // The lone moveto is the first vertex of the path. At the end of the curve the direction comes
    // from its control point (26, 30) to (26, 24), straight up, and the polygon ends where it
    // started.
    QTest::newRow("lone moveto and a polygon") << sheet(dot
        + "<path d='M6 6M12 30h8q6 0 6 -6' fill='none' marker-start='url(#m)' "
          "marker-mid='url(#m)' marker-end='url(#m)'/><polygon points='20,5 35,5 "
          "30,15' fill='none' marker-start='url(#m)' marker-end='url(#m)'/>");
    // The inner marker is placed at (8, 0) and covers y from -3 to 0. That lies above the outer
    // marker's region, so it prints because the outer one lets its overflow show.
    QTest::newRow("markers of a marker's content") << sheet(dot
        + "<marker id='r' markerWidth='10' markerHeight='10' markerUnits='userSpaceOnUse' "
          "overflow='visible'><path d='M0 0h8' marker-end='url(#m)' fill='none'/></marker>"
          "<path d='M10 10h20' fill='none' marker-start='url(#r)' marker-end='url(#r)'/>");
    // Followed blindly, this marker would expand without end. The reader has to break the circle
    // and still keep the ink that librsvg draws.
    QTest::newRow("marker drawing itself")
        << sheet("<marker id='r' markerWidth='10' markerHeight='10' markerUnits='userSpaceOnUse' "
                 "overflow='visible'><path d='M0 0h6' stroke='black' marker-end='url(#r)'/>"
                 "</marker><path d='M10 10h20' marker-start='url(#r)'/>");
    // The marker inherits from the group it is written in, not from the path that uses it. Its 10
    // by 10 square is then shown whole, where a hidden overflow would cut it to 4 by 4.
    QTest::newRow("inherited overflow")
        << sheet("<g overflow='visible'><marker id='o' markerWidth='4' markerHeight='4' "
                 "markerUnits='userSpaceOnUse' overflow='inherit'><rect width='10' height='10'/>"
                 "</marker></g><path d='M10 10h20' marker-start='url(#o)'/>");
    QTest::newRow("overflow from a style sheet on the parent")
        << sheet("<defs style='overflow:visible'><marker id='o' markerWidth='4' "
                 "markerHeight='4' markerUnits='userSpaceOnUse' style='overflow:inherit'>"
                 "<rect width='10' height='10'/></marker></defs>"
                 "<path d='M10 10h20' marker-start='url(#o)'/>");
}

void TestCutFollowsPrint::markers()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Images that are drawings: librsvg draws the drawing a linked or embedded SVG image shows,
// placed by the image's box and preserveAspectRatio.
void TestCutFollowsPrint::drawingsAsImages_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("picture"); // written beside the drawing as pic.svg or pic.svgz
    QTest::addColumn<bool>("compressed");
    // librsvg shows a drawing as its picture at its own size in pixels, scaled: at sizes as
    // small as these the scaling rounds its corners, which the cut does not follow.
    const QByteArray picture = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' "
                               "viewBox='0 0 20 10'><circle cx='5' cy='5' r='4'/><path "
                               "d='M12 1h7v8z'/></svg>";
    // The picture is twice as wide as it is high, so it fills the width of 30 at a height of 15
    // and is centred in the box: 7.5 to 22.5 down.
    QTest::newRow("linked file") << sheet("<image x='5' y='5' width='30' height='20' "
                                          "xlink:href='pic.svg'/>")
                                 << picture << false;
    QTest::newRow("compressed file")
        << sheet("<image x='5' y='5' width='30' height='20' href='pic.svgz'/>") << picture << true;
    // The first image stretches by 1 across and by 3 down. The second scales by the larger factor,
    // 3, to 60 by 30, and its box shows the leftmost 14 units, which cut through the circle.
    QTest::newRow("stretched, and sliced")
        << sheet("<image x='2' y='2' width='20' height='30' preserveAspectRatio='none' "
                 "href='pic.svg'/><image x='24' y='2' width='14' height='30' "
                 "preserveAspectRatio='xMinYMin slice' href='pic.svg'/>")
        << picture << false;
    QTest::newRow("its own size, view box and aspect ratio")
        << sheet("<image x='3' y='3' href='pic.svg'/>")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='60' "
                      "viewBox='0 0 10 10' preserveAspectRatio='xMaxYMid meet'><rect x='1' "
                      "y='1' width='8' height='8' rx='2'/><rect x='8' y='8' width='4' "
                      "height='4'/></svg>")
        << false;
    // The empty picture tells the test to write no file: all that is shown comes from the link
    // itself.
    QTest::newRow("embedded, base64")
        << sheet("<image x='5' y='5' width='30' height='20' href='data:image/svg+xml;base64,"
               + picture.toBase64() + "'/>")
        << QByteArray() << false;
    // The characters passed in stay as they are, everything else outside the unreserved set is
    // encoded. That includes the picture's apostrophes, which would otherwise end the href value.
    QTest::newRow("embedded as text")
        << sheet("<image x='5' y='5' width='30' height='20' href='data:image/svg+xml;utf8,"
               + picture.toPercentEncoding(" =/:;") + "'/>")
        << QByteArray() << false;
    // The file links to itself. The reader must come to an end, and the square of the outer level
    // still has to be cut.
    QTest::newRow("a drawing showing itself")
        << sheet("<image x='5' y='5' width='30' height='30' href='pic.svg'/>")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                      "viewBox='0 0 10 10'><rect width='5' height='5'/><image x='5' y='5' "
                      "width='5' height='5' href='pic.svg'/></svg>")
        << false;
    // The square prints whatever becomes of the text, so the row compares ink in either case.
    QTest::newRow("text on a path in the drawing")
        << sheet("<image x='5' y='5' width='30' height='30' href='pic.svg'/>")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                      "viewBox='0 0 10 10'><rect width='3' height='3'/><path id='p' "
                      "d='M1 8h8' fill='none'/><text font-family='DejaVu Sans' font-size='4'>"
                      "<textPath href='#p'>Ag</textPath></text></svg>")
        << false;
    // The circle is given in the picture's 100 by 100 pixels. Taken in view box units it would
    // begin at 10 and miss the rectangle, which ends at 8, so the wrong reading leaves a different
    // print.
    QTest::newRow("clip path on the drawing's outermost element")
        << sheet("<image x='5' y='5' width='30' height='30' href='pic.svg'/>")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                      "viewBox='0 0 10 10' clip-path='url(#c)'><clipPath id='c'><circle "
                      "cx='50' cy='50' r='40'/></clipPath><rect width='8' height='8'/></svg>")
        << false;
    // The inner link names the file in which the test saves the outer drawing. The file is there,
    // so the image stays out because nested links are not followed and not for want of a target.
    QTest::newRow("what the drawing links is not drawn")
        << sheet("<image x='5' y='5' width='30' height='30' href='pic.svg'/>")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' "
                      "viewBox='0 0 10 10'><rect width='5' height='5'/><image x='5' y='5' "
                      "width='5' height='5' href='drawing.svg'/></svg>")
        << false;
}

void TestCutFollowsPrint::drawingsAsImages()
{
    QFETCH(QByteArray, svg);
    QFETCH(QByteArray, picture);
    QFETCH(bool, compressed);
    // Each row gets a folder of its own, removed with its files when the function ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!picture.isEmpty()) {
        // The file object lives in this block, so it is closed and its bytes are on disk before
        // anything reads the picture.
        QFile file(folder.filePath(compressed ? "pic.svgz" : "pic.svg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // value() supposes that the packing succeeded.
        file.write(compressed ? packGzip(picture).value() : picture);
    }
    QFile drawing(folder.filePath("drawing.svg"));
    QVERIFY(drawing.open(QIODevice::WriteOnly));
    drawing.write(svg);
    // Closed by hand because the object lives on to the end of the function, while the file has to
    // be complete for the comparison that follows.
    drawing.close();
    const QString differences = PrintedInk::differences(svg, folder.path());
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    // The print copy carries the linked drawing in itself and prints the same.
    QString error;
    // Read again with the same folder, since the print copy is written from the reader's result
    // and needs the list of linked image files that comes with it.
    const std::optional<SvgReader::Result> read = SvgReader::read(svg, &error, folder.path());
    QVERIFY2(read, qPrintable(error));
    const QByteArray print
        = embedPrintImages(SvgWriter::writeForPrint(*read->document, read->source).toUtf8(),
            read->source.printImageFiles);
    // The copy is rendered without a base directory, so its images can show only if they are
    // embedded. The two prints must be equal pixel for pixel; the one-pixel allowance of the other
    // checks does not apply.
    QCOMPARE(PrintedInk::masksOf(print).print, PrintedInk::masksOf(svg, folder.path()).print);
}

// The drawings of the rows below, each compared with librsvg's print.
namespace {

// QFETCH reads the current row, so it works outside the test slot as well. A failed check returns
// from this helper only, and the calling slot goes on with its next statement.
void compareWithPrint()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

} // namespace

void TestCutFollowsPrint::switchesShowTheirFirstChildThatHolds_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QByteArray>("languages"); // LANGUAGE while it is read and printed
    // Illustrator's export with its editing data kept.
    QTest::newRow("foreign object of an unknown extension first") << sheet(
        "<switch><foreignObject requiredExtensions='http://ns.adobe.com/AdobeIllustrator/10.0/' "
        "x='0' y='0' width='1' height='1'/><g><rect x='5' y='5' width='20' height='10'/></g>"
        "</switch>") << QByteArray();
    // Both children could be shown, as the circle carries no condition. The switch stops at the
    // first that holds, so the circle must not print.
    QTest::newRow("feature it has") << sheet(
        "<switch><rect requiredFeatures='http://www.w3.org/TR/SVG11/feature#Shape' x='5' y='5' "
        "width='20' height='10'/><circle cx='20' cy='25' r='5'/></switch>")
                                    << QByteArray();
    // The rectangle's condition fails, and the circle behind it takes its place. The two lie
    // apart, so the print tells which one was taken.
    QTest::newRow("feature it lacks") << sheet(
        "<switch><rect requiredFeatures='http://www.w3.org/TR/SVG11/feature#Nothing' x='5' "
        "y='5' width='20' height='10'/><circle cx='20' cy='25' r='5'/></switch>")
                                      << QByteArray();
    QTest::newRow("language of no user")
        << sheet("<switch><text systemLanguage='x-none' x='5' y='15' font-size='10'>Ag</text>"
                 "<circle cx='20' cy='25' r='5'/></switch>")
        << QByteArray();
    QTest::newRow("language tag that cannot be read") << sheet(
        "<switch><rect systemLanguage='12345' x='5' y='5' width='20' height='10'/>"
        "<circle cx='20' cy='25' r='5'/></switch>") << QByteArray();
    // A switch without a match shows nothing. The circle stands outside it and gives the row some
    // ink to compare.
    QTest::newRow("no child holds") << sheet(
        "<switch><rect systemLanguage='x-none' x='5' y='5' width='20' height='10'/></switch>"
        "<circle cx='20' cy='25' r='5'/>")
                                    << QByteArray();
    // Three children at three places, the last without a condition as the fallback. The rows below
    // vary the user's languages and so reach each child in turn.
    const QByteArray languages
        = sheet("<switch><rect systemLanguage='fr' x='5' y='5' width='20' height='10'/>"
                "<rect systemLanguage='en-GB, de' x='5' y='20' width='10' height='10'/>"
                "<circle cx='30' cy='30' r='5'/></switch>");
    // `fr` is among the user's languages and the first rectangle asks for it. The order of the
    // children decides, although `de_CH` comes earlier in the user's list.
    QTest::newRow("the user's language") << languages << QByteArray("de_CH:fr");
    // `en-GB` begins with the user's `en`, which is enough for the second rectangle to hold.
    QTest::newRow("a language the user's includes") << languages << QByteArray("en");
    QTest::newRow("none of the user's languages") << languages << QByteArray("it");
    // Outside a switch, conditions decide nothing.
    QTest::newRow("condition outside a switch")
        << sheet("<rect systemLanguage='x-none' x='5' y='5' width='20' height='10'/>")
        << QByteArray();
}

void TestCutFollowsPrint::switchesShowTheirFirstChildThatHolds()
{
    QFETCH(QByteArray, languages);
    const QByteArray before = qgetenv("LANGUAGE");
    // Set before the call, because the language has to be in force both when the host reads the
    // drawing and when librsvg renders it.
    qputenv("LANGUAGE", languages);
    compareWithPrint();
    // This line is reached after a failed comparison too, since that returns from the helper
    // alone. Without it the language of one row would carry over into the tests that follow.
    qputenv("LANGUAGE", before);
}

void TestCutFollowsPrint::faultsReadAsTheRendererDrawsThem_data()
{
    QTest::addColumn<QByteArray>("svg");
    // Path data counts up to the fault. The first box stays, and the second subpath has got no
    // further than its moveto, which makes no ink.
    QTest::newRow("path data with an error part-way")
        << sheet("<path d='M5 5 h20 v10 h-20 z M30 30 L 35 x 30 30'/>");
    // The three good sides remain and the left one is missing. The inside is therefore open to the
    // page and not filled, so the cut has to follow the stroke on its inner side as well.
    QTest::newRow("path data ending in a command without numbers")
        << sheet("<path d='M5 5 h20 v10 L5 15 q' fill='none' stroke='red'/>");
    // The small rectangle prints in any case, so the row has ink to compare whether or not the
    // faulty polygon yields a shape. The same device serves in other rows here.
    QTest::newRow("polygon of an odd number of coordinates")
        << sheet("<polygon points='5 5 25 5 25 15 5'/><rect x='5' y='20' width='5' height='5'/>");
    QTest::newRow("polyline of one point")
        << sheet("<polyline points='5 5' stroke='red' stroke-width='4' stroke-linecap='round'/>");
    QTest::newRow("width in vw") << sheet(
        "<rect x='5' y='5' width='10vw' height='10'/><rect x='5' y='20' width='5' height='5'/>");
    QTest::newRow("x in vw") << sheet("<rect x='5vw' y='5' width='10' height='10'/>");
    QTest::newRow("radius in vmin") << sheet("<circle cx='20' cy='20' r='5vmin'/>");
    QTest::newRow("corner radius in rem")
        << sheet("<rect x='5' y='5' width='20' height='10' rx='1rem'/>");
    // One Q is a quarter of a millimetre, so 30Q is 7.5 mm or about 28.35 user units at 96 to the
    // inch.
    QTest::newRow("line end in Q")
        << sheet("<line x1='5' y1='5' x2='30Q' y2='30' stroke='red' stroke-width='2'/>");
    QTest::newRow("clone placed in ch")
        << sheet("<rect id='r' width='5' height='5'/><use xlink:href='#r' x='10ch' y='20'/>");
    QTest::newRow("nested svg as wide as 10vh")
        << sheet("<svg x='5' y='5' width='10vh' height='10' viewBox='0 0 1 1'><rect width='1' "
                 "height='1'/></svg>");
    // Without a readable width the first rectangle has no area, and the second must still print.
    QTest::newRow("length that is no length")
        << sheet("<rect width='wide' height='5'/><rect x='10' y='10' width='5' height='5'/>");
    // The declaration has to precede the root element, hence the text put in front of the sheet.
    // The entity's value is markup, so the parser must turn it into an element and not into
    // characters.
    QTest::newRow("entity that expands to elements")
        << QByteArray("<?xml version='1.0'?>\n<!DOCTYPE svg [ <!ENTITY box \"<rect x='5' y='5' "
                      "width='20' height='10'/>\"> ]>\n")
            + sheet("&box;<circle cx='20' cy='30' r='5'/>");
}

void TestCutFollowsPrint::faultsReadAsTheRendererDrawsThem()
{
    compareWithPrint();
}

void TestCutFollowsPrint::dashesAreTracedAsTheyPrint_data()
{
    QTest::addColumn<QByteArray>("svg");
    // One open line and one closed outline, both 2 wide. The pattern starts anew on each, and the
    // gaps leave the inside of the closed one open, so it is filled only where a row prints a
    // solid line.
    const auto dashed = [](const QByteArray &dashes) {
        return sheet("<path d='M5 10 H35 M5 20 H35 V35 H5 Z' fill='none' stroke='red' "
                     "stroke-width='2' "
            + dashes + "/>");
    };
    // The line from 5 to 35 holds five periods of 6: dashes at 5 to 9, 11 to 15 and so on up to 29
    // to 33, then a last gap.
    QTest::newRow("dashes") << dashed("stroke-dasharray='4 2'");
    // The pattern is entered 3 units in. One unit of the first dash is left, 5 to 6, and the next
    // begins at 8.
    QTest::newRow("dashes with an offset")
        << dashed("stroke-dasharray='4,2' stroke-dashoffset='3'");
    // An offset of -1 enters the pattern one unit before its start, at the end of a gap. The first
    // dash then runs from 6 to 10.
    QTest::newRow("negative offset") << dashed("stroke-dasharray='4 2' stroke-dashoffset='-1'");
    // An odd list is repeated to make it even: 5 on, 2 off, 1 on, 5 off, 2 on, 1 off, a period of
    // 16.
    QTest::newRow("odd count") << dashed("stroke-dasharray='5 2 1'");
    // Absolute units inside the view box come to about 7.56 and 3.78 user units, not to 2 and 1.
    QTest::newRow("in units") << dashed("stroke-dasharray='2mm 1mm'");
    // Percentages refer to the viewport's diagonal divided by the square root of 2, which is 40 on
    // this square page. The dashes are thus 4 and 2, as in the first row.
    QTest::newRow("in percent") << dashed("stroke-dasharray='10% 5%'");
    // A round cap adds half the stroke width at both ends, so dashes of 3 grow to 5 and the gaps
    // shrink to 1.
    QTest::newRow("round caps") << dashed("stroke-dasharray='3 3' stroke-linecap='round'");
    // A dash without length still gets its caps, which gives dots 2 across at every 4 units.
    QTest::newRow("dots of round caps") << dashed("stroke-dasharray='0 4' stroke-linecap='round'");
    // One negative value voids the whole list. The closed outline becomes solid and encloses its
    // inside, which both masks then fill.
    QTest::newRow("negative value: solid") << dashed("stroke-dasharray='4 -2'");
    QTest::newRow("all zero: solid") << dashed("stroke-dasharray='0 0'");
    QTest::newRow("none") << dashed("stroke-dasharray='none'");
    // The dashes are measured in the scaled system, so 2 and 1 come out as 4 and 2 on the page,
    // along a circle of radius 12.
    QTest::newRow("inherited from a scaled group")
        << sheet("<g stroke-dasharray='2 1' transform='scale(2)'><circle cx='10' cy='10' r='6' "
                 "fill='none' stroke='red'/></g>");
    // Dashes and caps are laid out before the skew and slanted with it. The square caps add 1 at
    // both ends of a dash, which just closes the gaps of 2 along the straight runs.
    QTest::newRow("under a skew") << sheet(
        "<path d='M5 10 H25 M5 20 H20 V35' fill='none' stroke='red' stroke-width='2' "
        "stroke-dasharray='3 2' stroke-linecap='square' transform='skewX(30)'/>");
    // The list is separated by commas inside a declaration. With an offset of 2 the first dash has
    // 4 of its 6 units left.
    QTest::newRow("in a style attribute") << sheet(
        "<rect x='5' y='5' width='30' height='20' style='fill:none;stroke:#000;stroke-width:1.5;"
        "stroke-dasharray:6,3;stroke-dashoffset:2'/>");
}

void TestCutFollowsPrint::dashesAreTracedAsTheyPrint()
{
    compareWithPrint();
}

void TestCutFollowsPrint::paintThatPaintsNothingIsNoInk_data()
{
    QTest::addColumn<QByteArray>("svg");
    const QByteArray box = "x='5' y='5' width='20' height='10'";
    // The reference leads nowhere, so the word after it decides, and `none` leaves both masks
    // empty.
    QTest::newRow("missing, none") << sheet("<rect " + box + " fill='url(#missing) none'/>");
    // The same missing reference with a colour to fall back on: the box of 20 by 10 must be inked.
    QTest::newRow("missing, red") << sheet("<rect " + box + " fill='url(#missing) red'/>");
    QTest::newRow("missing, no fallback") << sheet("<rect " + box + " fill='url(#missing)'/>");
    QTest::newRow("stroke of a missing paint")
        << sheet("<rect " + box + " fill='none' stroke='url(#missing)' stroke-width='2'/>");
    // The referenced square prints at the corner by itself. It gives the row ink even where the
    // second rectangle has no usable paint.
    QTest::newRow("not a paint server") << sheet(
        "<rect id='r' x='1' y='1' width='2' height='2'/><rect " + box + " fill='url(#r)'/>");
    QTest::newRow("not a paint server, red") << sheet(
        "<rect id='r' x='1' y='1' width='2' height='2'/><rect " + box + " fill='url(#r) red'/>");
    // The reference does resolve, so the red after it is not taken up; a gradient without stops
    // paints like none.
    QTest::newRow("gradient without stops")
        << sheet("<linearGradient id='g'/><rect " + box + " fill='url(#g) red'/>");
    // This gradient has no stops of its own but borrows those of `a`. The link has to be followed
    // before the gradient is judged empty.
    QTest::newRow("gradient whose stops it refers to")
        << sheet("<linearGradient id='a'><stop offset='0' stop-color='blue'/></linearGradient>"
                 "<linearGradient id='g' xlink:href='#a' x2='0.5'/><rect "
               + box + " fill='url(#g)'/>");
    QTest::newRow("gradient") << sheet(
        "<radialGradient id='g'><stop offset='0' stop-color='blue'/><stop offset='1' "
        "stop-color='red'/></radialGradient><rect "
        + box + " fill='url(#g)'/>");
    // The tile is filled to its edges, so the repeats join into one solid box without seams to
    // cut.
    QTest::newRow("pattern") << sheet(
        "<pattern id='p' width='4' height='4' patternUnits='userSpaceOnUse'><rect width='4' "
        "height='4' fill='blue'/></pattern><rect "
        + box + " fill='url(#p)'/>");
}

void TestCutFollowsPrint::paintThatPaintsNothingIsNoInk()
{
    compareWithPrint();
}

void TestCutFollowsPrint::geometryDetails_data()
{
    QTest::addColumn<QByteArray>("svg");
    // A missing ry follows rx, so this is a circle of radius 10.
    QTest::newRow("ellipse without ry") << sheet("<ellipse cx='20' cy='20' rx='10'/>");
    // The same rule the other way round: rx takes the value of ry and the radius is 5.
    QTest::newRow("ellipse of rx auto") << sheet("<ellipse cx='20' cy='20' rx='auto' ry='5'/>");
    QTest::newRow("ellipse of negative rx") << sheet("<ellipse cx='20' cy='20' rx='-3' ry='5'/>");
    // The stroke is part of what is skewed. The outline must be made first and transformed
    // afterwards; stroking the skewed line at a constant width would give other edges.
    QTest::newRow("skewed stroke")
        << sheet("<path d='M5 10 H25 M10 20 V35' fill='none' stroke='red' stroke-width='3' "
                 "transform='skewX(40)'/>");
    // The scale triples the stroke across but not down: the upright sides are 6 wide and the level
    // ones 2. The ink runs from 3 to 39 and from 4 to 16.
    QTest::newRow("stroke scaled unevenly") << sheet(
        "<rect x='2' y='5' width='10' height='10' fill='none' stroke='red' stroke-width='2' "
        "transform='scale(3 1)'/>");
    // Three ways of writing a subpath without length. Its round caps still print, each making a
    // dot 4 across.
    QTest::newRow("zero-length subpaths, round caps")
        << sheet("<path d='M10 10 z M20 20 l0 0 M30 30 h0' stroke='red' stroke-width='4' "
                 "stroke-linecap='round'/>");
    // With no direction to follow, the square cap stands upright: 8 to 12 both ways.
    QTest::newRow("zero-length subpath, square caps")
        << sheet("<path d='M10 10 l0 0' stroke='red' stroke-width='4' stroke-linecap='square'/>");
    // The square lands at (13, 10) if the symbol's own transform counts and at (3, 0) if it does
    // not, so the two readings cannot be mistaken for each other.
    QTest::newRow("symbol with a transform of its own")
        << sheet("<symbol id='s' transform='translate(10 10)'><rect width='5' height='5'/></symbol>"
                 "<use xlink:href='#s' x='3'/>");
    // The circle spans -2 to 6 in the symbol, and the viewport cuts off what is below 0. On the
    // page 20 to 26 across and 10 to 16 down remain.
    QTest::newRow("symbol's content beyond its viewport")
        << sheet("<symbol id='s' viewBox='0 0 10 10' style='overflow:hidden'><circle r='4' cx='2' "
                 "cy='2'/></symbol><use xlink:href='#s' x='20' y='10' width='10' height='10'/>");
    // An em follows the element that carries the length: 5em is 10 units at the inherited size of
    // 2 and 15 at the rectangle's own size of 3.
    QTest::newRow("em of the element's font size")
        << sheet("<g font-size='2'><rect x='5' y='5' width='5em' height='10'/>"
                 "<rect x='5' y='20' font-size='3' width='5em' height='2ex'/></g>");
    // librsvg leaves a transform it cannot read aside whole, the part it could read as well.
    QTest::newRow("transform that cannot be read")
        << sheet("<rect transform='translate(10,10) rotate(' x='5' y='5' width='10' height='10'/>");
    // No font size is set anywhere, so the width rests on the renderer's default, which the host
    // has to share.
    QTest::newRow("em without a font size") << sheet("<rect x='5' y='5' width='1em' height='10'/>");
    // The page size itself depends on the font size in the root's own style: 2em of 20 mm is 40
    // mm, the usual page of 400 px.
    QTest::newRow("em on the root") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg' width='2em' height='2em' viewBox='0 0 40 40' "
        "style='font-size:20mm'><rect x='5' y='5' width='30' height='30'/></svg>");
}

void TestCutFollowsPrint::geometryDetails()
{
    compareWithPrint();
}

// Text as librsvg sets it: one row a feature, in DejaVu Sans as the harness's fonts agree.
namespace {

// Family and size sit on a group, so the rows rely on inheritance unless they set their own. The
// size of 8 is 8 mm on this page.
QByteArray textSheet(const QByteArray &content)
{
    return sheet("<g font-family='DejaVu Sans' font-size='8'>" + content + "</g>");
}

} // namespace

void TestCutFollowsPrint::text_data()
{
    QTest::addColumn<QByteArray>("svg");
    // The line runs on beneath the space, so the letters hang together in one piece rather than in
    // three.
    QTest::newRow("underline") << textSheet(
        "<text x='3' y='20' text-decoration='underline'>Ab j</text>");
    QTest::newRow("overline and line-through")
        << textSheet("<text x='3' y='15' text-decoration='overline'>Ab</text>"
                     "<text x='3' y='30' style='text-decoration:line-through'>Ab</text>");
    // `dy` lowers b and what follows it by 3 units. Whether a line runs beneath b, and at what
    // height, therefore shows in the ink.
    QTest::newRow("decoration of the element's own characters only") << textSheet(
        "<text x='3' y='15' text-decoration='underline'>A<tspan dy='3'>b</tspan>c</text>"
        "<g text-decoration='line-through'><text x='3' y='30'>A<tspan "
        "text-decoration='overline'>b<tspan>c</tspan></tspan></text></g>");
    QTest::newRow("numeric weight") << textSheet("<text x='3' y='20' font-weight='700'>Ab</text>"
                                                 "<text x='3' y='30' font-weight='600'>Ab</text>");
    // Both words are relative to the parent: bolder lifts the normal 400 to 700, and lighter takes
    // the bold 700 back to 400.
    QTest::newRow("bolder and lighter") << textSheet(
        "<text x='3' y='20'>A<tspan font-weight='bolder'>b</tspan></text>"
        "<text x='3' y='30' font-weight='bold'>A<tspan font-weight='lighter'>b</tspan></text>");
    // The extra spacing belongs to the width that is halved for the anchor. Left out of it, the
    // whole word would sit too far right.
    QTest::newRow("letter spacing, anchored at the middle")
        << textSheet("<text x='20' y='20' letter-spacing='1.5' text-anchor='middle'>Abc</text>");
    QTest::newRow("word spacing, anchored at the end")
        << textSheet("<text x='37' y='20' word-spacing='4' text-anchor='end'>a b c</text>");
    QTest::newRow("letter and word spacing in a tspan") << textSheet(
        "<text x='2' y='20'>a <tspan letter-spacing='1' word-spacing='3'>b c</tspan> d</text>");
    // A positive shift raises b by 3 units, or 30 px; the negative percentage lowers c.
    QTest::newRow("baseline-shift length and percent")
        << textSheet("<text x='3' y='20'>A<tspan baseline-shift='3'>b</tspan><tspan "
                     "baseline-shift='-50%'>c</tspan></text>");
    // Shifts add up when nested, so c stands higher than b. After the spans e has to be back on
    // the text's own baseline.
    QTest::newRow("baseline-shift sub, super, nested")
        << textSheet("<text x='3' y='20'>A<tspan baseline-shift='super'>b<tspan "
                     "baseline-shift='super'>c</tspan></tspan>"
                     "<tspan baseline-shift='sub'>d</tspan>e</text>");
    // For c both lists have a value, 4 in the span and 3 in the text, while d, e and f find one
    // only in the text's list. The row pins down which of them count.
    QTest::newRow("dx list shorter than the tspan")
        << textSheet("<text x='3' y='20' dx='1 2 3 4 5 6'>ab<tspan dx='4'>cdef</tspan></text>");
    QTest::newRow("dy list shorter than the tspan")
        << textSheet("<text x='3' y='20' dy='1 -1 1 -1 1 -1'>ab<tspan dy='3'>cdef</tspan></text>");
    QTest::newRow("x and y lists")
        << textSheet("<text x='3 10 20' y='20 25'>abc<tspan x='5 30' y='30 35'>de</tspan></text>");
    QTest::newRow("textLength spacing")
        << textSheet("<text x='3' y='20' textLength='30'>Abc</text>");
    // Stretched glyphs would be wider themselves, where added spacing only moves them apart, so
    // this row and the one before it tell the two ways apart.
    QTest::newRow("textLength glyphs") << textSheet(
        "<text x='3' y='20' textLength='30' lengthAdjust='spacingAndGlyphs'>Abc</text>");
    QTest::newRow("vertical tb") << textSheet("<text x='20' y='5' writing-mode='tb'>Ab</text>");
    QTest::newRow("vertical-rl inherited") << textSheet(
        "<g style='writing-mode:vertical-rl'><text x='20' y='5'>A<tspan>b</tspan></text></g>");
    QTest::newRow("vertical tb-rl")
        << textSheet("<text x='20' y='5' writing-mode='tb-rl'>Ab</text>");
    QTest::newRow("vertical-lr") << textSheet(
        "<text x='10' y='35' writing-mode='vertical-lr'>Ab</text>"
        "<text x='25' y='20' writing-mode='vertical-lr' text-anchor='middle'>A<tspan "
        "baseline-shift='super'>b</tspan></text>");
    // In a vertical line the anchor works along y, so the run is centred on y = 20. There dx moves
    // b across the line and dy along it.
    QTest::newRow("vertical, anchored at the middle, a tspan shifted") << textSheet(
        "<text x='20' y='20' writing-mode='tb' text-anchor='middle'>A<tspan dx='2' dy='1' "
        "baseline-shift='super' font-size='5'>b</tspan>c</text>");
    QTest::newRow("small-caps") << textSheet(
        "<text x='3' y='20' font-variant='small-caps'>Abc</text>");
    // Latin letters keep their own direction under `direction` alone; the override is what
    // reverses them. In such a line the start is the right end, so the text extends to the left of
    // 35.
    QTest::newRow("direction rtl")
        << textSheet("<text x='35' y='20' direction='rtl' unicode-bidi='bidi-override'>Abc</text>");
    QTest::newRow("direction rtl, spans set leftwards, anchored at the middle") << textSheet(
        "<text x='20' y='20' font-size='4' direction='rtl' text-anchor='middle'>Ab <tspan "
        "dx='2'>cd</tspan> \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d!</text>");
    // The Hebrew letters are written as UTF-8 bytes. A hex escape takes in every hex digit that
    // follows, so the character after the last one must not be a digit or a letter from a to f.
    QTest::newRow("an embedded right-to-left tspan")
        << textSheet("<text x='3' y='20' font-size='4'>ab <tspan direction='rtl' "
                     "unicode-bidi='embed'>c, "
                     "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.</tspan></text>");
    QTest::newRow("hebrew") << textSheet(
        "<text x='3' y='20'>a \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d b</text>");
    // The referenced text stands in defs and does not print itself. The reference brings in its
    // characters, with a position and a size of its own, between x and y.
    QTest::newRow("tref") << textSheet(
        "<defs><text id='t'>Ab<tspan fill='red'>c</tspan></text></defs>"
        "<text x='3' y='20'>x<tref xlink:href='#t' font-size='5' x='30'/>y</text>");
    QTest::newRow("font-stretch") << textSheet(
        "<text x='3' y='20' font-stretch='condensed'>Abcd</text>");
}

void TestCutFollowsPrint::text()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Text that librsvg leaves out prints from the outlines the host puts into the print copy.
void TestCutFollowsPrint::printCopyText_data()
{
    QTest::addColumn<QByteArray>("svg");
    // The path has no stroke, and a straight line has no area to fill, so the text alone makes the
    // ink.
    QTest::newRow("text after a textPath") << textSheet(
        "<path id='p' d='M3 30h20'/><text x='3' y='20'>x<textPath xlink:href='#p'>Ab</textPath>"
        "cd</text>");
    // The rectangle is the area the words wrap in and not a shape to print. At 125 % of a size of
    // 5 the lines are 6.25 units apart, and the second paragraph begins a line of its own.
    QTest::newRow("flowed text in a rectangle") << textSheet(
        "<flowRoot xml:space='preserve' style='font-size:5px;line-height:125%;text-align:center'>"
        "<flowRegion><rect x='3' y='3' width='30' height='30'/></flowRegion>"
        "<flowPara>Print and cut <flowSpan style='font-weight:bold;fill:red;"
        "text-decoration:underline'>stickers</flowSpan>"
        "</flowPara><flowPara>fast</flowPara></flowRoot>");
    // Two transforms act at different levels: the region's shifts the circle to (21, 20) before
    // the words are wrapped, the root's turns the finished text. The room for a line changes with
    // its height in the circle.
    QTest::newRow("flowed text in a transformed circle")
        << textSheet("<flowRoot transform='rotate(10 20 20)' style='font-size:5px'><flowRegion>"
                     "<circle cx='20' cy='20' r='15' transform='translate(1 0)'/></flowRegion>"
                     "<flowPara>round words wrap within the circle's edge</flowPara></flowRoot>");
}

void TestCutFollowsPrint::printCopyText()
{
    QFETCH(QByteArray, svg);
    // The drawing itself would fail here, as librsvg prints less text than the host reads. The
    // copy supplies the outlines, and the cut still comes from the drawing.
    const QString differences = PrintedInk::printCopyDifferences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// The macro sets up the application object that painting and fonts need. As the class is declared
// in a .cpp file, its moc output has to be included below it.
QTEST_MAIN(TestCutFollowsPrint)
#include "tst_cutfollowsprint.moc"
