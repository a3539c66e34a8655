/*
 * Checks a label that scrolls a fixed text by whole character widths, from its initial values
 * through single steps to the painted pixels. The tests write step and charWidth directly, which
 * makes the wrap point plain arithmetic: a step is kept while step * charWidth does not exceed the
 * label's width, otherwise it returns to 0. Painting is judged by scanning a rendered image for
 * dark pixels; at later steps the text's tail stands at the left and its head enters from the
 * right.
 */
#include "preview/rolllabel.h"
#include "tests/preview/pixelprobe.h"

#include <QFontMetrics>
#include <QTimer>
#include <QtTest>

namespace {

// A fixed-pitch font, so that text extents follow the character count.
QFont monoFont(int pixelSize)
{
    // The size is set in pixels, not points, so glyph widths do not depend on the screen's
    // resolution. The style hint steers the fallback when the named family is not installed.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    return font;
}

// Leftmost and rightmost columns with ink, or (-1, -1) when blank.
QPair<int, int> inkColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (countPixels(image, x, 0, x, image.height() - 1, isDark) == 0)
            continue;
        if (first < 0)
            first = x;
        // Overwritten at every inked column, so gaps are passed over: ink in columns 8 to 150 and
        // 231 to 300 gives (8, 300).
        last = x;
    }
    return { first, last };
}

} // namespace

class TestRollLabel : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void charWidthFromTheInheritedFont();
    void timerDrivesTheSteps();
    void wrapsWhenScrolledWidthExceedsWidth_data();
    void wrapsWhenScrolledWidthExceedsWidth();
    void resizedLabelWrapsAtItsNewWidth();
    void painting_data();
    void painting();
};

void TestRollLabel::initialState()
{
    RollLabel label;
    QCOMPARE(label.bannerText, QStringLiteral("Talvik CNC co.,ltd. RD:20200107"));
    QCOMPARE(label.step, 0);
    QCOMPARE(label.charWidth, QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("A")));
    QVERIFY(label.charWidth > 0);
}

void TestRollLabel::charWidthFromTheInheritedFont()
{
    // The parent gets its font before the label exists, because charWidth is already measured when
    // the label's constructor returns. It is also declared first, so the label is destroyed first
    // and detaches itself; otherwise the parent would delete a stack object.
    QWidget parent;
    parent.setFont(monoFont(30));
    RollLabel label(&parent);
    const int inherited = QFontMetrics(monoFont(30)).horizontalAdvance(QStringLiteral("A"));
    QCOMPARE(label.charWidth, inherited);
    // A font assigned later is drawn with but does not change the step width.
    label.setFont(monoFont(10));
    label.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QCOMPARE(label.charWidth, inherited);
    QCOMPARE(label.bannerText, QStringLiteral("Talvik CNC co.,ltd. RD:20200107"));
}

void TestRollLabel::timerDrivesTheSteps()
{
    RollLabel label;
    label.resize(301, 20);
    label.charWidth = 7;
    const QList<QTimer *> timers = label.findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QTimer *timer = timers.first();
    QCOMPARE(timer->interval(), 150);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());

    // Fire the tick by hand rather than waiting for it.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    // The direct connection runs the receivers before invokeMethod returns. No event loop runs in
    // between, so the real timer cannot add a step of its own.
    QCOMPARE(label.step, 1);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QCOMPARE(label.step, 2);
}

void TestRollLabel::wrapsWhenScrolledWidthExceedsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("lastStep");

    QTest::newRow("301 / 7: 308 > 301 at step 44") << 301 << 7 << 43;
    QTest::newRow("300 / 10: 300 is not greater") << 300 << 10 << 30;
    QTest::newRow("narrower than one step") << 6 << 7 << 0;
}

void TestRollLabel::wrapsWhenScrolledWidthExceedsWidth()
{
    QFETCH(int, width);
    QFETCH(int, charWidth);
    QFETCH(int, lastStep);

    RollLabel label;
    label.resize(width, 20);
    label.charWidth = charWidth;
    // The second round proves that a wrap leaves the label ready for a full new cycle. With
    // lastStep 0 the inner loop is empty and every step wraps at once.
    for (int round = 0; round < 2; ++round) {
        for (int expected = 1; expected <= lastStep; ++expected) {
            label.scrollStep();
            QCOMPARE(label.step, expected);
        }
        label.scrollStep();
        QCOMPARE(label.step, 0);
    }
}

void TestRollLabel::resizedLabelWrapsAtItsNewWidth()
{
    RollLabel label;
    label.resize(301, 20);
    label.charWidth = 7;
    for (int i = 0; i < 30; ++i)
        label.scrollStep();
    QCOMPARE(label.step, 30);
    label.resize(140, 20);
    label.scrollStep(); // 31 * 7 = 217 > 140
    QCOMPARE(label.step, 0);
    for (int i = 0; i < 20; ++i)
        label.scrollStep();
    QCOMPARE(label.step, 20); // 140 is not greater than 140
    label.scrollStep();
    QCOMPARE(label.step, 0);
}

void TestRollLabel::painting_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("inkFrom");
    QTest::addColumn<int>("inkTo");
    QTest::addColumn<int>("blankFrom");
    QTest::addColumn<int>("blankTo");

    // W = 301, 7.2-pixel glyphs, charWidth measured as 7; the text has 31 characters and
    // its tail from index 10 starts with a blank.
    QTest::newRow("step 0: whole text at x = 0") << 0 << 0 << 223 << 226 << 300;
    // The head starts at 301 - 10 * 7 = 231 and is cut off at the right edge. The tail's 21
    // characters end near 21 * 7.2 = 151.
    QTest::newRow("step 10: tail at 0, head at 231") << 10 << 8 << 300 << 155 << 229;
    // Step 40 is past the 31 characters, so no tail is left; the text starts at 301 - 40 * 7 = 21.
    QTest::newRow("step 40: whole text at 21") << 40 << 21 << 245 << 0 << 20;
}

void TestRollLabel::painting()
{
    QFETCH(int, step);
    QFETCH(int, inkFrom);
    QFETCH(int, inkTo);
    QFETCH(int, blankFrom);
    QFETCH(int, blankTo);

    QWidget parent;
    parent.setFont(monoFont(12));
    parent.resize(320, 40);
    RollLabel label(&parent);
    // These 26 letters would end near column 187, so an expected end at 223 shows that bannerText
    // is painted instead.
    label.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    label.resize(301, 20);
    // The columns in the data rows hold only for this step width; with another font the test stops
    // here.
    QCOMPARE(label.charWidth, 7);
    label.step = step;
    const QImage image = renderWidget(label);

    const QPair<int, int> ink = inkColumns(image);
    QVERIFY2(qAbs(ink.first - inkFrom) <= 2, qPrintable(QString::number(ink.first)));
    QVERIFY2(qAbs(ink.second - inkTo) <= 2, qPrintable(QString::number(ink.second)));
    // The ink range cannot reveal stray ink between tail and head, so the gap is checked
    // separately.
    QCOMPARE(countPixels(image, blankFrom, 0, blankTo, 19, isDark), 0);
    // Glyphs stand on the baseline three pixels above the bottom edge: capitals and digits
    // reach down to row 16 and stay clear of the top rows.
    QCOMPARE(countPixels(image, 0, 0, 300, 4, isDark), 0);
    QVERIFY(countPixels(image, 0, 16, 300, 16, isDark) > 10);
}

QTEST_MAIN(TestRollLabel)
#include "tst_rolllabel.moc"
