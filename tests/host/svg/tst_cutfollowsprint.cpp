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
    void styleSheets_data();
    void styleSheets();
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

// Style sheets in the shapes CorelDRAW and Illustrator write, and the cascade around them.
void TestCutFollowsPrint::styleSheets_data()
{
    QTest::addColumn<QByteArray>("svg");
    const QByteArray corel = "<style type='text/css'><![CDATA[\n"
                             " .str0 {stroke:#2B2A29;stroke-width:0.76}\n"
                             " .fil0 {fill:none}\n"
                             " .fil1 {fill:#E31E24}\n"
                             "]]></style>";
    QTest::newRow("CorelDRAW classes") << sheet(corel
        + "<g id='Layer_x0020_1'><rect class='fil1 str0' x='5' y='5' width='12' height='10'/>"
          "<circle class='fil0 str0' cx='27' cy='27' r='8'/></g>");
    QTest::newRow("Illustrator classes")
        << sheet("<style type='text/css'>.st0{fill:none;stroke:#000;stroke-miterlimit:10;}"
                 ".st1{fill:#1D1D1B;}</style>"
                 "<path class='st0' d='M5 5h20v20z'/><rect class='st1' x='28' y='5' width='6' "
                 "height='30'/>");
    QTest::newRow("font size by class")
        << sheet("<style>.fnt0 {font-size:14px;font-family:'DejaVu Sans'}</style>"
                 "<text class='fnt0' x='3' y='25'>Ag</text>");
    QTest::newRow("id over class over type") << sheet(
        "<style>#r{fill:none;stroke:red} .c{fill:red} rect{stroke:blue;stroke-width:4}</style>"
        "<rect id='r' class='c' x='5' y='5' width='30' height='10'/>"
        "<rect class='c' x='5' y='25' width='30' height='10'/>");
    QTest::newRow("later rule of equal weight")
        << sheet("<style>.a{stroke:none} .b{stroke:red;stroke-width:6}</style>"
                 "<rect class='b a' x='5' y='5' width='30' height='30'/>");
    QTest::newRow("important over the style attribute")
        << sheet("<style>.a{stroke:none !important} #r{stroke:red}</style>"
                 "<rect id='r' class='a' style='stroke:red;stroke-width:6' x='5' y='5' "
                 "width='30' height='30'/>");
    QTest::newRow("attribute under sheet under style attribute")
        << sheet("<style>rect{fill:none;stroke:red;stroke-width:3}</style>"
                 "<rect fill='red' x='5' y='5' width='12' height='30'/>"
                 "<rect style='fill:red' x='22' y='5' width='12' height='30'/>");
    QTest::newRow("an unreadable value gives way to the one below")
        << sheet("<style>.a{stroke:red;stroke-width:6} #r{stroke-width:wide} #q{stroke:bogus}"
                 "</style><rect id='r' class='a' x='5' y='5' width='10' height='10'/>"
                 "<rect id='q' class='a' x='25' y='5' width='10' height='10'/>"
                 "<rect stroke='red' stroke-width='6' style='stroke-width:1in2' x='5' y='25' "
                 "width='10' height='10'/>");
    QTest::newRow("unsupported selector skips its rule")
        << sheet("<style>.a, rect:hover{fill:none;stroke:red} .b{stroke:red}</style>"
                 "<rect class='a b' x='5' y='5' width='30' height='30'/>");
    QTest::newRow("sheet in a group after the shapes")
        << sheet("<rect class='a' x='5' y='5' width='30' height='30'/>"
                 "<g><style>.a{fill:none;stroke:red;stroke-width:2}</style></g>");
    QTest::newRow("descendant, child and sibling")
        << sheet("<style>g rect{fill:none;stroke:red} g > circle{fill:none} "
                 "rect + circle{stroke:red;stroke-width:3}</style>"
                 "<g><g><rect x='5' y='5' width='10' height='10'/></g><rect x='20' y='5' "
                 "width='10' height='10'/><circle cx='25' cy='28' r='6'/></g>"
                 "<circle cx='8' cy='28' r='4'/>");
    QTest::newRow("attribute selectors and structural classes")
        << sheet("<style>[data-cut~=none]{fill:none} rect[id^=k]{stroke:red;stroke-width:2} "
                 "rect:first-child{fill:none} circle:nth-of-type(2n){fill:none;stroke:red} "
                 "rect:not(.keep){fill:none;stroke:blue}</style>"
                 "<rect x='1' y='1' width='6' height='6'/>"
                 "<rect id='k1' class='keep' data-cut='a none' x='10' y='1' width='6' height='6'/>"
                 "<rect class='keep' x='20' y='1' width='6' height='6'/>"
                 "<circle cx='5' cy='20' r='4'/><circle cx='15' cy='20' r='4'/>"
                 "<circle cx='25' cy='20' r='4'/><circle cx='35' cy='20' r='4'/>");
    QTest::newRow("media and import rules left out")
        << sheet("<style>@import url(none.css); @media print{.a{fill:none}} .a{stroke:red}</style>"
                 "<rect class='a' x='5' y='5' width='30' height='30'/>");
    QTest::newRow("CSS transform beside the attribute")
        << sheet("<style>.t{transform:translate(10px,5px) rotate(20deg)}</style>"
                 "<rect class='t' width='10' height='8'/>"
                 "<rect class='t' transform='translate(25 25)' width='10' height='8'/>"
                 "<g style='transform:scale(2)'><circle cx='5' cy='15' r='3'/></g>");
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

QTEST_MAIN(TestCutFollowsPrint)
#include "tst_cutfollowsprint.moc"
