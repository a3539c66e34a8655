#include "host/svg/svgwriter.h"

#include "host/svg/namespacescope.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/svgvalues.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

struct Edit
{
    int begin;
    int end;
    QString text;
};

// What the writer adds follows the file: its line end (CRLF or LF, as its first line ends;
// LF for a file of one line) and the namespaces its outermost element binds.
struct Markup
{
    const SvgSource &source;
    QString lineEnd;
    NamespaceScope rootScope; // inside the outermost element
    SvgWriter::Report *report = nullptr; // what is written anew, when asked
};

QString lineEndOf(const QString &text)
{
    const int newline = text.indexOf(QLatin1Char('\n'));
    return newline > 0 && text.at(newline - 1) == QLatin1Char('\r') ? QStringLiteral("\r\n")
                                                                    : QStringLiteral("\n");
}

NamespaceScope rootScopeOf(const QString &text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return NamespaceScope().inside(xml.namespaceDeclarations());
    }
    return NamespaceScope();
}

QString trimmedNumber(QString text)
{
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Whether the value lies exactly halfway between two numbers of six decimals, where
// QString::number rounds away from zero and std::to_chars to even. Such a value has at most
// seven decimals, so it is a multiple of 1/128.
bool halfwayAtSixDecimals(double value)
{
    const double scaled = value * 128.0;
    if (scaled != std::floor(scaled))
        return false;
    char digits[400];
    const std::to_chars_result end
        = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 7);
    return end.ptr[-1] == '5';
}

// Six decimals with the trailing zeros dropped: "12.5", "-0.000001", "3", as QString::number
// writes them, at a fraction of its cost, which a trace of many shapes spends most of its
// writing in.
QString number(double value)
{
    if (!std::isfinite(value) || halfwayAtSixDecimals(value))
        return trimmedNumber(QString::number(value, 'f', 6));
    char digits[400]; // the longest double in fixed notation with six decimals
    const std::to_chars_result end
        = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 6);
    const char *last = end.ptr;
    while (last[-1] == '0')
        --last;
    if (last[-1] == '.')
        --last;
    const int length = int(last - digits);
    if (length == 2 && digits[0] == '-' && digits[1] == '0')
        return QStringLiteral("0");
    return QString::fromLatin1(digits, length);
}

QString point(const QPointF &p)
{
    return number(p.x()) + QLatin1Char(',') + number(p.y());
}

