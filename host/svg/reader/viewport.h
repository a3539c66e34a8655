#pragma once

#include "host/model/hostshape.h"
#include "host/svg/reader/elementtree.h"
#include "host/svg/svgvalues.h"

#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

// Viewports: the viewBox and preserveAspectRatio of the outermost svg, a nested svg, a
// symbol, a marker or an image, and the clip of what overflows them.
namespace svgreader {

// The element's preserveAspectRatio; the default when it has none or it cannot be read.
SvgAspectRatio aspectRatioOf(const Node &node);
// The element's viewBox; none when it has none or, with `readable` false, when it has one
// that cannot be read.
std::optional<QRectF> viewBoxOf(const Node &node, bool *readable = nullptr);

// How the content of a viewport maps into it: its viewBox fitted as preserveAspectRatio
// says, or else user units from the viewport's corner; and the size of the content's user
// space, which its percentages refer to.
struct ViewportContent
{
    QTransform toViewport;
    QSizeF size;
};
ViewportContent viewportContent(
    const Node &node, const std::optional<QRectF> &viewBox, const QRectF &viewport);

// A clip to the area, in user units that toPage maps to the page.
std::shared_ptr<ShapeClip> areaClip(const QRectF &area, const QTransform &toPage);
// The clip of the viewport when the element's overflow (of the elements `nodes`) hides what
// lies outside it; null when overflow shows it.
std::shared_ptr<ShapeClip> overflowClip(
    const QVector<Node> &nodes, const Node &node, const QRectF &viewport, const QTransform &toPage);

} // namespace svgreader
