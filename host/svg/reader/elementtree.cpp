/*
 * Turns an SVG text into a flat vector of nodes that name their parent and children by index. The
 * XML reader supplies the tokens, while the place of each tag is found by searching the text
 * around the reader's offset. Each element first gets the declarations of its own style attribute;
 * once parsing has succeeded, the collected style sheets are matched against the finished tree and
 * cascaded with them. Text and bytes are held by reference, so both must outlive the tree, and a
 * build appends to what is there, so a tree is built once.
 */
#include "host/svg/reader/elementtree.h"

#include "host/svg/css/stylesheet.h"
#include "host/svg/reader/stylecascade.h"
#include "host/svg/svgsource.h"
#include "host/svg/svgvalues.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace svgreader {

const QString xlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");

namespace {

// Whether the XML declaration names an encoding other than UTF-8: the reader then takes the
// text as given rather than as its declaration says.
bool declaresOtherEncoding(const QString &text)
{
    if (!text.startsWith(QLatin1String("<?xml")))
        return false;
    // An unterminated declaration is searched in its first 1024 characters at most, not through
    // the whole text.
    const int end = text.indexOf(QLatin1String("?>"));
    const QStringRef declaration = text.midRef(0, end < 0 ? std::min(text.size(), 1024) : end);
    const int encoding = declaration.indexOf(QLatin1String("encoding"));
    if (encoding < 0)
        return false;
    // Skips the eight letters of "encoding": for encoding="ISO-8859-1" the rest starts at the
    // equals sign, holds no utf-8, and the answer is true.
    const QStringRef value = declaration.mid(encoding + 8);
    return !value.contains(QLatin1String("utf-8"), Qt::CaseInsensitive)
        && !value.contains(QLatin1String("utf8"), Qt::CaseInsensitive);
}

// Returns false whatever the message, so that a caller can set the reason and leave in one
// statement.
bool fail(QString *error, const QString &message)
{
    *error = message;
    return false;
}

QVector<css::Declaration> styleAttribute(const Node &node)
{
    return css::parseDeclarations(node.attributes.value(QStringLiteral("style")));
}

// librsvg drops a declaration of a paint, an opacity or a stroke width it cannot read, and
// the one below it applies: another rule's, or the presentation attribute.
bool readable(const css::Declaration &declaration)
{
    const QString &name = declaration.name;
    const QString &value = declaration.value;
    // Accepted for every property before a value parser is asked.
    if (value == QLatin1String("inherit"))
        return true;
    if (name == QLatin1String("fill") || name == QLatin1String("stroke"))
        return value == QLatin1String("context-fill") || value == QLatin1String("context-stroke")
            || parseSvgPaint(value).has_value();
    // The suffix takes in opacity, fill-opacity and stroke-opacity alike.
    if (name.endsWith(QLatin1String("opacity")))
        return fraction(value).has_value();
    if (name == QLatin1String("stroke-width"))
        return parseSvgLength(value, SvgLengthAxis::Other).has_value();
    // Other properties pass unchecked, so code that uses them must cope with values it cannot
    // parse.
    return true;
}

QHash<QString, QString> declaredValues(
    const QVector<css::Declaration> &sheet, const QVector<css::Declaration> &style)
{
    return css::cascaded(sheet, style, readable);
}

// The element tree as selectors see it.
class SelectorTree : public css::DocumentTree
{
public:
    explicit SelectorTree(const QVector<Node> &nodes)
        : m_nodes(nodes)
    { }
    int size() const override { return m_nodes.size(); }
    bool isElement(int node) const override { return !m_nodes.at(node).isText(); }
    int parent(int node) const override { return m_nodes.at(node).parent; }
    QStringView localName(int node) const override { return m_nodes.at(node).name; }
    // Compares the name as written, prefix included. An attribute present but empty gives an empty
    // view, not nullopt, which keeps it apart from a missing one. The view points into the node's
    // own attributes.
    std::optional<QStringView> attribute(int node, QStringView qualifiedName) const override
    {
        const QXmlStreamAttributes &attributes = m_nodes.at(node).attributes;
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.qualifiedName() == qualifiedName)
                return QStringView(attribute.value());
        }
        return std::nullopt;
    }

private:
    // A reference, not a copy: the vector must outlive this object.
    const QVector<Node> &m_nodes;
};

} // namespace

// What a clone, an image or a textPath refers to: xlink:href, or SVG 2's plain href.
QString hrefOf(const Node &node)
{
    // An empty xlink:href counts as absent, and the plain href is then used.
    const QString xlink = node.attributes.value(xlinkNamespace, QStringLiteral("href")).toString();
    return xlink.isEmpty() ? node.attribute(QStringLiteral("href")) : xlink;
}

