#pragma once

#include "hostdocument.h"
#include "modelobject.h"

// An open document: its active page and layer, the reference point, exports, PDF and print.
class DocumentObject : public ModelObject<HostDocument>
{
public:
    explicit DocumentObject(const std::shared_ptr<HostDocument> &document);
};
