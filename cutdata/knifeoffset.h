#pragma once

#include "cutdata/cutpath.h"

// Closing compensation (an overcut of closeOffset along the start of every closed
// path, at most one full lap) followed by the knife offset (every segment moved
// knifeOffset forward along its own direction, corners swung round on arcs). Distances
// are in the list's units.
CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset);

// Takes compensated segments one at a time, in order.
class SegmentSink
{
public:
    virtual void add(const QLineF &segment) = 0;

protected:
    ~SegmentSink() = default;
};

// The compensation of one path's segments, as compensate() works it out, handed to `sink`
// segment by segment, so that a writer needs no list of them.
void compensatePath(
    const QVector<QLineF> &segments, double knifeOffset, double closeOffset, SegmentSink &sink);

// The arc of `steps` segments from j's end point to q's start point around the
// intersection of their lines.
QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps);
