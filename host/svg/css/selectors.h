#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

// CSS selectors as an SVG renderer matches them against the elements of a document: type,
// universal, id, class and attribute selectors, the structural pseudo-classes, :not(),
// :lang() and :link, joined by the four combinators. A selector of any other kind (:hover,
// ::before, namespaces, :is()) is not read.
namespace css {

struct Selector;

struct Condition
{
    enum Kind
    {
        Id,
        Class,
        Attribute,
        NthChild, // first-child, last-child, only-child and nth-child() are An+B from either end
        NthOfType,
        OnlyChild,
        OnlyOfType,
        Root,
        Empty,
        Link,
        Lang,
        Not
    };
    enum Match
    {
        Exists,
        Equals, // =
        Includes, // ~=
        DashMatch, // |=
        Prefix, // ^=
        Suffix, // $=
        Substring // *=
    };

    Kind kind = Id;
    QString name; // the id, class, attribute or language
    Match match = Exists;
    QString value;
    bool caseInsensitive = false;
    int a = 0; // An+B
    int b = 1;
    bool fromEnd = false;
    std::vector<Selector> inner; // the argument of :not()
};

struct Compound
{
    enum Combinator
    {
        None, // the leftmost compound
        Descendant,
        Child,
        NextSibling,
        SubsequentSibling
    };

    QString type; // empty for any element
    std::vector<Condition> conditions;
    Combinator combinator = None; // how it relates to the compound on its left
};

struct Selector
{
    std::vector<Compound> compounds; // left to right
    int specificity = 0; // ids, then classes, attributes and pseudo-classes, then types
};

// A selector list such as "g > rect.a, #b"; no value when any of its selectors is not read.
std::optional<QVector<Selector>> parseSelectorList(QStringView text);

// What matching asks of a document: its nodes by index in document order, each after its
// parent; character data is no element.
class DocumentTree
{
public:
    virtual ~DocumentTree() = default;
    virtual int size() const = 0;
    virtual bool isElement(int node) const = 0;
    virtual int parent(int node) const = 0; // -1 for the root
    virtual QStringView localName(int node) const = 0;
    // The attribute of that qualified name ("class", "xml:lang"); no value when it has none.
    virtual std::optional<QStringView> attribute(int node, QStringView qualifiedName) const = 0;
};

// Matches selectors against the elements of one document. Where an element stands among its
// siblings is worked out once for all, when a selector first asks.
class SelectorMatcher
{
public:
    explicit SelectorMatcher(const DocumentTree &tree)
        : m_tree(tree)
    { }

    const DocumentTree &tree() const { return m_tree; }
    bool matches(const Selector &selector, int element) const;
    // The names of its class attribute, each once.
    QStringList classes(int element) const;

private:
    struct Position
    {
        int previous = -1; // element siblings
        int index = 0; // 1-based among the element siblings
        int count = 0;
        int typeIndex = 0; // 1-based among the siblings of the same name
        int typeCount = 0;
        bool hasChildren = false;
    };

    enum Outcome
    {
        Matched,
        RetryLaterSibling, // the compound failed: another sibling or ancestor may do
        RetryDescendant, // resume at the nearest descendant combinator to the right
        Unmatchable // no other candidate can match
    };

    Outcome matchesFrom(const Selector &selector, int compound, int element) const;
    bool matchesCompound(const Compound &compound, int element) const;
    bool matchesCondition(const Condition &condition, int element) const;
    bool matchesAttribute(const Condition &condition, int element) const;
    bool matchesLanguage(const QString &language, int element) const;
    const Position &position(int element) const;

    const DocumentTree &m_tree;
    mutable QVector<Position> m_positions;
};

} // namespace css
