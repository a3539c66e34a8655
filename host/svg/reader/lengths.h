#pragma once

#include "host/svg/reader/elementtree.h"
#include "host/svg/svgvalues.h"

#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

// The lengths an element's attributes give, in the user units of its viewport.
namespace svgreader {

// What the reading of an element met that a renderer reads past: lengths it cannot read
// (in a unit it does not know, or no length at all), a path cut short at an error in its
// data, or a value without which the element is not drawn.
struct ReadFaults
{
    int lengthsNotGiven = 0; // read as if the attribute were not given
    bool pathCutShort = false;
    bool leftOut = false;
};

// The length, or `fallback` when the attribute is not given; em and ex are of the element's
// own font size. One that cannot be read counts
// as not given, as librsvg reads it; but a line or a clone with a coordinate it cannot read
// is not drawn: then no value, with `leftOut` set. Lists of positions (text) take their
// first.
std::optional<double> lengthOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fontSize, double fallback, ReadFaults *faults);
// A list of lengths, as text gives its dx and dy; no value when one cannot be read, counted
// as an element left out: librsvg draws no text whose list it cannot read.
std::optional<QVector<double>> lengthsOf(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fontSize, ReadFaults *faults);
// Keeps the first reason a value cannot be read.
void note(QString *error, const QString &message);

} // namespace svgreader
