/*
 * Scales and shifts cut paths on a by-value copy, leaving the caller's list untouched.
 */
#include "cutdata/calibration.h"

CutPathList applyCalibration(CutPathList paths, const CalibrationCorrection &correction)
{
    if (correction.isIdentity())
        return paths;
    // Scale comes before the move: x = 100 with scaleX 1.5 and dx 5 gives 155.
    const auto corrected = [&correction](const QPointF &point) {
        return QPointF(point.x() * correction.scaleX + correction.dx,
            point.y() * correction.scaleY + correction.dy);
    };
    for (CutPath &path : paths) {
        for (QLineF &segment : path.segments)
            segment = QLineF(corrected(segment.p1()), corrected(segment.p2()));
    }
    return paths;
}
