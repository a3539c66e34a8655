/*
 * Compares points coordinate by coordinate, with a tolerance that grows with the values.
 */
#include "cutdata/cutpath.h"

#include <algorithm>
#include <cmath>

namespace {

bool valuesEqual(double a, double b)
{
    // A relative tolerance would shrink to nothing at zero.
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

bool pointsEqual(const QPointF &a, const QPointF &b)
{
    return valuesEqual(a.x(), b.x()) && valuesEqual(a.y(), b.y());
}
