// Mouse input goes through the window so that QTest tracks the held buttons for moves.
#define QTEST_QPA_MOUSE_HANDLING

#include "cutdata/parallelpaths.h"
#include "preview/qpaintwidget.h"
#include "tests/preview/fullpaint.h"
#include "tests/preview/pixelprobe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWheelEvent>
#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// With the default ends the line runs across screen columns (1000 + 100) * 0.05 = 55 to (3000 +
// 100) * 0.05 = 155 at the start view.
CutPath horizontalPath(int pen, int lineType, double y, double x1 = 1000.0, double x2 = 3000.0)
{
    CutPath path;
    path.pen = pen;
    path.lineType = lineType;
    path.segments.append(QLineF(x1, y, x2, y));
    return path;
}

// sendEvent delivers the step before it returns, so callers can check zoom and pan straight away,
// without showing the widget or running the event loop. A delta of 120 is one notch of a common
// wheel.
void wheel(QPaintWidget &widget, int delta, QPointF pos = QPointF(0, 0))
{
    QWheelEvent event(pos, widget.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// Rows of the given column from `first` to `last` that carry any ink.
QList<int> inkedRows(const QImage &image, int column, int first, int last)
{
    // Anything isWhite rejects counts as ink, so a half covered row is listed while a trace that
    // leaves all channels at 250 or more is not.
    QList<int> rows;
    for (int y = first; y <= last; ++y)
        if (!isWhite(image.pixel(column, y)))
            rows.append(y);
    return rows;
}

} // namespace

// Most tests set the widget's public state directly, grab an image and look at pixels; the drag
// tests show the widget and send mouse input. Expected positions come from one formula, screen =
// (point + pan) * zoom, with pan in path units. Slots ending in _data fill the table for the slot
// of the same name. Tests that change the worker thread count set it back to 0.
class TestQPaintWidget : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void emptyPathsDrawAxesOriginAndLabels();
    void penColours_data();
    void penColours();
    void dashedWhenLineTypeIsSet();
    void segmentEndsRoundHalfUp_data();
    void segmentEndsRoundHalfUp();
    void hugeCoordinatesSaturate();
    void zoomOutStopsAtTheFloor();
    void zoomInHasNoLimit();
    void zoomKeepsPointUnderCursor();
    void leftDragPans();
    void leftDragEndingOutsideCommits();
    void rightDragDoesNothing();
    void panMovesTheDrawing();
    void fitShowsTheWholeJob_data();
    void fitShowsTheWholeJob();
    void fitWithoutPathsIsTheStartView();
    void quickPaintsEqualTheFullPaint_data();
    void quickPaintsEqualTheFullPaint();
    void newPathsAreDrawnAtTheSameView();
    void inputRepaintsLater();
    void sheetLiesBeneathThePaths_data();
    void sheetLiesBeneathThePaths();
    void earlierPixelsStay_data();
    void earlierPixelsStay();
    void labelsSayWhatTheyShow();
    void scaleIsARoundLength_data();
    void scaleIsARoundLength();
    void fitKeepsTheBandFree();
};

// Many expected pixels further down are worked out from this start view, so a change to these
// values moves them too.
void TestQPaintWidget::initialState()
{
    QPaintWidget widget;
    QVERIFY(widget.paths.isEmpty());
    QCOMPARE(widget.zoom, 0.05);
    QCOMPARE(widget.panBase, QPoint(100, 100));
    QCOMPARE(widget.pan, QPoint(100, 100));
    QCOMPARE(widget.pressPos, QPoint(0, 0));
}

void TestQPaintWidget::emptyPathsDrawAxesOriginAndLabels()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    const QImage image = renderWidget(widget);

    // Origin (0, 0) lands at (100, 100) * 0.05 = (5, 5): a red five-pixel dot.
    QVERIFY2(isReddish(image.pixel(5, 5)), qPrintable(QColor(image.pixel(5, 5)).name()));
    QVERIFY(isReddish(image.pixel(4, 6)));
    // Dash-dot axes through the origin: green with gaps.
    const int xAxisInk = countPixels(image, 20, 4, 320, 5, isGreenish);
    // The axis lies on y = 5, the boundary of rows 4 and 5, and half covers both, so both are
    // counted. Starting at column 20 keeps the red origin dot out, and the label's red ink takes
    // part of the rows, hence loose lower limits.
    QVERIFY2(xAxisInk > 100, qPrintable(QString::number(xAxisInk)));
    QVERIFY(countPixels(image, 20, 4, 320, 5, isWhite) > 50);
    const int yAxisInk = countPixels(image, 4, 20, 5, 490, isGreenish);
    QVERIFY2(yAxisInk > 150, qPrintable(QString::number(yAxisInk)));
    QVERIFY(countPixels(image, 4, 20, 5, 490, isWhite) > 50);
    // "Direction X:" sits on the baseline at screen (105, 10); "Direction Y:" runs down
    // from (0, 105). Both take the origin's red pen.
    QVERIFY(countPixels(image, 105, 0, 210, 9, isReddish) > 40);
    // This region is the x label's turned by a quarter: the baseline is on the y axis side, and
    // the letters rise to the right of it.
    QVERIFY(countPixels(image, 0, 105, 12, 210, isReddish) > 40);
    // Nothing else.
    QCOMPARE(countPixels(image, 20, 20, 319, 489, isWhite), 300 * 470);
}

