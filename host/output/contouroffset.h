#pragma once

#include <QPainterPath>

#include <optional>

// The traced cut contours moved outwards (a white border around each sticker) or inwards (the
// print bleeds past the cut) by a distance, with round joins: every point of the new contour
// lies within kContourOffsetToleranceMm of the true offset curve.
constexpr double kContourOffsetToleranceMm = 0.005;
// The largest distance taken, either way.
constexpr double kMaxContourOffsetMm = 100.0;

struct OffsetContours
{
    QPainterPath contours; // closed subpaths, as the tracer gives them
    int vanished = 0; // contours that an inward offset left nothing of
};

// `contours` as traceOuterBoundary gives them (outer outlines, one nested in the hole of
// another allowed), offset by dx horizontally and dy vertically (inches; equal for a round
// offset). Outward, contours of one nesting level that come to touch become one contour;
// inward, a part thinner than twice the distance vanishes and is counted. Both zero: the
// contours as they are. Nothing when the two distances differ in sign, only one is zero, or
// one is beyond kMaxContourOffsetMm or no number.
std::optional<OffsetContours> offsetContours(const QPainterPath &contours, double dx, double dy);
