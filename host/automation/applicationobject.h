#pragma once

#include "host/automation/hostobject.h"

class DrawingHost;

// The application: its flags, its documents, the selection and the export structures.
class ApplicationObject : public HostObject
{
public:
    ApplicationObject(DrawingHost &host, int version);
};
