/*
 * Keeps a table of which prefix stands for which namespace and, for one start tag, picks the
 * prefixes to write and gathers the declarations they need. A tag's scope is the outer one
 * overlaid with its own declarations, and each prefix that has to be invented is added to both
 * that scope and a list of additions. The declaration text is built from the lists as they stand,
 * so ask for it only after the last prefixFor() call on the tag.
 */
#include "host/svg/namespacescope.h"

#include <algorithm>

namespace {

const QString xmlPrefix = QStringLiteral("xml");
const QString xmlUri = QStringLiteral("http://www.w3.org/XML/1998/namespace");

QString attributeValue(const QString &text)
{
    QString value = text.toHtmlEscaped();
    // A reader turns a raw line break or tab in an attribute into a space; as character references
    // they come back unchanged.
    value.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    value.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    value.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return value;
}

} // namespace

NamespaceScope NamespaceScope::inside(const QXmlStreamNamespaceDeclarations &declarations) const
{
    // Works on a copy, so the outer scope still holds for the element's siblings.
    NamespaceScope scope = *this;
    for (const QXmlStreamNamespaceDeclaration &declaration : declarations)
        scope.m_bindings.insert(
            declaration.prefix().toString(), declaration.namespaceUri().toString());
    return scope;
}

QString NamespaceScope::uriOf(const QString &prefix) const
{
    // Answered before the table is consulted, so no declaration can rebind it.
    if (prefix == xmlPrefix)
        return xmlUri;
    return m_bindings.value(prefix);
}

QString NamespaceScope::prefixBoundTo(const QString &uri) const
{
    if (uri == xmlUri)
        return xmlPrefix;
    QString found;
    for (auto binding = m_bindings.begin(); binding != m_bindings.end(); ++binding) {
        // A hash has no fixed order, so the smallest prefix wins and the output stays the same
        // from run to run: with "b" and "a" both bound to the namespace, "a" is returned.
        if (binding.value() == uri && !binding.key().isEmpty()
            && (found.isEmpty() || binding.key() < found))
            found = binding.key();
    }
    return found;
}

bool declaresAPrefixTwice(const QXmlStreamNamespaceDeclarations &declarations)
{
    for (int i = 0; i < declarations.size(); ++i) {
        for (int j = i + 1; j < declarations.size(); ++j) {
            if (declarations.at(i).prefix() == declarations.at(j).prefix())
                return true;
        }
    }
    return false;
}

TagNamespaces::TagNamespaces(
    const NamespaceScope &outer, const QXmlStreamNamespaceDeclarations &own)
{
    // A prefix declared twice on one tag makes the file no XML; the reader took the last.
    for (int i = 0; i < own.size(); ++i) {
        const auto later = std::find_if(
            own.begin() + i + 1, own.end(), [&](const QXmlStreamNamespaceDeclaration &d) {
                return d.prefix() == own.at(i).prefix();
            });
        // Declarations p=A, q=B, p=C leave q=B, p=C.
        if (later == own.end())
            m_own.append(own.at(i));
    }
    m_scope = outer.inside(m_own);
}

bool TagNamespaces::declares(const QString &prefix) const
{
    const auto declared = [&](const QXmlStreamNamespaceDeclarations &declarations) {
        return std::any_of(declarations.begin(), declarations.end(),
            [&](const QXmlStreamNamespaceDeclaration &d) { return d.prefix() == prefix; });
    };
    return declared(m_own) || declared(m_added);
}

QString TagNamespaces::prefixFor(const QString &uri, const QString &preferred)
{
    if (m_scope.uriOf(preferred) == uri)
        return preferred;
    const QString bound = m_scope.prefixBoundTo(uri);
    if (!bound.isEmpty())
        return bound;
    // A prefix bound to another namespace keeps that meaning: what the tag and its content
    // write with it must mean what it meant.
    QString prefix = preferred;
    // The number goes on `preferred` each time: with "x" and "x1" taken, the result is "x2".
    // declares() catches a prefix declared with an empty namespace, which uriOf() reports like an
    // unbound one.
    for (int n = 1; !m_scope.uriOf(prefix).isEmpty() || declares(prefix); ++n)
        prefix = preferred + QString::number(n);
    m_added.append(QXmlStreamNamespaceDeclaration(prefix, uri));
    // Later calls for the same namespace now find this prefix bound and add no second declaration.
    m_scope = m_scope.inside({ m_added.last() });
    return prefix;
}

QString TagNamespaces::declarationText() const
{
    QString text;
    for (const QXmlStreamNamespaceDeclarations *declarations : { &m_own, &m_added }) {
        for (const QXmlStreamNamespaceDeclaration &declaration : *declarations) {
            const QString prefix = declaration.prefix().toString();
            text += (prefix.isEmpty() ? QStringLiteral(" xmlns=\"")
                                      : QStringLiteral(" xmlns:%1=\"").arg(prefix))
                + attributeValue(declaration.namespaceUri().toString()) + QLatin1Char('"');
        }
    }
    return text;
}
