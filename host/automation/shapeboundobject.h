#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostshape.h"

// A host object that stands for a shape or a part of one (fill, outline, colour). A shape
// that was deleted, also one replaced by a combine or a break-apart, answers nothing.
class ShapeBoundObject : public ModelObject<HostShape>
{
protected:
    explicit ShapeBoundObject(const std::shared_ptr<HostShape> &shape)
        : ModelObject(shape)
    { }

    bool isAlive() const override
    {
        const std::shared_ptr<HostShape> shape = model();
        return shape && shape->layer();
    }
};
