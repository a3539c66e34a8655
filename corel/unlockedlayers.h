#pragma once

#include "corel/automationobject.h"

#include <vector>

// Layers an operation unlocks for its work (the drawing program selects, stretches and
// exports only shapes of unlocked layers), each locked again when the work ends, however it
// ends: an operation changes a layer's lock only where it says so. A layer that does not
// answer "Editable()" with true counts as locked.
class UnlockedLayers
{
public:
    UnlockedLayers() = default;
    ~UnlockedLayers();
    UnlockedLayers(const UnlockedLayers &) = delete;
    UnlockedLayers &operator=(const UnlockedLayers &) = delete;

    // Unlocks the layer unless it is unlocked already; null is passed over. The caller keeps
    // the layer's handle until relock() or the end of this object.
    void unlock(AutomationObject *layer);
    // The same for a layer whose handle this object keeps.
    void unlock(AutomationHandle layer);
    // Locks again every layer unlock() unlocked, the last first.
    void relock();

private:
    std::vector<AutomationObject *> m_unlocked;
    std::vector<AutomationHandle> m_kept;
};
