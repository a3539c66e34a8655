/*
 * Parses a selector list into Selector values and decides whether an element of a DocumentTree
 * matches one. SelectorParser descends recursively over one view of the text: list() reads complex
 * selectors, complex() their compounds and compound() the conditions, while a :not() leads back
 * into list(). SelectorMatcher works from the rightmost compound to the left, asking the tree for
 * names, attributes and parents, and its own table for places among siblings. That table is filled
 * on first use and kept, so the tree must not change while a matcher is in use.
 */
#include "host/svg/css/selectors.h"

namespace css {

namespace {

// The levels of specificity share one int, ten bits for types, ten for classes and the rest for
// ids, so that a plain comparison ranks two selectors. "g > rect.a" comes to 1 + 1 + 1024 = 1026,
// "#b" alone to 1048576.
constexpr int idWeight = 1 << 20;
constexpr int classWeight = 1 << 10;
// Matching recurses once a compound and parsing once a :not(): a selector past these, which
// no drawing program writes, is not read rather than run out of stack.
constexpr int mostCompounds = 256;
// Sixteen :not() inside one another are read; a seventeenth fails the list.
constexpr int deepestNot = 16;

bool isNameCharacter(QChar c)
{
    // The last test lets in the halves of a surrogate pair, which are no letters by themselves.
    // The null character that peek() gives at the end passes none of the tests, so a name stops
    // there.
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
        || c.unicode() >= 0x80;
}

// An+B of :nth-child() and its kin: "odd", "even", "3", "-n+2", "2n + 1".
std::optional<std::pair<int, int>> parseNth(QString text)
{
    text = text.toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    // The keywords are compared before the search for an 'n', because "even" contains one.
    if (text == QLatin1String("odd"))
        return std::pair{ 2, 1 };
    if (text == QLatin1String("even"))
        return std::pair{ 2, 0 };
    bool ok = true;
    const int n = text.indexOf(QLatin1Char('n'));
    if (n < 0) {
        const int b = text.toInt(&ok);
        return ok ? std::optional(std::pair{ 0, b }) : std::nullopt;
    }
    // "-n+2" splits into "-" and "+2" and gives { -1, 2 }; a lone "n" has both parts empty and
    // gives { 1, 0 }.
    const QString before = text.left(n);
    const QString after = text.mid(n + 1);
    int a = 1;
    if (before == QLatin1String("-"))
        a = -1;
    else if (!before.isEmpty() && before != QLatin1String("+"))
        a = before.toInt(&ok);
    // The part after the 'n' needs its sign: "2n1" is refused here, since toInt() would gladly
    // read the "1".
    if (!ok
        || (!after.isEmpty() && !after.startsWith(QLatin1Char('+'))
            && !after.startsWith(QLatin1Char('-'))))
        return std::nullopt;
    const int b = after.isEmpty() ? 0 : after.toInt(&ok);
    return ok ? std::optional(std::pair{ a, b }) : std::nullopt;
}

// Whether the 1-based `index` is An+B for some n >= 0.
bool isNth(int a, int b, int index)
{
    // With no step only one index fits, and the division below must not see a zero.
    if (a == 0)
        return index == b;
    // For "-n+2", index 1 gives steps -1 and n = 1, a match; index 3 gives steps 1 and n = -1, no
    // match. The sign of the quotient is what bounds the series on one side.
    const int steps = index - b;
    return steps % a == 0 && steps / a >= 0;
}

bool containsWord(QStringView list, QStringView word, Qt::CaseSensitivity sensitivity)
{
    // An empty word matches nothing, so [class~=""] selects no element.
    if (word.isEmpty())
        return false;
    int start = 0;
    while (start < list.size()) {
        while (start < list.size() && list.at(start).isSpace())
            ++start;
        int end = start;
        while (end < list.size() && !list.at(end).isSpace())
            ++end;
        // Whole words are compared: "rect" is found in "a rect" but not in "rect-b".
        if (end > start && list.mid(start, end - start).compare(word, sensitivity) == 0)
            return true;
        start = end;
    }
    return false;
}

// The pseudo-classes without an argument that librsvg matches.
const QHash<QString, Condition> &plainPseudoClasses()
{
    static const QHash<QString, Condition> table = [] {
        QHash<QString, Condition> read;
        const auto add = [&](const char *name, Condition::Kind kind, bool fromEnd) {
            // A new Condition has a = 0 and b = 1, which already means "the first one";
            // first-child and last-child differ only in the end they count from.
            Condition condition;
            condition.kind = kind;
            condition.fromEnd = fromEnd;
            read.insert(QString::fromLatin1(name), condition);
        };
        add("first-child", Condition::NthChild, false);
        add("last-child", Condition::NthChild, true);
        add("first-of-type", Condition::NthOfType, false);
        add("last-of-type", Condition::NthOfType, true);
        add("only-child", Condition::OnlyChild, false);
        add("only-of-type", Condition::OnlyOfType, false);
        add("root", Condition::Root, false);
        add("empty", Condition::Empty, false);
        add("link", Condition::Link, false);
        return read;
    }();
    return table;
}

// Reads selectors from the text of a rule's prelude; any part it does not know fails the
// whole list, as CSS asks.
class SelectorParser
{
public:
    // Only the view is kept, so the text must outlive the parser. The selectors read from it hold
    // strings of their own.
    explicit SelectorParser(QStringView text)
        : m_text(text)
    { }

