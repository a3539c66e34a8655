#pragma once

#include "host/svg/reader/elementtree.h"
#include "host/svg/svgvalues.h"

#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

// The lengths an element's attributes give, in the user units of its viewport.
namespace svgreader {

// The length, or `fallback` when the attribute is not given; no value, with the reason in
// `error` (unless it holds one already), when it cannot be read. Lists of positions (text)
// take their first.
std::optional<double> lengthOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fallback, QString *error);
// A list of lengths, as text gives its dx and dy.
std::optional<QVector<double>> lengthsOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, QString *error);
// Keeps the first reason a value cannot be read.
void note(QString *error, const QString &message);

} // namespace svgreader
