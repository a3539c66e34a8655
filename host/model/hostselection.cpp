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
    return shape && shape->isEditable() && m_members.count(shape) > 0;
}

void HostSelection::add(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape && shape->isEditable() && m_members.insert(shape).second)
            m_shapes.append(shape);
    }
}

void HostSelection::selectOnly(const ShapeList &shapes)
{
    clear();
    add(shapes);
}

void HostSelection::remove(const std::shared_ptr<HostShape> &shape)
{
    remove(ShapeList{ shape });
}

void HostSelection::remove(const ShapeList &shapes)
{
    bool removed = false;
    for (const std::shared_ptr<HostShape> &shape : shapes)
        removed = m_members.erase(shape) > 0 || removed;
    if (!removed)
        return;
    // Entries of deleted shapes go as well.
    QVector<std::weak_ptr<HostShape>> kept;
    for (const std::weak_ptr<HostShape> &entry : qAsConst(m_shapes)) {
        if (!entry.expired() && m_members.count(entry) > 0)
            kept.append(entry);
        else
            m_members.erase(entry);
    }
    m_shapes = std::move(kept);
}

void HostSelection::clear()
{
    m_shapes.clear();
    m_members.clear();
}
