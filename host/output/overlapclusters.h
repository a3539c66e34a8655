#pragma once

#include <QVector>

#include <vector>

// A box on Clipper's integer grid, edges included: boxes that only touch overlap.
struct GridBox
{
    long long left = 0;
    long long top = 0;
    long long right = 0;
    long long bottom = 0;
};

// The boxes gathered into clusters such that no box of one cluster overlaps a box of
// another: each cluster lists its box indices in ascending order, and the clusters come
// in the order of their first box. A cluster may hold boxes that overlap none of the
// others but only the bounding box of the rest. Takes time in n log n.
QVector<QVector<int>> overlapClusters(const std::vector<GridBox> &boxes);