// The colour table covers pens 0 to 8. The rows beyond it on both sides expect black, so an index
// has to be checked at both ends before it is used.
void TestQPaintWidget::penColours_data()
{
    QTest::addColumn<int>("pen");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("0 black") << 0 << QColor(Qt::black);
    QTest::newRow("1 black") << 1 << QColor(Qt::black);
    QTest::newRow("2 blue") << 2 << QColor(Qt::blue);
    QTest::newRow("3 red") << 3 << QColor(Qt::red);
    QTest::newRow("4 green") << 4 << QColor(Qt::green);
    QTest::newRow("5 magenta") << 5 << QColor(Qt::magenta);
    QTest::newRow("6 yellow") << 6 << QColor(Qt::yellow);
    QTest::newRow("7 cyan") << 7 << QColor(Qt::cyan);
    QTest::newRow("8 gray") << 8 << QColor(Qt::gray);
    QTest::newRow("9 black") << 9 << QColor(Qt::black);
    QTest::newRow("1000 black") << 1000 << QColor(Qt::black);
    QTest::newRow("-1 black") << -1 << QColor(Qt::black);
    // INT_MIN has no positive counterpart in int, so a range check that first negates the pen or
    // takes its absolute value would fail here.
    QTest::newRow("INT_MIN black") << std::numeric_limits<int>::min() << QColor(Qt::black);
}

void TestQPaintWidget::penColours()
{
    QFETCH(int, pen);
    QFETCH(QColor, colour);

    QPaintWidget widget;
    widget.resize(321, 491);
    // y = 1010 lands on (1010 + 100) * 0.05 = 55.5, the centre of pixel row 55.
    widget.paths = { horizontalPath(pen, 0, 1010.0) };
    const QImage image = renderWidget(widget);
    // Columns 60 to 150 stay inside the line's 55 to 155, away from its caps. Sampling several of
    // them also shows that the line has no gaps there.
    for (int x = 60; x <= 150; x += 10)
        QVERIFY2(sameColour(image.pixel(x, 55), colour.rgb()),
            qPrintable(QColor(image.pixel(x, 55)).name()));
    // Rows 53 and 57, two away on either side, must be clean, which bounds the line's thickness.
    QVERIFY(isWhite(image.pixel(100, 53)));
    QVERIFY(isWhite(image.pixel(100, 57)));
}

void TestQPaintWidget::dashedWhenLineTypeIsSet()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.paths = { horizontalPath(3, 0, 1010.0), horizontalPath(3, 2, 3010.0) };
    const QImage image = renderWidget(widget);
    // Solid at row 55, dashed at row (3010 + 100) * 0.05 = 155.
    QCOMPARE(countPixels(image, 60, 55, 150, 55, isWhite), 0);
    // Of the 91 pixels looked at, a solid line would leave none white and a missing line all 91.
    // The limits between leave room for how the dashes fall.
    const int gaps = countPixels(image, 60, 155, 150, 155, isWhite);
    QVERIFY2(gaps > 15 && gaps < 60, qPrintable(QString::number(gaps)));
}

// The halves tell rounding rules apart: half to even would take 10.5 to 10, and half away from
// zero would take -49.5 to -50.
void TestQPaintWidget::segmentEndsRoundHalfUp_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("rounded");

    QTest::newRow("10.5 up") << 10.5 << 11;
    QTest::newRow("10.4 down") << 10.4 << 10;
    QTest::newRow("-49.5 up") << -49.5 << -49;
    QTest::newRow("-49.6 down") << -49.6 << -50;
}

void TestQPaintWidget::segmentEndsRoundHalfUp()
{
    QFETCH(double, y);
    QFETCH(int, rounded);

    QPaintWidget widget;
    widget.resize(321, 491);
    // At zoom 1 one path unit is one pixel, so a wrong rounding shifts the line by a full row. At
    // the start zoom it would be a twentieth of a pixel and go unseen.
    widget.zoom = 1.0;
    widget.pan = widget.panBase = QPoint(0, 100);
    widget.paths = { horizontalPath(1, 0, y, 150.0, 300.0) };
    const QImage image = renderWidget(widget);
    // A one-pixel line on the integer row r covers half of rows r - 1 and r; the x axis's
    // label lies 5 pixels under the axis, beyond the rows looked at.
    const int row = rounded + 100;
    // For 10.5 the line is drawn at 11, so row is 111 and exactly rows 110 and 111 of 107 to 115
    // may carry ink.
    QCOMPARE(inkedRows(image, 230, row - 4, row + 4), QList<int>({ row - 1, row }));
}

