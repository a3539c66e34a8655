// Clip paths and masks: the area their content covers, read in the user space of the element
// they clip, and the box of that element for what is in its units.
#include "host/svg/reader/walker.h"

namespace svgreader {

namespace {

// How closely the round joins and caps of a stroke in a mask follow their arcs.
constexpr double kMaskStrokeToleranceInches = 0.01 / 25.4;

QString boxKey(const std::optional<QRectF> &box)
{
    if (!box)
        return QString();
    return QStringLiteral(" %1 %2 %3 %4")
        .arg(box->x(), 0, 'g', 17)
        .arg(box->y(), 0, 'g', 17)
        .arg(box->width(), 0, 'g', 17)
        .arg(box->height(), 0, 'g', 17);
}

// What a mask's content paints with: a colour, or white for what has none to go by (paint
// servers, pictures).
QColor maskColourOf(const SvgPaint &paint, const Style &style)
{
    if (paint.kind == SvgPaint::Color)
        return paint.color;
    if (paint.kind == SvgPaint::CurrentColor)
        return style.color;
    return QColor(Qt::white);
}

} // namespace

// The element's clip path and mask onto what it clips; `shows` false when they let nothing
// show. False when they cannot be read. `parent` is the context of the element's parent;
// without one, clips in units of the element's box are left out.
bool Walker::addClips(
    int index, const Node &node, Context &context, const Context *parent, bool *shows)
{
    // What clips the shapes of an element does not change its box.
    if (m_box)
        return true;
    const auto referenced = [&](const char *name) {
        const QString reference = node.property(QString::fromLatin1(name));
        return !reference.isEmpty() && reference != QLatin1String("none");
    };
    if (!referenced("clip-path") && !referenced("mask"))
        return true;
    std::optional<std::optional<QRectF>> measured;
    const Context unclipped = context;
    const auto box = [&]() -> std::optional<QRectF> {
        if (!measured)
            measured = parent ? objectBox(index, node, unclipped, *parent) : std::nullopt;
        return *measured;
    };
    for (const auto &[name, kind] :
        { std::pair{ "clip-path", ClipKind::ClipPath }, std::pair{ "mask", ClipKind::Mask } }) {
        const QString reference = node.property(QString::fromLatin1(name));
        if (reference.isEmpty() || reference == QLatin1String("none"))
            continue;
        const std::optional<std::shared_ptr<const ShapeClip>> clip
            = clipOf(referencedId(reference), context, kind, box);
        if (!m_error.isEmpty())
            return false;
        if (clip) {
            if (!*clip) {
                *shows = false; // a clip path or mask with nothing in it lets nothing show
                return true;
            }
            context.clips.append(*clip);
        }
    }
    return true;
}

// The renderer clips the outermost element in the units of the surface it renders onto, so
// that what shows of it changes with the print's resolution: the reader leaves it out, and
// cuts nothing of a drawing clipped so, rather than cut where nothing may print.
bool Walker::addRootClips(Context &root)
{
    const Node &node = m_nodes.first();
    // A drawing shown as an image is rendered at its own size in pixels: those are CSS pixels
    // from its page's top left corner.
    if (m_limits.shownAsImage) {
        Context outer = root;
        outer.toPage = QTransform(1.0 / pxPerInch, 0, 0, -1.0 / pxPerInch, 0, m_pageSize.height());
        bool shows = true;
        if (!addClips(0, node, outer, nullptr, &shows))
            return false;
        if (!shows)
            root.clips.append(std::make_shared<ShapeClip>()); // shows nothing
        else
            root.clips = outer.clips;
        return true;
    }
    for (const auto &[name, kind] :
        { std::pair{ "clip-path", ClipKind::ClipPath }, std::pair{ "mask", ClipKind::Mask } }) {
        const QString reference = node.property(QString::fromLatin1(name));
        const bool mask = kind == ClipKind::Mask;
        if (m_tree.elementNamed(m_rootNamespace, referencedId(reference),
                { mask ? QStringLiteral("mask") : QStringLiteral("clipPath") })
            < 0)
            continue;
        skip(mask ? tr("mask of the outermost element") : tr("clip path of the outermost element"));
        root.clips.append(std::make_shared<ShapeClip>()); // shows nothing
    }
    return true;
}

// The box of what the element draws, in its user units (those `context` maps to the page):
// of each shape's geometry, strokes not counted, in the units of its own user space. None
// when it draws nothing. Measuring reads the element once more: what it skips and repeats
// is counted by the reading proper.
std::optional<QRectF> Walker::objectBox(
    int index, const Node &node, const Context &context, const Context &parent)
{
    bool invertible = false;
    BoxOfShapes box;
    box.pageToElement = context.toPage.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QMap<QString, int> skipped = m_skipped;
    const bool cutShort = m_source.repeatsCutShort;
    const RepeatBudget budget = m_budget;
    BoxOfShapes *const outer = m_box;
    m_box = &box;
    Context content = context;
    content.clips.clear();
    const bool read = readElement(index, node, content, parent);
    m_box = outer;
    m_skipped = skipped;
    m_source.repeatsCutShort = cutShort;
    m_budget = budget;
    if (!read || box.empty)
        return std::nullopt;
    return box.box;
}

std::optional<std::shared_ptr<const ShapeClip>> Walker::clipOf(const QString &id,
    const Context &context, ClipKind kind, const std::function<std::optional<QRectF>()> &box)
{
    const bool mask = kind == ClipKind::Mask;
    const int index = m_tree.elementNamed(
        m_rootNamespace, id, { mask ? QStringLiteral("mask") : QStringLiteral("clipPath") });
    // The children of a clip path clip by their own geometry only; those of a mask are drawn
    // as anywhere else, their masks and clips included.
    if (index < 0 || m_clipsBeingRead.contains(index) || (m_clipArea && !context.maskContent))
        return std::nullopt;
    const Node &node = m_nodes.at(index);
    const std::optional<QTransform> transform = ownTransform(node);
    if (!transform)
        return std::nullopt;
    const bool contentInBox = inObjectUnits(node, mask);
    const bool regionInBox = mask
        && node.attribute(QStringLiteral("maskUnits")).trimmed() != QLatin1String("userSpaceOnUse");
    std::optional<QRectF> objectBox;
    if (contentInBox || regionInBox) {
        objectBox = box();
        // Nothing to fit the units to: nothing shows.
        if (!objectBox || !(objectBox->width() > 0.0) || !(objectBox->height() > 0.0))
            return std::shared_ptr<const ShapeClip>();
    }
    Context clip;
    clip.toPage = contentInBox ? *transform * objectBoxTransform(*objectBox) * context.toPage
                               : *transform * context.toPage;
    const QString key = clipKey(index, clip.toPage) + boxKey(objectBox);
    if (m_clips.contains(key))
        return m_clips.value(key);
    clip.viewport = context.viewport;
    clip.clipContent = true;
    clip.maskContent = mask;
    clip.instantiated = true;
    clip.layer = context.layer;
    clip.depth = context.depth;
    applyStyle(clip.style, node, declarations(node), context.viewport);
    m_clipsBeingRead.append(index);
    std::optional<std::shared_ptr<const ShapeClip>> result;
    if (mask)
        result = readMask(index, node, context, clip, objectBox, box);
    else
        result = readClipPath(index, node, clip);
    m_clipsBeingRead.removeLast();
    if (result)
        m_clips.insert(key, *result);
    return result;
}

// The children that count in a clip path: shapes, text and clones of those.
std::optional<std::shared_ptr<const ShapeClip>> Walker::readClipPath(
    int index, const Node &node, const Context &clip)
{
    static const QStringList counted{ QStringLiteral("path"), QStringLiteral("rect"),
        QStringLiteral("circle"), QStringLiteral("ellipse"), QStringLiteral("line"),
        QStringLiteral("polyline"), QStringLiteral("polygon"), QStringLiteral("text"),
        QStringLiteral("use") };
    ClipArea area;
    ClipArea *const outer = m_clipArea;
    m_clipArea = &area;
    bool read = true;
    for (const int child : node.children) {
        const Node &element = m_nodes.at(child);
        if (element.isText() || element.namespaceUri != m_rootNamespace
            || !counted.contains(element.name))
            continue;
        // A clone counts when it shows a shape or text itself, not a group or symbol.
        if (element.name == QLatin1String("use")) {
            const int target = m_tree.indexOf(referencedId(hrefOf(element)));
            if (target < 0 || m_nodes.at(target).name == QLatin1String("use")
                || !counted.contains(m_nodes.at(target).name))
                continue;
        }
        read = walk(child, clip);
        if (!read)
            break;
    }
    m_clipArea = outer;
    Q_UNUSED(index);
    if (!read)
        return std::nullopt;
    return area.clip();
}

// A mask: what its content lets through, within its region and its own mask.
std::optional<std::shared_ptr<const ShapeClip>> Walker::readMask(int index, const Node &node,
    const Context &element, Context &content, const std::optional<QRectF> &objectBox,
    const std::function<std::optional<QRectF>()> &box)
{
    const QString ownMask = node.property(QStringLiteral("mask"));
    if (!ownMask.isEmpty() && ownMask != QLatin1String("none")) {
        const std::optional<std::shared_ptr<const ShapeClip>> inner
            = clipOf(referencedId(ownMask), element, ClipKind::Mask, box);
        if (!m_error.isEmpty())
            return std::nullopt;
        if (inner && !*inner)
            return std::shared_ptr<const ShapeClip>();
        if (inner)
            content.clips.append(*inner);
    }
    const std::optional<QRectF> region
        = maskRegion(node, element.viewport, element.style.font.size, objectBox);
    if (!region)
        return std::nullopt;
    ClipArea area(node.property(QStringLiteral("mask-type")) != QLatin1String("alpha"));
    ClipArea *const outer = m_clipArea;
    m_clipArea = &area;
    const bool read = walkChildren(index, content);
    m_clipArea = outer;
    if (!read)
        return std::nullopt;
    QPainterPath regionPath;
    regionPath.addRect(*region);
    area.limitTo(element.toPage.map(regionPath));
    return area.clip();
}

// The mask's region in the user units of the element it masks: in units of the element's
// box unless maskUnits says otherwise; 10 % past it on each side by default.
std::optional<QRectF> Walker::maskRegion(const Node &node, const QSizeF &viewport, double fontSize,
    const std::optional<QRectF> &objectBox)
{
    const QSizeF units = objectBox ? QSizeF(1.0, 1.0) : viewport;
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, units, fontSize,
        -0.1 * units.width());
    const auto y = length(
        node, QStringLiteral("y"), SvgLengthAxis::Vertical, units, fontSize, -0.1 * units.height());
    const auto width = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, units,
        fontSize, 1.2 * units.width());
    const auto height = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, units,
        fontSize, 1.2 * units.height());
    if (!x || !y || !width || !height)
        return std::nullopt;
    const QRectF region(*x, *y, std::max(*width, 0.0), std::max(*height, 0.0));
    return objectBox ? objectBoxTransform(*objectBox).mapRect(region) : region;
}

// A shape of a mask's content onto the mask's area: its fill and its stroke, each as light and
// opaque as it paints, within its own clips.
void Walker::paintMask(const QPainterPath &path, const ShapeStyle &style, const Context &context)
{
    const Style &paint = context.style;
    const bool luminance = m_clipArea->luminance();
    if (style.filled) {
        QPainterPath fill = path;
        fill.setFillRule(style.fillRule);
        m_clipArea->paint(clippedArea(fill, context.clips),
            maskPaint(maskColourOf(paint.fill, paint), paint.fillOpacity * context.maskOpacity,
                luminance));
    }
    if (style.outlineWidth > 0.0) {
        QPainterPath stroke = outlineArea(path, style, kMaskStrokeToleranceInches);
        stroke.setFillRule(Qt::WindingFill);
        m_clipArea->paint(clippedArea(stroke, context.clips),
            maskPaint(maskColourOf(paint.stroke, paint), paint.strokeOpacity * context.maskOpacity,
                luminance));
    }
}

} // namespace svgreader
