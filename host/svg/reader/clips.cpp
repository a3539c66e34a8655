#include "host/svg/reader/clips.h"

#include "host/model/pathtools.h"

namespace svgreader {

namespace {

// How closely the round joins and caps of a stroke in a mask follow their arcs.
constexpr double kMaskStrokeToleranceInches = 0.01 / 25.4;

} // namespace

void ClipArea::add(QPainterPath path, const ShapeStyle &style, bool maskContent)
{
    path.setFillRule(style.fillRule);
    if (style.filled)
        m_parts.append(path);
    if (maskContent && style.outlineWidth > 0.0) {
        QPainterPath stroke = outlineArea(path, style, kMaskStrokeToleranceInches);
        stroke.setFillRule(Qt::WindingFill);
        m_parts.append(stroke);
    }
}

std::shared_ptr<const ShapeClip> ClipArea::clip() const
{
    if (m_parts.isEmpty())
        return nullptr;
    auto clip = std::make_shared<ShapeClip>();
    clip->parts = m_parts;
    return clip;
}

QString clipKey(int element, const QTransform &toPage)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(element)
        .arg(toPage.m11(), 0, 'g', 17)
        .arg(toPage.m12(), 0, 'g', 17)
        .arg(toPage.m21(), 0, 'g', 17)
        .arg(toPage.m22(), 0, 'g', 17)
        .arg(toPage.dx(), 0, 'g', 17)
        .arg(toPage.dy(), 0, 'g', 17);
}

bool inObjectUnits(const Node &clipPath, bool mask)
{
    return clipPath
               .attribute(
                   mask ? QStringLiteral("maskContentUnits") : QStringLiteral("clipPathUnits"))
               .trimmed()
        == QLatin1String("objectBoundingBox");
}

} // namespace svgreader
