#pragma once

#include "host/automation/hostobject.h"

#include <memory>

// A host object that stands for one model object and holds it weakly: once the model
// object is gone (a deleted shape, a closed document) the handle answers nothing.
template <typename Model> class ModelObject : public HostObject
{
protected:
    explicit ModelObject(std::weak_ptr<Model> model)
        : m_model(std::move(model))
    { }

    std::shared_ptr<Model> model() const { return m_model.lock(); }
    bool isAlive() const override { return !m_model.expired(); }

private:
    std::weak_ptr<Model> m_model;
};
