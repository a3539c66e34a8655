#include "usb/usbcheck.h"

#include "usb/cutterport.h"

UsbCheck::UsbCheck(QObject *parent)
    : QObject(parent)
{ }

QStringList UsbCheck::listCutters()
{
    QStringList ids;
    for (const std::string &id : cutterport::listCutterIds())
        ids.append(QString::fromStdString(id));
    return ids;
}

bool UsbCheck::isCutterPresent(const QString &instanceId)
{
    return cutterport::isCutterPresent(instanceId.toUtf8().toStdString());
}
