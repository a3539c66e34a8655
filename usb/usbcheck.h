#pragma once

#include "usb/cutterdiscovery.h"

#include <QObject>

// Lists the attached cutters (USB 0483:5750) and checks whether one is still attached.
// Holds nothing between calls; created for one refresh of the cutter list.
class UsbCheck : public QObject, public CutterDiscovery
{
    Q_OBJECT
public:
    explicit UsbCheck(QObject *parent = nullptr);

    QStringList listCutters() override;
    bool isCutterPresent(const QString &instanceId) override;
};
