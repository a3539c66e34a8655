#pragma once

#include "corel/automationobject.h"

// The embedded host's application object for a ProgID it accepts
// ("CorelDraw.Application.14" to "CorelDraw.Application.21"); null for any other. Every
// handle works on the one DrawingHost of the process. The application factory of the
// program where the host is the drawing program.
AutomationHandle createHostApplication(const QString &progId);
