#include "host/model/hostlayer.h"

#include "host/model/hostdocument.h"
#include "host/model/hostpage.h"

HostLayer::HostLayer(QString name)
    : m_name(std::move(name))
{ }

void HostLayer::setEditable(bool editable)
{
    m_editable = editable;
    if (editable)
        return;
    if (const std::shared_ptr<HostDocument> owner = document()) {
        for (const std::shared_ptr<HostShape> &shape : m_shapes)
            owner->selection().remove(shape);
    }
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
    if (index < 0 || index > m_shapes.size())
        index = m_shapes.size();
    m_shapes.insert(index, shape);
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().selectOnly({ shape });
    return shape;
}

void HostLayer::removeShape(const std::shared_ptr<HostShape> &shape)
{
    if (!m_shapes.removeOne(shape))
        return;
    if (const std::shared_ptr<HostDocument> owner = document())
        owner->selection().remove(shape);
    shape->m_layer.reset();
}

std::shared_ptr<HostDocument> HostLayer::document() const
{
    const std::shared_ptr<HostPage> owner = page();
    return owner ? owner->document() : nullptr;
}
