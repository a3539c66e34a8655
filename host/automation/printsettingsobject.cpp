#include "host/automation/printsettingsobject.h"

#include "corel/automationmembers.h"
#include "host/output/hostprintsettings.h"

PrintSettingsObject::PrintSettingsObject(const std::shared_ptr<HostDocument> &document)
    : ModelObject(document)
{
    addMethod(Member::ShowDialog,
        [this](const QVariantList &) { return QVariant(model()->printSettings()->showDialog()); });
    addMethod(Member::PrintOut, [this](const QVariantList &) {
        QString error;
        const bool printed = model()->printSettings()->printOut(*model(), &error);
        if (!printed)
            qWarning("The page was not printed: %s", qPrintable(error));
        return QVariant(printed);
    });
}
