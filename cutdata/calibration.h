#pragma once

#include "cutdata/cutpath.h"

// A correction of where the cutter cuts against the print, as read on a calibration sheet:
// the placed paths scaled about the job's origin (the first mark, or the page's corner for a
// blank cut), then moved, in plotter units. Applied after placement and before the knife and
// closing compensation, so that those work on the corrected paths.
struct CalibrationCorrection
{
    double dx = 0.0; // plotter units
    double dy = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;

    // No move and no scale: applying it changes nothing.
    bool isIdentity() const { return dx == 0.0 && dy == 0.0 && scaleX == 1.0 && scaleY == 1.0; }
};

// Every segment's ends as (x * scaleX + dx, y * scaleY + dy); the paths as they are for the
// identity.
CutPathList applyCalibration(CutPathList paths, const CalibrationCorrection &correction);
