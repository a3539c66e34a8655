#pragma once

#include "host/automation/hostobject.h"

class DrawingHost;

// The application's document windows; refreshing them redraws nothing here.
class WindowsObject : public HostObject
{
public:
    explicit WindowsObject(DrawingHost &host);
};