void TestQPaintWidget::hugeCoordinatesSaturate()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    CutPath path;
    // The values are beyond int, not a number or infinite, and a plain cast of them would be
    // undefined. The ordinary segment comes last in the same path, so it appears only if the odd
    // ones before it did not stop the drawing.
    path.segments = { QLineF(-1e300, 5e9, 1e300, -5e9), QLineF(qQNaN(), 0.0, 0.0, qInf()),
        QLineF(1000.0, 1010.0, 3000.0, 1010.0) };
    widget.paths = { path };
    const QImage image = renderWidget(widget);
    // The sane segment is still drawn.
    QVERIFY(isDark(image.pixel(100, 55)));
}

// The zoom is compared with == on purpose. The expected value is built by the same repeated
// subtraction, so it gathers the same rounding errors as the widget's.
void TestQPaintWidget::zoomOutStopsAtTheFloor()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    double expected = 0.05;
    for (int i = 1; i <= 8; ++i) {
        wheel(widget, -120);
        expected -= 0.005;
        QVERIFY2(widget.zoom == expected, qPrintable(QString::number(widget.zoom, 'g', 17)));
    }
    // Eight steps end a hair above 0.01 instead of on it, and from there a ninth step is still
    // taken. The floor is therefore about 0.005, not 0.01.
    QVERIFY(widget.zoom == 0.010000000000000005);
    QVERIFY(widget.zoom > 0.01);

    wheel(widget, -120);
    QVERIFY(widget.zoom == 0.005000000000000005);

    const QPoint pan = widget.pan;
    for (int i = 0; i < 3; ++i) {
        // The cursor is away from the corner, so a step that leaves the zoom alone but still
        // shifts the pan to follow the cursor would show up here.
        wheel(widget, -120, QPointF(150, 200));
        QVERIFY(widget.zoom == 0.005000000000000005);
        QCOMPARE(widget.pan, pan);
        QCOMPARE(widget.panBase, pan);
    }

    // At the floor a step inwards must still work, and it returns to the very value the last step
    // out came from.
    wheel(widget, 120);
    QVERIFY(widget.zoom == 0.010000000000000005);
}

void TestQPaintWidget::zoomInHasNoLimit()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    double expected = 0.05;
    // 2000 steps of 0.005 take the zoom from 0.05 to about 10.05, just past 10, where int(10 /
    // zoom) becomes 0.
    for (int i = 0; i < 2000; ++i) {
        wheel(widget, 120);
        expected += 0.005;
    }
    QVERIFY(widget.zoom == expected);
    QVERIFY(widget.zoom > 10.0);
    // The label font shrinks below one point at this zoom; painting must still work.
    const QImage image = renderWidget(widget);
    QVERIFY(!image.isNull());
}

void TestQPaintWidget::zoomKeepsPointUnderCursor()
{
    QPaintWidget widget;
    widget.resize(321, 491);

    // At zoom 0.05 and pan (100, 100) the cursor (160, 200) is over the path point
    // (3100, 3900). At zoom 0.055: round(2909.09) - 3100 and round(3636.36) - 3900.
    wheel(widget, 120, QPointF(160, 200));
    QCOMPARE(widget.zoom, 0.055);
    // The pan holds whole path units, so the point stays under the cursor only to within rounding:
    // -190.91 becomes -191, an error of about 0.005 pixel at this zoom.
    QCOMPARE(widget.pan, QPoint(-191, -264));
    QCOMPARE(widget.panBase, QPoint(-191, -264));

    // Back out: 160 / 0.05 = 3200 and 200 / 0.05 = 4000 less (2909 + 191, 3636 + 264).
    wheel(widget, -120, QPointF(160, 200));
    QCOMPARE(widget.pan, QPoint(100, 100));
    QCOMPARE(widget.panBase, QPoint(100, 100));
}

void TestQPaintWidget::leftDragPans()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.show();
    // Mouse input goes through the window here, so the window has to be up before the first press.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(widget.pressPos, QPoint(50, 50));
    QTest::mouseMove(&widget, QPoint(60, 70));
    // 10 / 0.05 = 200 and 20 / 0.05 = 400 path units; the committed pan waits for release.
    QCOMPARE(widget.pan, QPoint(300, 500));
    QCOMPARE(widget.panBase, QPoint(100, 100));
    QTest::mouseMove(&widget, QPoint(40, 45));
    // Offsets count from the press position and the committed pan: (40 - 50) / 0.05 = -200 and (45
    // - 50) / 0.05 = -100, added to (100, 100), give (-100, 0).
    QCOMPARE(widget.pan, QPoint(-100, 0));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(40, 45));
    QCOMPARE(widget.panBase, QPoint(-100, 0));

    // The next drag starts from the committed pan.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&widget, QPoint(11, 10));
    // One pixel is 1 / 0.05 = 20 path units, so the pan goes from -100 to -80. Had the release not
    // committed the first drag, the result would be 120.
    QCOMPARE(widget.pan, QPoint(-80, 0));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(11, 10));
    QCOMPARE(widget.panBase, QPoint(-80, 0));
}

