/*
 * Paints a small page picture in three layers: a white background, the red sheet outline, then
 * four black crosses. The outline's notches and the crosses' boxes are worked out from the same
 * margins and mark size, so a change to how one is placed has to be made in the other too.
 */
#include "preview/paperview.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

PaperView::PaperView(QWidget *parent)
    : QWidget(parent)
{ }

void PaperView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(rect());

    const double W = width();
    const double H = height();
    const double e = edgeInset;
    // Margins count from the widget's edge, not from the inset sheet edge, so changing the inset
    // leaves the marks where they are.
    const double t = topMargin;
    const double l = leftMargin;
    const double r = rightMargin;
    const double b = bottomMargin;
    const double mw = markWidth;
    const double mh = markHeight;

    // Sheet edge inset by e, with a notch at each corner reaching to the inner side of
    // that corner's mark box over the mark height.
    const QPointF outline[] = {
        { e, e },
        { W - e, e },
        { W - e, t },
        { W - r - mw, t },
        { W - r - mw, t + mh },
        { W - e, t + mh },
        { W - e, H - b - mh },
        { W - r - mw, H - b - mh },
        { W - r - mw, H - b },
        { W - e, H - b },
        { W - e, H - e },
        { e, H - e },
        { e, H - b },
        { l + mw, H - b },
        { l + mw, H - b - mh },
        { e, H - b - mh },
        { e, t + mh },
        { l + mw, t + mh },
        { l + mw, t },
        { e, t },
    };
    const int vertexCount = int(sizeof(outline) / sizeof(outline[0]));
    painter.setPen(QPen(QBrush(Qt::red), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The modulo joins the last vertex to the first, closing the outline. Separate lines leave its
    // inside unfilled, whatever the brush.
    for (int i = 0; i < vertexCount; ++i)
        painter.drawLine(QLineF(outline[i], outline[(i + 1) % vertexCount]));

    painter.setPen(QPen(QBrush(Qt::black), markWeight, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // Left x and top y of each mark box: top-left, top-right, bottom-right, bottom-left.
    const QPointF boxes[] = {
        { l, t },
        { W - r - mw, t },
        { W - r - mw, H - b - mh },
        { l, H - b - mh },
    };
    // With W 210, right margin 10 and mark width 20, the right-hand boxes start at 180 and their
    // crosses centre on 190.
    for (const QPointF &box : boxes) {
        const double cx = box.x() + mw * 0.5;
        const double cy = box.y() + mh * 0.5;
        painter.drawLine(QLineF(box.x(), cy, box.x() + mw, cy));
        painter.drawLine(QLineF(cx, box.y(), cx, box.y() + mh));
    }
}
