// Sleeve fitting: from the last kept vertex, every following vertex narrows the cone of
// directions in which an edge passes within the tolerance of it. The run ends at the first
// vertex outside the cone (or nearer than one already passed, or behind the start), and
// the vertex before it is kept. Each vertex is looked at once or twice: linear time.
#include "host/output/leancontour.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace CL = ClipperLib;

namespace {

constexpr double kHalfTurn = 1.5707963267948966;

class Sleeve
{
public:
    Sleeve(const CL::IntPoint &anchor, double tolerance)
        : m_anchor(anchor)
        , m_tolerance(tolerance)
    { }

    // Whether an edge from the anchor to the point passes within the tolerance of every
    // point taken so far; takes the point then.
    bool take(const CL::IntPoint &point)
    {
        const double dx = double(point.X - m_anchor.X), dy = double(point.Y - m_anchor.Y);
        const double distance = std::hypot(dx, dy);
        if (distance <= m_tolerance)
            return m_farthest <= m_tolerance;
        if (!m_hasDirection) {
            m_hasDirection = true;
            m_dirX = dx / distance;
            m_dirY = dy / distance;
        }
        const double angle = std::atan2(m_dirX * dy - m_dirY * dx, m_dirX * dx + m_dirY * dy);
        if (angle < m_low || angle > m_high || std::abs(angle) > kHalfTurn
            || distance + m_tolerance < m_farthest)
            return false;
        const double spread = std::asin(m_tolerance / distance);
        m_low = std::max(m_low, angle - spread);
        m_high = std::min(m_high, angle + spread);
        m_farthest = std::max(m_farthest, distance);
        return true;
    }

private:
    CL::IntPoint m_anchor;
    double m_tolerance;
    bool m_hasDirection = false;
    double m_dirX = 0, m_dirY = 0;
    double m_low = -kHalfTurn, m_high = kHalfTurn;
    double m_farthest = 0;
};

} // namespace

CL::Path leanContour(const CL::Path &contour, double tolerance)
{
    const std::size_t count = contour.size();
    if (count < 4)
        return contour;
    CL::Path lean;
    lean.push_back(contour.front());
    std::size_t anchor = 0;
    Sleeve sleeve(contour.front(), tolerance);
    // The closing vertex (the first again) ends the last run.
    for (std::size_t i = 1; i <= count; ++i) {
        const CL::IntPoint &point = contour[i % count];
        if (sleeve.take(point))
            continue;
        if (i - 1 == anchor) // cannot happen with a positive tolerance; keeps the loop finite
            continue;
        anchor = i - 1;
        lean.push_back(contour[anchor]);
        sleeve = Sleeve(contour[anchor], tolerance);
        sleeve.take(point);
    }
    return lean.size() >= 3 ? lean : contour;
}
