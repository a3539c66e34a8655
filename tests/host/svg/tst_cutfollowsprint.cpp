// The cut follows the print: for each drawing, the boundary the host traces around what it
// read lies within a pixel (0.1 mm) of the ink librsvg prints of the same file.
#include "tests/host/svg/printedink.h"

#include <QtTest>

namespace {

// A 40 mm square page whose user unit is one millimetre.
QByteArray sheet(const QByteArray &content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='40mm' height='40mm' viewBox='0 0 40 40'>"
        + content + "</svg>";
}

} // namespace

class TestCutFollowsPrint : public QObject
{
    Q_OBJECT

private slots:
    void basicDrawings_data();
    void basicDrawings();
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
};

void TestCutFollowsPrint::basicDrawings_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("rectangle") << sheet("<rect x='5' y='6' width='20' height='10'/>");
    QTest::newRow("stroked circle")
        << sheet("<circle cx='20' cy='20' r='10' fill='none' stroke='red' stroke-width='2'/>");
    QTest::newRow("ring by even-odd")
        << sheet("<path fill-rule='evenodd' d='M5 5h30v30h-30z M10 10h20v20h-20z'/>");
    QTest::newRow("transformed group") << sheet(
        "<g transform='rotate(30 20 20)'><rect x='10' y='15' width='20' height='10'/></g>");
    QTest::newRow("clipped square")
        << sheet("<clipPath id='c'><circle cx='20' cy='20' r='8'/></clipPath>"
                 "<rect x='5' y='5' width='30' height='30' clip-path='url(#c)'/>");
    QTest::newRow("text") << sheet(
        "<text x='3' y='25' font-family='DejaVu Sans' font-size='12'>Ag</text>");
    QTest::newRow("nothing painted")
        << sheet("<rect x='5' y='5' width='30' height='30' fill='none'/>");
}

void TestCutFollowsPrint::basicDrawings()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// The drawings of the rows below, each compared with librsvg's print.
namespace {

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
    QTest::newRow("feature it has") << sheet(
        "<switch><rect requiredFeatures='http://www.w3.org/TR/SVG11/feature#Shape' x='5' y='5' "
        "width='20' height='10'/><circle cx='20' cy='25' r='5'/></switch>")
                                    << QByteArray();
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
    QTest::newRow("no child holds") << sheet(
        "<switch><rect systemLanguage='x-none' x='5' y='5' width='20' height='10'/></switch>"
        "<circle cx='20' cy='25' r='5'/>")
                                    << QByteArray();
    const QByteArray languages
        = sheet("<switch><rect systemLanguage='fr' x='5' y='5' width='20' height='10'/>"
                "<rect systemLanguage='en-GB, de' x='5' y='20' width='10' height='10'/>"
                "<circle cx='30' cy='30' r='5'/></switch>");
    QTest::newRow("the user's language") << languages << QByteArray("de_CH:fr");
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
    qputenv("LANGUAGE", languages);
    compareWithPrint();
    qputenv("LANGUAGE", before);
}

