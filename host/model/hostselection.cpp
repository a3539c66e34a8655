/*
 * Remembers selected shapes in the order they were added, without keeping them alive. A hash by
 * shape address answers membership, and a list of entries holds the order; an entry counts only
 * while the hash has the same serial for its shape. Removal therefore touches just the hash and
 * leaves a dead place in the list, counted in m_gone until compact() clears them out.
 */
#include "host/model/hostselection.h"

ShapeList HostSelection::shapes() const
{
    ShapeList result;
    result.reserve(m_members.size());
    for (const Entry &entry : m_order) {
        const std::shared_ptr<HostShape> shape = entry.shape.lock();
        if (!shape || !shape->isEditable())
            continue;
        // A shape added as serial 0, removed and added again as 5 has two places in the order;
        // only the one with 5 matches, so it is listed once, at its later position.
        const Entry *member = memberAt(shape.get());
        if (member && member->serial == entry.serial)
            result.append(shape);
    }
    return result;
}

bool HostSelection::contains(const std::shared_ptr<HostShape> &shape) const
{
    return shape && shape->isEditable() && memberAt(shape.get());
}

void HostSelection::add(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (!shape || !shape->isEditable() || memberAt(shape.get()))
            continue;
        const Entry entry{ shape, m_nextSerial++ };
        // A stale member of a shape that is gone leaves a place in the order behind.
        if (m_members.contains(shape.get()))
            ++m_gone;
        m_members.insert(shape.get(), entry);
        m_order.append(entry);
    }
}

void HostSelection::selectOnly(const ShapeList &shapes)
{
    clear();
    add(shapes);
}

void HostSelection::remove(const std::shared_ptr<HostShape> &shape)
{
    if (shape && m_members.remove(shape.get()) > 0)
        ++m_gone;
    // Ten selected shapes removed one by one: at five gone and five left nothing happens, at six
    // gone and four left the order is rebuilt. This spares a rebuild per removal.
    if (m_gone > m_members.size())
        compact();
}

void HostSelection::remove(const ShapeList &shapes)
{
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (shape && m_members.remove(shape.get()) > 0)
            ++m_gone;
    }
    // Checked after the loop, so a large removal rebuilds the order at most once.
    if (m_gone > m_members.size())
        compact();
}

void HostSelection::clear()
{
    m_order.clear();
    m_members.clear();
    m_gone = 0;
}

const HostSelection::Entry *HostSelection::memberAt(const HostShape *shape) const
{
    const auto found = m_members.constFind(shape);
    // A new shape can get the address of a destroyed one; the expired pointer shows that the entry
    // belonged to the old shape. The returned pointer holds until the hash changes.
    if (found == m_members.constEnd() || found->shape.expired())
        return nullptr;
    return &found.value();
}

void HostSelection::compact()
{
    // Members of shapes that are gone have no place to keep.
    for (auto it = m_members.begin(); it != m_members.end();) {
        if (it->shape.expired())
            it = m_members.erase(it);
        else
            ++it;
    }
    QVector<Entry> kept;
    kept.reserve(m_members.size());
    for (const Entry &entry : qAsConst(m_order)) {
        const std::shared_ptr<HostShape> shape = entry.shape.lock();
        const Entry *member = shape ? memberAt(shape.get()) : nullptr;
        // The serial test drops removed places as well as older places of shapes added again,
        // which leaves one entry per member and lets the count restart at 0.
        if (member && member->serial == entry.serial)
            kept.append(entry);
    }
    m_order = std::move(kept);
    m_gone = 0;
}
