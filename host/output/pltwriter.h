#pragma once

#include "host/output/pltexportoptions.h"

#include <QByteArray>
#include <QPainterPath>
#include <QVector>

// The HPGL text of a plotter export of the paths (page inches, y up): "IN;PA;SP1;", then per
// subpath a pen-up move to its start and one pen-down instruction with the rest of its
// points, then "PU;SP0;". Curves are flattened to the curve resolution, coordinates are
// rounded to whole plotter units, repeated points dropped, and a subpath that shrinks to
// a single point is left out.
QByteArray composePlt(const QVector<QPainterPath> &paths, const PltExportOptions &options);
