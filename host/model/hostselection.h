#pragma once

#include "host/model/hostshape.h"

#include <set>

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
    void remove(const ShapeList &shapes);
    void clear();

private:
    QVector<std::weak_ptr<HostShape>> m_shapes;
    // The same shapes, for finding one without a walk over all: the order of their
    // control blocks stays valid after a shape is gone.
    std::set<std::weak_ptr<HostShape>, std::owner_less<std::weak_ptr<HostShape>>> m_members;
};