QString pathData(const QPainterPath &path)
{
    QStringList parts;
    QPointF subpathStart;
    QPointF current;
    int subpathElements = 0;
    const auto closeIfBack = [&] {
        if (subpathElements > 1 && current == subpathStart)
            parts << QStringLiteral("Z");
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF here(element.x, element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            closeIfBack();
            parts << QStringLiteral("M") + point(here);
            subpathStart = here;
            subpathElements = 1;
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L") + point(here);
            ++subpathElements;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                const QPainterPath::Element second = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                parts << QStringLiteral("C") + point(here) + QLatin1Char(' ')
                        + point(QPointF(second.x, second.y)) + QLatin1Char(' ')
                        + point(QPointF(end.x, end.y));
                current = QPointF(end.x, end.y);
                ++subpathElements;
                i += 2;
                continue;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        current = here;
    }
    closeIfBack();
    return parts.join(QLatin1Char(' '));
}

bool isXmlCharacter(uint codePoint)
{
    return codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD
        || (codePoint >= 0x20 && codePoint <= 0xD7FF)
        || (codePoint >= 0xE000 && codePoint <= 0xFFFD)
        || (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
}

// Text as an attribute value. A character XML cannot carry (a control character from a
// name the commands were given) becomes U+FFFD, so that the file stays XML.
QString escaped(const QString &text, bool ascii)
{
    QString result = text.toHtmlEscaped();
    result.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    result.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    result.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    const QVector<uint> codePoints = result.toUcs4();
    const bool plain = std::all_of(codePoints.begin(), codePoints.end(), [ascii](uint codePoint) {
        return isXmlCharacter(codePoint) && (!ascii || codePoint < 0x80);
    });
    if (plain)
        return result;
    QString written;
    for (uint codePoint : codePoints) {
        if (!isXmlCharacter(codePoint))
            codePoint = QChar::ReplacementCharacter;
        if (ascii && codePoint >= 0x80)
            written += QStringLiteral("&#x%1;").arg(codePoint, 0, 16);
        else
            written += QString::fromUcs4(&codePoint, 1);
    }
    return written;
}

QString colour(const CmykColor &color)
{
    return color.toQColor().toRgb().name();
}

QString shapeMarkup(const HostShape &shape, const QTransform &toPage, const SvgSource &source)
{
    const QTransform fromPage = toPage.inverted();
    const double scale = std::sqrt(std::abs(toPage.determinant()));
    const ShapeStyle &style = shape.style();
    QStringList declarations;
    declarations << (style.filled ? QStringLiteral("fill:") + colour(style.fillColor)
                                  : QStringLiteral("fill:none"));
    if (style.outlineWidth > 0.0 && scale > 0.0) {
        declarations << QStringLiteral("stroke:") + colour(style.outlineColor)
                     << QStringLiteral("stroke-width:") + number(style.outlineWidth / scale);
    } else {
        declarations << QStringLiteral("stroke:none");
    }
    return QStringLiteral("<%1path style=\"%2\" d=\"%3\"/>")
        .arg(source.elementPrefix, declarations.join(QLatin1Char(';')),
            pathData(fromPage.map(shape.path())));
}

// The whitespace at the end of the text (the indentation of what follows it).
QString trailingWhitespace(const QStringRef &text)
{
    int start = text.size();
    while (start > 0 && text.at(start - 1).isSpace())
        --start;
    return text.mid(start).toString();
}

QString lastLineIndent(const QString &whitespace)
{
    const int newline = whitespace.lastIndexOf(QLatin1Char('\n'));
    return newline < 0 ? QString() : whitespace.mid(newline + 1);
}

// Lines of markup put before text that ends in `whitespace`, indented one step deeper than
// the line that follows.
QString indentedLines(const QStringList &lines, const QString &whitespace, const Markup &markup)
{
    const QString indent = lastLineIndent(whitespace) + QStringLiteral("  ");
    QString result;
    for (const QString &line : lines)
        result += markup.lineEnd + indent + line;
    return result;
}

// The attributes of a layer group the host created, with the declarations of the prefixes
// they use that the outermost element does not bind.
QString layerAttributes(const HostLayer &layer, const Markup &markup)
{
    TagNamespaces namespaces(markup.rootScope);
    const QString inkscape
        = namespaces.prefixFor(SvgNamespace::inkscape, QStringLiteral("inkscape"));
    QString text = QStringLiteral(" %1:groupmode=\"layer\" %1:label=\"%2\"")
                       .arg(inkscape, escaped(layer.name(), markup.source.asciiMarkup));
    if (!layer.isEditable())
        text += QStringLiteral(" %1:insensitive=\"true\"")
                    .arg(namespaces.prefixFor(SvgNamespace::sodipodi, QStringLiteral("sodipodi")));
    if (!layer.isVisible())
        text += QStringLiteral(" style=\"display:none\"");
    return namespaces.declarationText() + text;
}

// Whether the reader takes the shape: it lies within the drawing size.
bool withinReach(const HostShape &shape)
{
    const QRectF bounds = shape.path().controlPointRect();
    return svgreader::withinDrawingSize(bounds.left())
        && svgreader::withinDrawingSize(bounds.right())
        && svgreader::withinDrawingSize(bounds.top())
        && svgreader::withinDrawingSize(bounds.bottom());
}

QStringList markupOf(const ShapeList &shapes, const QTransform &toPage, const Markup &markup)
{
    QStringList lines;
    for (const std::shared_ptr<HostShape> &shape : shapes) {
        if (markup.report && !withinReach(*shape))
            ++markup.report->outOfReach;
        lines << shapeMarkup(*shape, toPage, markup.source);
    }
    return lines;
}

// A new layer group, its lines indented to follow `whitespace`.
QString newLayerGroup(const HostLayer &layer, const ShapeList &shapes, const QString &whitespace,
    const Markup &markup)
{
    const SvgSource &source = markup.source;
    const QString indent = lastLineIndent(whitespace) + QStringLiteral("  ");
    QString text = markup.lineEnd + indent
        + QStringLiteral("<%1g%2>").arg(source.elementPrefix, layerAttributes(layer, markup));
    text += indentedLines(
        markupOf(shapes, source.rootToPage, markup), markup.lineEnd + indent, markup);
    text += markup.lineEnd + indent + QStringLiteral("</%1g>").arg(source.elementPrefix);
    return text;
}

// The shapes read from the file that are still on the layer, and those it gained.
struct LayerChange
{
    bool changed = false;
    QSet<const HostShape *> kept;
    ShapeList below; // new shapes under every kept one
    ShapeList above;
};

LayerChange compare(const HostLayer &layer, const SvgSourceLayer &source)
{
    LayerChange change;
    QSet<const HostShape *> read;
    for (const std::weak_ptr<HostShape> &weak : source.shapes) {
        if (const std::shared_ptr<HostShape> shape = weak.lock())
            read.insert(shape.get());
    }
    const ShapeList &shapes = layer.shapes();
    change.changed = shapes.size() != source.shapes.size();
    for (int i = 0; i < shapes.size(); ++i) {
        const std::shared_ptr<HostShape> &shape = shapes.at(i);
        if (!change.changed && source.shapes.at(i).lock() != shape)
            change.changed = true;
        if (read.contains(shape.get()))
            change.kept.insert(shape.get());
        else if (change.kept.isEmpty())
            change.below.append(shape);
        else
            change.above.append(shape);
    }
    return change;
}

bool itemIsGone(const SvgSourceItem &item, const LayerChange &change)
{
    if (item.shapes.isEmpty())
        return false;
    return std::none_of(
        item.shapes.begin(), item.shapes.end(), [&](const std::weak_ptr<HostShape> &weak) {
            const std::shared_ptr<HostShape> shape = weak.lock();
            return shape && change.kept.contains(shape.get());
        });
}

// An item's range with the whitespace before it, so that removing it leaves no blank line.
Edit removal(const SvgSourceItem &item, const QString &text)
{
    int begin = item.begin;
    while (begin > 0 && text.at(begin - 1).isSpace())
        --begin;
    return Edit{ begin, item.end, QString() };
}

// The start tag of a read layer, with its own declarations (each prefix once) and those of
// the prefixes it gains that are not bound around it.
QString startTag(const HostLayer &layer, const SvgSourceLayer &source, const Markup &markup)
{
    const SvgSource &file = markup.source;
    TagNamespaces namespaces(markup.rootScope, source.namespaceDeclarations);
    QString text;
    bool styleWritten = false;
    for (const QXmlStreamAttribute &attribute : source.attributes) {
        if (attribute.isDefault())
            continue;
        if (attribute.namespaceUri() == SvgNamespace::sodipodi
            && attribute.name() == QLatin1String("insensitive"))
            continue;
        if (attribute.namespaceUri().isEmpty() && attribute.name() == QLatin1String("display"))
            continue;
        QString value = attribute.value().toString();
        if (attribute.namespaceUri().isEmpty() && attribute.name() == QLatin1String("style")) {
            QStringList declarations;
            for (const auto &[name, declared] : parseSvgStyle(value)) {
                if (name != QLatin1String("display"))
                    declarations << name + QLatin1Char(':') + declared;
            }
            if (!layer.isVisible())
                declarations << QStringLiteral("display:none");
            styleWritten = true;
            if (declarations.isEmpty())
                continue;
            value = declarations.join(QLatin1Char(';'));
        }
        text += QStringLiteral(" %1=\"%2\"")
                    .arg(attribute.qualifiedName().toString(), escaped(value, file.asciiMarkup));
    }
    if (!styleWritten && !layer.isVisible())
        text += QStringLiteral(" style=\"display:none\"");
    if (!layer.isEditable())
        text += QStringLiteral(" %1:insensitive=\"true\"")
                    .arg(namespaces.prefixFor(SvgNamespace::sodipodi, QStringLiteral("sodipodi")));
    return QLatin1Char('<') + source.qualifiedName + namespaces.declarationText() + text
        + QLatin1Char('>');
}

// The group of a read layer whose shapes changed, written anew around what is kept.
Edit rewrittenGroup(const HostLayer &layer, const SvgSourceLayer &source, const LayerChange &change,
    const Markup &markup)
{
    const SvgSource &file = markup.source;
    const QString &text = file.text;
    QString content;
    int position = source.startTagEnd;
    for (const SvgSourceItem &item : source.items) {
        if (!itemIsGone(item, change))
            continue;
        const Edit gone = removal(item, text);
        content += text.mid(position, std::max(0, gone.begin - position));
        position = std::max(position, gone.end);
    }
    content += text.mid(position, std::max(0, source.endTagBegin - position));

    const QString closing = trailingWhitespace(QStringRef(&content));
    content.chop(closing.size());
    const QString endTag = source.endTagBegin == source.end
        ? QStringLiteral("</%1>").arg(source.qualifiedName)
        : text.mid(source.endTagBegin, source.end - source.endTagBegin);
    const QString indent = closing.contains(QLatin1Char('\n')) ? closing : markup.lineEnd;
    QString result = startTag(layer, source, markup)
        + indentedLines(markupOf(change.below, source.toPage, markup), indent, markup) + content
        + indentedLines(markupOf(change.above, source.toPage, markup), indent, markup);
    result += (closing.isEmpty() && (change.below.size() + change.above.size()) > 0) ? indent
                                                                                     : closing;
    return Edit{ source.begin, source.end, result + endTag };
}

// The print renderer leaves text on a path out; the outlines read from it go in after the
// element that shows it, in its user space and with its effects. Every recorded position
// at or past an insertion moves on by what was inserted before it.
SvgSource withPrintOutlines(const SvgSource &source)
{
    if (source.printOutlines.isEmpty())
        return source;
    QVector<SvgPrintOutline> outlines = source.printOutlines;
    std::stable_sort(outlines.begin(), outlines.end(),
        [](const SvgPrintOutline &a, const SvgPrintOutline &b) { return a.after < b.after; });
    QVector<QPair<int, int>> inserted; // position, length of everything inserted up to it
    SvgSource printed = source;
    printed.printOutlines.clear();
    printed.text.clear();
    int position = 0;
    int total = 0;
    for (const SvgPrintOutline &outline : outlines) {
        if (outline.after < position || outline.after > source.text.size())
            continue;
        QString markup = QStringLiteral("<%1path").arg(source.elementPrefix);
        if (!outline.transform.isEmpty())
            markup += QStringLiteral(" transform=\"%1\"")
                          .arg(escaped(outline.transform, source.asciiMarkup));
        for (const QXmlStreamAttribute &effect : outline.effects)
            markup += QStringLiteral(" %1=\"%2\"")
                          .arg(effect.name().toString(),
                              escaped(effect.value().toString(), source.asciiMarkup));
        markup += QStringLiteral(" style=\"%1\" d=\"%2\"/>")
                      .arg(escaped(outline.style, source.asciiMarkup),
                          pathData(outline.toPage.inverted().map(outline.path)));
        printed.text += source.text.midRef(position, outline.after - position);
        printed.text += markup;
        position = outline.after;
        total += markup.size();
        inserted.append({ outline.after, total });
    }
    printed.text += source.text.midRef(position);
    const auto moved = [&inserted](int &offset) {
        const auto after = std::upper_bound(inserted.begin(), inserted.end(), offset,
            [](int value, const QPair<int, int> &insertion) { return value < insertion.first; });
        if (after != inserted.begin())
            offset += (after - 1)->second;
    };
    moved(printed.rootEndTag);
    for (SvgSourceLayer &layer : printed.layers) {
        moved(layer.begin);
        moved(layer.startTagEnd);
        moved(layer.endTagBegin);
        moved(layer.end);
        for (SvgSourceItem &item : layer.items) {
            moved(item.begin);
            moved(item.end);
        }
    }
    return printed;
}

// The print copy's images as the reader took them: a linked file named by its place in the
// list of files that go with the copy, an image the reader refused left out. Every recorded
// position past a change moves on by what the changes before it added or took away.
SvgSource withPrintImages(const SvgSource &source)
{
    if (source.printImages.isEmpty())
        return source;
    SvgSource printed = source;
    printed.printImages.clear();
    printed.text.clear();
    QVector<QPair<int, int>> shifts; // the end of a change, what the changes up to it add
    int position = 0;
    int total = 0;
    for (const SvgPrintImage &image : source.printImages) {
        if (image.begin < position || image.end > source.text.size())
            continue; // inside an image already changed
        printed.text += source.text.midRef(position, image.begin - position);
        printed.text += image.text;
        position = image.end;
        total += image.text.size() - (image.end - image.begin);
        shifts.append({ image.end, total });
    }
    printed.text += source.text.midRef(position);
    const auto moved = [&shifts](int &offset) {
        const auto after = std::upper_bound(shifts.begin(), shifts.end(), offset,
            [](int value, const QPair<int, int> &shift) { return value < shift.first; });
        if (after != shifts.begin())
            offset += (after - 1)->second;
    };
    moved(printed.rootEndTag);
    for (SvgSourceLayer &layer : printed.layers) {
        for (int *offset : { &layer.begin, &layer.startTagEnd, &layer.endTagBegin, &layer.end })
            moved(*offset);
        for (SvgSourceItem &item : layer.items) {
            moved(item.begin);
            moved(item.end);
        }
    }
    for (SvgPrintOutline &outline : printed.printOutlines)
        moved(outline.after);
    return printed;
}

// For printing, a layer that is not printed: its group hidden inside a group of its own, so
// that references into it (clones, gradients) still resolve as they do in the drawing program.
Edit hiddenForPrint(const Edit &group, const SvgSource &source)
{
    return Edit{ group.begin, group.end,
        QStringLiteral("<%1g style=\"display:none\">").arg(source.elementPrefix) + group.text
            + QStringLiteral("</%1g>").arg(source.elementPrefix) };
}

// The edits in the order of their places in the text, without any that overlaps an earlier
// one (which cannot happen for well-formed sources).
QVector<Edit> ordered(QVector<Edit> edits)
{
    std::stable_sort(
        edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.begin < b.begin; });
    QVector<Edit> kept;
    int position = 0;
    for (Edit &edit : edits) {
        if (edit.begin < position)
            continue;
        position = edit.end;
        kept.append(std::move(edit));
    }
    return kept;
}

// The text with the edits made.
QString applied(const QString &text, const QVector<Edit> &edits)
{
    // Unchanged, the text is shared rather than copied: a photo sheet's is hundreds of MB.
    if (edits.isEmpty())
        return text;
    QString result;
    int position = 0;
    for (const Edit &edit : edits) {
        result += text.midRef(position, edit.begin - position);
        result += edit.text;
        position = edit.end;
    }
    result += text.midRef(position);
    return result;
}

// The UTF-8 length of a text decoded from UTF-8 (which holds no lone surrogate).
qsizetype utf8Length(QStringView text)
{
    qsizetype length = 0;
    for (const QChar c : text)
        length += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return length;
}

// The same as UTF-8, from `read`, the bytes `text` was decoded from past their first `mark`
// (a byte order mark, kept): the parts kept are copied from those bytes, not encoded anew.
QByteArray appliedUtf8(
    const QString &text, const QByteArray &read, int mark, const QVector<Edit> &edits)
{
    qsizetype size = read.size();
    for (const Edit &edit : edits)
        size += 3 * edit.text.size();
    QByteArray result;
    result.reserve(size);
    result.append(read.constData(), mark);
    const QByteArray utf8 = QByteArray::fromRawData(read.constData() + mark, read.size() - mark);
    int position = 0; // in the text
    qsizetype byte = 0; // where `position` lies in the bytes
    for (const Edit &edit : edits) {
        // The first edit's place is counted from the nearer end (new layers go at the end).
        const qsizetype begin = position == 0 && edit.begin > text.size() / 2
            ? utf8.size() - utf8Length(QStringView(text).mid(edit.begin))
            : byte + utf8Length(QStringView(text).mid(position, edit.begin - position));
        result.append(utf8.constData() + byte, int(begin - byte));
        byte = begin + utf8Length(QStringView(text).mid(edit.begin, edit.end - edit.begin));
        position = edit.end;
        result += edit.text.toUtf8();
    }
    result.append(utf8.constData() + byte, int(utf8.size() - byte));
    result.squeeze();
    return result;
}

// The edits that bring the source's text up to date with the document, in order.
QVector<Edit> composed(
    const HostDocument &document, const SvgSource &source, bool forPrint, SvgWriter::Report *report)
{
    if (report)
        *report = SvgWriter::Report();
    const Markup markup{ source, lineEndOf(source.text), rootScopeOf(source.text), report };
    const std::shared_ptr<HostPage> page = document.activePage();
    QVector<Edit> edits;
    QString appended; // new layer groups, before the outermost element's end tag
    const QString &text = source.text;
    const QString beforeEnd = trailingWhitespace(QStringRef(&text, 0, source.rootEndTag));
    const QString rootIndent = beforeEnd.contains(QLatin1Char('\n')) ? beforeEnd : markup.lineEnd;

    for (const std::shared_ptr<HostLayer> &layer : page->layers()) {
        const auto read = std::find_if(source.layers.begin(), source.layers.end(),
            [&](const SvgSourceLayer &candidate) { return candidate.layer.lock() == layer; });
        const bool leftOut = forPrint && !layer->isPrinted();
        if (read == source.layers.end()) {
            if (!leftOut)
                appended += newLayerGroup(*layer, layer->shapes(), rootIndent, markup);
            continue;
        }
        if (leftOut && read->outsideLayers) {
            for (const SvgSourceItem &item : read->items)
                edits.append(removal(item, text));
            continue;
        }
        const LayerChange change = compare(*layer, *read);
        // A layer shown, hidden, locked or unlocked by a command gets its start tag anew.
        const bool flagsChanged
            = layer->isVisible() != read->visible || layer->isEditable() != read->editable;
        // A start tag that declares a prefix twice (as an older version wrote) is mended.
        const bool rewrite = change.changed
            || ((flagsChanged || declaresAPrefixTwice(read->namespaceDeclarations))
                && !read->outsideLayers);
        if (!rewrite && !forPrint)
            continue;
        if (!read->outsideLayers) {
            const Edit group = rewrite
                ? rewrittenGroup(*layer, *read, change, markup)
                : Edit{ read->begin, read->end, text.mid(read->begin, read->end - read->begin) };
            if (leftOut) {
                edits.append(hiddenForPrint(group, source));
            } else if (rewrite) {
                edits.append(group);
                if (report)
                    report->written += group.text;
            }
            continue;
        }
        if (!change.changed)
            continue;
        // The elements outside every layer stay where they are; the shapes drawn on their
        // layer go into a layer group of its name.
        for (const SvgSourceItem &item : read->items) {
            if (itemIsGone(item, change))
                edits.append(removal(item, text));
        }
        const ShapeList drawn = change.below + change.above;
        if (!drawn.isEmpty())
            appended += newLayerGroup(*layer, drawn, rootIndent, markup);
    }

    if (report)
        report->written += appended;
    if (!appended.isEmpty()) {
        if (source.rootIsEmptyElement) {
            edits.append(Edit{ source.rootEndTag - 2, source.rootEndTag,
                QLatin1Char('>') + appended + markup.lineEnd
                    + QStringLiteral("</%1>").arg(source.rootQualifiedName) });
        } else {
            const int begin = source.rootEndTag - beforeEnd.size();
            edits.append(Edit{ begin, source.rootEndTag, appended + rootIndent });
        }
    }

    if (report)
        report->unchanged = edits.isEmpty();
    return ordered(edits);
}

} // namespace

QString SvgWriter::write(const HostDocument &document, const SvgSource &source, Report *report)
{
    return applied(source.text, composed(document, source, false, report));
}

QByteArray SvgWriter::writeUtf8(
    const HostDocument &document, const SvgSource &source, const QByteArray &read, Report *report)
{
    const QVector<Edit> edits = composed(document, source, false, report);
    if (edits.isEmpty())
        return read;
    return appliedUtf8(source.text, read, source.byteOrderMark ? 3 : 0, edits);
}

QString SvgWriter::writeForPrint(const HostDocument &document, const SvgSource &source)
{
    const SvgSource printed = withPrintOutlines(withPrintImages(source));
    return applied(printed.text, composed(document, printed, true, nullptr));
}
