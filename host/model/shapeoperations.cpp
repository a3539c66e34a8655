/*
 * Edits lists of shapes: stretching, combining, breaking apart, deleting and drawing a boundary
 * round them. The operations that change or remove shapes first narrow their input to editable
 * ones, and an empty result ends them with nothing done. Those that replace shapes read layer,
 * style and index before the removal, since a deleted shape no longer knows its layer, and then
 * add the new shapes at the place worked out.
 */
#include "host/model/shapeoperations.h"

#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"
#include "host/output/boundarytracer.h"
#include "host/output/contouroffset.h"

#include <QHash>
#include <QSet>
#include <QTransform>

#include <algorithm>

namespace {

// Deletes the shapes layer by layer, each layer in one pass.
void removeFromLayers(const ShapeList &shapes)
{
    QHash<HostLayer *, ShapeList> byLayer;
    // Holds the layers alive while the hash uses their addresses as keys, and keeps them in the
    // order they were first met.
    QVector<std::shared_ptr<HostLayer>> layers;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        const std::shared_ptr<HostLayer> layer = shape->layer();
        if (!layer)
            continue;
        if (!byLayer.contains(layer.get()))
            layers.append(layer);
        byLayer[layer.get()].append(shape);
    }
    for (const std::shared_ptr<HostLayer> &layer : qAsConst(layers))
        layer->removeShapes(byLayer.value(layer.get()));
}

} // namespace

ShapeList editableShapes(const ShapeList &shapes)
{
    ShapeList result;
    QSet<const HostShape *> seen;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        // The first occurrence of a repeated shape decides its place, so the order of the caller's
        // list survives.
        if (shape && shape->isEditable() && !seen.contains(shape.get())) {
            seen.insert(shape.get());
            result.append(shape);
        }
    }
    return result;
}

QRectF unitedBounds(const ShapeList &shapes)
{
    // Taken by hand: QRectF::united drops zero-sized boxes, and a point still counts.
    QRectF bounds;
    for (int i = 0; i < shapes.size(); ++i) {
        const QRectF box = shapes.at(i)->bounds();
        // Starting from the first box keeps the origin out of the result: points at (2, 3) and (5,
        // 1) give 2 to 5 across and 1 to 3 up, not a box from 0.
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
    // The step added last acts first: the anchor moves to the origin, the scale applies, and the
    // anchor moves back. With the anchor at x = 2 and factor 3, x = 4 becomes 2, then 6, then 8.
    QTransform transform;
    transform.translate(anchor.x(), anchor.y());
    transform.scale(factor, factor);
    transform.translate(-anchor.x(), -anchor.y());
    for (const std::shared_ptr<HostShape> &shape : targets) {
        shape->setPath(transform.map(shape->path()));
        if (shape->clips().isEmpty())
            continue;
        // Clips may be shared with shapes that are not stretched, so moved copies are made and the
        // originals stay as they are.
        ShapeClips clips;
        for (const std::shared_ptr<const ShapeClip> &clip : shape->clips()) {
            auto moved = std::make_shared<ShapeClip>();
            for (const QPainterPath &part : clip->parts)
                moved->parts.append(transform.map(part));
            clips.append(moved);
        }
        shape->setClips(clips);
    }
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
    const int firstIndex = layer->indexOf(first);
    QSet<const HostShape *> targetSet;
    for (const std::shared_ptr<HostShape> &shape : targets)
        targetSet.insert(shape.get());
    // Each target below the first one lowers its index by one. On a layer A B C D with C and A
    // combined in that order, C has index 2 and A lies below it, so the result goes to index 1,
    // between B and D.
    int index = firstIndex;
    for (int i = 0; i < firstIndex; ++i) {
        if (targetSet.contains(layer->shapes().at(i).get()))
            --index;
    }
    const ShapeStyle style = first->style();
    removeFromLayers(targets);
    return layer->addShape(combined, style, index);
}

ShapeList breakApart(const std::shared_ptr<HostShape> &shape)
{
    if (!shape || !shape->isEditable())
        return {};
    const QVector<QPainterPath> parts = splitSubpaths(shape->path());
    // A shape of at most one subpath is returned itself, not replaced, so pointers to it stay
    // good.
    if (parts.size() <= 1)
        return { shape };
    const std::shared_ptr<HostLayer> layer = shape->layer();
    const ShapeStyle style = shape->style();
    const int index = layer->indexOf(shape);
    layer->removeShape(shape);
    return layer->addShapes(parts, style, index);
}

int deleteShapes(const ShapeList &shapes)
{
    const ShapeList targets = editableShapes(shapes);
    removeFromLayers(targets);
    return targets.size();
}

std::shared_ptr<HostShape> createBoundary(const ShapeList &shapes, double dx, double dy,
    bool placeOnTop, bool deleteSource, int *vanished)
{
    std::shared_ptr<HostDocument> document;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        // The assignment is meant: the first shape that still has a document decides where the
        // boundary goes, and null or deleted shapes are passed over.
        if ((document = shape ? shape->document() : nullptr))
            break;
    }
    const std::shared_ptr<HostLayer> target = document ? document->activeLayer() : nullptr;
    if (!target || !target->isEditable())
        return nullptr;
    const std::optional<OffsetContours> offset = offsetContours(traceOuterBoundary(shapes), dx, dy);
    // Written before the test below, so the caller learns the count even when no contour is left.
    // The earlier return for a missing or locked target layer leaves it untouched.
    if (vanished)
        *vanished = offset ? offset->vanished : 0;
    if (!offset || offset->contours.isEmpty())
        return nullptr;
    const QPainterPath &outline = offset->contours;
    ShapeStyle style;
    style.filled = false;
    const std::shared_ptr<HostShape> boundary
        = target->addShape(outline, style, placeOnTop ? -1 : 0);
    // The sources go only after the boundary exists, so a failed trace or offset deletes nothing.
    // Sources on locked layers stay.
    if (deleteSource)
        deleteShapes(shapes);
    return boundary;
}
