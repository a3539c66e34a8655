#include "corel/cdrcontrol.h"

CdrControl::CdrControl(const QString &progId)
    : m_application(createApplication(progId))
{
    if (!m_application)
        return;
    connected = true;
    m_application->dynamicCall(QStringLiteral("SetVisible(bool)"), { true });
}

CdrControl::~CdrControl() = default;
