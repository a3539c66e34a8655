// Basic shapes and their clips, into the document or into the area of a clip path.
#include "host/svg/reader/walker.h"

namespace svgreader {

std::optional<double> Walker::length(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fallback)
{
    QString error;
    const std::optional<double> value = lengthOf(node, name, axis, viewport, fallback, &error);
    if (!value)
        fail(error);
    return value;
}

std::optional<QVector<double>> Walker::lengths(
    const Node &node, const QString &name, SvgLengthAxis axis, const QSizeF &viewport)
{
    QString error;
    const std::optional<QVector<double>> values = lengthsOf(node, name, axis, viewport, &error);
    if (!values)
        fail(error);
    return values;
}

std::optional<QPainterPath> Walker::shapeGeometry(const Node &node, const Context &context)
{
    QString error;
    const std::optional<QPainterPath> path = basicShapeGeometry(node, context.viewport, &error);
    if (!path)
        fail(error);
    return path;
}

std::optional<ShapeStyle> Walker::paintedStyle(const Context &context) const
{
    return shapeStyleOf(
        context.style, lengthScale(context.toPage), context.clipContent, context.maskContent);
}

bool Walker::readShape(const Node &node, const Context &context)
{
    const std::optional<QPainterPath> geometry = shapeGeometry(node, context);
    if (!geometry)
        return false;
    // A path of lone points draws nothing but may still show markers.
    if (geometry->isEmpty())
        return drawMarkers(node, context, *geometry);
    // An element's box counts the geometry of its shapes, painted or not.
    if (m_box)
        m_box->add(*geometry, context.toPage);
    else if (const std::optional<ShapeStyle> style = paintedStyle(context)) {
        if (!addShape(node, context, *geometry, *style))
            return false;
    }
    return drawMarkers(node, context, *geometry);
}

bool Walker::addShape(
    const Node &node, const Context &context, const QPainterPath &userPath, const ShapeStyle &style)
{
    DocumentBuilder::Shape shape;
    shape.path = context.toPage.map(userPath);
    const QRectF bounds = shape.path.controlPointRect();
    if (!withinDrawingSize(bounds.left()) || !withinDrawingSize(bounds.right())
        || !withinDrawingSize(bounds.top()) || !withinDrawingSize(bounds.bottom())
        || !std::isfinite(lengthScale(context.toPage)))
        return fail(tr("The <%1> element on line %2 lies out of any page.")
                        .arg(node.qualifiedName)
                        .arg(node.line));
    if (context.instantiated)
        m_budget.addPathElements(userPath.elementCount());
    if (m_box) {
        m_box->add(userPath, context.toPage);
        return true;
    }
    if (m_clipArea) {
        if (context.maskContent)
            paintMask(shape.path, style, context);
        else
            m_clipArea->add(shape.path, style.fillRule);
        return true;
    }
    shape.style = style;
    shape.clips = context.clips;
    m_builder.addShape(context.layer,
        context.itemNode >= 0 ? &m_nodes.at(context.itemNode) : nullptr, context.itemNode, shape);
    return true;
}

} // namespace svgreader
