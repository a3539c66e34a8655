/*
 * Answers for one layer: handlers read or change its flags, hand out its shapes and draw new ones.
 * The three drawing members share draw(), which turns four numbers into a QRectF, passes it to the
 * given path builder and adds the result to the layer. The rectangle serves merely as a carrier
 * for two points, so its width and height may be negative until a builder normalizes it.
 */
#include "host/automation/layerobject.h"

#include "corel/automationmembers.h"
#include "host/automation/hostarguments.h"
#include "host/automation/shapeobject.h"
#include "host/automation/shaperangeobject.h"
#include "host/model/hostdocument.h"

namespace {

// Four coordinates in inches, or none when one is not a finite number.
std::optional<QRectF> cornersArgument(const QVariantList &arguments)
{
    double value[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> number = doubleArgument(arguments.at(i));
        if (!number)
            return std::nullopt;
        value[i] = *number;
    }
    QRectF corners;
    corners.setCoords(value[0], value[1], value[2], value[3]);
    return corners;
}

// The corners are deliberately not normalized: topLeft() is x1, y1 and bottomRight() is x2, y2, so
// the line keeps its direction and slope.
QPainterPath lineBetween(const QRectF &ends)
{
    QPainterPath line(ends.topLeft());
    line.lineTo(ends.bottomRight());
    return line;
}

QPainterPath rectangleIn(const QRectF &corners)
{
    QPainterPath rectangle;
    // With y growing upwards, top is normally greater than bottom. Left 1, top 5, right 4, bottom
    // 2 gives a height of -3, which normalized() turns into y 2 and height 3.
    rectangle.addRect(corners.normalized());
    return rectangle;
}

QPainterPath ellipseIn(const QRectF &corners)
{
    QPainterPath ellipse;
    ellipse.addEllipse(corners.normalized());
    return ellipse;
}

} // namespace

LayerObject::LayerObject(const std::shared_ptr<HostLayer> &layer)
    : ModelObject(layer)
{
    addMethod(Member::Name, [this](const QVariantList &) { return QVariant(model()->name()); });
    addMethod(Member::Activate, [this](const QVariantList &) {
        // A layer may have no document to be active in; the call then does nothing.
        if (const std::shared_ptr<HostDocument> document = model()->document())
            document->setActiveLayer(model());
        return QVariant();
    });
    addMethod(Member::SetEditable, [this](const QVariantList &arguments) {
        // An argument that boolArgument refuses, such as the text "true", leaves the flag
        // unchanged.
        if (const std::optional<bool> editable = boolArgument(arguments.at(0)))
            model()->setEditable(*editable);
        return QVariant();
    });
    addMethod(Member::Editable,
        [this](const QVariantList &) { return QVariant(model()->isEditable()); });
    addMethod(Member::SetPrintable, [this](const QVariantList &arguments) {
        if (const std::optional<bool> printable = boolArgument(arguments.at(0)))
            model()->setPrintable(*printable);
        return QVariant();
    });
    addMethod(Member::Printable,
        [this](const QVariantList &) { return QVariant(model()->isPrintable()); });
    addQuery(Member::Shapes,
        [this](const QVariantList &) { return ShapeRangeObject::layerShapes(model()); });
    // Ends x1, y1, x2, y2; the rectangle and the ellipse take left, top, right, bottom.
    addQuery(Member::CreateLineSegment,
        [this](const QVariantList &arguments) { return draw(arguments, lineBetween); });
    addQuery(QStringLiteral("CreateRectangle(double,double,double,double)"),
        [this](const QVariantList &arguments) { return draw(arguments, rectangleIn); });
    addQuery(QStringLiteral("CreateEllipse(double,double,double,double)"),
        [this](const QVariantList &arguments) { return draw(arguments, ellipseIn); });
}

AutomationHandle LayerObject::draw(const QVariantList &arguments, PathFromCorners build)
{
    const std::optional<QRectF> corners = cornersArgument(arguments);
    // Checked before anything is built, so a bad coordinate adds no shape.
    if (!corners)
        return nullptr;
    const std::shared_ptr<HostShape> shape = model()->addShape(build(*corners));
    return shape ? std::make_unique<ShapeObject>(shape) : nullptr;
}
