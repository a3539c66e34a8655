#include "preview/markview.h"
#include "tests/preview/pixelprobe.h"

#include <QtTest>

// First index and length of the dark run through the given row or column.
struct Run
{
    int first = -1;
    int length = 0;
};

static Run darkRun(const QImage &image, int fixed, bool alongRow)
{
    Run run;
    const int n = alongRow ? image.width() : image.height();
    for (int i = 0; i < n; ++i) {
        const QRgb c = alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i);
        if (!isDark(c))
            continue;
        if (run.first < 0)
            run.first = i;
        ++run.length;
    }
    return run;
}

class TestMarkView : public QObject
{
    Q_OBJECT

private slots:
    void strokes_data();
    void strokes();
    void backgroundIsWhite();
};

void TestMarkView::strokes_data()
{
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("hFirst");
    QTest::addColumn<int>("hLength");
    QTest::addColumn<int>("vFirst");
    QTest::addColumn<int>("vLength");

    // Two pixels per millimetre about the integer centre (30, 30) of the 61-pixel widget.
    QTest::newRow("10 x 4 mm") << 10.0 << 4.0 << 20 << 20 << 26 << 8;
    QTest::newRow("default 9 x 9 mm") << 9.0 << 9.0 << 21 << 18 << 21 << 18;
    QTest::newRow("wider than the widget is clipped") << 35.0 << 5.0 << 0 << 61 << 25 << 10;
    QTest::newRow("taller than the widget is clipped") << 5.0 << 40.0 << 25 << 10 << 0 << 61;
}

void TestMarkView::strokes()
{
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(int, hFirst);
    QFETCH(int, hLength);
    QFETCH(int, vFirst);
    QFETCH(int, vLength);

    MarkView view;
    view.resize(61, 61);
    view.markWidth = widthMm * 2.0;
    view.markHeight = heightMm * 2.0;
    view.markWeight = 1.0 * 2.0; // a 2-pixel stroke covers rows/columns 29 and 30 fully
    const QImage image = renderWidget(view);

    for (int row : { 29, 30 }) {
        const Run h = darkRun(image, row, true);
        QCOMPARE(h.first, hFirst);
        QCOMPARE(h.length, hLength);
    }
    for (int column : { 29, 30 }) {
        const Run v = darkRun(image, column, false);
        QCOMPARE(v.first, vFirst);
        QCOMPARE(v.length, vLength);
    }
    // Nothing dark beyond the two strokes (the corners hold the widget outline).
    const int corners = int(isDark(image.pixel(0, 0))) + int(isDark(image.pixel(60, 0)))
        + int(isDark(image.pixel(0, 60))) + int(isDark(image.pixel(60, 60)));
    QCOMPARE(countPixels(image, 0, 0, 60, 60, isDark) - corners, 2 * hLength + 2 * vLength - 4);
}

void TestMarkView::backgroundIsWhite()
{
    MarkView view;
    view.resize(61, 61);
    view.markWidth = 10.0;
    view.markHeight = 10.0;
    view.markWeight = 2.0;
    const QImage image = renderWidget(view);
    // White fill inside the outline of the widget rectangle, away from the cross.
    QCOMPARE(countPixels(image, 1, 1, 20, 20, isWhite), 20 * 20);
    QCOMPARE(countPixels(image, 40, 40, 59, 59, isWhite), 20 * 20);
    QVERIFY(!isWhite(image.pixel(0, 10)));
    QVERIFY(!isWhite(image.pixel(10, 0)));
}

QTEST_MAIN(TestMarkView)
#include "tst_markview.moc"
