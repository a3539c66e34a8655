/*
 * Completes a set of services member by member: what the caller supplied stays, and an empty
 * member gets the real implementation. Discovery and transfer switch on the same macro, so a build
 * that lists CUPS queues also takes its own transfer function, and the two stay matched.
 */
#include "app/windowservices.h"

#include "app/cuttertransfer.h"
#include "app/datapaths.h"
#ifdef CUTCOMPANION_CUPS_QUEUES
#include "app/cutterqueues.h"
#endif
#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "usb/usbcheck.h"

#include <QDesktopServices>
#include <QUrl>

WindowServices WindowServices::withDefaults(WindowServices services)
{
    if (services.dataParent.isEmpty())
        services.dataParent = sharedDocumentsFolder();
    if (!services.discovery)
#ifdef CUTCOMPANION_CUPS_QUEUES
        services.discovery
            = [] { return std::make_unique<QueueDiscovery>(std::make_unique<UsbCheck>(nullptr)); };
#else
        services.discovery = [] { return std::make_unique<UsbCheck>(nullptr); };
#endif
    if (!services.controller)
        services.controller
            = [](const QString &progId) { return std::make_unique<CdrControl>(progId); };
    // Created here at once and shared by each copy of the returned set, unlike discovery and
    // controller, which build a new object per call.
    if (!services.dialogs)
        services.dialogs = std::make_shared<WidgetDialogs>();
    if (!services.transfer)
#ifdef CUTCOMPANION_CUPS_QUEUES
        services.transfer = startTransfer;
#else
        services.transfer = startCutterTransfer;
#endif
    if (!services.openFolder)
        services.openFolder = [](const QString &folder) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        };
    return services;
}
