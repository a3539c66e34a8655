/*
 * Maps call signatures to handlers that act on one HostLayer. The constructor registers name,
 * activation and flags as methods returning a QVariant, and the shape list and drawing calls as
 * queries returning an object. The three drawing queries turn four numbers into a path and hand it
 * to draw(), which adds it to the layer and wraps the new shape. Arguments that do not convert
 * leave the layer unchanged.
 */
#include "layerobject.h"

#include "hostarguments.h"
#include "hostdocument.h"
#include "shapeobject.h"
#include "shaperangeobject.h"

namespace {

// Four coordinates in inches, or none when one is not a finite number.
std::optional<QRectF> cornersArgument(const QVariantList &arguments)
{
    double value[4];
    for (int i = 0; i < 4; ++i) {
        // The list must hold at least four entries, because at() does not tolerate an index past
        // the end.
        const std::optional<double> number = doubleArgument(arguments.at(i));
        if (!number)
            return std::nullopt;
        value[i] = *number;
    }
    QRectF corners;
    // setCoords() takes two corners, not a size, and keeps their order: 3, 5, 1, 2 gives width -2
    // and height -3, with topLeft() still at (3, 5).
    corners.setCoords(value[0], value[1], value[2], value[3]);
    return corners;
}

} // namespace

LayerObject::LayerObject(const std::shared_ptr<HostLayer> &layer)
    : ModelObject(layer)
{
    addMethod(QStringLiteral("Name()"),
        [this](const QVariantList &) { return QVariant(model()->name()); });
    addMethod(QStringLiteral("Activate()"), [this](const QVariantList &) {
        // Without a document there is no active layer to set, so the call does nothing.
        if (const std::shared_ptr<HostDocument> document = model()->document())
            document->setActiveLayer(model());
        return QVariant();
    });
    addMethod(QStringLiteral("SetEditable(bool)"), [this](const QVariantList &arguments) {
        if (const std::optional<bool> editable = boolArgument(arguments.at(0)))
            model()->setEditable(*editable);
        return QVariant();
    });
    addMethod(QStringLiteral("Editable()"),
        [this](const QVariantList &) { return QVariant(model()->isEditable()); });
    addMethod(QStringLiteral("SetPrintable(bool)"), [this](const QVariantList &arguments) {
        if (const std::optional<bool> printable = boolArgument(arguments.at(0)))
            model()->setPrintable(*printable);
        return QVariant();
    });
    addMethod(QStringLiteral("Printable()"),
        [this](const QVariantList &) { return QVariant(model()->isPrintable()); });
    addQuery(QStringLiteral("Shapes()"),
        [this](const QVariantList &) { return ShapeRangeObject::layerShapes(model()); });
    addQuery(QStringLiteral("CreateLineSegment(double,double,double,double)"),
        [this](const QVariantList &arguments) -> AutomationHandle {
            const std::optional<QRectF> ends = cornersArgument(arguments);
            if (!ends)
                return nullptr;
            // The rectangle only carries the two end points here. It is not normalized, which
            // would swap coordinates and could turn a falling line into a rising one.
            QPainterPath line(ends->topLeft());
            line.lineTo(ends->bottomRight());
            return draw(line);
        });
    // Left, top, right, bottom.
    addQuery(QStringLiteral("CreateRectangle(double,double,double,double)"),
        [this](const QVariantList &arguments) -> AutomationHandle {
            const std::optional<QRectF> corners = cornersArgument(arguments);
            if (!corners)
                return nullptr;
            QPainterPath rectangle;
            // With y up, top is larger than bottom and the height comes out negative. Left 1, top
            // 5, right 3, bottom 2 normalizes to x 1, y 2, width 2, height 3.
            rectangle.addRect(corners->normalized());
            return draw(rectangle);
        });
    addQuery(QStringLiteral("CreateEllipse(double,double,double,double)"),
        [this](const QVariantList &arguments) -> AutomationHandle {
            const std::optional<QRectF> corners = cornersArgument(arguments);
            if (!corners)
                return nullptr;
            QPainterPath ellipse;
            ellipse.addEllipse(corners->normalized());
            return draw(ellipse);
        });
}

AutomationHandle LayerObject::draw(const QPainterPath &path)
{
    const std::shared_ptr<HostShape> shape = model()->addShape(path);
    return shape ? std::make_unique<ShapeObject>(shape) : nullptr;
}
