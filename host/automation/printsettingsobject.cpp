#include "host/automation/printsettingsobject.h"

#include "host/output/hostprintsettings.h"

PrintSettingsObject::PrintSettingsObject(const std::shared_ptr<HostDocument> &document)
    : ModelObject(document)
{
    addMethod(QStringLiteral("ShowDialog()"),
        [this](const QVariantList &) { return QVariant(model()->printSettings()->showDialog()); });
    addMethod(QStringLiteral("PrintOut()"), [this](const QVariantList &) {
        return QVariant(model()->printSettings()->printOut(*model()->activePage()));
    });
}
