#pragma once

#include "corel/automationobject.h"
#include "tests/support/calllog.h"

#include <memory>

// Wraps an automation object and logs every call made on it, and on every object reached
// from it, in order into one shared log; the calls themselves go on to the wrapped object.
class RecordingObject : public AutomationObject
{
public:
    RecordingObject(AutomationHandle inner, std::shared_ptr<CallLog> log,
        const QString &path = QStringLiteral("app"));

    QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) override;
    AutomationHandle querySubObject(
        const QString &member, const QVariantList &arguments = {}) override;
    bool setProperty(const QString &name, const QVariant &value) override;

    AutomationObject *inner() const { return m_inner.get(); }
    const QString &path() const { return m_path; }
    int id() const { return m_id; }

private:
    RecordedCall record(
        RecordedCall::Kind kind, const QString &member, const QVariantList &arguments) const;
    // Objects passed as arguments reach the wrapped object unwrapped.
    static QVariantList unwrapped(const QVariantList &arguments);

    AutomationHandle m_inner;
    std::shared_ptr<CallLog> m_log;
    QString m_path;
    int m_id;
};

// A factory whose applications come from `inner` wrapped for recording into `log`.
ApplicationFactory recordingFactory(std::shared_ptr<CallLog> log, ApplicationFactory inner);
