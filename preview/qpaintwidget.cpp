#include "preview/qpaintwidget.h"

#include <QFont>
#include <QLine>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

int clampToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(intMin))
        return intMin;
    if (v >= double(intMax))
        return intMax;
    return int(v);
}

int clampToInt(qint64 v)
{
    return v < intMin ? intMin : (v > intMax ? intMax : int(v));
}

// Nearest integer with halves upwards, negative values too. Coordinates come from job
// files, so values beyond the int range saturate instead of overflowing.
int roundHalfUp(double v)
{
    return clampToInt(std::floor(v + 0.5));
}

int addSaturated(int a, int b)
{
    return clampToInt(qint64(a) + qint64(b));
}

int subSaturated(int a, int b)
{
    return clampToInt(qint64(a) - qint64(b));
}

QColor penColour(int pen)
{
    switch (pen) {
    case 2:
        return Qt::blue;
    case 3:
        return Qt::red;
    case 4:
        return Qt::green;
    case 5:
        return Qt::magenta;
    case 6:
        return Qt::yellow;
    case 7:
        return Qt::cyan;
    case 8:
        return Qt::gray;
    default:
        return Qt::black;
    }
}

// The wheel delta of the dominant axis, as the single-axis wheel delta used to report it.
int wheelDelta(const QWheelEvent *event)
{
    const QPoint d = event->angleDelta();
    return std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
}

} // namespace

QPaintWidget::QPaintWidget(QWidget *parent)
    : QWidget(parent)
{
    setToolTip(tr("Drag to move the job; turn the mouse wheel to zoom about the pointer."));
}

void QPaintWidget::fitToPaths()
{
    // The origin is in the box: the operator sees where the job sits relative to it.
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool any = false;
    for (const CutPath &path : qAsConst(paths)) {
        for (const QLineF &segment : path.segments) {
            for (const QPointF &point : { segment.p1(), segment.p2() }) {
                if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
                    continue;
                left = std::min(left, point.x());
                right = std::max(right, point.x());
                top = std::min(top, point.y());
                bottom = std::max(bottom, point.y());
                any = true;
            }
        }
    }
    if (!any) {
        zoom = 0.05;
        pan = panBase = QPoint(100, 100);
        return;
    }
    const double spanX = std::max(right - left, 1.0);
    const double spanY = std::max(bottom - top, 1.0);
    const double roomX = std::max(width() - 2 * fitMargin, 1);
    const double roomY = std::max(height() - 2 * fitMargin, 1);
    zoom = std::min(roomX / spanX, roomY / spanY);
    // Centred: the free room split evenly on both sides, in path units.
    const double offsetX = (width() / zoom - spanX) / 2.0 - left;
    const double offsetY = (height() / zoom - spanY) / 2.0 - top;
    pan = panBase = QPoint(roundHalfUp(offsetX), roundHalfUp(offsetY));
}

void QPaintWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(rect());

    painter.scale(zoom, zoom);
    painter.translate(pan.x(), pan.y());

    painter.setPen(
        QPen(QBrush(Qt::green), 1.0 / zoom, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QLine(intMin, 0, intMax, 0));
    painter.drawLine(QLine(0, intMin, 0, intMax));

    painter.setPen(QPen(QBrush(Qt::red), 5.0 / zoom, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPoint(QPoint(0, 0));

    // At very high zoom the scaled size truncates to 0, which QFont rejects.
    QFont labelFont(QStringLiteral("Consolas"));
    labelFont.setPointSize(qMax(1, clampToInt(10.0 / zoom)));
    painter.setFont(labelFont);
    const QPoint labelPos(clampToInt(100.0 / zoom), clampToInt(5.0 / zoom));
    painter.drawText(labelPos, QStringLiteral("Direction X:"));
    painter.rotate(90);
    painter.drawText(labelPos, QStringLiteral("Direction Y:"));
    painter.rotate(-90);

    for (const CutPath &path : qAsConst(paths)) {
        painter.setPen(QPen(QBrush(penColour(path.pen)), 1.0 / zoom,
            path.lineType == 0 ? Qt::SolidLine : Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        for (const QLineF &segment : path.segments) {
            painter.drawLine(QLine(roundHalfUp(segment.x1()), roundHalfUp(segment.y1()),
                roundHalfUp(segment.x2()), roundHalfUp(segment.y2())));
        }
    }
}

void QPaintWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressPos = event->pos();
    repaint();
}

void QPaintWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint pos = event->pos();
        pan.setX(addSaturated(panBase.x(), roundHalfUp((pos.x() - pressPos.x()) / zoom)));
        pan.setY(addSaturated(panBase.y(), roundHalfUp((pos.y() - pressPos.y()) / zoom)));
    }
    repaint();
}

void QPaintWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        panBase = pan;
    repaint();
}

void QPaintWidget::wheelEvent(QWheelEvent *event)
{
    const double px = event->position().x();
    const double py = event->position().y();
    // The path point under the cursor, kept in place across the zoom change.
    const int ax = subSaturated(roundHalfUp(px / zoom), pan.x());
    const int ay = subSaturated(roundHalfUp(py / zoom), pan.y());

    if (wheelDelta(event) > 0) {
        zoom += zoomStep;
    } else if (zoom > zoomOutFloor) {
        zoom -= zoomStep;
    } else {
        repaint();
        return;
    }

    pan.setX(subSaturated(roundHalfUp(px / zoom), ax));
    pan.setY(subSaturated(roundHalfUp(py / zoom), ay));
    panBase = pan;
    repaint();
}
