#pragma once

#include "corel/automationobject.h"

#include <QHash>

// Base of every object the embedded host hands out: a table of members by their exact
// member string. A member is a method (gives a value) or a query (gives an object); the
// argument count is taken from the member string and checked before the member runs.
// Unknown members, wrong argument counts and objects whose model object is gone give an
// invalid value, a null object or false.
class HostObject : public AutomationObject
{
public:
    QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) final;
    AutomationHandle querySubObject(
        const QString &member, const QVariantList &arguments = {}) final;
    bool setProperty(const QString &name, const QVariant &value) override;

protected:
    using Method = std::function<QVariant(const QVariantList &arguments)>;
    using Query = std::function<AutomationHandle(const QVariantList &arguments)>;

    void addMethod(const QString &member, Method method);
    void addQuery(const QString &member, Query query);

    // False once the model object behind the handle was deleted.
    virtual bool isAlive() const { return true; }

private:
    struct Entry
    {
        int argumentCount = 0;
        Method method;
        Query query;
    };
    const Entry *findMember(const QString &member, const QVariantList &arguments) const;

    QHash<QString, Entry> m_members;
};
