/*
 * Keeps named values in a vector, in the order they were first defined, and guards writes by type
 * and check. A write looks the name up, converts the value and runs the check on the result before
 * anything is stored, so a refused one leaves the old value. Lookups compare names exactly, one
 * after another.
 */
#include "host/model/propertytable.h"

#include "host/automation/hostarguments.h"

#include <QStringList>

namespace {

// Types other than these four give no value, so a property defined with one can be read but not
// set.
std::optional<QVariant> convertTo(int type, const QVariant &value)
{
    switch (type) {
    case QMetaType::Bool:
        if (const auto flag = boolArgument(value))
            return QVariant(*flag);
        return std::nullopt;
    case QMetaType::Int:
        if (const auto number = intArgument(value))
            return QVariant(*number);
        return std::nullopt;
    case QMetaType::Double:
        if (const auto number = doubleArgument(value))
            return QVariant(*number);
        return std::nullopt;
    case QMetaType::QString:
        if (const auto text = textArgument(value))
            return QVariant(*text);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// Defining a known name again replaces its value, type and check but keeps its place. The default
// itself is not checked.
void PropertyTable::define(const QString &name, const QVariant &defaultValue, Check check)
{
    const int index = indexOf(name);
    if (index >= 0)
        m_properties[index] = Property{ name, defaultValue, std::move(check) };
    else
        m_properties.append(Property{ name, defaultValue, std::move(check) });
}

bool PropertyTable::set(const QString &name, const QVariant &value)
{
    const int index = indexOf(name);
    if (index < 0)
        return false;
    Property &property = m_properties[index];
    // The type is read from the value now held, so convertTo() must return the very type asked
    // for, or the next write would convert to another.
    const std::optional<QVariant> converted = convertTo(property.value.userType(), value);
    if (!converted || (property.check && !property.check(*converted)))
        return false;
    property.value = *converted;
    return true;
}

QVariant PropertyTable::value(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? QVariant() : m_properties.at(index).value;
}

bool PropertyTable::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QStringList PropertyTable::names() const
{
    QStringList result;
    for (const Property &property : m_properties)
        result.append(property.name);
    return result;
}

int PropertyTable::indexOf(const QString &name) const
{
    for (int i = 0; i < m_properties.size(); ++i) {
        if (m_properties.at(i).name == name)
            return i;
    }
    return -1;
}
