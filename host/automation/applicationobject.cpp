/*
 * Answers automation calls on the application through handlers that the constructor registers by
 * member name. Those added with addMethod return plain values, while those added with addQuery
 * return a new object for the caller to work on. The lambdas keep the host by reference, so it
 * must outlive this object. Apart from the version, which is copied in, nothing is cached: a call
 * sees the host's state at that moment.
 */
#include "host/automation/applicationobject.h"

#include "corel/automationmembers.h"
#include "host/automation/documentobject.h"
#include "host/automation/hostarguments.h"
#include "host/automation/propertyobject.h"
#include "host/automation/shaperangeobject.h"
#include "host/automation/windowsobject.h"
#include "host/drawinghost.h"
#include "host/output/exportproperties.h"

ApplicationObject::ApplicationObject(DrawingHost &host, int version)
{
    addMethod(Member::SetVisible, [&host](const QVariantList &arguments) {
        // An argument that yields no bool leaves the flag as it was, and the caller gets the same
        // empty QVariant as on success.
        if (const std::optional<bool> visible = boolArgument(arguments.at(0)))
            host.setVisible(*visible);
        return QVariant();
    });
    addMethod(QStringLiteral("Visible()"),
        [&host](const QVariantList &) { return QVariant(host.isVisible()); });
    addMethod(Member::SetOptimization, [&host](const QVariantList &arguments) {
        if (const std::optional<bool> optimizing = boolArgument(arguments.at(0)))
            host.setOptimizing(*optimizing);
        return QVariant();
    });
    addMethod(QStringLiteral("Optimization()"),
        [&host](const QVariantList &) { return QVariant(host.isOptimizing()); });
    // Every step of a command ends with a refresh: its changes reach the files once the
    // command is over.
    addMethod(Member::Refresh, [&host](const QVariantList &) {
        host.refreshed();
        return QVariant();
    });
    addMethod(QStringLiteral("VersionMajor()"),
        [version](const QVariantList &) { return QVariant(version); });
    addQuery(Member::Windows,
        [&host](const QVariantList &) { return std::make_unique<WindowsObject>(host); });
    addQuery(Member::ActiveDocument, [&host](const QVariantList &) -> AutomationHandle {
        // Looked up at call time; without an active document the answer is a null handle.
        const std::shared_ptr<HostDocument> document = host.activeDocument();
        return document ? std::make_unique<DocumentObject>(document) : nullptr;
    });
    addQuery(Member::CreateDocument, [&host](const QVariantList &) {
        return std::make_unique<DocumentObject>(host.createDocument());
    });
    addQuery(Member::ActiveSelection, [&host](const QVariantList &) -> AutomationHandle {
        const std::shared_ptr<HostDocument> document = host.activeDocument();
        return document ? ShapeRangeObject::selection(document) : nullptr;
    });
    addQuery(Member::CreateStructExportOptions, [](const QVariantList &) {
        // Each call makes a property table of its own, so the structures handed out do not share
        // one.
        return std::make_unique<PropertyObject>(
            std::make_shared<PropertyTable>(makeExportOptionsStruct()));
    });
    addQuery(Member::CreateStructPaletteOptions, [](const QVariantList &) {
        return std::make_unique<PropertyObject>(
            std::make_shared<PropertyTable>(makePaletteOptionsStruct()));
    });
}
