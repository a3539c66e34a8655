#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostpage.h"

// The layers of a page in page order, counted and indexed from 1.
class LayersObject : public ModelObject<HostPage>
{
public:
    explicit LayersObject(const std::shared_ptr<HostPage> &page);
};
