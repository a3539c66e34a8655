#pragma once

#include <QString>
#include <QStringList>

// Which cutters are attached: what the window's cutter list follows.
class CutterDiscovery
{
public:
    virtual ~CutterDiscovery() = default;
    // Instance ids of the attached cutters, in enumeration order.
    virtual QStringList listCutters() = 0;
    // Whether the cutter with this instance id is attached and can be opened now.
    virtual bool isCutterPresent(const QString &instanceId) = 0;
};
