/*
 * Builds extra cut lines around a job: a closed rectangle set off from the paths' bounds by the
 * margin, then, on request, horizontal lines from its sides out to the sheet's edges, level with
 * the gaps between rows. Only the added paths are returned, the rectangle first.
 */
#include "cutdata/weedborder.h"

#include "cutdata/jobmeasure.h"
#include "cutdata/pathgeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

CutPath lineThrough(std::initializer_list<QPointF> points)
{
    CutPath path;
    const QPointF *previous = nullptr;
    for (const QPointF &p : points) {
        if (previous)
            path.segments.append(QLineF(*previous, p));
        previous = &p;
    }
    return path;
}

// The middles of the gaps between the rows: the paths' vertical spans merged, in order.
std::vector<double> rowGaps(const CutPathList &paths)
{
    std::vector<std::pair<double, double>> spans;
    spans.reserve(size_t(paths.size()));
    for (const CutPath &path : paths) {
        if (path.segments.isEmpty())
            continue;
        const double top = pathMinCorner(path).y();
        const double bottom = pathMaxCorner(path).y();
        // A NaN would break the strict ordering that the sort relies on.
        if (std::isfinite(top) && std::isfinite(bottom))
            spans.emplace_back(top, bottom);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<double> gaps;
    double reached = spans.empty() ? 0.0 : spans.front().second;
    for (const auto &[top, bottom] : spans) {
        if (top > reached)
            gaps.push_back((reached + top) / 2);
        // A tall span can outlast later ones: for 0-50, 10-20 and 60-70 the maximum keeps 50, so
        // the gap lies at 55 and not at 40, inside the first span.
        reached = std::max(reached, bottom);
    }
    return gaps;
}

} // namespace

CutPathList weedBorderPaths(const CutPathList &cutPaths, const WeedBorder &border)
{
    const std::optional<QRectF> bounds = pathBounds(cutPaths);
    // Written as a negation so that a NaN margin is rejected too.
    if (!bounds || !(border.margin > 0) || !std::isfinite(border.margin))
        return {};
    const QRectF box
        = bounds->adjusted(-border.margin, -border.margin, border.margin, border.margin);
    CutPathList added{ lineThrough(
        { box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft() }) };
    if (!border.lines || border.sheet.isNull())
        return added;
    // The side tests below need left <= right, which a rectangle of negative width would break.
    const QRectF sheet = border.sheet.normalized();
    for (double y : rowGaps(cutPaths)) {
        if (sheet.left() < box.left())
            added.append(lineThrough({ { sheet.left(), y }, { box.left(), y } }));
        if (sheet.right() > box.right())
            added.append(lineThrough({ { box.right(), y }, { sheet.right(), y } }));
    }
    return added;
}
