/*
 * Paints the state of a QPaintWidget from scratch at each paint event, going through all segments
 * of all paths, so that a test can compare the widget's own image with it. The size is taken once
 * in the constructor, but zoom, pan and paths are read through a reference while painting, so
 * later changes to them are seen. Background, sheet, axes, origin dot, labels and paths follow in
 * that order, later ones on top.
 */
#pragma once

#include "preview/qpaintwidget.h"

#include <QPainter>
#include <QWidget>

#include <climits>
#include <cmath>

// The plain painting, every segment drawn in full, as the measure of the widget's
// own painting. Plain, it draws what the preview drew before it had a sheet, an info band
// and axis labels that say more than "Direction X:".
class FullPaint : public QWidget
{
public:
    enum class Parts
    {
        All,
        Plain,
    };
    explicit FullPaint(const QPaintWidget &view, Parts parts = Parts::All)
        : m_view(view)
        , m_all(parts == Parts::All)
    {
        resize(view.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Halves go up, so -49.5 gives -49. NaN gives 0, and large values are clamped before the
        // cast, as converting a double beyond int's range is undefined.
        const auto round = [](double v) {
            const double r = std::floor(v + 0.5);
            if (std::isnan(r))
                return 0;
            return r <= double(INT_MIN) ? INT_MIN : r >= double(INT_MAX) ? INT_MAX : int(r);
        };
        const double zoom = m_view.zoom;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawRect(rect());
        painter.scale(zoom, zoom);
        painter.translate(m_view.pan.x(), m_view.pan.y());
        if (m_all)
            m_view.paintSheet(painter);
        painter.setPen(
            QPen(QBrush(Qt::green), 1.0 / zoom, Qt::DashDotLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QLine(INT_MIN, 0, INT_MAX, 0));
        painter.drawLine(QLine(0, INT_MIN, 0, INT_MAX));
        painter.setPen(
            QPen(QBrush(Qt::red), 5.0 / zoom, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawPoint(QPoint(0, 0));
        QFont labelFont(QStringLiteral("Consolas"));
        // The painter's scale shrinks the font again: 200 points at zoom 0.05 show as 10. Above
        // zoom 10 the quotient is 0, which is no valid point size.
        labelFont.setPointSize(qMax(1, int(10.0 / zoom)));
        painter.setFont(labelFont);
        const QPoint labelPos(int(100.0 / zoom), int(5.0 / zoom));
        painter.drawText(labelPos, m_all ? m_view.xAxisLabel() : QStringLiteral("Direction X:"));
        // After the quarter turn the same labelPos lies down the y axis and the text runs
        // downwards.
        painter.rotate(90);
        painter.drawText(labelPos, m_all ? m_view.yAxisLabel() : QStringLiteral("Direction Y:"));
        painter.rotate(-90);
        const QColor colours[] = { Qt::black, Qt::black, Qt::blue, Qt::red, Qt::green, Qt::magenta,
            Qt::yellow, Qt::cyan, Qt::gray };
        for (const CutPath &path : m_view.paths) {
            const QColor colour = path.pen >= 0 && path.pen <= 8 ? colours[path.pen] : Qt::black;
            painter.setPen(QPen(QBrush(colour), 1.0 / zoom,
                path.lineType == 0 ? Qt::SolidLine : Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
            for (const QLineF &s : path.segments)
                painter.drawLine(QLine(round(s.x1()), round(s.y1()), round(s.x2()), round(s.y2())));
        }
        if (m_all) {
            // The band is laid out in widget pixels, so zoom and pan must be gone first.
            painter.resetTransform();
            m_view.paintInfo(painter);
        }
    }

private:
    // Not owned; the view must outlive this widget.
    const QPaintWidget &m_view;
    bool m_all;
};
