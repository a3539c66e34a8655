/*
 * Draws each printable shape as one path, leaving the painter's transform to turn inches into
 * dots, so paths and pen widths are passed on in inches.
 */
#include "host/output/pagerenderer.h"

#include "host/model/hostpage.h"

#include <QPainter>

void paintPrintableLayers(QPainter &painter, const HostPage &page, double dotsPerInch)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Page inches with y up onto device dots with y down.
    painter.scale(dotsPerInch, -dotsPerInch);
    // On an 11 inch page at 300 dpi, y = 11 lands on dot 0 and y = 0 on dot 3300.
    painter.translate(0.0, -page.size().height());
    for (const std::shared_ptr<HostShape> &shape : page.printableShapes()) {
        const ShapeStyle &style = shape->style();
        QPainterPath path = shape->path();
        path.setFillRule(Qt::OddEvenFill);
        painter.setBrush(style.filled ? QBrush(style.fillColor.toQColor()) : QBrush(Qt::NoBrush));
        // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
        if (style.outlineWidth > 0.0)
            painter.setPen(QPen(style.outlineColor.toQColor(), style.outlineWidth, Qt::SolidLine,
                Qt::FlatCap, Qt::MiterJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(path);
    }
    painter.restore();
}
