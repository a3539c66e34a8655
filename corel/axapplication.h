#pragma once

#include "corel/automationobject.h"

#include <memory>

class QAxObject;

// One object of the drawing program's COM automation model, reached through ActiveQt.
// The handle owns its QAxObject: sub-objects are detached from the object that yielded
// them, so that every handle lives exactly as long as its owner keeps it.
class AxApplication : public AutomationObject
{
public:
    explicit AxApplication(std::unique_ptr<QAxObject> object);
    ~AxApplication() override;

    QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) override;
    AutomationHandle querySubObject(
        const QString &member, const QVariantList &arguments = {}) override;
    bool setProperty(const QString &name, const QVariant &value) override;

private:
    // Object arguments become the COM objects they stand for.
    static QVariantList comArguments(const QVariantList &arguments);

    std::unique_ptr<QAxObject> m_object;
};

// The drawing program's application object for one of its ProgIDs, over COM; null for any
// other ProgID or when the program cannot be started.
AutomationHandle createAxApplication(const QString &progId);
