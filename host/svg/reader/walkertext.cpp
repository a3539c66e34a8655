// Text, set in chunks as glyph outlines, on a line or along a path.
#include "host/svg/reader/walker.h"

#include <tuple>

namespace svgreader {

// The text of a text element as runs in chunks: each absolute x or y starts a chunk, and
// white space is handled as xml:space says.
void Walker::collectText(
    int index, const Style &style, const QSizeF &viewport, TextCursor &cursor, bool top)
{
    QVector<TextChunk> &chunks = cursor.chunks;
    const Node &node = m_nodes.at(index);
    if (node.isText()) {
        collectCharacters(node.text, style, cursor);
        return;
    }
    if (node.namespaceUri != m_rootNamespace)
        return;
    const bool onPath = !top && node.name == QLatin1String("textPath");
    const bool reference = !top && node.name == QLatin1String("tref");
    if (!top && !onPath && !reference && node.name != QLatin1String("tspan")
        && node.name != QLatin1String("a"))
        return;
    const QHash<QString, QString> declared = declarations(node);
    if (declared.value(QStringLiteral("display"), node.attribute(QStringLiteral("display")))
            .trimmed()
        == QLatin1String("none"))
        return;
    const bool withinPath = !chunks.isEmpty() && chunks.last().textPath >= 0;
    if (onPath) {
        // A path is followed when the element it names draws an outline; text on a path
        // within text on a path is none.
        const int target = textPathTarget(node);
        if (target < 0 || withinPath) {
            skip(tr("text on a path"));
            return;
        }
        TextChunk chunk;
        chunk.textPath = index;
        chunk.pathElement = target;
        chunks.append(chunk);
    }
    Style own = style;
    if (!top)
        applyStyle(own, node, declared, viewport);
    if (reference) {
        collectReferencedText(node, own, cursor);
        return;
    }
    const auto position = [&](const char *name, SvgLengthAxis axis) -> std::optional<double> {
        if (node.attribute(QString::fromLatin1(name)).trimmed().isEmpty())
            return std::nullopt;
        return length(node, QString::fromLatin1(name), axis, viewport, own.font.size);
    };
    if (!onPath && !withinPath) {
        const std::optional<double> x = position("x", SvgLengthAxis::Horizontal);
        const std::optional<double> y = position("y", SvgLengthAxis::Vertical);
        if (x || y || chunks.isEmpty()) {
            TextChunk chunk;
            chunk.x = x;
            chunk.y = y;
            chunk.anchor = own.anchor;
            chunk.rightToLeft = own.font.rightToLeft;
            chunks.append(chunk);
        }
    }
    if (!onPath && !addShifts(node, viewport, own.font.size, cursor))
        return;
    for (const int child : node.children) {
        collectText(child, own, viewport, cursor, false);
        cursor.dx = cursor.dy = 0.0; // only the first child takes the shift
    }
    if (onPath) {
        TextChunk after; // what follows is set on from the pen, off the path
        after.anchor = style.anchor;
        after.rightToLeft = style.font.rightToLeft;
        chunks.append(after);
    }
}

// The first value of dx and dy moves the first run the element holds, the rest of the list
// going unread, as the print renderer takes it. False when a list cannot be read.
bool Walker::addShifts(
    const Node &node, const QSizeF &viewport, double fontSize, TextCursor &cursor)
{
    for (const auto &[name, axis, shift] :
        { std::tuple{ "dx", SvgLengthAxis::Horizontal, &cursor.dx },
            std::tuple{ "dy", SvgLengthAxis::Vertical, &cursor.dy } }) {
        if (node.attribute(QString::fromLatin1(name)).trimmed().isEmpty())
            continue;
        const std::optional<QVector<double>> values
            = lengths(node, QString::fromLatin1(name), axis, viewport, fontSize);
        if (!values)
            return false;
        if (!values->isEmpty())
            *shift += values->first();
    }
    return true;
}

// A tref stands for the character data of the element it names, all of it, in the tref's
// own style. What trefs repeat is bounded, as clones are: past the bound they are skipped.
void Walker::collectReferencedText(const Node &tref, const Style &style, TextCursor &cursor)
{
    constexpr qint64 kReferencedCharacters = 1000000;
    // As the print renderer reads it, a tref names its element by xlink:href alone.
    const int target = m_tree.indexOf(
        referencedId(tref.attributes.value(xlinkNamespace, QStringLiteral("href")).toString()));
    if (target < 0 || m_nodes.at(target).namespaceUri != m_rootNamespace)
        return;
    QVector<int> pending{ target };
    while (!pending.isEmpty()) {
        const Node &node = m_nodes.at(pending.takeLast());
        if (node.isText()) {
            m_referencedCharacters += node.text.size();
            if (m_referencedCharacters > kReferencedCharacters) {
                skip(tr("text"));
                return;
            }
            collectCharacters(node.text, style, cursor);
        }
        for (int i = node.children.size() - 1; i >= 0; --i)
            pending.append(node.children.at(i));
    }
}

// The element a textPath follows, or -1 when it names none that draws an outline.
int Walker::textPathTarget(const Node &textPath) const
{
    static const QStringList outlines{ QStringLiteral("path"), QStringLiteral("rect"),
        QStringLiteral("circle"), QStringLiteral("ellipse"), QStringLiteral("line"),
        QStringLiteral("polyline"), QStringLiteral("polygon") };
    return m_tree.elementNamed(m_rootNamespace, referencedId(hrefOf(textPath)), outlines);
}

bool Walker::readText(int index, const Node &node, const Context &context)
{
    TextCursor cursor;
    collectText(index, context.style, context.viewport, cursor, true);
    if (!m_error.isEmpty())
        return false;
    QVector<TextChunk> &chunks = cursor.chunks;
    // Trailing white space goes too.
    if (!context.style.preserveSpace)
        dropTrailingSpace(chunks);
    if (!holdsText(chunks))
        return true;

    QPointF pen;
    for (const TextChunk &chunk : chunks) {
        if (chunk.textPath >= 0) {
            // The print cannot add the outlines of such text to a drawing shown as an image.
            if (m_limits.shownAsImage) {
                skip(tr("text on a path"));
                continue;
            }
            if (!readTextOnPath(node, context, chunk))
                return false;
            continue;
        }
        pen = QPointF(chunk.x.value_or(pen.x()), chunk.y.value_or(pen.y()));
        if (!readTextChunk(node, context, chunk, pen))
            return false;
    }
    return true;
}

// One chunk's runs on a line from the pen, aligned as text-anchor says; the pen moves on to
// the chunk's end. Decoration lines go with each run's glyphs, and each run's baseline is
// raised by its baseline-shift.
bool Walker::readTextChunk(
    const Node &node, const Context &context, const TextChunk &chunk, QPointF &pen)
{
    if (chunk.runs.isEmpty())
        return true;
    QVector<GlyphRun> glyphs;
    QVector<double> advances;
    for (const TextRun &run : chunk.runs) {
        const std::optional<GlyphRun> glyph
            = run.text.isEmpty() ? GlyphRun() : glyphRun(run.text, run.style.font);
        if (!glyph) {
            // Without a font database there are no glyphs to turn into shapes.
            skip(tr("text"));
            return true;
        }
        GlyphRun decorated = *glyph;
        if (run.style.decoration != 0 && !run.text.isEmpty()) {
            if (const std::optional<DecorationLines> lines = decorationLines(run.style.font))
                decorated.outline.addPath(decorationOutline(
                    run.style.decoration, *lines, glyph->advance, glyph->outline.boundingRect()));
        }
        glyphs.append(decorated);
        advances.append(glyph->advance);
    }
    if (context.style.verticalTurn != 0)
        return setVerticalChunk(node, context, chunk, glyphs, pen);
    const RunPlacement placement = placeRuns(chunk.runs, advances, chunk.rightToLeft);
    const double start = pen.x() - placement.low
        - anchorOffset(chunk.anchor, placement.high - placement.low, chunk.rightToLeft)
        + chunk.runs.first().dx;
    double y = pen.y() + chunk.runs.first().dy;
    for (int i = 0; i < chunk.runs.size(); ++i) {
        const TextRun &run = chunk.runs.at(i);
        if (i > 0)
            y += run.dy;
        const QPointF at(start + placement.starts.at(i), y - run.style.baselineShift);
        if (!addTextRun(node, context, run.style, glyphs.at(i).outline.translated(at), false))
            return false;
    }
    pen = QPointF(start + placement.end, y);
    return true;
}

// A chunk set vertically, as the print renderer sets it: each run turned a right angle about
// its pen, across the line centred between the font's ascent and descent, the pen moving
// down by the run's advance. text-anchor aligns the chunk by the height of its runs' lines.
bool Walker::setVerticalChunk(const Node &node, const Context &context, const TextChunk &chunk,
    const QVector<GlyphRun> &glyphs, QPointF &pen)
{
    QVector<QPointF> at;
    QPointF from;
    double low = 0.0;
    double high = 0.0;
    for (int i = 0; i < chunk.runs.size(); ++i) {
        if (i > 0)
            from += QPointF(chunk.runs.at(i).dx, chunk.runs.at(i).dy);
        at.append(from);
        low = std::min(low, from.y());
        high = std::max(high, from.y() + glyphs.at(i).ascent + glyphs.at(i).descent);
        from.ry() += glyphs.at(i).advance;
    }
    const double shift
        = chunk.anchor == Style::Start ? 0.0 : anchorOffset(chunk.anchor, high - low);
    const QPointF start = pen + QPointF(chunk.runs.first().dx, chunk.runs.first().dy - shift);
    const bool clockwise = context.style.verticalTurn > 0;
    QTransform turn;
    turn.rotate(clockwise ? 90 : -90);
    for (int i = 0; i < chunk.runs.size(); ++i) {
        const GlyphRun &glyph = glyphs.at(i);
        // Turned the other way, the glyphs' baseline lies across the far side of the line.
        const double centre = (glyph.ascent - glyph.descent) / 2;
        const double across = clockwise ? -centre : 2 * glyph.ascent - centre;
        const QPointF origin
            = start + at.at(i) + QPointF(chunk.runs.at(i).style.baselineShift + across, 0.0);
        const QPainterPath outline = turn.map(glyph.outline).translated(origin);
        if (!addTextRun(node, context, chunk.runs.at(i).style, outline, false))
            return false;
    }
    pen = start + from;
    return true;
}

// The chunk's runs set along the outline of the element its textPath names, in the text's
// user space with that element's own transform, from startOffset on.
bool Walker::readTextOnPath(const Node &node, const Context &context, const TextChunk &chunk)
{
    if (chunk.runs.isEmpty())
        return true;
    // Many texts may follow one path: it is measured once for each viewport and side.
    // side="right" sets the text on the other side of the path, running the other way.
    const bool right = m_nodes.at(chunk.textPath).attribute(QStringLiteral("side")).trimmed()
        == QLatin1String("right");
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(chunk.pathElement)
                            .arg(right)
                            .arg(context.viewport.width(), 0, 'g', 17)
                            .arg(context.viewport.height(), 0, 'g', 17);
    std::shared_ptr<const MeasuredPath> measured = m_measuredPaths.value(key);
    if (!measured) {
        const Node &target = m_nodes.at(chunk.pathElement);
        const std::optional<QPainterPath> geometry = shapeGeometry(target, context);
        if (!geometry)
            return false;
        const std::optional<QTransform> transform = ownTransform(target);
        if (!transform)
            return false;
        const QPainterPath outline
            = target.name == QLatin1String("rect") ? roundedRectFromTopEdge(*geometry) : *geometry;
        const QPainterPath placed = transform->map(outline);
        measured = std::make_shared<const MeasuredPath>(right ? placed.toReversed() : placed);
        m_measuredPaths.insert(key, measured);
    }
    const MeasuredPath &path = *measured;
    if (!(path.length() > 0.0))
        return true;

    // An offset that cannot be read counts as none, as renderers take it.
    const QString offsetText
        = m_nodes.at(chunk.textPath).attribute(QStringLiteral("startOffset")).trimmed();
    double start = 0.0;
    if (offsetText.endsWith(QLatin1Char('%'))) {
        bool ok = false;
        const double percent = offsetText.chopped(1).toDouble(&ok);
        if (ok && std::isfinite(percent))
            start = percent / 100.0 * path.length();
    } else if (!offsetText.isEmpty()) {
        start = parseSvgLength(offsetText, SvgLengthAxis::Other, context.viewport).value_or(0.0);
    }

    QVector<GlyphSequence> runs;
    double width = 0.0;
    for (const TextRun &run : chunk.runs) {
        const std::optional<GlyphSequence> glyphs
            = run.text.isEmpty() ? GlyphSequence() : glyphSequence(run.text, run.style.font);
        if (!glyphs) {
            skip(tr("text"));
            return true;
        }
        runs.append(*glyphs);
        width += run.dx + glyphs->advance;
    }
    double along = start - anchorOffset(chunk.runs.first().style.anchor, width);
    double across = 0.0;
    for (int i = 0; i < chunk.runs.size(); ++i) {
        const TextRun &run = chunk.runs.at(i);
        along += run.dx;
        across += run.dy;
        const QPainterPath outline = glyphsAlongPath(runs.at(i), path, along, across);
        along += runs.at(i).advance;
        // The print renderer draws no text on a path: its outlines go into the print.
        if (!addTextRun(node, context, run.style, outline, true))
            return false;
    }
    return true;
}

// One run of text as a shape in the run's style. Glyphs are filled nonzero, whatever the
// text's fill rule says, as renderers fill them.
bool Walker::addTextRun(const Node &node, const Context &context, const Style &style,
    const QPainterPath &outline, bool outlineForPrint)
{
    if (outline.isEmpty())
        return true;
    Context runContext = context;
    runContext.style = style;
    const std::optional<ShapeStyle> painted = paintedStyle(runContext);
    if (!painted)
        return true;
    ShapeStyle textStyle = *painted;
    if (!context.clipContent)
        textStyle.fillRule = Qt::WindingFill;
    if (!addShape(node, runContext, outline, textStyle))
        return false;
    if (outlineForPrint && !context.clipContent)
        addPrintOutline(runContext, outline);
    return true;
}

// Keeps the outline of text that the print renderer would leave out, to go into the
// printed file just after the element of the file it shows through.
void Walker::addPrintOutline(const Context &context, const QPainterPath &userPath)
{
    if (context.fileElement < 0 || m_box)
        return;
    const Node &element = m_nodes.at(context.fileElement);
    SvgPrintOutline outline;
    outline.after = element.end;
    outline.transform = writtenTransform(element);
    outline.effects = printOutlineEffects(element);
    outline.toPage = context.fileElementToPage;
    outline.path = context.toPage.map(userPath);

    outline.style = printOutlineStyle(
        context.style, lengthScale(context.toPage), lengthScale(context.fileElementToPage));
    m_source.printOutlines.append(outline);
}

} // namespace svgreader