// Where the start tag that opens at `begin` ends: past the first '>' outside quotes.
int ElementTree::startTagEnd(int begin) const
{
    // The quote that is open, null outside quotes. In <a t="x>y'"> the first '>' and the
    // apostrophe are passed over, since only the same quote character closes the value.
    QChar quote;
    for (int i = begin; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return int(m_text.size());
}

// The '>' of the tag just read: the reader's offset lies on it or a character beyond.
int ElementTree::lastTagEnd(const QXmlStreamReader &xml) const
{
    // The clamp keeps the first index looked at inside the text, should the reader's offset lie
    // past its end. The search then goes backwards, and 0 is the answer when no '>' is found.
    int position = int(std::min<qint64>(xml.characterOffset(), m_text.size())) - 1;
    while (position > 0 && m_text.at(position) != QLatin1Char('>'))
        --position;
    return std::max(position, 0);
}

const QString &ElementTree::interned(QStringRef name) const
{
    // The set compares views, so a name already held is found without allocating a string.
    // References into a std::set stay valid as others are inserted, so the result can be handed
    // out.
    const auto found = m_names.find(QStringView(name));
    return found != m_names.end() ? *found : *m_names.insert(name.toString()).first;
}

Node ElementTree::startElement(const QXmlStreamReader &xml, int parent) const
{
    Node node;
    node.name = interned(xml.name());
    node.namespaceUri = interned(xml.namespaceUri());
    node.qualifiedName = interned(xml.qualifiedName());
    node.attributes = xml.attributes();
    node.namespaceDeclarations = xml.namespaceDeclarations();
    node.line = xml.lineNumber();
    // A start tag holds no '<' but its first.
    node.begin = std::max(0, int(m_text.lastIndexOf(QLatin1Char('<'), lastTagEnd(xml))));
    // Scanned forward from the '<', so that a '>' inside an attribute value does not end the tag
    // early.
    node.startTagEnd = startTagEnd(node.begin);
    node.parent = parent;
    if (m_styled)
        node.declared = declaredValues({}, styleAttribute(node));
    return node;
}

void ElementTree::endElement(const QXmlStreamReader &xml, Node &node) const
{
    // An empty-element tag has no end tag; otherwise the end tag is the last "</".
    const bool emptyElement
        = m_text.midRef(node.begin, node.startTagEnd - node.begin).endsWith(QLatin1String("/>"));
    // Relies on begin and startTagEnd from startElement. With <g></g> at 0, startTagEnd and
    // endTagBegin are 3 and end is 7; with <g/> all three are 4. The lower bound keeps the end tag
    // from starting inside the start tag.
    node.endTagBegin = emptyElement
        ? node.startTagEnd
        : std::max(node.startTagEnd, int(m_text.lastIndexOf(QLatin1String("</"), lastTagEnd(xml))));
    const int close = m_text.indexOf(QLatin1Char('>'), node.endTagBegin);
    node.emptyElement = emptyElement;
    node.end = emptyElement ? node.startTagEnd : (close < 0 ? int(m_text.size()) : close + 1);
}

bool ElementTree::build(int nestingLimit, QString *error, bool *asciiMarkup, bool styled)
{
    m_styled = styled;
    // Given the text, the XML reader would hold it encoded (at three bytes a character) and
    // decoded again, a gigabyte or two for a sheet of embedded photos; its bytes it reads a
    // piece at a time.
    QBuffer bytes;
    bytes.setData(m_utf8);
    bytes.open(QIODevice::ReadOnly);
    const std::unique_ptr<QXmlStreamReader> reader = declaresOtherEncoding(m_text)
        ? std::make_unique<QXmlStreamReader>(m_text)
        : std::make_unique<QXmlStreamReader>(&bytes);
    QXmlStreamReader &xml = *reader;
    // Indices of the elements not yet closed, outermost first. Pointers would dangle, as appending
    // to m_nodes can move the nodes.
    QVector<int> open;
    int textDepth = 0; // open elements that hold text content
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            const QStringRef encoding = xml.documentEncoding();
            *asciiMarkup = !encoding.isEmpty()
                && encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0;
        } else if (token == QXmlStreamReader::StartElement) {
            if (m_nodes.isEmpty()
                && (xml.name() != QLatin1String("svg")
                    || (!xml.namespaceUri().isEmpty() && xml.namespaceUri() != SvgNamespace::svg)))
                return fail(error,
                    tr("It is not an SVG document: its outermost element is <%1>.")
                        .arg(xml.qualifiedName().toString()));
            // The stack holds the ancestors only: with a limit of 3, a third level passes and a
            // fourth fails.
            if (open.size() >= nestingLimit)
                return fail(error,
                    tr("Its elements are nested more than %1 deep (line %2).")
                        .arg(nestingLimit)
                        .arg(xml.lineNumber()));
            Node node = startElement(xml, open.isEmpty() ? -1 : open.last());
            noteRepeatedPrefix(node);
            // The index the node will have once appended below; the parent's children and the id
            // table record it beforehand.
            const int index = m_nodes.size();
            if (node.parent >= 0)
                m_nodes[node.parent].children.append(index);
            const QString id = node.attributes.value(QStringLiteral("id")).toString();
            if (!id.isEmpty() && !m_ids.contains(id))
                m_ids.insert(id, index);
            if (isStyleSheet(node))
                m_styleSheets.append(QString());
            // Counts from the outermost text element down: <text><tspan> gives 1, then 2, and the
            // end tags bring it back to 0. Character data outside such elements, such as
            // indentation, makes no node.
            if (node.name == QLatin1String("text") || node.name == QLatin1String("flowRoot"))
                ++textDepth;
            else if (textDepth > 0)
                ++textDepth;
            m_nodes.append(std::move(node));
            open.append(index);
        } else if (token == QXmlStreamReader::EndElement) {
            if (open.isEmpty())
                continue;
            if (textDepth > 0)
                --textDepth;
            endElement(xml, m_nodes[open.takeLast()]);
        } else if (token == QXmlStreamReader::Characters && !open.isEmpty()
            && isStyleSheet(m_nodes.at(open.last()))) {
            // Appended, because the reader may deliver one element's content in several pieces, as
            // around a CDATA section.
            m_styleSheets.last() += xml.text();
        } else if (token == QXmlStreamReader::ProcessingInstruction
            && xml.processingInstructionTarget() == QLatin1String("xml-stylesheet")) {
            ++m_externalStyleSheets;
        } else if (token == QXmlStreamReader::Characters && textDepth > 0 && !open.isEmpty()) {
            // Its name stays empty, which is what marks it as text, and its positions stay 0: only
            // elements can be located in the file.
            Node text;
            text.text = xml.text().toString();
            text.parent = open.last();
            m_nodes[text.parent].children.append(m_nodes.size());
            m_nodes.append(std::move(text));
        }
    }
    // The loop also ends on an error, so a tree cut short has to be told from a complete one here.
    if (xml.hasError()) {
        const QString reason = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? tr("the file ends before the document does")
            : xml.errorString();
        return fail(error,
            tr("It cannot be read as SVG: %1 (line %2, column %3).")
                .arg(reason)
                .arg(xml.lineNumber())
                .arg(xml.columnNumber()));
    }
    if (m_nodes.isEmpty())
        return fail(error, tr("It is not an SVG document: it holds no elements."));
    if (m_styled)
        applyStyleSheets();
    return true;
}

