/*
 * Fills an open document's member table with handlers that convert their arguments, act on the
 * document and return a value or a new handle. HostObject checks first that the document still
 * exists and the argument count fits, so the handlers use model() and arguments.at() without
 * further tests. Page and layer handles stand for what is active at the call and do not follow a
 * later change.
 */
#include "host/automation/documentobject.h"

#include "corel/automationmembers.h"
#include "host/automation/exportfilterobject.h"
#include "host/automation/hostarguments.h"
#include "host/automation/layerobject.h"
#include "host/automation/pageobject.h"
#include "host/automation/printsettingsobject.h"
#include "host/automation/propertyobject.h"
#include "host/output/pdfpublisher.h"

DocumentObject::DocumentObject(const std::shared_ptr<HostDocument> &document)
    : ModelObject(document)
{
    addQuery(Member::ActivePage, [this](const QVariantList &) {
        return std::make_unique<PageObject>(model()->activePage());
    });
    addQuery(Member::ActiveLayer, [this](const QVariantList &) -> AutomationHandle {
        const std::shared_ptr<HostLayer> layer = model()->activeLayer();
        return layer ? std::make_unique<LayerObject>(layer) : nullptr;
    });
    addMethod(Member::SetReferencePoint, [this](const QVariantList &arguments) {
        // A value that is not a whole number, such as 2.5, leaves the point as it was; the caller
        // gets an invalid value either way.
        if (const std::optional<int> point = intArgument(arguments.at(0)))
            model()->setReferencePoint(*point);
        return QVariant();
    });
    addMethod(Member::ClearSelection, [this](const QVariantList &) {
        model()->selection().clear();
        return QVariant();
    });
    addMethod(QStringLiteral("ReferencePoint()"),
        [this](const QVariantList &) { return QVariant(model()->referencePoint()); });
    // The two option structures are taken and not used: the plotter filter has none.
    addQuery(Member::ExportEx, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<QString> file = textArgument(arguments.at(0));
        const std::optional<int> filter = intArgument(arguments.at(1));
        const std::optional<int> range = intArgument(arguments.at(2));
        if (!file || !filter || !range)
            return nullptr;
        // Nothing is written yet: the caller sets plot options on the returned handle and then
        // calls its finish member.
        return ExportFilterObject::start(model(), *file, *filter, *range);
    });
    addQuery(Member::PDFSettings, [this](const QVariantList &) {
        return std::make_unique<PropertyObject>(model()->pdfSettings());
    });
    addQuery(Member::PrintSettings,
        [this](const QVariantList &) { return std::make_unique<PrintSettingsObject>(model()); });
    addMethod(Member::PublishToPDF, [this](const QVariantList &arguments) {
        const std::optional<QString> file = textArgument(arguments.at(0));
        QString error;
        // Without a usable path the publisher is not called and error stays empty, which the
        // return below turns into false.
        const bool published
            = file && publishPagePdf(*model(), *model()->pdfSettings(), *file, &error);
        // True, or why the PDF was not written, as the print answers; an empty path is the
        // operator's cancelled file dialog, not a failure with a reason.
        if (published)
            return QVariant(true);
        // The conditional applies to the whole "or" chain. A caller must check for a Bool result,
        // because a reason returned as text also converts to true with toBool().
        return error.isEmpty() || !file || file->isEmpty() ? QVariant(false) : QVariant(error);
    });
}
