/*
 * Turns pointer positions into window positions, keeping the pressed point under the pointer until
 * an edge of the area stops it.
 */
#include "app/stripdrag.h"

#include <algorithm>

void StripDrag::press(Qt::MouseButton button, const QPoint &position, const QSize &strip)
{
    if (button == Qt::LeftButton && QRect(QPoint(), strip).contains(position))
        m_dragging = true;
    m_origin = position;
}

QPoint StripDrag::position(
    const QPoint &pointer, const QSize &strip, const std::optional<QRect> &area) const
{
    const QPoint wanted = pointer - m_origin;
    return area ? keptWithin(wanted, strip, *area) : wanted;
}

QPoint StripDrag::keptWithin(const QPoint &wanted, const QSize &strip, const QRect &area)
{
    // QRect::right() is the last pixel inside, hence the + 1: an area of 0 to 1919 and a strip 300
    // wide give 1620. The max keeps clamp's bounds in order when the strip is wider than the area.
    const int right = std::max(area.left(), area.right() + 1 - strip.width());
    const int bottom = std::max(area.top(), area.bottom() + 1 - strip.height());
    return { std::clamp(wanted.x(), area.left(), right),
        std::clamp(wanted.y(), area.top(), bottom) };
}