void TestQPaintWidget::leftDragEndingOutsideCommits()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(300, 400));
    // The point is left of and below the 321 by 491 widget. While the button is held Qt keeps
    // sending the mouse to the widget that took the press, so the release arrives there too.
    QTest::mouseMove(&widget, QPoint(-50, 600));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(-50, 600));
    // (-350, 200) pixels at zoom 0.05.
    QCOMPARE(widget.pan, QPoint(100 - 7000, 100 + 4000));
    QCOMPARE(widget.panBase, widget.pan);
}

void TestQPaintWidget::rightDragDoesNothing()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseMove(&widget, QPoint(90, 120));
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(90, 120));
    // Not even the press position may be recorded; the zero is the value a new widget has.
    QCOMPARE(widget.pressPos, QPoint(0, 0));
    QCOMPARE(widget.pan, QPoint(100, 100));
    QCOMPARE(widget.panBase, QPoint(100, 100));
}

void TestQPaintWidget::panMovesTheDrawing()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    // Between drags pan and panBase are equal, so tests that place the view set both. A drag
    // starting from a stale panBase would jump.
    widget.pan = widget.panBase = QPoint(2000, 3000);
    const QImage image = renderWidget(widget);
    // The origin dot moves to (2000, 3000) * 0.05 = (100, 150).
    QVERIFY(isReddish(image.pixel(100, 150)));
    QVERIFY(!isReddish(image.pixel(5, 5)));
}

namespace {

// A closed rectangle outline as one path.
CutPath rectanglePath(const QRectF &box)
{
    CutPath path;
    path.pen = 1;
    // The four sides join end to end and finish at the top left corner where they began, so the
    // outline needs no travel inside it and the next path is reached from that corner.
    path.segments = { QLineF(box.topLeft(), box.topRight()),
        QLineF(box.topRight(), box.bottomRight()), QLineF(box.bottomRight(), box.bottomLeft()),
        QLineF(box.bottomLeft(), box.topLeft()) };
    return path;
}

// This is the painter's scale followed by its translate, written out: the pan is added in path
// units before zooming. The origin at the start view gives (0 + 100) * 0.05 = 5 in both
// directions.
QPointF onScreen(const QPaintWidget &widget, const QPointF &point)
{
    return (point + QPointF(widget.pan)) * widget.zoom;
}

} // namespace

void TestQPaintWidget::fitShowsTheWholeJob_data()
{
    QTest::addColumn<QRectF>("job");
    // An A4 sheet placed by its first mark runs beyond the right edge at the start zoom.
    QTest::newRow("A4 sheet") << QRectF(-340, -900, 8400, 11880);
    QTest::newRow("long banner") << QRectF(0, 0, 60000, 2000);
    QTest::newRow("left of and above the origin") << QRectF(-5000, -3000, 2000, 1000);
    // The job has no height of its own, but together with the origin the box to show is 4000 by
    // 1000.
    QTest::newRow("a single line") << QRectF(1000, 1000, 3000, 0);
}

