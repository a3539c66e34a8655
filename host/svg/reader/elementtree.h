#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>
#include <QXmlStreamNamespaceDeclarations>

#include <set>

class QXmlStreamReader;

// The first pass of the reader: a tree of the file's elements with where each lies in the
// text (the writer splices untouched elements back from those positions) and the elements
// by id.
namespace svgreader {

extern const QString xlinkNamespace;

// One element or one piece of character data of the file.
struct Node
{
    QString name; // the local name; empty for character data
    QString namespaceUri;
    QString qualifiedName;
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations namespaceDeclarations;
    QString text; // character data
    QVector<int> children;
    int parent = -1;
    int begin = 0;
    int startTagEnd = 0;
    int endTagBegin = 0; // equals startTagEnd for an empty-element tag
    int end = 0;
    bool emptyElement = false; // written as <name .../>
    // What its style sheets and its style attribute declare, as they cascade.
    QHash<QString, QString> declared;
    qint64 line = 0;

    bool isText() const { return name.isEmpty(); }
    QString attribute(const QString &local) const
    {
        return attributes.value(QString(), local).toString();
    }
    // As its style sheets or style attribute declare it, or else as its presentation
    // attribute gives it.
    QString property(const QString &name) const
    {
        const auto found = declared.constFind(name);
        return found != declared.constEnd() ? found.value() : attribute(name).trimmed();
    }
    QString property(QLatin1String name) const
    {
        if (!declared.isEmpty()) {
            const auto found = declared.constFind(QString(name));
            if (found != declared.constEnd())
                return found.value();
        }
        return attributes.value(QString(), name).trimmed().toString();
    }
};

// What a clone, an image or a textPath refers to: xlink:href, or SVG 2's plain href.
QString hrefOf(const Node &node);

class ElementTree
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)

public:
    // `utf8` holds the bytes the text was decoded from, which it encodes back to exactly: the
    // XML reader reads those rather than an encoding of the text made anew.
    ElementTree(const QString &text, const QByteArray &utf8)
        : m_text(text)
        , m_utf8(utf8)
    { }

    // The elements of the text, nested no deeper than `nestingLimit`; false with the reason
    // in `error` when the text is no SVG document. Without `styled`, the nodes' declarations
    // are left empty (a parse that only checks the text).
    bool build(int nestingLimit, QString *error, bool *asciiMarkup, bool styled = true);
    const QVector<Node> &nodes() const { return m_nodes; }
    // The first element of that id; -1 when there is none.
    int indexOf(const QString &id) const { return m_ids.value(id, -1); }
    // The element of that id when it is one of those named in `vocabulary`; -1 otherwise.
    int elementNamed(const QString &vocabulary, const QString &id, const QStringList &names) const;
    // The style sheets of other files it names (@import, xml-stylesheet), which are not read.
    int externalStyleSheets() const { return m_externalStyleSheets; }
    // The first start tag that declares one namespace prefix twice, which Qt's XML reader
    // lets pass: its line (0 for none) and the prefix.
    qint64 repeatedPrefixLine() const { return m_repeatedPrefixLine; }
    const QString &repeatedPrefix() const { return m_repeatedPrefix; }

private:
    // The element whose start tag was just read, child of `parent` (-1: none).
    Node startElement(const QXmlStreamReader &xml, int parent) const;
    // Where the element whose end tag was just read ends.
    void endElement(const QXmlStreamReader &xml, Node &node) const;
    int startTagEnd(int begin) const;
    int lastTagEnd(const QXmlStreamReader &xml) const;
    bool isStyleSheet(const Node &node) const;
    void applyStyleSheets();
    void noteRepeatedPrefix(const Node &node);

    // One copy of each name and namespace the file uses, which every node shares.
    const QString &interned(QStringRef name) const;

    struct ViewLess
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a < b; }
    };

    const QString &m_text;
    const QByteArray &m_utf8;
    bool m_styled = true;
    mutable std::set<QString, ViewLess> m_names;
    QVector<Node> m_nodes;
    QHash<QString, int> m_ids;
    QStringList m_styleSheets; // the text of each <style> element
    int m_externalStyleSheets = 0;
    qint64 m_repeatedPrefixLine = 0;
    QString m_repeatedPrefix;
};

} // namespace svgreader
