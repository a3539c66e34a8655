/*
 * Computes the strokes of the registration marks and the segments of the guide outlines from a
 * MarkLayout. Each public function first builds a Frame, which turns the distances from the right
 * and top edges into coordinates and halves the mark size, and then fills a fixed table from it.
 * Nothing is kept between calls, so the functions can be called in any order.
 */
#include "corel/markgeometry.h"

namespace {

// The coordinates every table below is written in.
struct Frame
{
    // On a page 10 wide and 12 high, right 1 and top 2 give rightX 9 and topY 10.
    explicit Frame(const MarkLayout &l)
        : left(l.left)
        , rightX(l.pageWidth - l.right)
        , topY(l.pageHeight - l.top)
        , bottom(l.bottom)
        , halfWidth(l.markWidth / 2)
        , halfHeight(l.markHeight / 2)
        , e(l.orientationOffset)
        , g(l.guideInset)
        , pageHeight(l.pageHeight)
    { }

    double left; // L
    double rightX; // W - R
    double topY; // H - T
    double bottom; // B
    double halfWidth; // w / 2
    double halfHeight; // h / 2
    double e;
    double g;
    double pageHeight;
};

MarkStrokes crossAt(const Frame &f, double x, double y)
{
    // Both strokes are centred on (x, y): with x 2 and half width 0.25 the first runs from 1.75 to
    // 2.25.
    return { QLineF(x - f.halfWidth, y, x + f.halfWidth, y),
        QLineF(x, y - f.halfHeight, x, y + f.halfHeight) };
}

} // namespace

QVector<MarkStrokes> registrationCrosses(const MarkLayout &layout)
{
    const Frame f(layout);
    return { crossAt(f, f.left, f.topY), crossAt(f, f.rightX, f.topY), crossAt(f, f.left, f.bottom),
        crossAt(f, f.rightX, f.bottom) };
}

MarkStrokes horizontalOrientationMark(const MarkLayout &layout)
{
    const Frame f(layout);
    // With rightX 9, half width 0.25 and e 0.5, the first stroke runs from 8.25 to 8.75, where the
    // cross's left arm ends, and the second stands at 8.5.
    return { QLineF(f.rightX - f.halfWidth - f.e, f.topY, f.rightX - f.halfWidth, f.topY),
        QLineF(f.rightX - f.e, f.topY - f.halfHeight, f.rightX - f.e, f.topY + f.halfHeight) };
}

MarkStrokes verticalOrientationMark(const MarkLayout &layout)
{
    const Frame f(layout);
    // With topY 10, half height 0.25 and e 0.5, the crossbar lies at 9.5 and the upright runs from
    // 9.75, the end of the cross's lower arm, down to 9.25.
    return { QLineF(f.rightX - f.halfWidth, f.topY - f.e, f.rightX + f.halfWidth, f.topY - f.e),
        QLineF(f.rightX, f.topY - f.halfHeight, f.rightX, f.topY - f.halfHeight - f.e) };
}

QVector<QLineF> horizontalGuideOutline(const MarkLayout &layout)
{
    const Frame f(layout);
    const double l = f.left, r = f.rightX, t = f.topY, b = f.bottom;
    const double w = f.halfWidth, h = f.halfHeight, e = f.e;
    // The outline leaves out a box of mark size around each cross, and the top-right box is e
    // wider to the left to make room for the orientation mark. The segments are not listed in
    // walking order around the shape.
    return {
        QLineF(l + w, t + h, r - w - e, t + h),
        QLineF(l + w, b - h, r - w, b - h),
        QLineF(l - w, t - h, l + w, t - h),
        QLineF(l + w, t - h, l + w, t + h),
        QLineF(r - w - e, t + h, r - w - e, t - h),
        QLineF(r - w - e, t - h, r + w, t - h),
        QLineF(l - w, b + h, l + w, b + h),
        QLineF(l + w, b + h, l + w, b - h),
        QLineF(r + w, b + h, r - w, b + h),
        QLineF(r - w, b + h, r - w, b - h),
        QLineF(l - w, t - h, l - w, b + h),
        QLineF(r + w, t - h, r + w, b + h),
    };
}

QVector<QLineF> verticalGuideOutline(const MarkLayout &layout)
{
    const Frame f(layout);
    const double l = f.left, r = f.rightX, t = f.topY, b = f.bottom;
    const double w = f.halfWidth, h = f.halfHeight, e = f.e;
    // With page height 11, g 0.335 and half height 0.125, top is 10.79 and low is 0.21, so both
    // lines lie g - h from their page edge.
    const double top = f.pageHeight - f.g + h, low = f.g - h;
    // The sides step inwards by a full mark width at each cross. The top-right recess reaches e
    // further down, to t - h - e, for the orientation mark.
    return {
        QLineF(l - w, top, r + w, top),
        QLineF(l - w, low, r + w, low),
        QLineF(l - w, top, l - w, t + h),
        QLineF(l - w, t + h, l + w, t + h),
        QLineF(l - w, t - h, l + w, t - h),
        QLineF(l + w, t - h, l + w, t + h),
        QLineF(r + w, top, r + w, t + h),
        QLineF(r + w, t + h, r - w, t + h),
        QLineF(r - w, t + h, r - w, t - h - e),
        QLineF(r - w, t - h - e, r + w, t - h - e),
        QLineF(l - w, b + h, l + w, b + h),
        QLineF(l + w, b + h, l + w, b - h),
        QLineF(l + w, b - h, l - w, b - h),
        QLineF(l - w, b - h, l - w, low),
        QLineF(r + w, b + h, r - w, b + h),
        QLineF(r - w, b + h, r - w, b - h),
        QLineF(r - w, b - h, r + w, b - h),
        QLineF(r + w, b - h, r + w, low),
        QLineF(l - w, t - h, l - w, b + h),
        QLineF(r + w, t - h - e, r + w, b + h),
    };
}
