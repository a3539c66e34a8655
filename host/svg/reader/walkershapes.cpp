// Basic shapes and their clips, into the document or into the area of a clip path.
#include "host/svg/reader/walker.h"

namespace svgreader {

// Once for each element (and attribute) of the file, however many clones show it.
void Walker::countFaults(const Node &node, const ReadFaults &faults, const QString &attribute)
{
    // A reading without faults leaves no key, so a later reading of the same element that does
    // meet one, say in another viewport, still counts.
    if (faults.lengthsNotGiven == 0 && !faults.pathCutShort && !faults.leftOut)
        return;
    // The node's address is its identity here, so callers must pass the node itself and not a
    // copy, or clones would count again.
    const QPair<const Node *, QString> key{ &node, attribute };
    if (m_faultsCounted.contains(key))
        return;
    m_faultsCounted.insert(key);
    if (faults.lengthsNotGiven > 0)
        m_readPast[SvgReader::Result::LengthNotGiven] += faults.lengthsNotGiven;
    if (faults.pathCutShort)
        ++m_readPast[SvgReader::Result::PathCutShort];
    if (faults.leftOut)
        skip(tr("%1 with a value that cannot be read").arg(node.name));
}

// The attribute name is part of the key, so a bad x and a bad width on one element count
// separately, while the same x read again for a clone does not.
std::optional<double> Walker::length(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fontSize, double fallback)
{
    ReadFaults faults;
    const std::optional<double> value
        = lengthOf(node, name, axis, viewport, fontSize, fallback, &faults);
    countFaults(node, faults, name);
    return value;
}

std::optional<QVector<double>> Walker::lengths(const Node &node, const QString &name,
    SvgLengthAxis axis, const QSizeF &viewport, double fontSize)
{
    ReadFaults faults;
    const std::optional<QVector<double>> values
        = lengthsOf(node, name, axis, viewport, fontSize, &faults);
    countFaults(node, faults, name);
    return values;
}

// Null means failure, with the error already recorded; an empty path is a valid result that
// callers handle themselves.
std::optional<QPainterPath> Walker::shapeGeometry(const Node &node, const Context &context)
{
    QString error;
    ReadFaults faults;
    const std::optional<QPainterPath> path
        = basicShapeGeometry(node, context.viewport, context.style.font.size, &error, &faults);
    if (!path)
        fail(error);
    // Faults are counted under the element as a whole, so a path that is both drawn and followed
    // by text counts once.
    countFaults(node, faults);
    return path;
}

// Null when nothing is to be drawn, which callers take as success and not as an error.
std::optional<ShapeStyle> Walker::paintedStyle(const Context &context) const
{
    const Style &style = context.style;
    const double scale = lengthScale(context.toPage);
    std::optional<ShapeStyle> shape;
    if (style.fill.kind != SvgPaint::PaintServer && style.stroke.kind != SvgPaint::PaintServer) {
        shape = shapeStyleOf(style, scale, context.clipContent, context.maskContent);
    } else {
        // What a reference to a paint server paints decides whether the shape is ink.
        Style painted = style;
        // Only this copy gets the resolved paints; the context keeps its references.
        painted.fill = resolvedPaint(style.fill, m_tree, m_rootNamespace, style.color);
        painted.stroke = resolvedPaint(style.stroke, m_tree, m_rootNamespace, style.color);
        shape = shapeStyleOf(painted, scale, context.clipContent, context.maskContent);
    }
    if (shape && shape->outlineWidth > 0.0 && !style.dashArray.isEmpty())
        addDashes(*shape, context);
    if (shape && shape->outlineWidth > 0.0)
        shape->outlineSpace = outlineSpaceOf(context.toPage);
    return shape;
}

// The dashes of the outline in inches, as its width is.
void Walker::addDashes(ShapeStyle &shape, const Context &context) const
{
    const double scale = lengthScale(context.toPage);
    const QVector<double> pattern = dashPatternOf(context.style.dashArray, context.viewport);
    if (pattern.isEmpty())
        return;
    shape.dashPattern.reserve(pattern.size());
    // With a scale of 0.01, a pattern of 4 2 becomes 0.04 0.02, and an offset of 3 becomes 0.03.
    for (const double dash : pattern)
        shape.dashPattern.append(dash * scale);
    const std::optional<double> offset = context.style.dashOffset.trimmed().isEmpty()
        ? 0.0
        : parseSvgLength(
            context.style.dashOffset.trimmed(), SvgLengthAxis::Other, context.viewport);
    // An offset that cannot be read counts as 0, so the dashes stay.
    shape.dashOffset = offset ? *offset * scale : 0.0;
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
        // An unpainted shape skips this step but still reaches its markers, which come after the
        // shape.
        if (!addShape(node, context, *geometry, *style))
            return false;
    }
    return drawMarkers(node, context, *geometry);
}

// Takes a path in user space and a style whose lengths are already in page units, and hands the
// shape to one of three places: the box being measured, the clip or mask area, or the document.
bool Walker::addShape(
    const Node &node, const Context &context, const QPainterPath &userPath, const ShapeStyle &style)
{
    DocumentBuilder::Shape shape;
    shape.path = context.toPage.map(userPath);
    // The control points enclose the curve, so this rectangle may be larger than the outline but
    // never smaller.
    const QRectF bounds = shape.path.controlPointRect();
    if (!withinDrawingSize(bounds.left()) || !withinDrawingSize(bounds.right())
        || !withinDrawingSize(bounds.top()) || !withinDrawingSize(bounds.bottom())
        || !std::isfinite(lengthScale(context.toPage)))
        return fail(tr("The <%1> element on line %2 lies out of any page.")
                        .arg(node.qualifiedName)
                        .arg(node.line));
    // Counted before the branches below, so repeated content uses up the budget even when it is
    // only measured or clipped with.
    if (context.instantiated)
        m_budget.addPathElements(userPath.elementCount());
    // Measuring comes first: while a box is being gathered, nothing reaches the clip area or the
    // document.
    if (m_box) {
        m_box->add(userPath, context.toPage);
        return true;
    }
    // A mask needs the style to know what is painted, a clip path only the area and its fill rule.
    if (m_clipArea) {
        if (context.maskContent)
            paintMask(shape.path, style, context);
        else
            m_clipArea->add(shape.path, style.fillRule);
        return true;
    }
    shape.style = style;
    shape.clips = context.clips;
    // A negative itemNode means no item, and at() must not be called with it.
    m_builder.addShape(context.layer,
        context.itemNode >= 0 ? &m_nodes.at(context.itemNode) : nullptr, context.itemNode, shape);
    return true;
}

} // namespace svgreader
