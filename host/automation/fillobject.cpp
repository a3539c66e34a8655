/*
 * Removes a shape's fill, reports whether it has one and hands out its colour, all from the
 * shape's style.
 */
#include "host/automation/fillobject.h"

#include "corel/automationmembers.h"
#include "host/automation/colorobject.h"

FillObject::FillObject(const std::shared_ptr<HostShape> &shape)
    : ShapeBoundObject(shape)
{
    addMethod(Member::ApplyNoFill, [this](const QVariantList &) {
        // A shape that is not editable keeps its fill, and the caller is not told.
        if (model()->isEditable())
            model()->editStyle().filled = false;
        return QVariant();
    });
    addMethod(QStringLiteral("Type()"), [this](const QVariantList &) {
        return QVariant(int(model()->style().filled ? UniformFill : NoFill));
    });
    addQuery(QStringLiteral("UniformColor()"), [this](const QVariantList &) {
        return std::make_unique<ColorObject>(model(), ColorObject::Fill);
    });
}
