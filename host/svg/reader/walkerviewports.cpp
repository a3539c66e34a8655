// The outermost svg element, nested svg elements and symbols, and clones.
#include "host/svg/reader/walker.h"

namespace svgreader {

bool Walker::readRoot(const Node &node, Context &context)
{
    m_rootNamespace = node.namespaceUri;
    const QString &qualifiedName = node.qualifiedName;
    const int colon = qualifiedName.indexOf(QLatin1Char(':'));
    m_source.elementPrefix = colon > 0 ? qualifiedName.left(colon + 1) : QString();

    // Its width and height may be given in em, of its own font size.
    Style own;
    applyStyle(own, node, declarations(node), QSizeF(100, 100));
    std::optional<double> width;
    std::optional<double> height;
    for (const auto &[name, target] :
        { std::pair<QString, std::optional<double> *>{ QStringLiteral("width"), &width },
            std::pair<QString, std::optional<double> *>{ QStringLiteral("height"), &height } }) {
        const QString text = node.attribute(name).trimmed();
        if (text.isEmpty() || text.endsWith(QLatin1Char('%')))
            continue;
        *target = parseSvgLengthInches(text, own.font.size);
        // One that cannot be read counts as not given, as librsvg reads it.
        if (!*target) {
            ++m_readPast[SvgReader::Result::LengthNotGiven];
            continue;
        }
        if (!(**target > 0.0))
            return fail(tr("The %1 of the <svg> element (\"%2\") is not a length it can use.")
                            .arg(name, text));
    }
    bool readable = true;
    std::optional<QRectF> viewBox = viewBoxOf(node, &readable);
    if (!readable)
        return fail(tr("The viewBox of the <svg> element (\"%1\") cannot be read.")
                        .arg(node.attribute(QStringLiteral("viewBox"))));
    if (viewBox) {
        if (!width && !height) {
            width = viewBox->width() / pxPerInch;
            height = viewBox->height() / pxPerInch;
        } else if (!width) {
            width = *height * viewBox->width() / viewBox->height();
        } else if (!height) {
            height = *width * viewBox->height() / viewBox->width();
        }
    } else {
        if (!width || !height)
            return fail(tr("It has no page size: the <svg> element needs a width and a height "
                           "or a viewBox."));
        viewBox = QRectF(0, 0, *width * pxPerInch, *height * pxPerInch);
    }
    if (!withinDrawingSize(*width) || !withinDrawingSize(*height))
        return fail(tr("Its page (%1 x %2 mm) is larger than any sheet a cutter can take.")
                        .arg(*width * 25.4, 0, 'g', 4)
                        .arg(*height * 25.4, 0, 'g', 4));
    const SvgAspectRatio aspectRatio = aspectRatioOf(node);
    m_pageSize = QSizeF(*width, *height);
    // User units onto the page in inches, y down from the top; then y up from the bottom.
    m_source.rootToPage = svgViewBoxTransform(*viewBox, QRectF(0, 0, *width, *height), aspectRatio)
        * QTransform(1, 0, 0, -1, 0, *height);
    context.toPage = m_source.rootToPage;
    m_builder.setRootToPage(m_source.rootToPage);
    context.viewport = viewBox->size();
    applyStyle(context.style, node, declarations(node), context.viewport);
    return true;
}

// A nested svg element, or the symbol or svg a clone shows: a viewport of its own with its
// view box, whose content shows only within it.
bool Walker::readViewport(const Node &node, Context &context, const QSizeF &cloneSize)
{
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, context.viewport,
        context.style.font.size);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, context.viewport,
        context.style.font.size);
    auto width = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, context.viewport,
        context.style.font.size, -1.0);
    auto height = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, context.viewport,
        context.style.font.size, -1.0);
    if (!x || !y || !width || !height)
        return false;
    // A clone's own width and height win; 100 % is the default.
    if (cloneSize.width() > 0.0)
        width = cloneSize.width();
    if (cloneSize.height() > 0.0)
        height = cloneSize.height();
    if (*width < 0.0)
        width = context.viewport.width();
    if (*height < 0.0)
        height = context.viewport.height();
    const bool isSymbol = node.name == QLatin1String("symbol");
    // A symbol is placed by its clone, which moved to its x and y already.
    const QRectF viewport(isSymbol ? 0.0 : *x, isSymbol ? 0.0 : *y, *width, *height);
    if (!(viewport.width() > 0.0) || !(viewport.height() > 0.0)) {
        context.clips.append(std::make_shared<ShapeClip>()); // shows nothing
        return true;
    }
    // librsvg 2.54 clips a nested svg to its viewport, but never a symbol's content.
    if (const std::shared_ptr<ShapeClip> clip
        = isSymbol ? nullptr : overflowClip(m_nodes, node, viewport, context.toPage))
        context.clips.append(clip);
    const ViewportContent content = viewportContent(node, viewBoxOf(node), viewport);
    context.toPage = content.toViewport * context.toPage;
    context.viewport = content.size;
    return true;
}

bool Walker::readClone(int index, const Node &node, const Context &context)
{
    const int target = m_tree.indexOf(referencedId(hrefOf(node)));
    if (target < 0) {
        skip(tr("clone"));
        return true;
    }
    // A clone that shows itself, directly or through others, is refused.
    bool cycle = context.clones.contains(target);
    for (int ancestor = index; ancestor >= 0 && !cycle; ancestor = m_nodes.at(ancestor).parent)
        cycle = ancestor == target;
    if (cycle || !m_budget.withinDepth(context.clones.size())) {
        if (cycle)
            skip(tr("clone"));
        else
            cutShort(tr("clone"));
        return true;
    }
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, context.viewport,
        context.style.font.size);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, context.viewport,
        context.style.font.size);
    const auto width = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal,
        context.viewport, context.style.font.size);
    const auto height = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical,
        context.viewport, context.style.font.size);
    if (!x || !y || !width || !height)
        return true; // not drawn, as librsvg does not draw it; counted
    Context clone = context;
    clone.toPage = QTransform::fromTranslate(*x, *y) * context.toPage;
    clone.instantiated = true;
    clone.clones.append(target);
    clone.cloneViewport = QSizeF(*width, *height);
    return walk(target, clone);
}

} // namespace svgreader
