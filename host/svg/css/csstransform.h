#pragma once

#include <QString>
#include <QTransform>

#include <optional>

namespace css {

// The CSS transform property as librsvg reads it: "none", or functions (matrix, translate,
// scale, rotate, skew and their one-axis forms) with comma-separated arguments, lengths in px
// or plain numbers, angles in deg, rad, grad or plain numbers. No value when unreadable.
std::optional<QTransform> parseTransformProperty(QStringView text);

} // namespace css
