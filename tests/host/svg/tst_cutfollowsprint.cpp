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

    void text_data();
    void text();
    void printCopyText_data();
    void printCopyText();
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

// Text as librsvg sets it: one row a feature, in DejaVu Sans as the harness's fonts agree.
namespace {

QByteArray textSheet(const QByteArray &content)
{
    return sheet("<g font-family='DejaVu Sans' font-size='8'>" + content + "</g>");
}

} // namespace

void TestCutFollowsPrint::text_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("underline") << textSheet(
        "<text x='3' y='20' text-decoration='underline'>Ab j</text>");
    QTest::newRow("overline and line-through")
        << textSheet("<text x='3' y='15' text-decoration='overline'>Ab</text>"
                     "<text x='3' y='30' style='text-decoration:line-through'>Ab</text>");
    QTest::newRow("decoration of the element's own characters only") << textSheet(
        "<text x='3' y='15' text-decoration='underline'>A<tspan dy='3'>b</tspan>c</text>"
        "<g text-decoration='line-through'><text x='3' y='30'>A<tspan "
        "text-decoration='overline'>b<tspan>c</tspan></tspan></text></g>");
    QTest::newRow("numeric weight") << textSheet("<text x='3' y='20' font-weight='700'>Ab</text>"
                                                 "<text x='3' y='30' font-weight='600'>Ab</text>");
    QTest::newRow("bolder and lighter") << textSheet(
        "<text x='3' y='20'>A<tspan font-weight='bolder'>b</tspan></text>"
        "<text x='3' y='30' font-weight='bold'>A<tspan font-weight='lighter'>b</tspan></text>");
    QTest::newRow("letter spacing, anchored at the middle")
        << textSheet("<text x='20' y='20' letter-spacing='1.5' text-anchor='middle'>Abc</text>");
    QTest::newRow("word spacing, anchored at the end")
        << textSheet("<text x='37' y='20' word-spacing='4' text-anchor='end'>a b c</text>");
    QTest::newRow("letter and word spacing in a tspan") << textSheet(
        "<text x='2' y='20'>a <tspan letter-spacing='1' word-spacing='3'>b c</tspan> d</text>");
    QTest::newRow("baseline-shift length and percent")
        << textSheet("<text x='3' y='20'>A<tspan baseline-shift='3'>b</tspan><tspan "
                     "baseline-shift='-50%'>c</tspan></text>");
    QTest::newRow("baseline-shift sub, super, nested")
        << textSheet("<text x='3' y='20'>A<tspan baseline-shift='super'>b<tspan "
                     "baseline-shift='super'>c</tspan></tspan>"
                     "<tspan baseline-shift='sub'>d</tspan>e</text>");
    QTest::newRow("dx list shorter than the tspan")
        << textSheet("<text x='3' y='20' dx='1 2 3 4 5 6'>ab<tspan dx='4'>cdef</tspan></text>");
    QTest::newRow("dy list shorter than the tspan")
        << textSheet("<text x='3' y='20' dy='1 -1 1 -1 1 -1'>ab<tspan dy='3'>cdef</tspan></text>");
    QTest::newRow("x and y lists")
        << textSheet("<text x='3 10 20' y='20 25'>abc<tspan x='5 30' y='30 35'>de</tspan></text>");
    QTest::newRow("textLength spacing")
        << textSheet("<text x='3' y='20' textLength='30'>Abc</text>");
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
    QTest::newRow("vertical, anchored at the middle, a tspan shifted") << textSheet(
        "<text x='20' y='20' writing-mode='tb' text-anchor='middle'>A<tspan dx='2' dy='1' "
        "baseline-shift='super' font-size='5'>b</tspan>c</text>");
    QTest::newRow("small-caps") << textSheet(
        "<text x='3' y='20' font-variant='small-caps'>Abc</text>");
    QTest::newRow("direction rtl")
        << textSheet("<text x='35' y='20' direction='rtl' unicode-bidi='bidi-override'>Abc</text>");
    QTest::newRow("direction rtl, spans set leftwards, anchored at the middle") << textSheet(
        "<text x='20' y='20' font-size='4' direction='rtl' text-anchor='middle'>Ab <tspan "
        "dx='2'>cd</tspan> \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d!</text>");
    QTest::newRow("an embedded right-to-left tspan")
        << textSheet("<text x='3' y='20' font-size='4'>ab <tspan direction='rtl' "
                     "unicode-bidi='embed'>c, "
                     "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.</tspan></text>");
    QTest::newRow("hebrew") << textSheet(
        "<text x='3' y='20'>a \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d b</text>");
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
    QTest::newRow("text after a textPath") << textSheet(
        "<path id='p' d='M3 30h20'/><text x='3' y='20'>x<textPath xlink:href='#p'>Ab</textPath>"
        "cd</text>");
    QTest::newRow("flowed text in a rectangle") << textSheet(
        "<flowRoot xml:space='preserve' style='font-size:5px;line-height:125%;text-align:center'>"
        "<flowRegion><rect x='3' y='3' width='30' height='30'/></flowRegion>"
        "<flowPara>Print and cut <flowSpan style='font-weight:bold;fill:red;"
        "text-decoration:underline'>stickers</flowSpan>"
        "</flowPara><flowPara>fast</flowPara></flowRoot>");
    QTest::newRow("flowed text in a transformed circle")
        << textSheet("<flowRoot transform='rotate(10 20 20)' style='font-size:5px'><flowRegion>"
                     "<circle cx='20' cy='20' r='15' transform='translate(1 0)'/></flowRegion>"
                     "<flowPara>round words wrap within the circle's edge</flowPara></flowRoot>");
}

void TestCutFollowsPrint::printCopyText()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::printCopyDifferences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

QTEST_MAIN(TestCutFollowsPrint)
#include "tst_cutfollowsprint.moc"
