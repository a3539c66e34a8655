#pragma once

#include "host/model/hostshape.h"

#include <QHash>

// The shapes selected in a document, in the order they were selected. It never holds a
// deleted shape or a shape on a locked layer.
//
// Selections run to tens of thousands of shapes (every contour of a sheet), so membership
// is a hash lookup and a removal only marks the shape's place in the order as gone; the
// order is compacted once the gone places outnumber the members.
class HostSelection
{
public:
    ShapeList shapes() const;
    bool contains(const std::shared_ptr<HostShape> &shape) const;
    // Adds the editable shapes not yet selected, in their order.
    void add(const ShapeList &shapes);
    void selectOnly(const ShapeList &shapes);
    void remove(const std::shared_ptr<HostShape> &shape);
    void remove(const ShapeList &shapes);
    void clear();

private:
    // A place in the order; it is the shape's current place while the member of that
    // shape carries the same serial.
    struct Entry
    {
        std::weak_ptr<HostShape> shape;
        quint64 serial;
    };

    // The live entry of the shape at that address, if any. An expired entry belongs to a
    // shape that is gone, whose address a new shape may have taken.
    const Entry *memberAt(const HostShape *shape) const;
    void compact();

    QVector<Entry> m_order;
    QHash<const HostShape *, Entry> m_members;
    int m_gone = 0;
    quint64 m_nextSerial = 0;
};
