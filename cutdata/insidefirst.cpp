// Inside first. Each path is linked to the smallest closed path around it; the list is then walked
// in order, each path going out after what lies directly inside it, recursively. Candidates come
// from a grid of bounding boxes at doubling cell sizes: a box sits in the (at most four) cells of
// the one level whose cells are at least its size, so a frame around the sheet takes four cells,
// not one per sticker. A box around another is at least as large, so it sits at the inner one's
// level or above, in the cell there that holds the inner box's first corner; each path looks at one
// cell a level.
#include "cutdata/insidefirst.h"

#include "cutdata/pathgeometry.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A level per doubling of the cell: 64 levels hold any finite range a double can span
// once the smallest cell is taken as the smallest box, bounded below.
constexpr int kLevels = 64;

struct Box
{
    QPointF low;
    QPointF high;
    double area = 0.0;
    bool closed = false;
    bool finite = false;

    double size() const { return std::max(high.x() - low.x(), high.y() - low.y()); }
    bool holds(const Box &inner) const
    {
        return low.x() <= inner.low.x() && low.y() <= inner.low.y() && high.x() >= inner.high.x()
            && high.y() >= inner.high.y();
    }
};

bool isClosed(const CutPath &path)
{
    return path.segments.size() > 1
        && pointsEqual(path.segments.first().p1(), path.segments.last().p2());
}

