#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostpage.h"

// A page: its size in inches, its layers and its selectable shapes.
class PageObject : public ModelObject<HostPage>
{
public:
    explicit PageObject(const std::shared_ptr<HostPage> &page);
};