void ElementTree::noteRepeatedPrefix(const Node &node)
{
    // Only the first repeat is kept. A tag with fewer than two declarations cannot repeat a
    // prefix, which spares most elements the set.
    if (m_repeatedPrefixLine > 0 || node.namespaceDeclarations.size() < 2)
        return;
    QSet<QStringRef> prefixes;
    for (const QXmlStreamNamespaceDeclaration &declaration : node.namespaceDeclarations) {
        if (prefixes.contains(declaration.prefix())) {
            m_repeatedPrefixLine = node.line;
            m_repeatedPrefix = declaration.prefix().toString();
            return;
        }
        prefixes.insert(declaration.prefix());
    }
}

bool ElementTree::isStyleSheet(const Node &node) const
{
    // The name is tested first for a reason: while the outermost element is being read m_nodes is
    // still empty, but that element is named svg, so first() is not reached. Comparing with the
    // root's namespace also admits files that declare none.
    return node.name == QLatin1String("style") && node.namespaceUri == m_nodes.first().namespaceUri;
}

// The declarations of every element, now that all its style sheets are known: a sheet
// applies to the whole document wherever its <style> element stands.
void ElementTree::applyStyleSheets()
{
    css::StyleSheet sheet;
    for (const QString &text : qAsConst(m_styleSheets))
        sheet.add(text);
    // Counted before the early return, so that a sheet holding nothing but imports is still
    // reported.
    m_externalStyleSheets += sheet.imports();
    if (sheet.isEmpty())
        return;
    // Refers to m_nodes while the loop changes it. That works because the loop writes only the
    // declared values, which SelectorTree does not read.
    const SelectorTree tree(m_nodes);
    const css::SelectorMatcher matcher(tree);
    for (int index = 0; index < m_nodes.size(); ++index) {
        Node &node = m_nodes[index];
        if (node.isText())
            continue;
        const QVector<css::Declaration> declarations = sheet.declarationsFor(matcher, index);
        // Cascaded anew from both sources rather than added to the earlier result, since sheet and
        // style attribute have to be weighed against each other. Nodes that no rule matches keep
        // what startElement gave them.
        if (!declarations.isEmpty())
            node.declared = declaredValues(declarations, styleAttribute(node));
    }
}

int ElementTree::elementNamed(
    const QString &vocabulary, const QString &id, const QStringList &names) const
{
    // Only the first element with the id is considered: if it is of another kind the answer is -1,
    // even when a later duplicate would fit.
    const int index = indexOf(id);
    if (index < 0)
        return -1;
    const Node &element = m_nodes.at(index);
    return element.namespaceUri == vocabulary && names.contains(element.name) ? index : -1;
}

} // namespace svgreader
