/*
 * Reads CSS rules and style attributes into declarations and collects those that apply to an
 * element. StyleSheet::add() cuts a sheet into rules, and addRule() files each selector under one
 * key of its last compound. declarationsFor() gathers candidates by these keys, lets the
 * SelectorMatcher confirm them and returns their declarations from weakest to strongest.
 * cascaded() depends on that order, since a later declaration replaces an earlier one of the same
 * name.
 */
#include "host/svg/css/stylesheet.h"

#include "host/svg/css/fontshorthand.h"

#include <QRegularExpression>

#include <algorithm>

namespace css {

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Past the string that opens at `at`: its closing quote, or the end of the text.
int stringEnd(QStringView text, int at)
{
    // The character at `at` must be the opening quote, as it is the one searched for.
    const QChar quote = text.at(at);
    for (int i = at + 1; i < text.size(); ++i) {
        // Skips the escaped character, so that \" does not close the string. After a final
        // backslash the index passes the end and the loop stops.
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == quote)
            return i + 1;
    }
    return int(text.size());
}

QString withoutComments(QStringView text)
{
    if (!text.contains(QLatin1String("/*")))
        return text.toString();
    QString clean;
    clean.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (isQuote(text.at(i))) {
            const int end = stringEnd(text, i);
            clean += text.mid(i, end - i);
            i = end;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const int close = int(text.indexOf(QLatin1String("*/"), i + 2));
            // A comment that is never closed swallows the rest of the text.
            i = close < 0 ? int(text.size()) : close + 2;
            clean += QLatin1Char(' ');
        } else {
            clean += text.at(i++);
        }
    }
    return clean;
}

// The first of `characters` at `from` or after it, outside strings and parentheses; -1 when
// there is none.
int findOutside(QStringView text, int from, const QString &characters)
{
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            // One less than the end of the string, because the loop adds one.
            i = stringEnd(text, i) - 1;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // A stray ')' must not push the depth below zero, or a later '(' would only bring it
            // back to zero and its contents would be searched.
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && characters.contains(c)) {
            return i;
        }
    }
    return -1;
}

// The '}' that closes the block opened at `open`, or the end of the text.
int blockEnd(QStringView text, int open)
{
    // The '{' at `open` is counted first, so the depth returns to zero at its own partner: for
    // "{a{b}c}" from 0 the result is 6.
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            i = stringEnd(text, i) - 1;
        } else if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && --depth == 0) {
            return i;
        }
    }
    return int(text.size());
}

bool isPropertyName(QStringView name)
{
    // all_of() is true for an empty range, hence the separate test.
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
    });
}

void addDeclaration(QVector<Declaration> &declarations, QStringView text)
{
    static const QRegularExpression important(
        QStringLiteral("!\\s*important\\s*$"), QRegularExpression::CaseInsensitiveOption);
    // Only the first colon divides, so a value may hold more of them, as a URL does.
    const int colon = int(text.indexOf(QLatin1Char(':')));
    if (colon < 0)
        return;
    Declaration declaration;
    declaration.name = text.left(colon).trimmed().toString();
    declaration.value = text.mid(colon + 1).trimmed().toString();
    // The expression runs only when there is a '!' at all; a default match object reports no
    // match.
    const QRegularExpressionMatch flag = declaration.value.contains(QLatin1Char('!'))
        ? important.match(declaration.value)
        : QRegularExpressionMatch();
    if (flag.hasMatch()) {
        declaration.important = true;
        declaration.value = declaration.value.left(flag.capturedStart()).trimmed();
    }
    // This follows the removal of the flag, so that "fill: !important" counts as having no value.
    if (!isPropertyName(declaration.name) || declaration.value.isEmpty())
        return;
    if (declaration.name == QLatin1String("font")) {
        // An unreadable font shorthand adds nothing, which leaves earlier font declarations in
        // force.
        const std::optional<Longhands> longhands = fontLonghands(declaration.value);
        for (const auto &[name, value] : longhands.value_or(Longhands()))
            declarations.append(Declaration{ name, value, declaration.important });
        return;
    }
    if (declaration.name != QLatin1String("marker")) {
        declarations.append(declaration);
        return;
    }
    // The cascade goes by property name, so a shorthand has to be stored under its longhands for a
    // later "marker-end" to replace just that part.
    for (const char *longhand : { "marker-start", "marker-mid", "marker-end" }) {
        declaration.name = QString::fromLatin1(longhand);
        declarations.append(declaration);
    }
}

} // namespace

QVector<Declaration> parseDeclarations(QStringView text)
{
    // Comments go first, since a ';' inside one would cut a declaration in two.
    const QString clean = withoutComments(text);
    QVector<Declaration> declarations;
    int start = 0;
    while (start < clean.size()) {
        int end = findOutside(clean, start, QStringLiteral(";"));
        if (end < 0)
            end = int(clean.size());
        // The view points into the local copy; addDeclaration() turns the parts it keeps into
        // strings. A blank piece, as after a final ';', has no colon and is ignored.
        addDeclaration(declarations, QStringView(clean).mid(start, end - start));
        start = end + 1;
    }
    return declarations;
}

