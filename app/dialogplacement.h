#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a dialog of `size` (its frame included) goes so that `avoid`, the window with the
// preview the dialog asks about, stays in view: beside it, left or right with the top edges
// level, else below or above it with the right edges level; always inside `screen`. Where it
// fits nowhere whole, the place that covers least of `avoid`.
QPoint besidePosition(const QRect &avoid, const QSize &size, const QRect &screen);
