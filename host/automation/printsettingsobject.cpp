/*
 * Passes the dialog and print calls on to the document's print settings, together with the
 * document itself.
 */
#include "host/automation/printsettingsobject.h"

#include "corel/automationmembers.h"
#include "host/output/hostprintsettings.h"

PrintSettingsObject::PrintSettingsObject(const std::shared_ptr<HostDocument> &document)
    : ModelObject(document)
{
    addMethod(Member::ShowDialog, [this](const QVariantList &) {
        return QVariant(model()->printSettings()->showDialog(*model()));
    });
    // True, or why the page was not printed.
    addMethod(Member::PrintOut, [this](const QVariantList &) {
        QString error;
        if (model()->printSettings()->printOut(*model(), &error))
            return QVariant(true);
        // A failure without a reason gives false; one with a reason gives the text.
        return error.isEmpty() ? QVariant(false) : QVariant(error);
    });
}
