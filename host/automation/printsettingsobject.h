#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostdocument.h"

// A document's print settings: the print dialog and printing the active page.
class PrintSettingsObject : public ModelObject<HostDocument>
{
public:
    explicit PrintSettingsObject(const std::shared_ptr<HostDocument> &document);
};
