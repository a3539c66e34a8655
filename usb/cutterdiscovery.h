#pragma once

#include <QString>
#include <QVector>

// Which cutters are attached: what the window's cutter list follows.
class CutterDiscovery
{
public:
    struct Listed
    {
        QString id;
        bool permitted = true; // false: attached, but this user may not open it
    };

    virtual ~CutterDiscovery() = default;
    // The attached cutters by instance id, in enumeration order, with those this user may
    // not open marked: they are listed so that the operator learns why they cannot be used.
    virtual QVector<Listed> listCutters() = 0;
    // Whether the cutter with this instance id is attached and can be opened now.
    virtual bool isCutterPresent(const QString &instanceId) = 0;
};
