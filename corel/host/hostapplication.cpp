// Placeholder until the embedded drawing host exists: nothing connects.
#include "automationobject.h"

AutomationHandle createPlatformApplication(const QString &progId)
{
    Q_UNUSED(progId);
    return nullptr;
}
