/*
 * Reports the number of open documents as the window count and accepts a refresh without acting.
 */
#include "windowsobject.h"

#include "drawinghost.h"

WindowsObject::WindowsObject(DrawingHost &host)
{
    addMethod(QStringLiteral("Count()"),
        [&host](const QVariantList &) { return QVariant(int(host.documents().size())); });
    addMethod(QStringLiteral("Refresh()"), [](const QVariantList &) { return QVariant(); });
}
