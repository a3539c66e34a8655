#pragma once

#include "host/automation/hostobject.h"
#include "host/model/propertytable.h"

#include <memory>

// An object made of properties (settings, option structures, the export filter): each is
// set with setProperty and read back by calling its name.
class PropertyObject : public HostObject
{
public:
    explicit PropertyObject(std::shared_ptr<PropertyTable> table);

    bool setProperty(const QString &name, const QVariant &value) override;

protected:
    const PropertyTable &table() const { return *m_table; }

private:
    std::shared_ptr<PropertyTable> m_table;
};