QHash<QString, QString> cascaded(const QVector<Declaration> &sheet,
    const QVector<Declaration> &styleAttribute, const Readable &readable)
{
    QHash<QString, QString> values;
    // The four passes run from weak to strong: sheet, style attribute, then the important ones of
    // each. "fill: red !important" in the sheet therefore beats a plain "fill: blue" in the
    // attribute. A declaration that `readable` refuses is passed over and leaves the earlier value
    // standing.
    for (const bool important : { false, true }) {
        for (const QVector<Declaration> *declarations : { &sheet, &styleAttribute }) {
            for (const Declaration &declaration : *declarations) {
                if (declaration.important == important && (!readable || readable(declaration)))
                    values.insert(declaration.name, declaration.value);
            }
        }
    }
    return values;
}

// Can be called for several sheets in turn: rule indices go on counting, so at equal specificity
// the later sheet wins.
void StyleSheet::add(QStringView text)
{
    const QString css = withoutComments(text);
    const QStringView sheet(css);
    int pos = 0;
    while (pos < sheet.size()) {
        while (pos < sheet.size() && sheet.at(pos).isSpace())
            ++pos;
        // The markers of an HTML comment around a sheet mean nothing to CSS.
        if (sheet.mid(pos, 4) == QLatin1String("<!--")
            || sheet.mid(pos, 3) == QLatin1String("-->")) {
            pos += sheet.at(pos) == QLatin1Char('<') ? 4 : 3;
            continue;
        }
        if (pos >= sheet.size())
            break;
        // An at-rule ends either with ';' or with a block, whichever opens first; an ordinary rule
        // needs its '{'.
        const int open = findOutside(sheet, pos,
            sheet.at(pos) == QLatin1Char('@') ? QStringLiteral("{;") : QStringLiteral("{"));
        if (open < 0)
            break;
        // A block without its '}' reaches to the end of the text, and its declarations are still
        // read.
        const int close = sheet.at(open) == QLatin1Char(';') ? open : blockEnd(sheet, open);
        if (sheet.at(pos) == QLatin1Char('@')) {
            // Imports are counted but not loaded here. Other at-rules are passed over with their
            // whole block, so rules inside @media are not added.
            if (sheet.mid(pos, 7).compare(QLatin1String("@import"), Qt::CaseInsensitive) == 0)
                ++m_imports;
        } else {
            addRule(sheet.mid(pos, open - pos), sheet.mid(open + 1, close - open - 1));
        }
        pos = close + 1;
    }
}

void StyleSheet::addRule(QStringView prelude, QStringView block)
{
    std::optional<QVector<Selector>> selectors = parseSelectorList(prelude.trimmed());
    // One unreadable selector drops the rule with all its other selectors.
    if (!selectors) {
        ++m_skippedRules;
        return;
    }
    QVector<Declaration> declarations = parseDeclarations(block);
    if (declarations.isEmpty())
        return;
    // The selectors of one list become rules of their own that share a block by its index.
    const int blockIndex = m_blocks.size();
    m_blocks.append(std::move(declarations));
    for (Selector &selector : *selectors) {
        const int index = m_rules.size();
        // Only the last compound is tested against the element itself, so it alone can supply a
        // key. This is a reference into `selector`, which must not be moved before the key is
        // taken.
        const Compound &last = selector.compounds.back();
        const auto named = [&](Condition::Kind kind) {
            return std::find_if(last.conditions.begin(), last.conditions.end(),
                [&](const Condition &condition) { return condition.kind == kind; });
        };
        // One key for each selector, the id before a class before the type, so that a rule is met
        // in one index only. Conditions inside :not() are not searched: ":not(.a)" ends up in the
        // universal list.
        if (const auto id = named(Condition::Id); id != last.conditions.end())
            m_byId[id->name].append(index);
        else if (const auto name = named(Condition::Class); name != last.conditions.end())
            m_byClass[name->name].append(index);
        else if (!last.type.isEmpty())
            m_byType[last.type].append(index);
        else
            m_universal.append(index);
        m_rules.append({ std::move(selector), blockIndex });
    }
}

void StyleSheet::addCandidates(
    const QHash<QString, QVector<int>> &index, const QString &key, QVector<int> &candidates) const
{
    const auto found = index.constFind(key);
    if (found != index.constEnd())
        candidates += *found;
}

QVector<Declaration> StyleSheet::declarationsFor(const SelectorMatcher &matcher, int element) const
{
    if (m_rules.isEmpty())
        return {};
    const DocumentTree &tree = matcher.tree();
    QVector<int> candidates = m_universal;
    if (const std::optional<QStringView> id = tree.attribute(element, u"id"))
        addCandidates(m_byId, id->toString(), candidates);
    for (const QString &name : matcher.classes(element))
        addCandidates(m_byClass, name, candidates);
    addCandidates(m_byType, tree.localName(element).toString(), candidates);
    // A key is only a first sieve: "g > .a" is found for each element of class a, and the matcher
    // then checks the parent.
    candidates.erase(
        std::remove_if(candidates.begin(), candidates.end(),
            [&](int rule) { return !matcher.matches(m_rules.at(rule).selector, element); }),
        candidates.end());
    // Source order is the order of the rules' indices.
    std::sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        const int first = m_rules.at(a).selector.specificity;
        const int second = m_rules.at(b).selector.specificity;
        return first != second ? first < second : a < b;
    });
    QVector<Declaration> declarations;
    // When two selectors of one list match, their block is added twice, and the later place, that
    // of the higher specificity, decides.
    for (const int rule : candidates)
        declarations += m_blocks.at(m_rules.at(rule).block);
    return declarations;
}

} // namespace css
