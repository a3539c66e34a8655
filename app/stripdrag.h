#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// A drag of the window by its strip of buttons: a left press on the strip that no widget
// took starts it (the panel below does not move the window), and the window follows the
// pointer but stays whole on the screen under it, so that its buttons can be reached. No
// widgets: the window passes its presses on and moves where it is told.
class StripDrag
{
public:
    // A press at `position` in the window, whose strip is that size.
    void press(Qt::MouseButton button, const QPoint &position, const QSize &strip);
    void release() { m_dragging = false; }
    bool dragging() const { return m_dragging; }
    // Where the window goes for the pointer at `pointer` on the screen: within `area`, the
    // available part of the screen under it, when there is one.
    QPoint position(
        const QPoint &pointer, const QSize &strip, const std::optional<QRect> &area) const;

    // The place nearest to `wanted` at which a strip of `strip` lies whole in `area`.
    static QPoint keptWithin(const QPoint &wanted, const QSize &strip, const QRect &area);

private:
    QPoint m_origin;
    bool m_dragging = false;
};