void TestQPaintWidget::fitShowsTheWholeJob()
{
    QFETCH(QRectF, job);
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.paths = { rectanglePath(job) };
    widget.fitToPaths();
    // A fit must commit its pan as a finished drag does, or the next drag would start from the old
    // place.
    QCOMPARE(widget.panBase, widget.pan);

    // The job and the origin inside the margins above the band, and the job as large as they
    // allow.
    const QRectF inside = QRectF(widget.rect())
                              .adjusted(QPaintWidget::fitMargin - 1, QPaintWidget::fitMargin - 1,
                                  1 - QPaintWidget::fitMargin,
                                  1 - QPaintWidget::fitMargin - QPaintWidget::infoHeight);
    // The origin has to stay visible too, so the box is stretched to include it. The job at
    // -5000..-3000 by -3000..-2000 becomes -5000..0 by -3000..0.
    const QRectF box(QPointF(qMin(job.left(), 0.0), qMin(job.top(), 0.0)),
        QPointF(qMax(job.right(), 0.0), qMax(job.bottom(), 0.0)));
    for (const QPointF &corner :
        { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
        QVERIFY2(inside.contains(onScreen(widget, corner)),
            qPrintable(QStringLiteral("%1,%2")
                           .arg(onScreen(widget, corner).x())
                           .arg(onScreen(widget, corner).y())));
    // A fit keeps the proportions, so only one direction needs to fill its space. The inner
    // rectangle was widened by a pixel on each side, which takes 2 of the 3 pixels allowed; the
    // rest is for rounding.
    const QSizeF shown = box.size() * widget.zoom;
    QVERIFY(qAbs(shown.width() - inside.width()) < 3 || qAbs(shown.height() - inside.height()) < 3);

    // The right edge of the job is drawn.
    const QImage image = renderWidget(widget);
    const QPointF rightMiddle = onScreen(widget, QPointF(job.right(), job.center().y())).toPoint();
    int ink = 0;
    // The edge may fall between pixel columns and the position was rounded, so ink in one of three
    // neighbouring columns is enough.
    for (int dx = -1; dx <= 1; ++dx)
        ink += isWhite(image.pixel(int(rightMiddle.x()) + dx, int(rightMiddle.y()))) ? 0 : 1;
    QVERIFY(ink > 0);
}

void TestQPaintWidget::fitWithoutPathsIsTheStartView()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    // The large job first moves the view away from the start, so the checks after the second fit
    // show a real reset.
    widget.paths = { rectanglePath(QRectF(0, 0, 50000, 50000)) };
    widget.fitToPaths();
    QVERIFY(widget.zoom != 0.05);
    widget.paths.clear();
    widget.fitToPaths();
    QCOMPARE(widget.zoom, 0.05);
    QCOMPARE(widget.pan, QPoint(100, 100));
    QCOMPARE(widget.panBase, QPoint(100, 100));
}

namespace {

// A sheet of stickers in all pens, some dashed, with a frame round it, long strokes across
// it, a stroke of many segments and one with coordinates far off the page.
CutPathList stickerSheet()
{
    CutPathList sheet;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 8; ++column) {
            CutPath sticker;
            // The remainder runs from 0 to 10, so pens go from -1 to 9, one beyond the colour
            // table at each end.
            sticker.pen = (row * 8 + column) % 11 - 1;
            sticker.lineType = (row + column) % 5 == 0 ? 2 : 0;
            // The fractional spacing puts centres on quarters and halves of a path unit, so the
            // rounding of segment ends is exercised too.
            const QPointF centre(600 + column * 1050.5, 500 + row * 980.25);
            // Beginning at angle 0 and taking 24 steps of 15 degrees closes the ellipse, and each
            // segment starts where the last one ended.
            QPointF previous = centre + QPointF(420, 0);
            for (int step = 1; step <= 24; ++step) {
                const double angle = step * M_PI / 12;
                const QPointF next = centre + QPointF(420 * std::cos(angle), 380 * std::sin(angle));
                sticker.segments.append(QLineF(previous, next));
                previous = next;
            }
            sheet.append(sticker);
        }
    }
    CutPath frame;
    frame.pen = 2;
    frame.segments = { QLineF(0, 0, 8900, 0), QLineF(8900, 0, 8900, 11900),
        QLineF(8900, 11900, 0, 11900), QLineF(0, 11900, 0, 0) };
    sheet.append(frame);
    CutPath across;
    across.pen = 3;
    across.lineType = 1;
    across.segments = { QLineF(-3000, -2000, 12000, 14000), QLineF(12000, 14000, 12000, -5000) };
    sheet.append(across);
    CutPath wave;
    wave.pen = 5;
    // A segment advances 4.5 path units, 0.225 pixel at the start zoom, so many of them share a
    // pixel. Leaving some out or merging them carelessly would change the image.
    for (int i = 0; i < 2000; ++i)
        wave.segments.append(QLineF(i * 4.5, 6000 + 300 * std::sin(i / 40.0), (i + 1) * 4.5,
            6000 + 300 * std::sin((i + 1) / 40.0)));
    sheet.append(wave);
    CutPath far;
    // The first line reaches beyond int on both sides but crosses the view, so its ends are
    // clamped while its middle must still appear. The second has all its coordinates clamped to
    // INT_MAX and shrinks to a point.
    far.segments = { QLineF(-1e12, 3000, 1e12, 3000.4), QLineF(5e9, 5e9, 5e9 + 10, 5e9) };
    sheet.append(far);
    return sheet;
}

} // namespace

void TestQPaintWidget::quickPaintsEqualTheFullPaint_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("pan");
    QTest::addColumn<bool>("banded");

    for (const bool banded : { false, true }) {
        const char *way = banded ? "banded" : "single";
        QTest::addRow("start view, %s", way) << 0.05 << QPoint(100, 100) << banded;
        QTest::addRow("whole sheet, %s", way) << 0.025 << QPoint(2000, 1500) << banded;
        // This is the lowest zoom the wheel can reach, as zoomOutStopsAtTheFloor finds it.
        QTest::addRow("zoomed out, %s", way) << 0.005000000000000005 << QPoint(100, 100) << banded;
        QTest::addRow("close up, %s", way) << 1.3 << QPoint(-4150, -5890) << banded;
        QTest::addRow("mostly off the edges, %s", way) << 0.07 << QPoint(-5600, -8200) << banded;
        // The view starts at path x = 40000, far right of the stickers and the frame. The line
        // running from -1e12 to 1e12 still crosses it, so leaving out what is off screen must not
        // drop that line.
        QTest::addRow("nothing of the sheet, %s", way) << 0.05 << QPoint(-40000, 100) << banded;
    }
}

