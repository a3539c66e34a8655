#pragma once

#include "cutdata/cutpath.h"

// Closing compensation (an overcut of closeOffset along the start of every closed
// path) followed by the knife offset (every segment moved knifeOffset forward along its
// own direction, corners swung round on arcs). Distances are in the list's units.
CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset);

// The arc of `steps` segments from j's end point to q's start point around the
// intersection of their lines.
QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps);
