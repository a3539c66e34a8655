// Flowed text (Inkscape 0.92's flowRoot): paragraphs wrapped into the shapes of a region. The
// print renderer leaves such text out, so its glyph outlines go into the print as well.
#include "host/svg/reader/walker.h"

#include <algorithm>

namespace svgreader {

namespace {

// The setting passes down by copy: what the node does not give itself stays as the parent has it.
// `top` is true for the flowRoot alone.
FlowSetting settingOf(const Node &node, const Style &style, const QSizeF &viewport,
    const FlowSetting &parent, bool top)
{
    FlowSetting setting = parent;
    // The anchor counts only at the root. A paragraph's style starts from the root's and so still
    // carries its anchor, which would otherwise undo a text-align given there: with anchor middle
    // and text-align end on the root, a plain paragraph has to stay at the end.
    if (top && style.anchor != Style::Start)
        setting.align = style.anchor == Style::Middle ? FlowAlign::Center : FlowAlign::End;
    if (const std::optional<FlowAlign> align
        = flowAlignOf(node.property(QStringLiteral("text-align"))))
        setting.align = *align;
    // A multiple of the font size, so that a paragraph without a line-height of its own applies
    // the root's multiple to its own fonts.
    if (const std::optional<double> height
        = lineHeightOf(node.property(QStringLiteral("line-height")), style.font.size, viewport))
        setting.lineHeight = *height;
    return setting;
}

// The character data as words and the white space between them, appended to the paragraph.
void appendWords(const QString &characters, const Style &style, bool *lastWasSpace,
    QVector<FlowFragment> &fragments)
{
    // The first character of each call opens a new fragment, even in the middle of a word, because
    // a fragment has one style only. "ab cd" gives "ab", " " and "cd".
    const int from = fragments.size();
    for (const QChar c : spacedCharacters(characters, style.preserveSpace, lastWasSpace)) {
        const bool space = c == QLatin1Char(' ');
        if (fragments.size() == from || fragments.last().space != space) {
            FlowFragment fragment;
            fragment.style = style;
            fragment.space = space;
            fragments.append(fragment);
        }
        fragments.last().text += c;
    }
}

} // namespace

// Regions and paragraphs are all gathered before anything is laid out, so a flowRegion may also
// come after the text that fills it.
bool Walker::readFlowRoot(int, const Node &node, const Context &context, const Context &)
{
    // A root font without line measures leaves out the whole text, counted as skipped, and the
    // reading of the drawing goes on.
    if (!lineExtent(context.style.font)) {
        skip(tr("flowed text"));
        return true;
    }
    const FlowSetting rootSetting
        = settingOf(node, context.style, context.viewport, FlowSetting(), true);
    QVector<QPainterPath> regions;
    QVector<FlowParagraph> paragraphs;
    for (const int child : node.children) {
        const Node &element = m_nodes.at(child);
        if (element.isText() || element.namespaceUri != m_rootNamespace)
            continue;
        if (element.name == QLatin1String("flowRegion")) {
            if (!collectFlowRegion(element, context, regions))
                return false;
        } else if (element.name == QLatin1String("flowPara")) {
            collectFlowParagraph(child, context, rootSetting, paragraphs);
        } else if (element.name == QLatin1String("flowDiv")) {
            // Its paragraphs; one that holds none is a paragraph itself, as Inkscape writes it.
            const auto isParagraph
                = [&](int para) { return m_nodes.at(para).name == QLatin1String("flowPara"); };
            if (std::none_of(element.children.begin(), element.children.end(), isParagraph))
                collectFlowParagraph(child, context, rootSetting, paragraphs);
            for (const int para : element.children) {
                if (!m_nodes.at(para).isText() && isParagraph(para))
                    collectFlowParagraph(para, context, rootSetting, paragraphs);
            }
        }
    }
    // Each placed fragment refers to its paragraph and fragment by position, so both lists must
    // stay unchanged from the layout on.
    for (const PlacedFragment &placed : layOutFlow(paragraphs, regions)) {
        const FlowFragment &fragment
            = paragraphs.at(placed.paragraph).fragments.at(placed.fragment);
        const std::optional<GlyphRun> glyphs = glyphRun(fragment.text, fragment.style.font);
        if (!glyphs)
            break;
        QPainterPath outline = glyphs->outline;
        // The lines join the glyphs in one outline and span the fragment's advance, so the white
        // space between decorated words, being fragments too, gets its stretch of line.
        if (fragment.style.decoration != 0) {
            if (const std::optional<DecorationLines> lines = decorationLines(fragment.style.font))
                outline.addPath(decorationOutline(fragment.style.decoration, *lines,
                    glyphs->advance, glyphs->outline.boundingRect()));
        }
        // User space has y pointing down, so a positive shift raises the text: a baseline at 100
        // with a shift of 3 is drawn at 97.
        const QPointF origin = placed.origin - QPointF(0.0, fragment.style.baselineShift);
        if (!addTextRun(node, context, fragment.style, outline.translated(origin), true))
            return false;
    }
    return true;
}

// The shapes of a flowRegion, in the flowed text's user space, in the order the text fills
// them.
bool Walker::collectFlowRegion(
    const Node &region, const Context &context, QVector<QPainterPath> &regions)
{
    static const QStringList shapes{ QStringLiteral("path"), QStringLiteral("rect"),
        QStringLiteral("circle"), QStringLiteral("ellipse"), QStringLiteral("polygon") };
    const std::optional<QTransform> regionTransform = ownTransform(region);
    if (!regionTransform)
        return false;
    for (const int child : region.children) {
        const Node &shape = m_nodes.at(child);
        if (shape.isText() || shape.namespaceUri != m_rootNamespace || !shapes.contains(shape.name))
            continue;
        const std::optional<QPainterPath> geometry = shapeGeometry(shape, context);
        if (!geometry)
            return false;
        const std::optional<QTransform> transform = ownTransform(shape);
        if (!transform)
            return false;
        // The shape's own transform applies first, then the region's. With a shape moved by 10 in
        // a region scaled by 2, x = 1 lands at 22; the other order would give 12.
        const QPainterPath placed = (*transform * *regionTransform).map(*geometry);
        if (!placed.isEmpty())
            regions.append(placed);
    }
    return true;
}

// A flowPara's words in the styles of it and its flowSpans, measured for setting.
void Walker::collectFlowParagraph(
    int index, const Context &context, const FlowSetting &root, QVector<FlowParagraph> &paragraphs)
{
    const Node &para = m_nodes.at(index);
    // A hidden paragraph is not added at all, whereas one without text is, with its empty
    // measures.
    if (para.property(QStringLiteral("display")) == QLatin1String("none"))
        return;
    Style style = context.style;
    applyStyle(style, para, declarations(para), context.viewport);
    const FlowSetting setting = settingOf(para, style, context.viewport, root, false);
    FlowParagraph paragraph;
    paragraph.align = setting.align;
    // Starting as though a space came before lets white space at the head of the paragraph
    // collapse. The one flag runs through all the spans, so that spaces meeting at a span's edge
    // are treated as one run.
    bool lastWasSpace = true;
    for (const int child : para.children)
        collectFlowSpan(child, style, context.viewport, &lastWasSpace, paragraph.fragments);
    // Each line's leading is shared out above and below it.
    const auto measure = [&](const SvgFont &font, double *ascent, double *descent) {
        const LineExtent extent = lineExtent(font).value_or(LineExtent());
        // The line-height is the paragraph's, the size that of the font measured. At 1.25 and size
        // 16 the leading is 2 on each side; below 1 it is negative and draws the lines together.
        const double leading = (setting.lineHeight - 1.0) * font.size / 2;
        *ascent = extent.ascent * font.size + leading;
        *descent = extent.descent * font.size + leading;
    };
    measure(style.font, &paragraph.emptyAscent, &paragraph.emptyDescent);
    for (FlowFragment &fragment : paragraph.fragments) {
        // Measured by the same call that readFlowRoot draws with, so that the places laid out fit
        // the glyphs; text without a glyph run counts as having no width.
        fragment.advance
            = glyphRun(fragment.text, fragment.style.font).value_or(GlyphRun()).advance;
        measure(fragment.style.font, &fragment.ascent, &fragment.descent);
    }
    paragraphs.append(paragraph);
}

// Goes down through nested spans depth first, which keeps the fragments in document order. Each
// span styles its own copy, so nothing leaks to its siblings.
void Walker::collectFlowSpan(int index, const Style &style, const QSizeF &viewport,
    bool *lastWasSpace, QVector<FlowFragment> &fragments)
{
    const Node &node = m_nodes.at(index);
    if (node.isText()) {
        appendWords(node.text, style, lastWasSpace, fragments);
        return;
    }
    // Any other element is passed over with everything inside it, and leaves the white space flag
    // as it was.
    if (node.namespaceUri != m_rootNamespace || node.name != QLatin1String("flowSpan")
        || node.property(QStringLiteral("display")) == QLatin1String("none"))
        return;
    Style own = style;
    applyStyle(own, node, declarations(node), viewport);
    for (const int child : node.children)
        collectFlowSpan(child, own, viewport, lastWasSpace, fragments);
}

} // namespace svgreader
