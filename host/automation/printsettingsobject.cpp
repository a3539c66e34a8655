#include "host/automation/printsettingsobject.h"

#include "corel/automationmembers.h"
#include "host/output/hostprintsettings.h"

PrintSettingsObject::PrintSettingsObject(const std::shared_ptr<HostDocument> &document)
    : ModelObject(document)
{
    addMethod(Member::ShowDialog,
        [this](const QVariantList &) { return QVariant(model()->printSettings()->showDialog()); });
    addMethod(Member::PrintOut, [this](const QVariantList &) {
        return QVariant(model()->printSettings()->printOut(*model()->activePage()));
    });
}
