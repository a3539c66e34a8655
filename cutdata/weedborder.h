#pragma once

#include "cutdata/cutpath.h"

#include <QRectF>

// The weed border of a vinyl or kiss-cut sheet, in the paths' units.
struct WeedBorder
{
    double margin = 0.0; // around the cut paths' bounds; 0: no border
    bool lines = false; // weed lines from the border out to the sheet's edges
    QRectF sheet; // the sheet the lines run out to (null: no lines)
};

// The paths the border adds after the cut paths: a closed rectangle `margin` outside their
// bounds, then with `lines` for every gap between rows (where no path's top-to-bottom span
// reaches) a line in the gap's middle from the sheet's left edge to the border and one from
// the border to the sheet's right edge, where the sheet reaches beyond the border. Nothing
// without a margin or without a finite end point.
CutPathList weedBorderPaths(const CutPathList &cutPaths, const WeedBorder &border);
