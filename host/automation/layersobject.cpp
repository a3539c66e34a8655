/*
 * Gives access to a page's layers by count, position or name, handing out a LayerObject for the
 * layer found and a null handle otherwise.
 */
#include "host/automation/layersobject.h"

#include "corel/automationmembers.h"
#include "host/automation/hostarguments.h"
#include "host/automation/layerobject.h"

LayersObject::LayersObject(const std::shared_ptr<HostPage> &page)
    : ModelObject(page)
{
    addMethod(Member::Count,
        [this](const QVariantList &) { return QVariant(int(model()->layers().size())); });
    addQuery(Member::Item, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<int> index = intArgument(arguments.at(0));
        const auto &layers = model()->layers();
        // Callers count from 1 and the list from 0: with three layers, index 3 reads at(2), while
        // 0 and 4 give null.
        if (!index || *index < 1 || *index > layers.size())
            return nullptr;
        return std::make_unique<LayerObject>(layers.at(*index - 1));
    });
    addQuery(Member::Find, [this](const QVariantList &arguments) -> AutomationHandle {
        const std::optional<QString> name = textArgument(arguments.at(0));
        const std::shared_ptr<HostLayer> layer = name ? model()->findLayer(*name) : nullptr;
        return layer ? std::make_unique<LayerObject>(layer) : nullptr;
    });
}
