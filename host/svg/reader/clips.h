#pragma once

#include "host/model/hostshape.h"
#include "host/svg/reader/elementtree.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>

// Clip paths and masks: the area their content covers, which is what clips. A mask lets ink
// through where what its content paints is light (or, for an alpha mask, opaque) enough that
// a shape of full ink shows at least half opaque, which is where the print shows ink.
namespace svgreader {

// What a mask's content paints at a place: the share of ink it lets through (luminance times
// opacity, or the opacity alone for an alpha mask) and how much it covers what lies below.
struct MaskPaint
{
    double value = 0.0;
    double alpha = 0.0;
};
// Paint of that colour (its own alpha counted) at `opacity` in a mask of luminance or alpha.
MaskPaint maskPaint(const QColor &color, double opacity, bool luminance);

// Receives the shapes of a clip path's or a mask's content while it is read.
class ClipArea
{
public:
    // A mask's area goes by the luminance of what it paints unless it is an alpha mask.
    explicit ClipArea(bool luminance = true)
        : m_luminance(luminance)
    { }
    bool luminance() const { return m_luminance; }
    // A shape of a clip path's content, in page inches.
    void add(QPainterPath path, Qt::FillRule fillRule);
    // An area a mask's content paints, in page inches, in the order the content paints: where
    // it lets enough through it shows; where it covers what showed below with too little, that
    // no longer shows. What lay below counts as letting all through: mixed shades that only
    // together pass the threshold are not followed.
    void paint(const QPainterPath &area, const MaskPaint &paint);
    // Only what lies within `region` (page inches) shows.
    void limitTo(const QPainterPath &region);
    // The clip of the area; null when the content covers nothing, which lets nothing show.
    std::shared_ptr<const ShapeClip> clip() const;

private:
    QPainterPath merged() const;

    bool m_luminance = true;
    QVector<QPainterPath> m_parts;
};

// The path within every clip of `clips` (each the union of its parts).
QPainterPath clippedArea(QPainterPath path, const ShapeClips &clips);

// A clip path read once for each element and placement: the key of those.
QString clipKey(int element, const QTransform &toPage);
// Whether the clip path's (or mask's) content is in units of the clipped shape's box.
bool inObjectUnits(const Node &clipPath, bool mask);
// The units of the box of an element, which map onto its user units by this.
QTransform objectBoxTransform(const QRectF &box);

} // namespace svgreader
