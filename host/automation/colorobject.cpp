/*
 * Exposes one CMYK colour of a shape, its fill or its outline as chosen at construction, through
 * an assignment and four component reads. All of them go through color(), so the object holds no
 * copy.
 */
#include "host/automation/colorobject.h"

#include "corel/automationmembers.h"
#include "host/automation/hostarguments.h"

ColorObject::ColorObject(const std::shared_ptr<HostShape> &shape, Target target)
    : ShapeBoundObject(shape)
    , m_target(target)
{
    addMethod(Member::CMYKAssign, [this](const QVariantList &arguments) {
        int percent[4];
        for (int i = 0; i < 4; ++i) {
            // All four values are checked before the colour is touched, so a bad third value
            // cannot leave the first two changed.
            const std::optional<int> value = intArgument(arguments.at(i));
            if (!value || !CmykColor::isValidPercent(*value))
                return QVariant();
            percent[i] = *value;
        }
        if (!model()->isEditable())
            return QVariant();
        color() = CmykColor{ percent[0], percent[1], percent[2], percent[3] };
        // Assigning a fill colour also switches the fill on; an outline colour changes nothing
        // else here.
        if (m_target == Fill)
            model()->editStyle().filled = true;
        return QVariant();
    });
    addMethod(QStringLiteral("CMYKCyan()"),
        [this](const QVariantList &) { return QVariant(color().cyan); });
    addMethod(QStringLiteral("CMYKMagenta()"),
        [this](const QVariantList &) { return QVariant(color().magenta); });
    addMethod(QStringLiteral("CMYKYellow()"),
        [this](const QVariantList &) { return QVariant(color().yellow); });
    addMethod(QStringLiteral("CMYKBlack()"),
        [this](const QVariantList &) { return QVariant(color().black); });
}

// The reference points into the shape's style, so assigning to it changes the shape's colour
// directly.
CmykColor &ColorObject::color() const
{
    ShapeStyle &style = model()->editStyle();
    return m_target == Fill ? style.fillColor : style.outlineColor;
}