void TestQPaintWidget::quickPaintsEqualTheFullPaint()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, pan);
    QFETCH(bool, banded);
    // The thread count is the one setting that differs between the two ways, as bandedFrom is 0 in
    // both. The images must match the same full paint, so no seams may show.
    setWorkerThreadCount(banded ? 4 : 1);

    QPaintWidget widget;
    widget.resize(321, 491);
    widget.paths = stickerSheet();
    widget.zoom = zoom;
    widget.pan = widget.panBase = pan;
    widget.bandedFrom = 0;
    // FullPaint copies the size when it is built, so it comes after the resize. Both images are
    // compared exactly, with no tolerance for antialiasing.
    FullPaint full(widget);
    const QImage expected = renderWidget(full);
    QCOMPARE(renderWidget(widget), expected);
    // Again at the same view, from what the first paint kept.
    QCOMPARE(renderWidget(widget), expected);
    setWorkerThreadCount(0);
}

void TestQPaintWidget::newPathsAreDrawnAtTheSameView()
{
    setWorkerThreadCount(4);
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.bandedFrom = 0;
    widget.paths = stickerSheet();
    // This paint also gives the widget a chance to keep what it drew, so the checks below can
    // catch old pixels being reused for new paths at an unchanged view.
    const QImage sheet = renderWidget(widget);
    widget.paths = { horizontalPath(3, 0, 1010.0) };
    // One FullPaint serves both comparisons, because it reads the widget's paths again each time
    // it is rendered.
    FullPaint full(widget);
    const QImage line = renderWidget(widget);
    // Without this check, two images that both still showed the old sheet could pass for equal.
    QVERIFY(line != sheet);
    QCOMPARE(line, renderWidget(full));
    // A path changed in place is seen as well.
    widget.paths[0].segments[0] = QLineF(1000, 2010, 3000, 2010);
    QCOMPARE(renderWidget(widget), renderWidget(full));
    setWorkerThreadCount(0);
}

void TestQPaintWidget::inputRepaintsLater()
{
    // Moves and wheel steps ask for a paint and leave it to the event loop, so that a burst
    // of them costs one paint.
    QPaintWidget widget;
    widget.resize(321, 491);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    int paints = 0;
    struct Counter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Paint events are counted and passed on: returning false lets the widget handle them
            // as usual.
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &paints;
    widget.installEventFilter(&counter);
    for (int i = 0; i < 10; ++i)
        wheel(widget, 120, QPointF(100, 100));
    // The wheel events were delivered at once, but no event loop has run since, so a count above 0
    // would mean that a handler painted directly.
    QCOMPARE(paints, 0);
    QTRY_VERIFY(paints >= 1);
    // QTRY_VERIFY runs the event loop until the paint arrives. One extra paint is tolerated, which
    // is still far from one for each of the ten steps.
    QVERIFY(paints <= 2);
}

void TestQPaintWidget::sheetLiesBeneathThePaths_data()
{
    QTest::addColumn<bool>("banded");
    QTest::newRow("single") << false;
    QTest::newRow("banded") << true;
}

void TestQPaintWidget::sheetLiesBeneathThePaths()
{
    QFETCH(bool, banded);
    setWorkerThreadCount(banded ? 4 : 1);
    QPaintWidget widget;
    widget.resize(321, 491);
    // Thread count and threshold are set to agree, so the single case is kept from banding by
    // both.
    widget.bandedFrom = banded ? 0 : INT_MAX;
    // Its edges land on the centres of pixel columns 55 and 155 and rows 55 and 255.
    widget.sheet = QRectF(1010, 1010, 2000, 4000);
    // The line is at (2010 + 100) * 0.05 = 105.5, row 105, and ends at column (3500 + 100) * 0.05
    // = 180. Column 170 is therefore on the line but past the sheet's edge at 155.
    widget.paths = { horizontalPath(3, 0, 2010.0, 1000.0, 3500.0) };
    const QImage image = renderWidget(widget);
    // Reset before the checks, since a failing check returns from the function at once.
    setWorkerThreadCount(0);

    QCOMPARE(image.pixel(100, 150), QPaintWidget::sheetFill);
    QCOMPARE(image.pixel(150, 200), QPaintWidget::sheetFill);
    for (const QPoint &edge :
        { QPoint(55, 150), QPoint(155, 150), QPoint(100, 55), QPoint(100, 255) })
        QVERIFY2(image.pixel(edge) == QPaintWidget::sheetEdge,
            qPrintable(QStringLiteral("%1,%2: %3")
                           .arg(edge.x())
                           .arg(edge.y())
                           .arg(QColor(image.pixel(edge)).name())));
    QVERIFY(isWhite(image.pixel(53, 150)));
    QVERIFY(isWhite(image.pixel(157, 150)));
    QVERIFY(isWhite(image.pixel(100, 257)));
    // The path on top in its own colour, over the sheet and beyond it.
    QCOMPARE(image.pixel(100, 105), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(170, 105), QColor(Qt::red).rgb());
    QCOMPARE(image.pixel(100, 107), QPaintWidget::sheetFill);
}

