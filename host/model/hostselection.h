#pragma once

#include "host/model/hostshape.h"

// The shapes selected in a document, in the order they were selected. It never holds a
// deleted shape or a shape on a locked layer.
class HostSelection
{
public:
    ShapeList shapes() const;
    bool contains(const std::shared_ptr<HostShape> &shape) const;
    // Adds the editable shapes not yet selected.
    void add(const ShapeList &shapes);
    void selectOnly(const ShapeList &shapes);
    void remove(const std::shared_ptr<HostShape> &shape);
    void clear() { m_shapes.clear(); }

private:
    QVector<std::weak_ptr<HostShape>> m_shapes;
};
