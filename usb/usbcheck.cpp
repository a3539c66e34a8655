#include "usb/usbcheck.h"

#include "usb/cutterport.h"

UsbCheck::UsbCheck(QObject *parent)
    : QObject(parent)
{ }

QVector<CutterDiscovery::Listed> UsbCheck::listCutters()
{
    QVector<Listed> listed;
    for (const cutterport::Cutter &cutter : cutterport::findCutters()) {
        // A cutter that fails to open for another reason is on its way out or not usable.
        if (cutter.status == cutterport::Status::Ok
            || cutter.status == cutterport::Status::AccessDenied)
            listed.append(
                { QString::fromStdString(cutter.id), cutter.status == cutterport::Status::Ok });
    }
    return listed;
}

bool UsbCheck::isCutterPresent(const QString &instanceId)
{
    return cutterport::isCutterPresent(instanceId.toUtf8().toStdString());
}
