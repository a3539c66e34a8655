/*
 * Keeps three things in step: the stacking order, each shape's weak link back to its layer, and
 * the selection of the document. Adding links the shapes, puts them into the stack and then
 * selects them; removing takes them out of the stack, then out of the selection, and cuts the link
 * last. The document is reached through the page, so a layer without one skips the selection step.
 */
#include "host/model/hostlayer.h"

#include "host/model/hostdocument.h"
#include "host/model/hostpage.h"

#include <QSet>

HostLayer::HostLayer(QString name)
    : m_name(std::move(name))
{ }

void HostLayer::setEditable(bool editable)
{
    m_editable = editable;
    if (editable)
        return;
    // Unlocking later does not bring the selection back.
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().remove(m_shapes);
}

int HostLayer::indexOf(const std::shared_ptr<HostShape> &shape) const
{
    return m_shapes.indexOf(shape);
}

std::shared_ptr<HostShape> HostLayer::addShape(
    const QPainterPath &path, const ShapeStyle &style, int index)
{
    if (!m_editable)
        return nullptr;
    auto shape = std::make_shared<HostShape>(path, style);
    shape->m_layer = weak_from_this();
    // With three shapes, 0 puts the new one at the bottom and 3 on top; -1 or 7 also become 3.
    if (index < 0 || index > m_shapes.size())
        index = m_shapes.size();
    m_shapes.insert(index, shape);
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().selectOnly({ shape });
    return shape;
}

ShapeList HostLayer::addShapes(
    const QVector<QPainterPath> &paths, const ShapeStyle &style, int index)
{
    if (!m_editable)
        return {};
    ShapeList created;
    created.reserve(paths.size());
    // The new shapes hold one style until one of them is changed.
    const auto shared = std::make_shared<ShapeStyle>(style);
    for (const QPainterPath &path : paths) {
        auto shape = std::make_shared<HostShape>(path, shared);
        shape->m_layer = weak_from_this();
        created.append(shape);
    }
    if (index < 0 || index > m_shapes.size())
        index = m_shapes.size();
    // One insertion, so that a boundary of thousands of parts is not moved part by part.
    ShapeList shapes;
    shapes.reserve(m_shapes.size() + created.size());
    // With five shapes and index 2 the result is two old shapes, the new ones, then the other
    // three.
    shapes += m_shapes.mid(0, index);
    shapes += created;
    shapes += m_shapes.mid(index);
    m_shapes = std::move(shapes);
    // An empty list of paths still clears the selection.
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().selectOnly(created);
    return created;
}

// Does not look at the editable flag, so a locked layer can be filled this way too.
void HostLayer::appendShapes(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes)
        shape->m_layer = weak_from_this();
    m_shapes += shapes;
}

void HostLayer::removeShapes(const ShapeList &shapes)
{
    // The set absorbs duplicates and makes the test per shape cheap, so one pass over the stack is
    // enough however many shapes go.
    QSet<const HostShape *> gone;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape && shape->layer().get() == this)
            gone.insert(shape.get());
    }
    if (gone.isEmpty())
        return;
    ShapeList kept;
    kept.reserve(m_shapes.size());
    ShapeList removed;
    // Both lists keep the stacking order.
    for (const std::shared_ptr<HostShape> &shape : qAsConst(m_shapes))
        (gone.contains(shape.get()) ? removed : kept).append(shape);
    m_shapes = std::move(kept);
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().remove(removed);
    for (const std::shared_ptr<HostShape> &shape : qAsConst(removed))
        shape->m_layer.reset();
}

void HostLayer::removeShape(const std::shared_ptr<HostShape> &shape)
{
    // A shape that is not on this layer, or null, ends here with nothing changed.
    if (!m_shapes.removeOne(shape))
        return;
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().remove(shape);
    shape->m_layer.reset();
}

// Null when the layer has no page or the page's document is gone, as both links upwards are weak.
std::shared_ptr<HostDocument> HostLayer::document() const
{
    const std::shared_ptr<HostPage> owner = page();
    return owner ? owner->document() : nullptr;
}
