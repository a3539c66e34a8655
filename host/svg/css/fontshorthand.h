#pragma once

#include <QString>
#include <QVector>

#include <optional>
#include <utility>

// The CSS font shorthand as its longhands: "italic bold 12px/1.5 'DejaVu Sans'" gives
// font-style, font-variant, font-weight, font-stretch (each "normal" unless given), font-size,
// line-height and font-family. No value for text that is no font shorthand (a size or a family
// missing, a word in the wrong place, a system font name): CSS then drops the declaration.
namespace css {

using Longhands = QVector<std::pair<QString, QString>>;

std::optional<Longhands> fontLonghands(const QString &value);

} // namespace css
