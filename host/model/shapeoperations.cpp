#include "host/model/shapeoperations.h"

#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"
#include "host/output/boundarytracer.h"

#include <QTransform>

#include <algorithm>

ShapeList editableShapes(const ShapeList &shapes)
{
    ShapeList result;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape && shape->isEditable() && !result.contains(shape))
            result.append(shape);
    }
    return result;
}

QRectF unitedBounds(const ShapeList &shapes)
{
    // Taken by hand: QRectF::united drops zero-sized boxes, and a point still counts.
    QRectF bounds;
    for (int i = 0; i < shapes.size(); ++i) {
        const QRectF box = shapes.at(i)->bounds();
        if (i == 0) {
            bounds = box;
            continue;
        }
        bounds.setCoords(std::min(bounds.left(), box.left()), std::min(bounds.top(), box.top()),
            std::max(bounds.right(), box.right()), std::max(bounds.bottom(), box.bottom()));
    }
    return bounds;
}

bool stretchShapes(const ShapeList &shapes, double factor, int referencePoint)
{
    const ShapeList targets = editableShapes(shapes);
    if (targets.isEmpty() || factor == 0.0)
        return false;
    const QPointF anchor = referenceAnchor(unitedBounds(targets), referencePoint);
    QTransform transform;
    transform.translate(anchor.x(), anchor.y());
    transform.scale(factor, factor);
    transform.translate(-anchor.x(), -anchor.y());
    for (const std::shared_ptr<HostShape> &shape : targets)
        shape->setPath(transform.map(shape->path()));
    return true;
}

std::shared_ptr<HostShape> combineShapes(const ShapeList &shapes)
{
    const ShapeList targets = editableShapes(shapes);
    if (targets.isEmpty())
        return nullptr;
    const std::shared_ptr<HostShape> &first = targets.first();
    const std::shared_ptr<HostLayer> layer = first->layer();
    QPainterPath combined;
    for (const std::shared_ptr<HostShape> &shape : targets)
        combined.addPath(shape->path());
    // The place of the first shape once the shapes below it on its layer are gone.
    int index = layer->indexOf(first);
    for (const std::shared_ptr<HostShape> &shape : targets) {
        if (shape->layer() == layer && layer->indexOf(shape) < layer->indexOf(first))
            --index;
    }
    const ShapeStyle style = first->style();
    for (const std::shared_ptr<HostShape> &shape : targets) {
        if (const std::shared_ptr<HostLayer> owner = shape->layer())
            owner->removeShape(shape);
    }
    return layer->addShape(combined, style, index);
}

ShapeList breakApart(const std::shared_ptr<HostShape> &shape)
{
    if (!shape || !shape->isEditable())
        return {};
    const QVector<QPainterPath> parts = splitSubpaths(shape->path());
    if (parts.size() <= 1)
        return { shape };
    const std::shared_ptr<HostLayer> layer = shape->layer();
    const ShapeStyle style = shape->style();
    int index = layer->indexOf(shape);
    layer->removeShape(shape);
    ShapeList created;
    for (const QPainterPath &part : parts)
        created.append(layer->addShape(part, style, index++));
    if (const std::shared_ptr<HostDocument> document = layer->document())
        document->selection().selectOnly(created);
    return created;
}

int deleteShapes(const ShapeList &shapes)
{
    const ShapeList targets = editableShapes(shapes);
    for (const std::shared_ptr<HostShape> &shape : targets)
        shape->layer()->removeShape(shape);
    return targets.size();
}

std::shared_ptr<HostShape> createBoundary(
    const ShapeList &shapes, double dx, double dy, bool placeOnTop, bool deleteSource)
{
    std::shared_ptr<HostDocument> document;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if ((document = shape ? shape->document() : nullptr))
            break;
    }
    const std::shared_ptr<HostLayer> target = document ? document->activeLayer() : nullptr;
    if (!target || !target->isEditable())
        return nullptr;
    const QPainterPath outline = traceOuterBoundary(shapes).translated(dx, dy);
    if (outline.isEmpty())
        return nullptr;
    ShapeStyle style;
    style.filled = false;
    const std::shared_ptr<HostShape> boundary
        = target->addShape(outline, style, placeOnTop ? -1 : 0);
    if (deleteSource)
        deleteShapes(shapes);
    return boundary;
}
