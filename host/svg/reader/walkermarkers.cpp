// The markers of a shape, drawn as clones of the marker element.
#include "host/svg/reader/walker.h"

namespace svgreader {

namespace {

// The commands of the outline a marked element draws, as its attributes write them; none for
// elements that show no markers or whose outline cannot be read.
std::optional<QVector<SvgPathCommand>> markedCommands(const Node &node)
{
    if (node.name == QLatin1String("path"))
        return parseSvgPathCommands(node.attribute(QStringLiteral("d")));
    const bool polygon = node.name == QLatin1String("polygon");
    if (polygon || node.name == QLatin1String("polyline")) {
        const std::optional<QPolygonF> points
            = parseSvgPoints(node.attribute(QStringLiteral("points")));
        if (!points || points->size() < 2)
            return std::nullopt;
        return polylineCommands(*points, polygon);
    }
    return std::nullopt;
}

} // namespace

// The markers of a path, line, polyline or polygon, drawn as renderers draw them: at the
// first vertex, at every vertex between, and at the last. Their shapes belong to the shape.
bool Walker::drawMarkers(const Node &node, const Context &context, const QPainterPath &geometry)
{
    const Style &style = context.style;
    // A shape that is not drawn shows no markers either.
    if (!style.visible)
        return true;
    if ((style.markerStart.isEmpty() && style.markerMid.isEmpty() && style.markerEnd.isEmpty())
        || (context.clipContent && !context.maskContent))
        return true;
    std::optional<QVector<SvgPathCommand>> commands;
    if (node.name == QLatin1String("line") && geometry.elementCount() == 2)
        commands = polylineCommands(
            QPolygonF(QVector<QPointF>{ geometry.elementAt(0), geometry.elementAt(1) }), false);
    else
        commands = markedCommands(node);
    if (!commands)
        return true;
    const auto markerOf = [this](const QString &id) {
        const int index = m_tree.elementNamed(m_rootNamespace, id, { QStringLiteral("marker") });
        return m_markersBeingDrawn.contains(index) ? -1 : index;
    };
    const int markers[]
        = { markerOf(style.markerStart), markerOf(style.markerMid), markerOf(style.markerEnd) };
    for (const MarkerPlace &place : markerPlaces(*commands)) {
        const int marker = markers[place.position];
        if (marker >= 0
            && !drawMarker(
                marker, context, place.at, place.direction, place.position == MarkerPlace::Start))
            return false;
    }
    return true;
}

bool Walker::drawMarker(
    int marker, const Context &context, const QPointF &at, double angle, bool atStart)
{
    const Node &node = m_nodes.at(marker);
    if (!m_budget.takeElement()) {
        cutShort(tr("marker"));
        return true;
    }
    const QSizeF &viewport = context.viewport;
    const double fontSize = context.style.font.size;
    const auto width = length(
        node, QStringLiteral("markerWidth"), SvgLengthAxis::Horizontal, viewport, fontSize, 3.0);
    const auto height = length(
        node, QStringLiteral("markerHeight"), SvgLengthAxis::Vertical, viewport, fontSize, 3.0);
    const auto refX
        = length(node, QStringLiteral("refX"), SvgLengthAxis::Horizontal, viewport, fontSize);
    const auto refY
        = length(node, QStringLiteral("refY"), SvgLengthAxis::Vertical, viewport, fontSize);
    if (!width || !height || !refX || !refY)
        return false;
    if (!(*width > 0.0) || !(*height > 0.0))
        return true;
    angle = markerAngle(node, angle, atStart);
    const QRectF markerViewport(0, 0, *width, *height);
    bool readable = true;
    const std::optional<QRectF> viewBox = viewBoxOf(node, &readable);
    if (!readable || (viewBox && (!(viewBox->width() > 0.0) || !(viewBox->height() > 0.0))))
        return true; // a marker with an unusable view box is not drawn
    const ViewportContent mapping = viewportContent(node, viewBox, markerViewport);
    const QTransform &toViewport = mapping.toViewport;
    const QSizeF &contentViewport = mapping.size;
    const QPointF reference = toViewport.map(QPointF(*refX, *refY));
    const QTransform viewportToPage
        = markerPlacement(at, angle, markerScale(node, context.style.strokeWidth), reference)
        * context.toPage;

    Context content = context;
    content.toPage = toViewport * viewportToPage;
    content.viewport = contentViewport;
    content.instantiated = true;
    content.depth = context.depth + 1;
    // What a marker draws takes its properties from where the marker is, not from the shape.
    content.style = Style();
    content.style.contextFill = context.style.fill;
    content.style.contextStroke = context.style.stroke;
    applyStyle(content.style, node, declarations(node), contentViewport);
    if (const std::shared_ptr<ShapeClip> clip
        = overflowClip(m_nodes, node, markerViewport, viewportToPage))
        content.clips.append(clip);
    // Markers drawn by markers end where clones of clones end.
    if (!m_budget.withinDepth(m_markersBeingDrawn.size())) {
        cutShort(tr("marker"));
        return true;
    }
    m_markersBeingDrawn.append(marker);
    const bool read = walkChildren(marker, content);
    m_markersBeingDrawn.removeLast();
    return read;
}

} // namespace svgreader