void TestQPaintWidget::earlierPixelsStay_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("pan");
    QTest::addColumn<QRectF>("sheet");

    QTest::newRow("start view") << 0.05 << QPoint(100, 100) << QRectF();
    QTest::newRow("whole sheet") << 0.025 << QPoint(2000, 1500) << QRectF();
    QTest::newRow("whole sheet on its page")
        << 0.025 << QPoint(2000, 1500) << QRectF(-400, -400, 9700, 12700);
    QTest::newRow("close up") << 1.3 << QPoint(-4150, -5890) << QRectF();
}

void TestQPaintWidget::earlierPixelsStay()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, pan);
    QFETCH(QRectF, sheet);

    QPaintWidget widget;
    widget.resize(321, 491);
    widget.paths = stickerSheet();
    widget.sheet = sheet;
    widget.zoom = zoom;
    widget.pan = widget.panBase = pan;
    // The Plain variant leaves out the sheet, the band and the longer label texts, so these are
    // the places where the two images may differ.
    FullPaint plain(widget, FullPaint::Parts::Plain);
    const QImage before = renderWidget(plain);
    const QImage now = renderWidget(widget);

    // Every pixel as before, but on the sheet, in the band and where the axis labels go on
    // after "Direction X:" and "Direction Y:".
    const QPointF origin = QPointF(pan) * zoom;
    // The labels start 100 pixels from the origin. Their font is 10 / zoom points before scaling,
    // 200 at zoom 0.05 and 400 at 0.025, so it shows at 10 points, the size measured here.
    const double labelsFrom = 100
        + QFontMetricsF(QFont(QStringLiteral("Consolas"), 10), &widget)
              .horizontalAdvance(QStringLiteral("Direction X:"));
    const QRectF xRest(origin + QPointF(labelsFrom, -15), QSizeF(1000, 25));
    // The y label is turned clockwise, so what is above the baseline lies to its right: 15 above
    // and 10 below become 15 to the right and 10 to the left.
    const QRectF yRest(origin + QPointF(-10, labelsFrom), QSizeF(25, 1000));
    // The sheet's corners are taken to the screen, and a pixel is added all round for the edge
    // line, which is drawn partly outside them.
    const QRectF onSheet = QRectF(
        (sheet.topLeft() + QPointF(pan)) * zoom, (sheet.bottomRight() + QPointF(pan)) * zoom)
                               .adjusted(-1, -1, 1, 1);
    int compared = 0;
    for (int y = 0; y < widget.height() - QPaintWidget::infoHeight; ++y) {
        for (int x = 0; x < widget.width(); ++x) {
            // Testing the pixel's centre settles on which side of a region's border it belongs.
            const QPointF centre(x + 0.5, y + 0.5);
            if (xRest.contains(centre) || yRest.contains(centre)
                || (!sheet.isNull() && onSheet.contains(centre)))
                continue;
            ++compared;
            if (now.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("%1,%2: %3 for %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(now.pixel(x, y)).name(), QColor(before.pixel(x, y)).name())));
        }
    }
    // Guards against skipped regions so large that the loop would pass while comparing next to
    // nothing.
    QVERIFY(compared > 30000);
}

void TestQPaintWidget::labelsSayWhatTheyShow()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    // Nothing to measure: no job text and no band.
    QVERIFY(widget.jobLabel().isEmpty());
    QCOMPARE(countPixels(renderWidget(widget), 20, 460, 319, 489, isWhite), 300 * 30);

    // A job text's (y, x) pairs: the preview's x is the knife head's travel, its y the feed.
    QVERIFY(widget.xAxisLabel().startsWith(QStringLiteral("Direction X: ")));
    QVERIFY(widget.yAxisLabel().startsWith(QStringLiteral("Direction Y: ")));
    // The prefix alone has 13 characters, so more than 14 means that at least two follow it.
    QVERIFY(widget.xAxisLabel().size() > 14 && widget.yAxisLabel().size() > 14);
    // Once Y is replaced by X the texts must still differ, so they say different things about the
    // two axes and not just name them.
    QVERIFY(widget.xAxisLabel() != widget.yAxisLabel().replace(QLatin1Char('Y'), QLatin1Char('X')));

    // A 200 x 100 mm rectangle from the origin and a 100 mm line 125 mm down from the
    // rectangle's end: 0.7 m of cut, 0.125 m with the pen up. At 100 mm/s: 8.25 s.
    CutPath line;
    line.segments = { QLineF(0, 5000, 4000, 5000) };
    widget.paths = { rectanglePath(QRectF(0, 0, 8000, 4000)), line };
    // At 40 units to the millimetre the job is 8000 / 40 = 200 wide and 5000 / 40 = 125 high. The
    // cut is the 600 mm outline plus the 100 mm line, 700 mm in all.
    QCOMPARE(widget.jobLabel(), QStringLiteral("200.0 × 125.0 mm, 0.70 m of cut"));
    QCOMPARE(widget.figuresLabel(), QStringLiteral("2 paths, 0.13 m pen-up travel"));
    widget.cuttingSpeed = 100.0;
    QCOMPARE(widget.figuresLabel(), QStringLiteral("2 paths, 0.13 m pen-up travel, about 8 s"));
    // Cut and travel both count towards the time: (700 + 125) / 0.5 = 1650 s, which is 27 min 30
    // s.
    widget.cuttingSpeed = 0.5;
    QVERIFY(widget.figuresLabel().endsWith(QStringLiteral(", about 27 min 30 s")));
    // Without a speed the label gives no time, as the first check of it above shows.
    widget.cuttingSpeed.reset();
    QCOMPARE(widget.scaleLabel(), QStringLiteral("50 mm"));
    const QString page = widget.originLabel();
    widget.sheetKind = QPaintWidget::SheetKind::Marks;
    QVERIFY(!page.isEmpty() && !widget.originLabel().isEmpty() && widget.originLabel() != page);
    // Replaced paths are measured anew.
    widget.paths = { line };
    QCOMPARE(widget.jobLabel(), QStringLiteral("100.0 × 0.0 mm, 0.10 m of cut"));
    // The line now comes first, yet there is still travel of 0.125 m, so the way from the origin
    // to the first path is counted.
    QCOMPARE(widget.figuresLabel(), QStringLiteral("1 path, 0.13 m pen-up travel"));

    // The band: its edge, the scale bar 50 mm = 100 pixels long at the start zoom, the texts.
    const QImage image = renderWidget(widget);
    const int top = widget.height() - QPaintWidget::infoHeight;
    QCOMPARE(image.pixel(150, top), QPaintWidget::sheetEdge);
    // The bar runs from column 8 to 8 + 100 = 108. Both ends and a point between them are looked
    // at, and the white pixel six rows higher shows that the bar is no filled block.
    QVERIFY(isDark(image.pixel(8, top + 9)) && isDark(image.pixel(108, top + 9)));
    QVERIFY(isDark(image.pixel(60, top + 9)));
    QVERIFY(isWhite(image.pixel(60, top + 3)));
    // The counts are lower limits, as the exact ink depends on the font the system provides.
    QVERIFY(countPixels(image, 110, top + 2, 320, top + 17, isDark) > 40);
    QVERIFY(countPixels(image, 0, top + 19, 320, top + 35, isDark) > 60);
}

