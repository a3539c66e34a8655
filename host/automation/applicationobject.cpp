#include "host/automation/applicationobject.h"

#include "host/automation/documentobject.h"
#include "host/automation/hostarguments.h"
#include "host/automation/propertyobject.h"
#include "host/automation/shaperangeobject.h"
#include "host/automation/windowsobject.h"
#include "host/drawinghost.h"
#include "host/output/exportproperties.h"

ApplicationObject::ApplicationObject(DrawingHost &host, int version)
{
    addMethod(QStringLiteral("SetVisible(bool)"), [&host](const QVariantList &arguments) {
        if (const std::optional<bool> visible = boolArgument(arguments.at(0)))
            host.setVisible(*visible);
        return QVariant();
    });
    addMethod(QStringLiteral("Visible()"),
        [&host](const QVariantList &) { return QVariant(host.isVisible()); });
    addMethod(QStringLiteral("SetOptimization(bool)"), [&host](const QVariantList &arguments) {
        if (const std::optional<bool> optimizing = boolArgument(arguments.at(0)))
            host.setOptimizing(*optimizing);
        return QVariant();
    });
    addMethod(QStringLiteral("Optimization()"),
        [&host](const QVariantList &) { return QVariant(host.isOptimizing()); });
    // Every command ends with a refresh: the point where its changes reach the files.
    addMethod(QStringLiteral("Refresh()"), [&host](const QVariantList &) {
        host.saveChangedDocuments();
        return QVariant();
    });
    addMethod(QStringLiteral("VersionMajor()"),
        [version](const QVariantList &) { return QVariant(version); });
    addQuery(QStringLiteral("Windows()"),
        [&host](const QVariantList &) { return std::make_unique<WindowsObject>(host); });
    addQuery(QStringLiteral("ActiveDocument()"), [&host](const QVariantList &) -> AutomationHandle {
        const std::shared_ptr<HostDocument> document = host.activeDocument();
        return document ? std::make_unique<DocumentObject>(document) : nullptr;
    });
    addQuery(QStringLiteral("CreateDocument()"), [&host](const QVariantList &) {
        return std::make_unique<DocumentObject>(host.createDocument());
    });
    addQuery(
        QStringLiteral("ActiveSelection()"), [&host](const QVariantList &) -> AutomationHandle {
            const std::shared_ptr<HostDocument> document = host.activeDocument();
            return document ? ShapeRangeObject::selection(document) : nullptr;
        });
    addQuery(QStringLiteral("CreateStructExportOptions()"), [](const QVariantList &) {
        return std::make_unique<PropertyObject>(
            std::make_shared<PropertyTable>(makeExportOptionsStruct()));
    });
    addQuery(QStringLiteral("CreateStructPaletteOptions()"), [](const QVariantList &) {
        return std::make_unique<PropertyObject>(
            std::make_shared<PropertyTable>(makePaletteOptionsStruct()));
    });
}
