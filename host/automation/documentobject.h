#pragma once

#include "host/automation/modelobject.h"
#include "host/model/hostdocument.h"

// An open document: its active page and layer, the reference point, exports, PDF and print.
class DocumentObject : public ModelObject<HostDocument>
{
public:
    explicit DocumentObject(const std::shared_ptr<HostDocument> &document);
};
