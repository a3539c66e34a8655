// Placeholder until the USB layer exists: no cutter is ever attached.
#include "usbcheck.h"

UsbCheck::UsbCheck(QObject *parent) : QObject(parent) { }

QStringList UsbCheck::listCutters()
{
    return {};
}

bool UsbCheck::isCutterPresent(const QString &instanceId)
{
    Q_UNUSED(instanceId);
    return false;
}
