#pragma once

#include <QLineF>
#include <QPointF>
#include <QVector>

// One pen-down run of line segments, with the pen and line-type attributes that were
// current when the run began. The attributes travel with the path through every
// transform; the job text does not carry them, the preview draws with them.
struct CutPath
{
    int pen = 0;
    int lineType = 0;
    double patternLength = 0.0;
    int lineTypeMode = 0;
    QVector<QLineF> segments;
};

using CutPathList = QVector<CutPath>;

// Fuzzy point comparison used by every point test on cut data: per coordinate, values
// are equal when |a - b| <= 1e-12 if either is exactly 0, else when
// |a - b| * 1e12 <= min(|a|, |b|).
bool pointsEqual(const QPointF &a, const QPointF &b);
