/*
 * Checks single pixels of a painted PaperView against the ink expected there: red sheet edges and
 * notches, black mark crosses, white elsewhere. A table of settings, pixel and ink feeds one test
 * function, which paints the view through a shared helper and picks the colour test by ink. Two
 * more tests cover marks that fall outside the widget and the values a new view starts with. The
 * pixel positions hold for the helper's fixed widget size and the view's own edge inset, so a
 * change to either moves them.
 */
#include "preview/paperview.h"
#include "tests/preview/pixelprobe.h"

#include <QtTest>

namespace {

struct Settings
{
    // Aggregate initialisers follow this order, top, left, right, bottom, so the upright preset
    // has 22.5 above, 8.5 on both sides and 38.5 below.
    double top, left, right, bottom, markWidth, markHeight, markWeight;
};

// Upright preset (22.5 / 8.5 / 38.5 / 8.5 mm) with 9 mm marks; zero margins; margins
// larger than the widget.
const Settings upright{ 22.5, 8.5, 8.5, 38.5, 9.0, 9.0, 2.0 };
const Settings zeroMargins{ 0.0, 0.0, 0.0, 0.0, 10.0, 10.0, 2.0 };
const Settings hugeMargins{ 500.0, 500.0, 500.0, 500.0, 9.0, 9.0, 2.0 };

QImage paint(const Settings &s)
{
    PaperView view;
    view.resize(131, 191);
    view.topMargin = s.top;
    view.leftMargin = s.left;
    view.rightMargin = s.right;
    view.bottomMargin = s.bottom;
    view.markWidth = s.markWidth;
    view.markHeight = s.markHeight;
    view.markWeight = s.markWeight;
    return renderWidget(view);
}

enum Ink
{
    White,
    Red,
    Black
};

} // namespace

// QTest keeps table cells by meta type, so addColumn and QFETCH need this for Settings. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Settings)

class TestPaperView : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void marksOutsideAreClipped();
    void edgeInsetStartsAtTwoAndAHalf();
};

