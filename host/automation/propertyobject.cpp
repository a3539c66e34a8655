/*
 * Registers a reader for each name in a property table, while setProperty writes to that same
 * table.
 */
#include "host/automation/propertyobject.h"

#include <QStringList>

PropertyObject::PropertyObject(std::shared_ptr<PropertyTable> table)
    : m_table(std::move(table))
{
    // Names are taken once, at construction.
    for (const QString &name : m_table->names())
        addMethod(name, [this, name](const QVariantList &) { return m_table->value(name); });
}

bool PropertyObject::setProperty(const QString &name, const QVariant &value)
{
    return m_table->set(name, value);
}
