#include "host/output/pltwriter.h"

#include "host/model/pathtools.h"

#include <QPoint>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

QRectF boundsOf(const QVector<QPainterPath> &paths)
{
    QPainterPath all;
    for (const QPainterPath &path : paths)
        all.addPath(path);
    return all.boundingRect();
}

// Page inches to plot inches.
QTransform plotTransform(const QVector<QPainterPath> &paths, const PltExportOptions &options)
{
    QTransform transform;
    if (options.origin == PltExportOptions::PageCentre)
        transform.translate(-options.plotPage.width() / 2, -options.plotPage.height() / 2);
    const QRectF bounds = boundsOf(paths);
    if (options.fitToPage && bounds.width() > 0 && bounds.height() > 0
        && !options.plotPage.isEmpty()) {
        const double fit = std::min(
            options.plotPage.width() / bounds.width(), options.plotPage.height() / bounds.height());
        transform.scale(fit, fit);
        transform.translate(-bounds.left(), -bounds.top());
    } else {
        transform.scale(options.scalePercent / 100.0, options.scalePercent / 100.0);
    }
    return transform;
}

QPoint toUnits(const QPointF &plotInches, int unitsPerInch)
{
    return QPoint(static_cast<int>(std::lround(plotInches.x() * unitsPerInch)),
        static_cast<int>(std::lround(plotInches.y() * unitsPerInch)));
}

QByteArray pair(const QPoint &point)
{
    return QByteArray::number(point.x()) + ',' + QByteArray::number(point.y());
}

} // namespace

QByteArray composePlt(const QVector<QPainterPath> &paths, const PltExportOptions &options)
{
    const QTransform transform = plotTransform(paths, options);
    const double scale = std::max(std::abs(transform.m11()), 1e-12);
    const double tolerance = std::max(options.curveResolution, 1e-6) / scale;

    QByteArray text = "IN;PA;SP1;\n";
    for (const QPainterPath &path : paths) {
        for (const QPolygonF &polyline : flattenSubpaths(path, tolerance)) {
            QVector<QPoint> points;
            for (const QPointF &point : polyline) {
                const QPoint units = toUnits(transform.map(point), options.unitsPerInch);
                if (points.isEmpty() || points.last() != units)
                    points.append(units);
            }
            if (points.size() < 2)
                continue;
            text += "PU" + pair(points.first()) + ";PD";
            for (int i = 1; i < points.size(); ++i)
                text += (i > 1 ? "," : "") + pair(points.at(i));
            text += ";\n";
        }
    }
    text += "PU;SP0;\n";
    return text;
}
