// The plotter export's text, written straight into one byte buffer: a sheet's cut layer
// runs to millions of points, and a string built from a temporary per number would cost
// more than the flattening.
#include "host/output/pltwriter.h"

#include "host/model/pathtools.h"

#include <QPoint>
#include <QTransform>

#include <algorithm>
#include <charconv>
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
    // Only a fit to the page needs the drawing's extent.
    const QRectF bounds = options.fitToPage ? boundsOf(paths) : QRectF();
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

bool hasCurves(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type != QPainterPath::MoveToElement
            && path.elementAt(i).type != QPainterPath::LineToElement)
            return true;
    }
    return false;
}

QPoint toUnits(const QPointF &plotInches, int unitsPerInch)
{
    return QPoint(static_cast<int>(std::lround(plotInches.x() * unitsPerInch)),
        static_cast<int>(std::lround(plotInches.y() * unitsPerInch)));
}

// The text, with room made ahead for each piece.
class PltText
{
public:
    void reserve(qsizetype n)
    {
        if (m_text.size() - m_used < n)
            m_text.resize(int(std::max(m_used + n, 2 * qsizetype(m_text.size()))));
    }

    void put(const char *text, qsizetype n)
    {
        reserve(n);
        std::copy(text, text + n, m_text.data() + m_used);
        m_used += n;
    }

    void putPair(const QPoint &point)
    {
        // Two ints with their signs and the comma.
        reserve(24);
        char *out = m_text.data() + m_used;
        out = std::to_chars(out, out + 11, point.x()).ptr;
        *out++ = ',';
        out = std::to_chars(out, out + 11, point.y()).ptr;
        m_used = out - m_text.data();
    }

    QByteArray take()
    {
        m_text.resize(int(m_used));
        return std::move(m_text);
    }

private:
    QByteArray m_text;
    qsizetype m_used = 0;
};

} // namespace

QByteArray composePlt(const QVector<QPainterPath> &paths, const PltExportOptions &options)
{
    const QTransform transform = plotTransform(paths, options);
    const double scale = std::max(std::abs(transform.m11()), 1e-12);
    const double tolerance = std::max(options.curveResolution, 1e-6) / scale;

    PltText text;
    static const char kStart[] = "IN;PA;SP1;\n";
    static const char kEnd[] = "PU;SP0;\n";
    text.put(kStart, sizeof kStart - 1);
    QVector<QPoint> points;
    const auto add = [&](const QPointF &point) {
        const QPoint units = toUnits(transform.map(point), options.unitsPerInch);
        if (points.isEmpty() || points.last() != units)
            points.append(units);
    };
    const auto flush = [&] {
        if (points.size() >= 2) {
            text.put("PU", 2);
            text.putPair(points.first());
            text.put(";PD", 3);
            for (int i = 1; i < points.size(); ++i) {
                if (i > 1)
                    text.put(",", 1);
                text.putPair(points.at(i));
            }
            text.put(";\n", 2);
        }
        points.clear();
    };
    for (const QPainterPath &path : paths) {
        if (hasCurves(path)) {
            for (const QPolygonF &polyline : flattenSubpaths(path, tolerance)) {
                for (const QPointF &point : polyline)
                    add(point);
                flush();
            }
            continue;
        }
        // Lines only, as most cut contours are: the subpaths as flattenSubpaths gives them,
        // without a list of polylines per path.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.type == QPainterPath::MoveToElement) {
                flush();
            } else if (i == 0) {
                add(QPointF(0, 0));
            }
            add(element);
        }
        flush();
    }
    text.put(kEnd, sizeof kEnd - 1);
    return text.take();
}
