#pragma once

#include <QHash>
#include <QString>
#include <QXmlStreamNamespaceDeclarations>

// The namespace prefixes bound where an element of a file is written, and what its start tag
// must declare so that the prefixes the writer puts in it mean what the writer means: a
// prefix is declared on a tag only when the scope around it does not bind it so already, and
// never twice, whatever the file's own elements declare.
class NamespaceScope
{
public:
    // The scope outside the outermost element: only "xml" is bound.
    NamespaceScope() = default;

    // The scope inside an element with these declarations (the last one of a prefix wins,
    // as in the reader).
    NamespaceScope inside(const QXmlStreamNamespaceDeclarations &declarations) const;
    // The namespace the prefix stands for here ("" for the default namespace); empty when
    // it is not bound.
    QString uriOf(const QString &prefix) const;
    // A prefix (not the default namespace) bound to the namespace here; empty when none is.
    QString prefixBoundTo(const QString &uri) const;

private:
    QHash<QString, QString> m_bindings;
};

// True when the declarations of one start tag bind a prefix twice: the tag is no XML.
bool declaresAPrefixTwice(const QXmlStreamNamespaceDeclarations &declarations);

// The prefixes one start tag uses, in the scope around it with the declarations the tag
// keeps of its own. prefixFor() answers the prefix to write for a namespace and remembers
// what the tag has to declare for it.
class TagNamespaces
{
public:
    TagNamespaces(const NamespaceScope &outer, const QXmlStreamNamespaceDeclarations &own = {});

    // The tag's own declarations, each prefix once (the last of a prefix, as it was read).
    const QXmlStreamNamespaceDeclarations &ownDeclarations() const { return m_own; }
    // `preferred` when it is bound to `uri` here; else another prefix bound to it here;
    // else `preferred` declared on the tag when that prefix is free, or a new prefix
    // ("sodipodi1") when the file binds `preferred` to another namespace.
    QString prefixFor(const QString &uri, const QString &preferred);
    // The tag's own declarations and the ones prefixFor() added, as attribute text
    // (" xmlns:inkscape=\"...\"").
    QString declarationText() const;

private:
    bool declares(const QString &prefix) const;

    NamespaceScope m_scope; // the outer scope with the tag's own declarations
    QXmlStreamNamespaceDeclarations m_own;
    QXmlStreamNamespaceDeclarations m_added;
};
