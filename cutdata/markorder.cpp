/*
 * Sorts a by-value copy of points into rows.
 */
#include "cutdata/markorder.h"

#include <algorithm>

QVector<QPoint> sortMarkCentres(QVector<QPoint> marks)
{
    std::stable_sort(marks.begin(), marks.end(), [](const QPoint &a, const QPoint &b) {
        // Only equal y shares a row: (9, 4) precedes (0, 5).
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return marks;
}
