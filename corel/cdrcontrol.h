#pragma once

#include "automationobject.h"

#include <QString>

// The single gateway to the drawing program for one command: connects from a ProgID and
// runs the drawing, export, readout and print operations.
class CdrControl
{
public:
    explicit CdrControl(const QString &progId);

    bool connected = false;

private:
    AutomationHandle m_application;
};
