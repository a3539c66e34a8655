#pragma once

#include "host/svg/glyphoutlines.h"

#include <QLineF>
#include <QPainterPath>
#include <QVector>

#include <optional>

// A path measured along its length, curves flattened finely, for setting text along it.
// A move between subpaths adds no length: text goes on at the next subpath's start.
class MeasuredPath
{
public:
    explicit MeasuredPath(const QPainterPath &path);

    double length() const { return m_length; }
    // The point `distance` along the path as the start of a line of length 1 pointing the
    // way the path runs there; no value before its start or past its end.
    std::optional<QLineF> tangentAt(double distance) const;

private:
    QVector<QLineF> m_segments; // of non-zero length
    QVector<double> m_startDistances; // along the path, one for each segment
    double m_length = 0.0;
};

// The glyphs of a run set along the path: the middle of each glyph's advance at `start`
// plus its pen position along the run, the glyph turned to run with the path there and
// moved `shift` across it (positive: downwards of the glyph, as dy is). A glyph whose middle
// falls off the path is left out, as renderers leave it.
QPainterPath glyphsAlongPath(
    const GlyphSequence &run, const MeasuredPath &path, double start, double shift);

// A rectangle's outline with rounded corners as SVG runs text along it: from where its top
// edge starts, the top-left corner last. (Qt starts it with that corner.) Any other outline
// comes back as it is.
QPainterPath roundedRectFromTopEdge(const QPainterPath &outline);
