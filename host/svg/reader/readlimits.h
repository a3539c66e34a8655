#pragma once

#include "host/svg/svgreader.h"

#include <QtGlobal>

#include <cmath>

// How far the reader follows a drawing before it refuses it or cuts its repeats short. A
// drawing gets the defaults; a test may set small ones.
struct SvgReadLimits
{
    // Deeper than any drawing nests; it bounds the reader's recursion.
    int nesting = 256;
    // Clones of clones (and markers of markers) deeper than this are refused, as renderers
    // refuse them.
    int cloneDepth = 32;
    // Clones that repeat clones could multiply without end; past this many elements made
    // through clones, further clones are refused. Reading and tracing that many takes a few
    // seconds, and the print refuses a drawing cut short here.
    int clonedElements = 200000;
    // Clones and markers repeat geometry: past this many path elements made through them,
    // the rest is refused, so that a small file cannot ask for gigabytes or minutes of
    // tracing.
    qint64 repeatedPathElements = 2000000;
    // A drawing shown as an image in another: renderers load no linked files for it and draw
    // no text on a path in it, and it has no print copy of its own to add that text to.
    bool shownAsImage = false;
};

// SvgReader::read within other limits.
std::optional<SvgReader::Result> readSvgWithin(const SvgReadLimits &limits, const QByteArray &bytes,
    QString *error, const QString &baseDirectory = QString());

namespace svgreader {

// A shape further than 100 m from the page's corner is no drawing a cutter could take; its
// contour would only overflow whatever is computed from it.
constexpr double kMaxDrawingInches = 100000.0 / 25.4;

inline bool withinDrawingSize(double pageCoordinate)
{
    return std::isfinite(pageCoordinate) && std::fabs(pageCoordinate) <= kMaxDrawingInches;
}

} // namespace svgreader
