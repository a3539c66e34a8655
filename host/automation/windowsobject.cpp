/*
 * Reports the host's current number of documents as the window count and accepts a refresh without
 * acting.
 */
#include "host/automation/windowsobject.h"

#include "corel/automationmembers.h"
#include "host/drawinghost.h"

WindowsObject::WindowsObject(DrawingHost &host)
{
    addMethod(Member::Count,
        [&host](const QVariantList &) { return QVariant(int(host.documents().size())); });
    addMethod(Member::Refresh, [](const QVariantList &) { return QVariant(); });
}