void TestCutFollowsPrint::faultsReadAsTheRendererDrawsThem_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("path data with an error part-way")
        << sheet("<path d='M5 5 h20 v10 h-20 z M30 30 L 35 x 30 30'/>");
    QTest::newRow("path data ending in a command without numbers")
        << sheet("<path d='M5 5 h20 v10 L5 15 q' fill='none' stroke='red'/>");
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
    QTest::newRow("line end in Q")
        << sheet("<line x1='5' y1='5' x2='30Q' y2='30' stroke='red' stroke-width='2'/>");
    QTest::newRow("clone placed in ch")
        << sheet("<rect id='r' width='5' height='5'/><use xlink:href='#r' x='10ch' y='20'/>");
    QTest::newRow("nested svg as wide as 10vh")
        << sheet("<svg x='5' y='5' width='10vh' height='10' viewBox='0 0 1 1'><rect width='1' "
                 "height='1'/></svg>");
    QTest::newRow("length that is no length")
        << sheet("<rect width='wide' height='5'/><rect x='10' y='10' width='5' height='5'/>");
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
    const auto dashed = [](const QByteArray &dashes) {
        return sheet("<path d='M5 10 H35 M5 20 H35 V35 H5 Z' fill='none' stroke='red' "
                     "stroke-width='2' "
            + dashes + "/>");
    };
    QTest::newRow("dashes") << dashed("stroke-dasharray='4 2'");
    QTest::newRow("dashes with an offset")
        << dashed("stroke-dasharray='4,2' stroke-dashoffset='3'");
    QTest::newRow("negative offset") << dashed("stroke-dasharray='4 2' stroke-dashoffset='-1'");
    QTest::newRow("odd count") << dashed("stroke-dasharray='5 2 1'");
    QTest::newRow("in units") << dashed("stroke-dasharray='2mm 1mm'");
    QTest::newRow("in percent") << dashed("stroke-dasharray='10% 5%'");
    QTest::newRow("round caps") << dashed("stroke-dasharray='3 3' stroke-linecap='round'");
    QTest::newRow("dots of round caps") << dashed("stroke-dasharray='0 4' stroke-linecap='round'");
    QTest::newRow("negative value: solid") << dashed("stroke-dasharray='4 -2'");
    QTest::newRow("all zero: solid") << dashed("stroke-dasharray='0 0'");
    QTest::newRow("none") << dashed("stroke-dasharray='none'");
    QTest::newRow("inherited from a scaled group")
        << sheet("<g stroke-dasharray='2 1' transform='scale(2)'><circle cx='10' cy='10' r='6' "
                 "fill='none' stroke='red'/></g>");
    QTest::newRow("under a skew") << sheet(
        "<path d='M5 10 H25 M5 20 H20 V35' fill='none' stroke='red' stroke-width='2' "
        "stroke-dasharray='3 2' stroke-linecap='square' transform='skewX(30)'/>");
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
    QTest::newRow("missing, none") << sheet("<rect " + box + " fill='url(#missing) none'/>");
    QTest::newRow("missing, red") << sheet("<rect " + box + " fill='url(#missing) red'/>");
    QTest::newRow("missing, no fallback") << sheet("<rect " + box + " fill='url(#missing)'/>");
    QTest::newRow("stroke of a missing paint")
        << sheet("<rect " + box + " fill='none' stroke='url(#missing)' stroke-width='2'/>");
    QTest::newRow("not a paint server") << sheet(
        "<rect id='r' x='1' y='1' width='2' height='2'/><rect " + box + " fill='url(#r)'/>");
    QTest::newRow("not a paint server, red") << sheet(
        "<rect id='r' x='1' y='1' width='2' height='2'/><rect " + box + " fill='url(#r) red'/>");
    QTest::newRow("gradient without stops")
        << sheet("<linearGradient id='g'/><rect " + box + " fill='url(#g) red'/>");
    QTest::newRow("gradient whose stops it refers to")
        << sheet("<linearGradient id='a'><stop offset='0' stop-color='blue'/></linearGradient>"
                 "<linearGradient id='g' xlink:href='#a' x2='0.5'/><rect "
               + box + " fill='url(#g)'/>");
    QTest::newRow("gradient") << sheet(
        "<radialGradient id='g'><stop offset='0' stop-color='blue'/><stop offset='1' "
        "stop-color='red'/></radialGradient><rect "
        + box + " fill='url(#g)'/>");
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
    QTest::newRow("ellipse without ry") << sheet("<ellipse cx='20' cy='20' rx='10'/>");
    QTest::newRow("ellipse of rx auto") << sheet("<ellipse cx='20' cy='20' rx='auto' ry='5'/>");
    QTest::newRow("ellipse of negative rx") << sheet("<ellipse cx='20' cy='20' rx='-3' ry='5'/>");
    QTest::newRow("skewed stroke")
        << sheet("<path d='M5 10 H25 M10 20 V35' fill='none' stroke='red' stroke-width='3' "
                 "transform='skewX(40)'/>");
    QTest::newRow("stroke scaled unevenly") << sheet(
        "<rect x='2' y='5' width='10' height='10' fill='none' stroke='red' stroke-width='2' "
        "transform='scale(3 1)'/>");
    QTest::newRow("zero-length subpaths, round caps")
        << sheet("<path d='M10 10 z M20 20 l0 0 M30 30 h0' stroke='red' stroke-width='4' "
                 "stroke-linecap='round'/>");
    QTest::newRow("zero-length subpath, square caps")
        << sheet("<path d='M10 10 l0 0' stroke='red' stroke-width='4' stroke-linecap='square'/>");
    QTest::newRow("symbol with a transform of its own")
        << sheet("<symbol id='s' transform='translate(10 10)'><rect width='5' height='5'/></symbol>"
                 "<use xlink:href='#s' x='3'/>");
    QTest::newRow("symbol's content beyond its viewport") << sheet(
        "<symbol id='s' viewBox='0 0 10 10' style='overflow:hidden'><circle r='4' cx='2' "
        "cy='2'/></symbol><use xlink:href='#s' x='20' y='10' width='10' height='10'/>");
    QTest::newRow("em of the element's font size")
        << sheet("<g font-size='2'><rect x='5' y='5' width='5em' height='10'/>"
                 "<rect x='5' y='20' font-size='3' width='5em' height='2ex'/></g>");
    QTest::newRow("em without a font size") << sheet("<rect x='5' y='5' width='1em' height='10'/>");
    QTest::newRow("em on the root") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg' width='2em' height='2em' viewBox='0 0 40 40' "
        "style='font-size:20mm'><rect x='5' y='5' width='30' height='30'/></svg>");
}

void TestCutFollowsPrint::geometryDetails()
{
    compareWithPrint();
}

QTEST_MAIN(TestCutFollowsPrint)
#include "tst_cutfollowsprint.moc"