void TestQPaintWidget::scaleIsARoundLength_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("millimetres");

    // 40 plotter units to the millimetre; at most 100 pixels.
    QTest::newRow("start view: 2 px/mm") << 0.05 << 50.0;
    QTest::newRow("1 px/mm") << 0.025 << 100.0;
    QTest::newRow("zoomed out: 0.2 px/mm") << 0.005 << 500.0;
    QTest::newRow("1.1 px/mm") << 0.0275 << 50.0;
    QTest::newRow("52 px/mm") << 1.3 << 1.0;
    QTest::newRow("400 px/mm") << 10.0 << 0.2;
    // With no zoom there is no scale to divide by, and the answer is 0 instead of infinity.
    QTest::newRow("no zoom") << 0.0 << 0.0;
}

void TestQPaintWidget::scaleIsARoundLength()
{
    QFETCH(double, zoom);
    QFETCH(double, millimetres);
    QPaintWidget widget;
    widget.zoom = zoom;
    QCOMPARE(widget.scaleMillimetres(), millimetres);
}

void TestQPaintWidget::fitKeepsTheBandFree()
{
    QPaintWidget widget;
    widget.resize(321, 491);
    // A tall job on a taller page: the page decides, and it ends above the band.
    widget.paths = { rectanglePath(QRectF(1000, 1000, 3000, 8000)) };
    widget.sheet = QRectF(0, 0, 8400, 11880);
    widget.fitToPaths();
    const double bottom = (widget.sheet.bottom() + widget.pan.y()) * widget.zoom;
    const double right = (widget.sheet.right() + widget.pan.x()) * widget.zoom;
    QVERIFY2(bottom <= widget.height() - QPaintWidget::infoHeight - QPaintWidget::fitMargin + 1,
        qPrintable(QString::number(bottom)));
    // The page must also fill the space: its bottom or its right edge has to come within 3 pixels
    // of the margin, depending on which direction limits the zoom.
    QVERIFY(bottom >= widget.height() - QPaintWidget::infoHeight - QPaintWidget::fitMargin - 3
        || right >= widget.width() - QPaintWidget::fitMargin - 3);
    // The page's left edge is at path x = 0, so pan.x() * zoom is its place on the screen.
    QVERIFY(widget.pan.x() * widget.zoom >= QPaintWidget::fitMargin - 1);
}

QTEST_MAIN(TestQPaintWidget)
#include "tst_qpaintwidget.moc"
