#pragma once

#include "host/svg/css/selectors.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

// Style sheets as librsvg applies them: the rules of every <style> element, in the order they
// stand, each a selector list and a block of declarations. A rule whose selectors are not all
// read is left out whole; @import, @media and the other at-rules are left out too.
namespace css {

struct Declaration
{
    QString name;
    QString value;
    bool important = false;
};

// The declarations of a style attribute or a rule's block, in their order; the marker
// shorthand stands for marker-start, marker-mid and marker-end, the font shorthand for its
// longhands (fontshorthand.h).
QVector<Declaration> parseDeclarations(QStringView text);

// Whether a declaration's value can be read for its property; one that cannot is dropped and
// leaves the property to the declarations below it, as CSS drops it.
using Readable = std::function<bool(const Declaration &)>;

// The values declared for an element: its sheet declarations (lowest priority first), its
// style attribute's over them, and the !important ones of either over those.
QHash<QString, QString> cascaded(const QVector<Declaration> &sheet,
    const QVector<Declaration> &styleAttribute, const Readable &readable = Readable());

class StyleSheet
{
public:
    // Appends the rules of one sheet's text after those already read.
    void add(QStringView text);
    bool isEmpty() const { return m_rules.isEmpty(); }
    int imports() const { return m_imports; } // @import rules, which are not loaded
    int skippedRules() const { return m_skippedRules; }
    // The declarations of the rules that match `element`, by specificity, then source order.
    QVector<Declaration> declarationsFor(const SelectorMatcher &matcher, int element) const;

private:
    struct Rule
    {
        Selector selector;
        int block = 0;
    };

    void addRule(QStringView prelude, QStringView block);
    void addCandidates(const QHash<QString, QVector<int>> &index, const QString &key,
        QVector<int> &candidates) const;

    QVector<Rule> m_rules; // in source order
    QVector<QVector<Declaration>> m_blocks;
    // The rules by what their last compound names: an id, else a class, else a type.
    QHash<QString, QVector<int>> m_byId;
    QHash<QString, QVector<int>> m_byClass;
    QHash<QString, QVector<int>> m_byType;
    QVector<int> m_universal;
    int m_imports = 0;
    int m_skippedRules = 0;
};

} // namespace css
