/*
 * Exposes a page's size and gives handles to its layers and selectable shapes. Values are read
 * from the page at each call, so a handle kept by the caller sees a size set later.
 */
#include "host/automation/pageobject.h"

#include "corel/automationmembers.h"
#include "host/automation/hostarguments.h"
#include "host/automation/layerobject.h"
#include "host/automation/layersobject.h"
#include "host/automation/shaperangeobject.h"

PageObject::PageObject(const std::shared_ptr<HostPage> &page)
    : ModelObject(page)
{
    const Method width = [this](const QVariantList &) { return QVariant(model()->size().width()); };
    const Method height
        = [this](const QVariantList &) { return QVariant(model()->size().height()); };
    // Members are found by their exact string, so the property and method spellings each need an
    // entry; both share one handler.
    addMethod(Member::SizeWidthProperty, width);
    addMethod(Member::SizeWidth, width);
    addMethod(QStringLiteral("SizeHeight"), height);
    addMethod(Member::SizeHeight, height);
    addMethod(QStringLiteral("SetSize(double,double)"), [this](const QVariantList &arguments) {
        const std::optional<double> newWidth = doubleArgument(arguments.at(0));
        const std::optional<double> newHeight = doubleArgument(arguments.at(1));
        // Both lengths must convert, or the page keeps its old size rather than taking just one
        // new side.
        if (newWidth && newHeight)
            model()->setSize(QSizeF(*newWidth, *newHeight));
        return QVariant();
    });
    addQuery(Member::Layers,
        [this](const QVariantList &) { return std::make_unique<LayersObject>(model()); });
    addQuery(Member::SelectableShapes,
        [this](const QVariantList &) { return ShapeRangeObject::selectableShapes(model()); });
    addQuery(Member::CreateLayer, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<QString> name = textArgument(arguments.at(0));
        // Refused before createLayer() runs, so a bad name leaves the page unchanged.
        if (!name || name->isEmpty())
            return nullptr;
        return std::make_unique<LayerObject>(model()->createLayer(*name));
    });
}
