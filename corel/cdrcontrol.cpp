/*
 * Connects once, at construction; if createApplication yields null, connected stays false and
 * nothing is called.
 */
#include "corel/cdrcontrol.h"

#include "corel/automationmembers.h"

CdrControl::CdrControl(const QString &progId)
    : m_application(createApplication(progId))
{
    if (!m_application)
        return;
    connected = true;
    m_application->dynamicCall(Member::SetVisible, { true });
}

CdrControl::~CdrControl() = default;