    // A nested list ends at the ')' of its :not() and leaves the position on it; an outer one has
    // to reach the end of the text.
    std::optional<QVector<Selector>> list(bool nested);

private:
    std::optional<Selector> complex();
    // Adds to `specificity` rather than setting it, so that complex() can pass one sum through its
    // compounds.
    bool compound(Compound &compound, int &specificity);
    bool pseudoClass(Condition &condition, int &specificity);
    bool attribute(Condition &condition);
    bool argument(QString *text);
    QString identifier();
    std::optional<QString> quoted();
    QChar escaped();
    bool skipSpace();
    // Past the end this is a null character, so callers can compare without checking bounds first.
    QChar peek(int ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }

    QStringView m_text;
    // The readers only move this forward. After a failure it stays where reading stopped, and the
    // whole list is given up instead of tried another way.
    int m_pos = 0;
    // How many :not() are open at this point, to bound the recursion between list() and
    // pseudoClass().
    int m_notDepth = 0;
};

std::optional<QVector<Selector>> SelectorParser::list(bool nested)
{
    QVector<Selector> selectors;
    for (;;) {
        skipSpace();
        std::optional<Selector> selector = complex();
        if (!selector)
            return std::nullopt;
        selectors.append(std::move(*selector));
        skipSpace();
        if (peek() == QLatin1Char(',')) {
            ++m_pos;
            continue;
        }
        // The outer case compares the position and not peek(), so a null character inside the text
        // is not taken for its end.
        if (nested ? peek() == QLatin1Char(')') : m_pos >= m_text.size())
            return selectors;
        return std::nullopt;
    }
}

std::optional<Selector> SelectorParser::complex()
{
    Selector selector;
    Compound first;
    if (!compound(first, selector.specificity))
        return std::nullopt;
    selector.compounds.push_back(std::move(first));
    for (;;) {
        // Whether there was space has to be remembered, since it is a combinator only when another
        // compound follows: in "a , b" or "a > b" it means nothing.
        const bool space = skipSpace();
        const QChar c = peek();
        if (c.isNull() || c == QLatin1Char(',') || c == QLatin1Char(')'))
            return selector;
        Compound::Combinator combinator = Compound::Descendant;
        if (c == QLatin1Char('>') || c == QLatin1Char('+') || c == QLatin1Char('~')) {
            combinator = c == QLatin1Char('>') ? Compound::Child
                : c == QLatin1Char('+')        ? Compound::NextSibling
                                               : Compound::SubsequentSibling;
            ++m_pos;
            skipSpace();
        } else if (!space) {
            // Two compounds that touch, as in "[x]rect", have no combinator between them.
            return std::nullopt;
        }
        Compound next;
        if (!compound(next, selector.specificity))
            return std::nullopt;
        // The combinator is stored with the compound on its right, because matching starts from
        // there and needs it to find the next candidate on the left.
        next.combinator = combinator;
        selector.compounds.push_back(std::move(next));
        if (int(selector.compounds.size()) > mostCompounds)
            return std::nullopt;
    }
}

bool SelectorParser::compound(Compound &compound, int &specificity)
{
    // Stays false when not one part was read, which refuses an empty selector, a leading
    // combinator as in "> a" and a trailing one as in "a >".
    bool read = false;
    if (peek() == QLatin1Char('*')) {
        ++m_pos;
        read = true;
    } else if (isNameCharacter(peek()) || peek() == QLatin1Char('\\')) {
        compound.type = identifier();
        if (compound.type.isEmpty())
            return false;
        specificity += 1;
        read = true;
    }
    if (peek() == QLatin1Char('|'))
        return false; // namespace prefixes are not read
    for (;;) {
        const QChar c = peek();
        Condition condition;
        if (c == QLatin1Char('#') || c == QLatin1Char('.')) {
            ++m_pos;
            condition.kind = c == QLatin1Char('#') ? Condition::Id : Condition::Class;
            condition.name = identifier();
            if (condition.name.isEmpty())
                return false;
            specificity += c == QLatin1Char('#') ? idWeight : classWeight;
        } else if (c == QLatin1Char('[')) {
            ++m_pos;
            if (!attribute(condition))
                return false;
            specificity += classWeight;
        } else if (c == QLatin1Char(':')) {
            ++m_pos;
            if (!pseudoClass(condition, specificity))
                return false;
        } else {
            // Any other character ends the compound; complex() decides whether it may stand there.
            return read;
        }
        compound.conditions.push_back(std::move(condition));
        read = true;
    }
}

bool SelectorParser::pseudoClass(Condition &condition, int &specificity)
{
    // For "::before" the second colon leaves this name empty, the table has no such entry and the
    // selector fails.
    const QString name = identifier().toLower();
    specificity += classWeight;
    const QHash<QString, Condition> &plain = plainPseudoClasses();
    if (peek() != QLatin1Char('(')) {
        const auto found = plain.constFind(name);
        if (found == plain.constEnd())
            return false;
        condition = *found;
        return true;
    }
    ++m_pos;
    if (name == QLatin1String("not")) {
        // :not() itself counts for nothing, so the weight added above is taken back.
        specificity -= classWeight;
        if (m_notDepth >= deepestNot)
            return false;
        ++m_notDepth;
        // The nested list continues at the same position in the same text, which is how selectors
        // with combinators and further :not() are read inside the parentheses.
        std::optional<QVector<Selector>> inner = list(true);
        --m_notDepth;
        if (!inner)
            return false;
        ++m_pos; // the ')'
        condition.kind = Condition::Not;
        // The heaviest argument counts, not their sum: ":not(#a, .b)" adds 1 << 20 and nothing for
        // the class.
        int most = 0;
        for (Selector &selector : *inner) {
            most = std::max(most, selector.specificity);
            condition.inner.push_back(std::move(selector));
        }
        specificity += most;
        return true;
    }
    QString text;
    if (!argument(&text))
        return false;
    if (name == QLatin1String("lang")) {
        condition.kind = Condition::Lang;
        condition.name = text.trimmed();
        if (condition.name.size() > 1
            && (condition.name.startsWith(QLatin1Char('"'))
                || condition.name.startsWith(QLatin1Char('\''))))
            condition.name = condition.name.mid(1, condition.name.size() - 2);
        return !condition.name.isEmpty();
    }
    // nth-child, nth-last-child, nth-of-type and nth-last-of-type.
    QString middle = name.mid(4);
    // "nth-last-of-type" is "last-of-type" here; chopping the 7 characters of "of-type" leaves
    // "last-", while "nth-child" loses its 5 and leaves nothing. Anything else left over is an
    // unknown name.
    const bool ofType = middle.endsWith(QLatin1String("of-type"));
    if (!name.startsWith(QLatin1String("nth-"))
        || (!ofType && !middle.endsWith(QLatin1String("child"))))
        return false;
    middle.chop(ofType ? 7 : 5);
    if (!middle.isEmpty() && middle != QLatin1String("last-"))
        return false;
    const std::optional<std::pair<int, int>> nth = parseNth(text);
    if (!nth)
        return false;
    condition.kind = ofType ? Condition::NthOfType : Condition::NthChild;
    // What is left can only be "last-" at this point, so not being empty means counting from the
    // end.
    condition.fromEnd = !middle.isEmpty();
    std::tie(condition.a, condition.b) = *nth;
    return true;
}

bool SelectorParser::attribute(Condition &condition)
{
    condition.kind = Condition::Attribute;
    skipSpace();
    condition.name = identifier();
    // A '|' directly before '=' belongs to the operator of [lang|=en].
    if (condition.name.isEmpty() || (peek() == QLatin1Char('|') && peek(1) != QLatin1Char('=')))
        return false; // a namespace prefix
    skipSpace();
    // With the name alone, `match` keeps its default, Exists.
    if (peek() == QLatin1Char(']')) {
        ++m_pos;
        return true;
    }
    static const QString operators = QStringLiteral("~|^$*");
    // The characters stand in the order of the enumerators from Includes to Substring, so the
    // index is the offset: '^' is at 2 and gives Prefix. Reordering either one breaks the other.
    const int kind = operators.indexOf(peek());
    if (kind >= 0 && peek(1) == QLatin1Char('=')) {
        condition.match = Condition::Match(Condition::Includes + kind);
        m_pos += 2;
    } else if (peek() == QLatin1Char('=')) {
        condition.match = Condition::Equals;
        ++m_pos;
    } else {
        return false;
    }
    skipSpace();
    // A quoted value may be empty; an unquoted one may not, since an empty name from identifier()
    // means failure.
    if (peek() == QLatin1Char('"') || peek() == QLatin1Char('\'')) {
        const std::optional<QString> value = quoted();
        if (!value)
            return false;
        condition.value = *value;
    } else {
        condition.value = identifier();
        if (condition.value.isEmpty())
            return false;
    }
    skipSpace();
    // The flag for letter case can follow the value: "[id=a i]" ignores case. Without the space
    // the 'i' would be part of the unquoted value.
    if (peek().toLower() == QLatin1Char('i') || peek().toLower() == QLatin1Char('s')) {
        condition.caseInsensitive = peek().toLower() == QLatin1Char('i');
        ++m_pos;
        skipSpace();
    }
    if (peek() != QLatin1Char(']'))
        return false;
    ++m_pos;
    return true;
}

// The text up to the ')' that closes a pseudo-class's argument, past that ')'.
bool SelectorParser::argument(QString *text)
{
    // The first ')' is taken without regard to nesting, which suits An+B; :not() goes through
    // list() instead.
    const int close = int(m_text.indexOf(QLatin1Char(')'), m_pos));
    if (close < 0)
        return false;
    *text = m_text.mid(m_pos, close - m_pos).toString();
    m_pos = close + 1;
    return true;
}

// Reads as many name characters and escapes as follow. An empty result means there was no valid
// name, and the callers treat it as failure.
QString SelectorParser::identifier()
{
    QString name;
    while (m_pos < m_text.size()) {
        const QChar c = peek();
        if (c == QLatin1Char('\\')) {
            ++m_pos;
            const QChar character = escaped();
            if (character.isNull())
                return QString();
            name += character;
        } else if (isNameCharacter(c)) {
            name += c;
            ++m_pos;
        } else {
            break;
        }
    }
    // A name starts with neither a digit nor a hyphen and a digit.
    const int start = name.startsWith(QLatin1Char('-')) ? 1 : 0;
    // "1a" and "-1a" are refused, while "a1" and "-a" pass.
    if (name.size() > start && name.at(start).isDigit())
        return QString();
    return name == QLatin1String("-") ? QString() : name;
}

// The character of the escape after a backslash: up to six hex digits and a space, or the
// character itself.
QChar SelectorParser::escaped()
{
    int digits = 0;
    uint code = 0;
    // "\41 b" stops at the space with 0x41 and gives 'A' before a separate "b"; without the space
    // the 'b' would be a third digit. Six digits at most keep the code well inside a uint.
    for (; digits < 6; ++digits, ++m_pos) {
        const int digit
            = QByteArrayLiteral("0123456789abcdef").indexOf(peek().toLower().toLatin1());
        if (peek().isNull() || digit < 0)
            break;
        code = code * 16 + uint(digit);
    }
    if (digits > 0) {
        if (peek().isSpace())
            ++m_pos;
        // One QChar holds no more than 16 bits, so zero and larger codes become the replacement
        // character.
        return code > 0 && code < 0x10000 ? QChar(ushort(code)) : QChar(0xfffd);
    }
    // A null character is the sign of failure here, for a backslash at the end of the text or
    // before a line break.
    if (m_pos >= m_text.size() || peek() == QLatin1Char('\n'))
        return QChar();
    return m_text.at(m_pos++);
}

// Starts on the opening quote and ends past the closing one. The optional tells an empty string
// from one that is not closed.
std::optional<QString> SelectorParser::quoted()
{
    const QChar quote = m_text.at(m_pos++);
    QString value;
    while (m_pos < m_text.size() && peek() != quote) {
        if (peek() == QLatin1Char('\\')) {
            ++m_pos;
            const QChar character = escaped();
            if (character.isNull())
                return std::nullopt;
            value += character;
        } else {
            value += m_text.at(m_pos++);
        }
    }
    if (m_pos >= m_text.size())
        return std::nullopt;
    ++m_pos;
    return value;
}

bool SelectorParser::skipSpace()
{
    const int start = m_pos;
    while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
        ++m_pos;
    return m_pos > start;
}

} // namespace

// An empty text has no compound to read, so it gives no value instead of an empty list.
std::optional<QVector<Selector>> parseSelectorList(QStringView text)
{
    return SelectorParser(text).list(false);
}

// `element` must be the index of an element; it is tested against the last compound, and the
// earlier ones against its ancestors and siblings.
bool SelectorMatcher::matches(const Selector &selector, int element) const
{
    return !selector.compounds.empty()
        && matchesFrom(selector, int(selector.compounds.size()) - 1, element) == Matched;
}

QStringList SelectorMatcher::classes(int element) const
{
    const std::optional<QStringView> list = m_tree.attribute(element, u"class");
    if (!list)
        return {};
    QStringList names;
    for (QStringView name : list->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed().toString();
        // Repeated names are dropped because the style sheet looks up its rules once for each name
        // returned and would otherwise collect the same rule twice.
        if (!trimmed.isEmpty() && !names.contains(trimmed))
            names << trimmed;
    }
    return names;
}

// Right to left, from the element to the ancestors and siblings its combinators name. A
// failure says how far back the search may resume, so that no selector tries every
// combination of ancestors (the way selector engines of browsers bound it).
SelectorMatcher::Outcome SelectorMatcher::matchesFrom(
    const Selector &selector, int compound, int element) const
{
    const Compound &own = selector.compounds[size_t(compound)];
    // Nothing is known yet about other candidates, so the caller may go on to its next sibling or
    // ancestor.
    if (!matchesCompound(own, element))
        return RetryLaterSibling;
    if (compound == 0)
        return Matched;
    const bool sibling
        = own.combinator == Compound::NextSibling || own.combinator == Compound::SubsequentSibling;
    int next = element;
    for (;;) {
        next = sibling ? position(next).previous : m_tree.parent(next);
        // Without an ancestor left, candidates higher up would have even fewer, so the search ends
        // for good. Running out of siblings still leaves hope for another ancestor further right
        // in the selector.
        if (next < 0)
            return sibling ? RetryDescendant : Unmatchable;
        const Outcome outcome = matchesFrom(selector, compound - 1, next);
        // '+' has exactly one candidate, so its outcome is passed on as it is, without another
        // turn of the loop.
        if (outcome == Matched || outcome == Unmatchable || own.combinator == Compound::NextSibling)
            return outcome;
        // '>' allows only the one parent. In "a > b c", when the parent of a matching b is no a,
        // this sends the search back to the space before c, which goes on climbing to another b.
        if (own.combinator == Compound::Child)
            return RetryDescendant;
        // Other siblings have the same parent, so a failure among the ancestors cannot be mended
        // by trying them. A descendant combinator, in contrast, keeps climbing on either kind of
        // retry.
        if (outcome == RetryDescendant && own.combinator == Compound::SubsequentSibling)
            return outcome;
    }
}

bool SelectorMatcher::matchesCompound(const Compound &compound, int element) const
{
    // The comparison respects case: "Rect" does not match a rect element.
    if (!compound.type.isEmpty() && m_tree.localName(element) != compound.type)
        return false;
    for (const Condition &condition : compound.conditions) {
        if (!matchesCondition(condition, element))
            return false;
    }
    return true;
}

bool SelectorMatcher::matchesCondition(const Condition &condition, int element) const
{
    switch (condition.kind) {
    case Condition::Id:
        // An element without the attribute gives an empty optional, which equals no name.
        return m_tree.attribute(element, u"id") == QStringView(condition.name);
    case Condition::Class: {
        const std::optional<QStringView> list = m_tree.attribute(element, u"class");
        return list && containsWord(*list, condition.name, Qt::CaseSensitive);
    }
    case Condition::Attribute:
        return matchesAttribute(condition, element);
    case Condition::NthChild: {
        const Position &at = position(element);
        // Counted from the end, the last of 5 children has index 5 and becomes 5 - 5 + 1 = 1.
        return isNth(
            condition.a, condition.b, condition.fromEnd ? at.count - at.index + 1 : at.index);
    }
    case Condition::NthOfType: {
        const Position &at = position(element);
        return isNth(condition.a, condition.b,
            condition.fromEnd ? at.typeCount - at.typeIndex + 1 : at.typeIndex);
    }
    case Condition::OnlyChild:
        return position(element).count == 1;
    case Condition::OnlyOfType:
        return position(element).typeCount == 1;
    case Condition::Root:
        return m_tree.parent(element) < 0;
    case Condition::Empty:
        return !position(element).hasChildren;
    case Condition::Link:
        return m_tree.localName(element) == QLatin1String("a")
            && (m_tree.attribute(element, u"xlink:href") || m_tree.attribute(element, u"href"));
    case Condition::Lang:
        return matchesLanguage(condition.name, element);
    case Condition::Not:
        // One match among the arguments is enough to refuse the element. Each argument is a full
        // selector with its own search over ancestors and siblings.
        for (const Selector &inner : condition.inner) {
            if (matches(inner, element))
                return false;
        }
        return true;
    }
    return false;
}

bool SelectorMatcher::matchesAttribute(const Condition &condition, int element) const
{
    const std::optional<QStringView> found = m_tree.attribute(element, condition.name);
    if (!found)
        return false;
    const QStringView value = *found;
    const QStringView wanted = condition.value;
    const Qt::CaseSensitivity sensitivity
        = condition.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    switch (condition.match) {
    case Condition::Exists:
        return true;
    case Condition::Equals:
        return value.compare(wanted, sensitivity) == 0;
    case Condition::Includes:
        return containsWord(value, wanted, sensitivity);
    case Condition::DashMatch:
        // "en" accepts "en" and "en-US" but not "english"; the size is compared before at() reads
        // the character after the prefix.
        return value.compare(wanted, sensitivity) == 0
            || (value.startsWith(wanted, sensitivity) && value.size() > wanted.size()
                && value.at(wanted.size()) == QLatin1Char('-'));
    case Condition::Prefix:
        // Every string starts with, ends with and contains the empty one, so an empty value is
        // refused explicitly in these three cases.
        return !wanted.isEmpty() && value.startsWith(wanted, sensitivity);
    case Condition::Suffix:
        return !wanted.isEmpty() && value.endsWith(wanted, sensitivity);
    case Condition::Substring:
        return !wanted.isEmpty() && value.contains(wanted, sensitivity);
    }
    return false;
}

// xml:lang, on the element or the nearest of its ancestors that has it, is the language or
// one of its subtags.
bool SelectorMatcher::matchesLanguage(const QString &language, int element) const
{
    for (int node = element; node >= 0; node = m_tree.parent(node)) {
        const std::optional<QStringView> value = m_tree.attribute(node, u"xml:lang");
        if (!value)
            continue;
        // The nearest xml:lang decides even when it differs: inside an "en" group, an element
        // marked "de" is not matched by :lang(en).
        return value->compare(language, Qt::CaseInsensitive) == 0
            || (value->startsWith(language, Qt::CaseInsensitive) && value->size() > language.size()
                && value->at(language.size()) == QLatin1Char('-'));
    }
    return false;
}

const SelectorMatcher::Position &SelectorMatcher::position(int element) const
{
    // One pass over the document in order gives the running indices, a second one the totals,
    // which are known only after the last sibling. Parents come before their children, but the
    // table has its full size from the start, so entries can be written in any order.
    if (m_positions.isEmpty()) {
        const int size = m_tree.size();
        m_positions.resize(size);
        QVector<int> last(size, -1);
        QVector<int> count(size, 0);
        QHash<QPair<int, QString>, int> typeCount;
        for (int node = 0; node < size; ++node) {
            const int parent = m_tree.parent(node);
            // This stands before the test for elements, so character data also keeps its parent
            // from being :empty.
            if (parent >= 0)
                m_positions[parent].hasChildren = true;
            // Other nodes get no index and are not remembered as `last`, so text between two
            // elements does not separate them for '+'.
            if (!m_tree.isElement(node) || parent < 0)
                continue;
            Position &at = m_positions[node];
            at.previous = last[parent];
            last[parent] = node;
            at.index = ++count[parent];
            // The key pairs the parent with the name, which keeps equal names under different
            // parents apart.
            at.typeIndex = ++typeCount[{ parent, m_tree.localName(node).toString() }];
        }
        for (int node = 0; node < size; ++node) {
            const int parent = m_tree.parent(node);
            Position &at = m_positions[node];
            if (parent < 0) {
                // The root has no siblings and counts as one of one, so :first-child and
                // :only-child match it.
                at.index = at.count = at.typeIndex = at.typeCount = 1;
            } else if (m_tree.isElement(node)) {
                at.count = count[parent];
                at.typeCount = typeCount.value({ parent, m_tree.localName(node).toString() });
            }
        }
    }
    return m_positions.at(element);
}

} // namespace css
