/*
 * Runs automation calls from a table that derived constructors fill through addMethod and
 * addQuery. Both entry points go through findMember, so a handler runs only for a live object and
 * a matching argument count. An entry holds either a method or a query, and the entry points test
 * which one is set.
 */
#include "host/automation/hostobject.h"

#include "host/automation/hostarguments.h"

QVariant HostObject::dynamicCall(const QString &member, const QVariantList &arguments)
{
    const Entry *found = findMember(member, arguments);
    if (!found)
        return {};
    if (found->method)
        return found->method(arguments);
    // A member that yields an object still does its work when called; the object itself
    // can only be read with querySubObject.
    found->query(arguments);
    return {};
}

AutomationHandle HostObject::querySubObject(const QString &member, const QVariantList &arguments)
{
    const Entry *found = findMember(member, arguments);
    if (!found)
        return nullptr;
    if (found->query)
        return found->query(arguments);
    // A method has no object to give, but its effect still takes place.
    found->method(arguments);
    return nullptr;
}

bool HostObject::setProperty(const QString &name, const QVariant &value)
{
    Q_UNUSED(name);
    Q_UNUSED(value);
    return false;
}

void HostObject::addMethod(const QString &member, Method method)
{
    // Registering the same string again replaces the earlier entry.
    m_members.insert(member, Entry{ declaredArgumentCount(member), std::move(method), {} });
}

void HostObject::addQuery(const QString &member, Query query)
{
    m_members.insert(member, Entry{ declaredArgumentCount(member), {}, std::move(query) });
}

const HostObject::Entry *HostObject::findMember(
    const QString &member, const QVariantList &arguments) const
{
    // This comes first because handlers use their model object without a null check.
    if (!isAlive())
        return nullptr;
    const auto it = m_members.constFind(member);
    if (it == m_members.constEnd() || it->argumentCount != arguments.size())
        return nullptr;
    return &it.value();
}
