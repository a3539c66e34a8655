/*
 * Reads and sets the outline width in the shape's style and hands out the outline's colour.
 */
#include "host/automation/outlineobject.h"

#include "corel/automationmembers.h"
#include "host/automation/colorobject.h"
#include "host/automation/hostarguments.h"

OutlineObject::OutlineObject(const std::shared_ptr<HostShape> &shape)
    : ShapeBoundObject(shape)
{
    addMethod(Member::SetWidth, [this](const QVariantList &arguments) {
        const std::optional<double> width = doubleArgument(arguments.at(0));
        // Zero is allowed and means no outline; a negative or non-numeric width, or a shape that
        // is not editable, leaves the style unchanged.
        if (width && *width >= 0.0 && model()->isEditable())
            model()->editStyle().outlineWidth = *width;
        return QVariant();
    });
    addMethod(QStringLiteral("Width()"),
        [this](const QVariantList &) { return QVariant(model()->style().outlineWidth); });
    addQuery(Member::Color, [this](const QVariantList &) {
        return std::make_unique<ColorObject>(model(), ColorObject::Outline);
    });
}
