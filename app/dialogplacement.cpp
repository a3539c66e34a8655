#include "app/dialogplacement.h"

#include <algorithm>
#include <limits>

namespace {

// Room between the window and the dialog, so that their edges do not seem to touch.
constexpr int kGap = 8;

// The rectangle moved the least way into `screen`; its top-left corner inside when it is
// larger than the screen.
QRect keptOn(QRect rect, const QRect &screen)
{
    rect.moveLeft(
        std::max(screen.left(), std::min(rect.left(), screen.right() + 1 - rect.width())));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() + 1 - rect.height())));
    return rect;
}

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QPoint besidePosition(const QRect &avoid, const QSize &size, const QRect &screen)
{
    const QPoint candidates[] = {
        { avoid.left() - kGap - size.width(), avoid.top() }, // left
        { avoid.right() + 1 + kGap, avoid.top() }, // right
        { avoid.right() + 1 - size.width(), avoid.bottom() + 1 + kGap }, // below
        { avoid.right() + 1 - size.width(), avoid.top() - kGap - size.height() }, // above
    };
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint &candidate : candidates) {
        const QRect placed = keptOn(QRect(candidate, size), screen);
        const qint64 covered = area(placed & avoid);
        if (covered == 0)
            return placed.topLeft();
        if (covered < leastCovered) {
            leastCovered = covered;
            best = placed.topLeft();
        }
    }
    return best;
}
