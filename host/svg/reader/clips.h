#pragma once

#include "host/model/hostshape.h"
#include "host/svg/reader/elementtree.h"

#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>

// Clip paths and masks: the area their content covers, which is what clips.
namespace svgreader {

// Receives the shapes of a clip path's or a mask's content while it is read.
class ClipArea
{
public:
    // A shape of the content, in page inches; what a mask's content strokes shows through it
    // as well.
    void add(QPainterPath path, const ShapeStyle &style, bool maskContent);
    // The clip of the area; null when the content covers nothing, which lets nothing show.
    std::shared_ptr<const ShapeClip> clip() const;

private:
    QVector<QPainterPath> m_parts;
};

// A clip path read once for each element and placement: the key of those.
QString clipKey(int element, const QTransform &toPage);
// Whether the clip path's (or mask's) content is in units of the clipped shape's box.
bool inObjectUnits(const Node &clipPath, bool mask);

} // namespace svgreader