// Crossing number of a horizontal ray from `point` over the path's segments.
bool holdsPoint(const CutPath &path, const QPointF &point)
{
    bool inside = false;
    for (const QLineF &s : path.segments) {
        const QPointF a = s.p1();
        const QPointF b = s.p2();
        if ((a.y() > point.y()) == (b.y() > point.y()))
            continue;
        const double x = a.x() + (point.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        if (point.x() < x)
            inside = !inside;
    }
    return inside;
}

// The boxes of the closed paths, filed by level and cell.
class BoxGrid
{
public:
    BoxGrid(const std::vector<Box> &boxes, double cell)
        : m_boxes(boxes)
        , m_cell(cell)
    { }

    int levelOf(const Box &box) const
    {
        int level = 0;
        double size = m_cell;
        while (size < box.size() && level + 1 < kLevels) {
            size *= 2;
            ++level;
        }
        return level;
    }

    void add(int index)
    {
        const Box &box = m_boxes[index];
        const int level = levelOf(box);
        m_topLevel = std::max(m_topLevel, level);
        const qint64 x0 = cellOf(box.low.x(), level);
        const qint64 y0 = cellOf(box.low.y(), level);
        // Two cells a side but where the top level is still smaller than the box.
        const qint64 x1 = std::min(cellOf(box.high.x(), level), x0 + 2);
        const qint64 y1 = std::min(cellOf(box.high.y(), level), y0 + 2);
        for (qint64 x = x0; x <= x1; ++x) {
            for (qint64 y = y0; y <= y1; ++y)
                m_cells[key(level, x, y)].push_back(index);
        }
    }

    // Each cell's boxes from the smallest; the top level in use.
    void finish()
    {
        for (std::vector<int> &cell : m_cells) {
            std::sort(cell.begin(), cell.end(), [this](int a, int b) {
                return m_boxes[size_t(a)].area < m_boxes[size_t(b)].area
                    || (m_boxes[size_t(a)].area == m_boxes[size_t(b)].area && a < b);
            });
        }
    }
    int topLevel() const { return m_topLevel; }

    const std::vector<int> *at(int level, const QPointF &point) const
    {
        const auto found
            = m_cells.constFind(key(level, cellOf(point.x(), level), cellOf(point.y(), level)));
        return found == m_cells.constEnd() ? nullptr : &found.value();
    }

private:
    qint64 cellOf(double value, int level) const
    {
        const double cell = std::floor(value / std::ldexp(m_cell, level));
        return qint64(std::clamp(cell, -1e15, 1e15));
    }
    static quint64 key(int level, qint64 x, qint64 y)
    {
        // Cells are clamped to 28 bits a side: a sheet this far apart shares cells, which
        // costs time, never a result.
        const auto part = [](qint64 v) {
            return quint64(std::clamp<qint64>(v, -(1 << 27), (1 << 27) - 1) + (1 << 27));
        };
        return (quint64(level) << 56) | (part(x) << 28) | part(y);
    }

    const std::vector<Box> &m_boxes;
    double m_cell;
    int m_topLevel = -1;
    QHash<quint64, std::vector<int>> m_cells;
};

std::vector<Box> boxesOf(const CutPathList &paths)
{
    std::vector<Box> boxes(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        Box &box = boxes[size_t(i)];
        box.low = pathMinCorner(paths[i]);
        box.high = pathMaxCorner(paths[i]);
        box.area = (box.high.x() - box.low.x()) * (box.high.y() - box.low.y());
        box.finite = !paths[i].segments.isEmpty() && std::isfinite(box.area)
            && std::isfinite(box.low.x()) && std::isfinite(box.low.y());
        box.closed = box.finite && isClosed(paths[i]);
    }
    return boxes;
}

// The cell of the lowest level: the median size of the closed boxes, so that a sticker
// shares its cells with a few others.
double baseCell(const std::vector<Box> &boxes)
{
    std::vector<double> sizes;
    for (const Box &box : boxes) {
        if (box.closed && box.size() > 0)
            sizes.push_back(box.size());
    }
    if (sizes.empty())
        return 1.0;
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return sizes[sizes.size() / 2];
}

// Path a lies around path b: a larger box holding b's (or an equal one later in the list, so
// that no two paths lie around each other) and b's first point inside a's polygon.
bool liesAround(const CutPathList &paths, const std::vector<Box> &boxes, int a, int b)
{
    const Box &outer = boxes[size_t(a)];
    const Box &inner = boxes[size_t(b)];
    if (a == b || !outer.holds(inner))
        return false;
    if (!(outer.area > inner.area || (outer.area == inner.area && a > b)))
        return false;
    return holdsPoint(paths[a], paths[b].segments.first().p1());
}

// For every path, the smallest closed path around it, as (around, inside) pairs in list
// order. Cut contours do not cross as a rule; where they do, a path counts as inside the
// smallest of those around it only.
std::vector<std::pair<int, int>> directlyAround(
    const CutPathList &paths, const std::vector<Box> &boxes)
{
    BoxGrid grid(boxes, baseCell(boxes));
    for (int i = 0; i < paths.size(); ++i) {
        if (boxes[size_t(i)].closed)
            grid.add(i);
    }
    grid.finish();
    std::vector<std::pair<int, int>> pairs;
    const auto byArea = [&boxes](int c, double area) { return boxes[size_t(c)].area < area; };
    for (int i = 0; i < paths.size(); ++i) {
        const Box &box = boxes[size_t(i)];
        if (!box.finite)
            continue;
        // Levels from the smallest, each cell's boxes from the smallest that can hold this
        // one: the first around it is the smallest.
        int around = -1;
        for (int level = grid.levelOf(box); level <= grid.topLevel() && around < 0; ++level) {
            const std::vector<int> *candidates = grid.at(level, box.low);
            if (!candidates)
                continue;
            auto c = std::lower_bound(candidates->begin(), candidates->end(), box.area, byArea);
            for (; c != candidates->end() && around < 0; ++c) {
                if (liesAround(paths, boxes, *c, i))
                    around = *c;
            }
        }
        if (around >= 0)
            pairs.emplace_back(around, i);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

CutPathList insideFirst(CutPathList paths)
{
    if (paths.size() < 2)
        return paths;
    const std::vector<Box> boxes = boxesOf(paths);
    const std::vector<std::pair<int, int>> pairs = directlyAround(paths, boxes);

    // What lies directly inside each path, in list order: pairs[firstInside[p]] onwards.
    const int count = paths.size();
    std::vector<size_t> firstInside(size_t(count) + 1, 0);
    for (const auto &pair : pairs)
        ++firstInside[size_t(pair.first) + 1];
    for (int i = 0; i < count; ++i)
        firstInside[size_t(i) + 1] += firstInside[size_t(i)];

    // In list order, each path after what lies inside it, that in list order and each with
    // its own insides first; on a list rather than the stack, as frames nest deep.
    CutPathList ordered;
    ordered.reserve(count);
    std::vector<bool> done(size_t(count), false);
    std::vector<std::pair<int, size_t>> stack; // path, next pair
    for (int start = 0; start < count; ++start) {
        if (done[size_t(start)])
            continue;
        stack.emplace_back(start, firstInside[size_t(start)]);
        while (!stack.empty()) {
            auto &[path, next] = stack.back();
            if (next < firstInside[size_t(path) + 1]) {
                const int inside = pairs[next++].second;
                if (!done[size_t(inside)])
                    stack.emplace_back(inside, firstInside[size_t(inside)]);
            } else {
                done[size_t(path)] = true;
                ordered.append(std::move(paths[path]));
                stack.pop_back();
            }
        }
    }
    return ordered;
}
