/*
 * Works out how an element's content maps into its viewport and what clips it there. The viewBox
 * is read first and handed to the mapping, which fits it by the aspect ratio; the clips are built
 * in page coordinates.
 */
#include "host/svg/reader/viewport.h"

#include <QPainterPath>

namespace svgreader {

SvgAspectRatio aspectRatioOf(const Node &node)
{
    return parseSvgAspectRatio(node.attribute(QStringLiteral("preserveAspectRatio")))
        .value_or(SvgAspectRatio());
}

std::optional<QRectF> viewBoxOf(const Node &node, bool *readable)
{
    const QString text = node.attribute(QStringLiteral("viewBox"));
    const std::optional<QRectF> viewBox
        = text.trimmed().isEmpty() ? std::nullopt : parseSvgViewBox(text);
    // A missing or blank viewBox counts as readable, so a caller can tell it from a malformed one.
    if (readable)
        *readable = viewBox || text.trimmed().isEmpty();
    return viewBox;
}

ViewportContent viewportContent(
    const Node &node, const std::optional<QRectF> &viewBox, const QRectF &viewport)
{
    if (viewBox)
        return { svgViewBoxTransform(*viewBox, viewport, aspectRatioOf(node)), viewBox->size() };
    return { QTransform::fromTranslate(viewport.x(), viewport.y()), viewport.size() };
}

std::shared_ptr<ShapeClip> areaClip(const QRectF &area, const QTransform &toPage)
{
    auto clip = std::make_shared<ShapeClip>();
    QPainterPath path;
    path.addRect(area);
    // Mapping the path rather than the rectangle keeps a rotated area's true outline instead of
    // its bounding box.
    clip->parts.append(toPage.map(path));
    return clip;
}

std::shared_ptr<ShapeClip> overflowClip(
    const QVector<Node> &nodes, const Node &node, const QRectF &viewport, const QTransform &toPage)
{
    // "inherit" takes the value of the element's parent in the file.
    QString overflow = node.property(QStringLiteral("overflow"));
    // Parents are indices into `nodes`. The climb stops past the root, and a value still "inherit"
    // then clips, as an unset one does.
    for (int parent = node.parent; overflow == QLatin1String("inherit") && parent >= 0;
         parent = nodes.at(parent).parent)
        overflow = nodes.at(parent).property(QStringLiteral("overflow"));
    if (overflow == QLatin1String("visible") || overflow == QLatin1String("auto"))
        return nullptr;
    return areaClip(viewport, toPage);
}

} // namespace svgreader
