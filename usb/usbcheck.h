#pragma once

#include "usb/cutterdiscovery.h"

#include <QObject>

// Lists the attached cutters (USB 0483:5750), marking those this user may not open, and
// checks whether one is still attached.
// Holds nothing between calls; created for one refresh of the cutter list.
class UsbCheck : public QObject, public CutterDiscovery
{
    Q_OBJECT
public:
    explicit UsbCheck(QObject *parent = nullptr);

    QVector<Listed> listCutters() override;
    bool isCutterPresent(const QString &instanceId) override;
};
