/*
 * Makes layers editable through automation calls and records only those it changed, so a layer
 * that was editable before stays so after relock().
 */
#include "corel/unlockedlayers.h"

#include "corel/automationmembers.h"

UnlockedLayers::~UnlockedLayers()
{
    relock();
}

void UnlockedLayers::unlock(AutomationObject *layer)
{
    if (!layer || layer->dynamicCall(Member::Editable).toBool())
        return;
    layer->dynamicCall(Member::SetEditable, { true });
    m_unlocked.push_back(layer);
}

void UnlockedLayers::unlock(AutomationHandle layer)
{
    const std::size_t before = m_unlocked.size();
    unlock(layer.get());
    if (m_unlocked.size() > before)
        m_kept.push_back(std::move(layer));
}

void UnlockedLayers::relock()
{
    while (!m_unlocked.empty()) {
        m_unlocked.back()->dynamicCall(Member::SetEditable, { false });
        m_unlocked.pop_back();
    }
    // Released only now, because the pointers used above may point to layers these handles own.
    m_kept.clear();
}