void TestPaperView::pixels_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("ink");

    // The 0.5-pixel outline at x or y = 2.5, 22.5 etc. half covers one pixel column/row.
    // Upright preset, W = 131, H = 191: mark boxes x 8.5..17.5 and 113.5..122.5,
    // y 22.5..31.5 and 143.5..152.5.
    QTest::newRow("top sheet edge") << upright << QPoint(60, 2) << int(Red);
    QTest::newRow("right edge above the notch") << upright << QPoint(128, 10) << int(Red);
    // Row 27 lies within the mark box's 22.5..31.5, where the sheet edge is left out and runs
    // round the mark instead.
    QTest::newRow("right edge cut by the top notch") << upright << QPoint(128, 27) << int(White);
    QTest::newRow("right edge between the notches") << upright << QPoint(128, 90) << int(Red);
    QTest::newRow("right edge cut by the bottom notch")
        << upright << QPoint(128, 148) << int(White);
    QTest::newRow("right edge below the notch") << upright << QPoint(128, 170) << int(Red);
    QTest::newRow("bottom sheet edge") << upright << QPoint(60, 188) << int(Red);
    QTest::newRow("left edge cut by the top notch") << upright << QPoint(2, 27) << int(White);
    QTest::newRow("left edge between the notches") << upright << QPoint(2, 90) << int(Red);
    QTest::newRow("top-right notch, top side") << upright << QPoint(125, 22) << int(Red);
    QTest::newRow("top-right notch, bottom side") << upright << QPoint(125, 31) << int(Red);
    QTest::newRow("top-left notch, bottom side") << upright << QPoint(5, 31) << int(Red);
    QTest::newRow("bottom-left notch, top side") << upright << QPoint(5, 143) << int(Red);
    QTest::newRow("bottom-right notch, bottom side") << upright << QPoint(125, 152) << int(Red);
    QTest::newRow("top-left notch inner side") << upright << QPoint(17, 24) << int(Red);
    QTest::newRow("top-right notch inner side") << upright << QPoint(113, 24) << int(Red);
    // The centre is 8.5 + 4.5 = 13 across and 22.5 + 4.5 = 27 down, so the 2-pixel strokes fill
    // columns 12 and 13 and rows 26 and 27.
    QTest::newRow("top-left cross centre") << upright << QPoint(13, 27) << int(Black);
    QTest::newRow("top-left cross left arm") << upright << QPoint(9, 26) << int(Black);
    QTest::newRow("top-left cross top arm") << upright << QPoint(12, 23) << int(Black);
    QTest::newRow("top-left cross, beyond flat cap") << upright << QPoint(7, 26) << int(White);
    QTest::newRow("top-right cross centre") << upright << QPoint(118, 27) << int(Black);
    QTest::newRow("bottom-right cross centre") << upright << QPoint(118, 148) << int(Black);
    QTest::newRow("bottom-left cross centre") << upright << QPoint(13, 148) << int(Black);
    QTest::newRow("sheet inside") << upright << QPoint(65, 95) << int(White);

    // Zero margins: marks touch the widget edge and straddle the inset sheet edge.
    QTest::newRow("zero: vertical arm reaches the top")
        << zeroMargins << QPoint(5, 0) << int(Black);
    QTest::newRow("zero: horizontal arm reaches the left")
        << zeroMargins << QPoint(0, 5) << int(Black);
    QTest::newRow("zero: top edge") << zeroMargins << QPoint(60, 2) << int(Red);
    // Row 7 is inside the notch, rows 0 to 9, but clear of the horizontal arm in rows 4 and 5.
    QTest::newRow("zero: right edge cut by the notch")
        << zeroMargins << QPoint(128, 7) << int(White);
    QTest::newRow("zero: right edge") << zeroMargins << QPoint(128, 90) << int(Red);
    QTest::newRow("zero: bottom-right cross") << zeroMargins << QPoint(126, 186) << int(Black);
    // The box starts at 131 - 10 = 121, on a pixel boundary, so the thin outline is shared by
    // columns 120 and 121. isReddish accepts such pale ink.
    QTest::newRow("zero: notch inner side") << zeroMargins << QPoint(120, 3) << int(Red);

    // Margins larger than the widget leave just the four sheet edges.
    QTest::newRow("huge: top edge") << hugeMargins << QPoint(60, 2) << int(Red);
    QTest::newRow("huge: right edge") << hugeMargins << QPoint(128, 20) << int(Red);
    QTest::newRow("huge: left edge") << hugeMargins << QPoint(2, 170) << int(Red);
    QTest::newRow("huge: bottom edge") << hugeMargins << QPoint(60, 188) << int(Red);
}

void TestPaperView::pixels()
{
    QFETCH(Settings, settings);
    QFETCH(QPoint, pixel);
    QFETCH(int, ink);

    const QImage image = paint(settings);
    const QRgb c = image.pixel(pixel);
    // Named in the failure message, so that a miss shows the colour found.
    const QString shown = QColor(c).name();
    switch (ink) {
    case White:
        QVERIFY2(isWhite(c), qPrintable(shown));
        break;
    case Red:
        QVERIFY2(isReddish(c), qPrintable(shown));
        break;
    case Black:
        QVERIFY2(isDark(c), qPrintable(shown));
        break;
    }
}

void TestPaperView::marksOutsideAreClipped()
{
    const QImage image = paint(hugeMargins);
    // Inside the widget outline nothing but white and the red sheet edges.
    QCOMPARE(countPixels(image, 1, 1, 129, 189, isDark), 0);
    // Columns 4 to 126 and rows 4 to 186 are 123 by 183 pixels, so the whole area between the
    // sheet edges has to be white.
    QCOMPARE(countPixels(image, 4, 4, 126, 186, isWhite), 123 * 183);
}

// The paint helper leaves edgeInset alone, so the edge positions in the table rest on this
// starting value.
void TestPaperView::edgeInsetStartsAtTwoAndAHalf()
{
    PaperView view;
    QCOMPARE(view.edgeInset, 2.5);
    QCOMPARE(view.topMargin, 0.0);
    QCOMPARE(view.markWeight, 0.0);
}

QTEST_MAIN(TestPaperView)
#include "tst_paperview.moc"
