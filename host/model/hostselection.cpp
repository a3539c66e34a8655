#include "host/model/hostselection.h"

ShapeList HostSelection::shapes() const
{
    ShapeList result;
    for (const std::weak_ptr<HostShape> &entry : m_shapes) {
        const std::shared_ptr<HostShape> shape = entry.lock();
        if (shape && shape->isEditable())
            result.append(shape);
    }
    return result;
}

bool HostSelection::contains(const std::shared_ptr<HostShape> &shape) const
{
    return shapes().contains(shape);
}

void HostSelection::add(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape && shape->isEditable() && !contains(shape))
            m_shapes.append(shape);
    }
}

void HostSelection::selectOnly(const ShapeList &shapes)
{
    m_shapes.clear();
    add(shapes);
}

void HostSelection::remove(const std::shared_ptr<HostShape> &shape)
{
    for (int i = m_shapes.size() - 1; i >= 0; --i) {
        const std::shared_ptr<HostShape> entry = m_shapes.at(i).lock();
        if (!entry || entry == shape)
            m_shapes.removeAt(i);
    }
}
