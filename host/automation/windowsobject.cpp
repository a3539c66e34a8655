#include "host/automation/windowsobject.h"

#include "host/drawinghost.h"

WindowsObject::WindowsObject(DrawingHost &host)
{
    addMethod(QStringLiteral("Count()"),
        [&host](const QVariantList &) { return QVariant(int(host.documents().size())); });
    addMethod(QStringLiteral("Refresh()"), [](const QVariantList &) { return QVariant(); });
}
