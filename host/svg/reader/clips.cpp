/*
 * Collects what a clip path or mask covers as a list of paths whose union is the area. Parts stay
 * separate while they only add up, and are merged once something must be taken away. Limiting
 * works on the parts held at that moment, so it has to follow the content it applies to.
 */
#include "host/svg/reader/clips.h"

namespace svgreader {

namespace {

// Ink shows where the print is at least half opaque.
constexpr double kInkThreshold = 0.5;

// The union of the paths, pairs of pairs at a time, so that no path is united with the
// growing whole once for each of the others.
QPainterPath unionOf(QVector<QPainterPath> level)
{
    // Five paths become three, then two, then one; an odd last path moves up a level unchanged.
    while (level.size() > 1) {
        QVector<QPainterPath> next;
        for (int i = 0; i + 1 < level.size(); i += 2)
            next.append(level.at(i).united(level.at(i + 1)));
        if (level.size() % 2 == 1)
            next.append(level.last());
        level = next;
    }
    return level.isEmpty() ? QPainterPath() : level.first();
}

} // namespace

MaskPaint maskPaint(const QColor &color, double opacity, bool luminance)
{
    const double alpha = std::clamp(color.alphaF() * opacity, 0.0, 1.0);
    // The renderer's weights of red, green and blue, taken of the colour as written.
    const double lightness = luminance
        ? 0.2125 * color.redF() + 0.7154 * color.greenF() + 0.0721 * color.blueF()
        : 1.0;
    return MaskPaint{ lightness * alpha, alpha };
}

void ClipArea::add(QPainterPath path, Qt::FillRule fillRule)
{
    path.setFillRule(fillRule);
    m_parts.append(path);
}

void ClipArea::paint(const QPainterPath &area, const MaskPaint &paint)
{
    if (area.isEmpty())
        return;
    // Black at 0.6 has value 0 and leaves 0.4 of what lies below, under the threshold, so its area
    // is cut out. White at 0.4 gives 0.4 + 0.6 = 1 and changes nothing.
    if (paint.value >= kInkThreshold) {
        QPainterPath part = area;
        part.setFillRule(Qt::WindingFill);
        m_parts.append(part);
    } else if (!m_parts.isEmpty() && paint.value + (1.0 - paint.alpha) < kInkThreshold) {
        m_parts = { merged().subtracted(area) };
    }
}

void ClipArea::limitTo(const QPainterPath &region)
{
    if (!m_parts.isEmpty())
        m_parts = { merged().intersected(region) };
}

QPainterPath ClipArea::merged() const
{
    return unionOf(m_parts);
}

std::shared_ptr<const ShapeClip> ClipArea::clip() const
{
    // Cutting or limiting can leave a single empty path, which counts as no content.
    if (m_parts.isEmpty() || (m_parts.size() == 1 && m_parts.first().isEmpty()))
        return nullptr;
    auto clip = std::make_shared<ShapeClip>();
    clip->parts = m_parts;
    return clip;
}

QPainterPath clippedArea(QPainterPath path, const ShapeClips &clips)
{
    // No entry may be null, so a null from clip() must be dealt with before it gets here.
    for (const std::shared_ptr<const ShapeClip> &clip : clips)
        path = path.intersected(unionOf(clip->parts));
    return path;
}

QString clipKey(int element, const QTransform &toPage)
{
    // Seventeen significant digits tell any two different doubles apart, so placements that differ
    // slightly get different keys.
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

QTransform objectBoxTransform(const QRectF &box)
{
    // For a box at (10, 20) of 30 by 40, the point (0.5, 0.5) maps to its centre, (25, 40).
    return QTransform(box.width(), 0, 0, box.height(), box.x(), box.y());
}

} // namespace svgreader
