// The shared CSS reading: selectors, the rules of a sheet, and the CSS transform property.
#include "host/svg/css/csstransform.h"
#include "host/svg/css/fontshorthand.h"
#include "host/svg/css/stylesheet.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A document's elements as selectors see them.
class Elements : public css::DocumentTree
{
public:
    // Reads the XML in one pass. A node's index is its position in document order, so a parent's
    // index is lower than its children's and index 0 is the root.
    explicit Elements(const QString &xml)
    {
        QXmlStreamReader reader(xml);
        // Indexes of the elements whose end tag is still to come, the innermost last. Its last
        // entry is therefore the parent of the next element to start.
        QVector<int> open;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                // The root has no open element around it and gets parent -1.
                m_nodes.append({ reader.name().toString(), reader.attributes(),
                    open.isEmpty() ? -1 : open.last() });
                open.append(m_nodes.size() - 1);
            } else if (reader.isEndElement()) {
                open.removeLast();
            }
        }
    }
    int size() const override { return m_nodes.size(); }
    bool isElement(int) const override { return true; }
    int parent(int node) const override { return m_nodes.at(node).parent; }
    // The view points into m_nodes, so it is good only while this object lives.
    QStringView localName(int node) const override { return m_nodes.at(node).name; }
    // Names are compared with their prefix: "xml:lang" and "lang" are different attributes here.
    // No value means the attribute is absent, which differs from one present but empty.
    std::optional<QStringView> attribute(int node, QStringView name) const override
    {
        for (const QXmlStreamAttribute &attribute : m_nodes.at(node).attributes) {
            if (attribute.qualifiedName() == name)
                return QStringView(attribute.value());
        }
        return std::nullopt;
    }
    // The ids of the elements the selector matches, in document order.
    QStringList matching(const css::Selector &selector) const
    {
        const css::SelectorMatcher matcher(*this);
        QStringList ids;
        for (int node = 0; node < size(); ++node) {
            // An element without an id shows up as "?", so an unexpected match still makes the
            // lists differ.
            if (matcher.matches(selector, node))
                ids << attribute(node, u"id").value_or(u"?").toString();
        }
        return ids;
    }

private:
    struct Node
    {
        QString name;
        QXmlStreamAttributes attributes;
        int parent;
    };
    QVector<Node> m_nodes;
};

// The tree is s > (g1, r3, c3, l), g1 > (r1, c1, g2, c2) and g2 > r2. The expected ids below
// depend on this order, on the capital class 'A' of c2, and on the root having xml:lang where r2
// has a plain lang.
const QString document
    = QStringLiteral("<svg id='s' xml:lang='en-GB'>"
                     "<g id='g1' class='layer a'><rect id='r1' class='a b'/><circle id='c1'/>"
                     "<g id='g2'><rect id='r2' data-x='v' lang='en-US'/></g>"
                     "<circle id='c2' class='A'/></g>"
                     "<rect id='r3' class='b'/><circle id='c3'/><a id='l' href='#r1'/>"
                     "</svg>");

// The declarations that win for one element, by property name, after the sheet's matching rules
// and the element's own style attribute are merged. The element is given by its index in document
// order; a missing style attribute counts as empty text.
QHash<QString, QString> declaredFor(const QString &sheetText, const QString &xml, int element)
{
    css::StyleSheet sheet;
    sheet.add(sheetText);
    const Elements elements(xml);
    const css::SelectorMatcher matcher(elements);
    return css::cascaded(sheet.declarationsFor(matcher, element),
        css::parseDeclarations(elements.attribute(element, u"style").value_or(u"").toString()));
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row,
// so the two names must change together.
class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void selectorsMatch_data();
    void selectorsMatch();
    void selectorsNotReadAreRefused_data();
    void selectorsNotReadAreRefused();
    void declarationsAreRead();
    void rulesCascade_data();
    void rulesCascade();
    void transformProperty_data();
    void transformProperty();
    void fontShorthand_data();
    void fontShorthand();
};

void TestStyleSheet::selectorsMatch_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("ids");
    // The selector text is also the row's name. Skipping empty parts turns "" into an empty list,
    // the result of a selector that matches nothing, instead of a list holding one empty id.
    const auto row = [](const char *selector, const QString &ids) {
        QTest::newRow(selector) << QString::fromLatin1(selector)
                                << ids.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    row("rect", "r1 r2 r3");
    row("*", "s g1 r1 c1 g2 r2 c2 r3 c3 l");
    row(".a", "g1 r1");
    row("rect.a.b", "r1");
    row("#c2", "c2");
    row("g rect", "r1 r2");
    row("svg > rect", "r3");
    row("g > g > rect", "r2");
    row("svg > g rect", "r1 r2");
    // g2 is the only g inside a g; c1 comes before it and c2 after it, and ~ looks only at later
    // siblings.
    row("svg > g > g ~ circle", "c2");
    row("rect + circle", "c1 c3");
    row("rect ~ circle", "c1 c2 c3");
    row("g + circle", "c2");
    row("[data-x]", "r2");
    row("[data-x=v]", "r2");
    row("[data-x='w']", "");
    row("[class~=b]", "r1 r3");
    // Only r2 has a plain lang; the root's xml:lang is another attribute.
    row("[lang|=en]", "r2");
    row("[id^=c]", "c1 c2 c3");
    row("[id$='2']", "g2 r2 c2");
    row("[id*='1']", "g1 r1 c1");
    // The i flag ignores case, so 'A' equals a. The whole value is compared, which leaves out 'a
    // b' and 'layer a'.
    row("[class=a i]", "c2");
    // The root counts as a first child although it has no parent element.
    row(":first-child", "s g1 r1 r2");
    row("circle:last-child", "c2");
    row("rect:only-child", "r2");
    // Positions count all siblings, not just those of one type: in g1 they are r1, c1, g2, c2, so
    // 1 and 3 give r1 and g2, and r2 is first in g2.
    row("g :nth-child(2n+1)", "r1 g2 r2");
    row(":nth-child(odd)", "s g1 r1 g2 r2 c3");
    row("circle:nth-last-child(2)", "c3");
    row("circle:nth-of-type(2)", "c2");
    row("rect:last-of-type", "r1 r2 r3");
    row("g:only-of-type", "g1 g2");
    row(":root", "s");
    row("circle:empty", "c1 c2 c3");
    row("rect:not(.a)", "r2 r3");
    // r1 and r2 fail on "g rect" and r3 on ".b": :not takes a list, and a selector in it may have
    // combinators.
    row("rect:not(g rect, .b)", "");
    // The language is inherited: the circles have none of their own and take en-GB from the root,
    // which en matches as a prefix.
    row("circle:lang(en)", "c1 c2 c3");
    row(":link", "l");
    // The CSS escape \61 is the letter a in hexadecimal, and the space after it ends the escape.
    row(".\\61 ", "g1 r1");
    row(".A", "c2");
}

void TestStyleSheet::selectorsMatch()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, ids);
    const std::optional<QVector<css::Selector>> selectors = css::parseSelectorList(selector);
    QVERIFY(selectors);
    // A comma inside :not() must not split the selector in two.
    QCOMPARE(selectors->size(), 1);
    QCOMPARE(Elements(document).matching(selectors->first()), ids);
}

void TestStyleSheet::selectorsNotReadAreRefused_data()
{
    QTest::addColumn<QString>("selectors");
    // One part that cannot be read refuses the whole list, as in "rect, a:visited". The rows
    // "deep" and "long" are only names; the test builds their selectors.
    for (const char *text : { "rect:hover", "rect, a:visited", "rect::before", "svg|rect", "*|*",
             ":is(rect)", "rect..a", ".1a", "#", "g >", "> g", "", "rect:nth-child(x)", "[class",
             "[class=]", "[class=='a']", "rect:not(:hover)", "g,,rect", "deep", "long" })
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestStyleSheet::selectorsNotReadAreRefused()
{
    QFETCH(QString, selectors);
    // 100000 nested :not( must come back as a refusal and not exhaust the stack of a recursive
    // reader. The long chain of descendants below must be refused too, although each of its parts
    // is plain.
    if (selectors == QLatin1String("deep"))
        selectors = QStringLiteral(":not(").repeated(100000) + QStringLiteral("rect")
            + QStringLiteral(")").repeated(100000);
    else if (selectors == QLatin1String("long"))
        selectors = QStringLiteral("g ").repeated(100000) + QStringLiteral("rect");
    QVERIFY(!css::parseSelectorList(selectors));
}

void TestStyleSheet::declarationsAreRead()
{
    // Semicolons inside quotes and url() do not end a declaration, and "bad" and ":x" are dropped
    // without harming their neighbours. The marker shorthand becomes three declarations, and both
    // fills stay, in order, since choosing between them is left to the cascade.
    const QVector<css::Declaration> declarations = css::parseDeclarations(
        QStringLiteral(" fill : red ; stroke:blue!important;/* fill:green; */;"
                       "font-family:'A;B', \"C}\";bad;:x;stroke-width: 2 ! IMPORTANT;"
                       "marker:url(#m);fill:url(data:a;b)"));
    QStringList read;
    for (const css::Declaration &declaration : declarations)
        read << declaration.name + QLatin1Char('=') + declaration.value
                + (declaration.important ? QStringLiteral("!") : QString());
    QCOMPARE(read,
        QStringList({ "fill=red", "stroke=blue!", "font-family='A;B', \"C}\"", "stroke-width=2!",
            "marker-start=url(#m)", "marker-mid=url(#m)", "marker-end=url(#m)",
            "fill=url(data:a;b)" }));
}

void TestStyleSheet::rulesCascade_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value"); // for the element of id "e"
    const QString weights = QStringLiteral("#e{fill:id} .c{fill:class} rect{fill:type}");
    QTest::newRow("id over class over type") << weights << "fill"
                                             << "id";
    // By CSS specificity rect.c weighs (0,1,1) and .c.d weighs (0,2,0), so two classes win over a
    // class and a type.
    QTest::newRow("class and type") << "rect.c{fill:both} .c.d{fill:classes}"
                                    << "fill"
                                    << "classes";
    QTest::newRow("later of equal weight") << ".c{fill:first} .d{fill:second}"
                                           << "fill"
                                           << "second";
    // The list's #e weighs (1,0,0), the same as the later rule, which then wins by order. Were the
    // list weighed as a sum, (1,1,0), "list" would win.
    QTest::newRow("a selector list's parts weigh apart") << ".c, #e{fill:list} #e{fill:late}"
                                                         << "fill"
                                                         << "late";
    QTest::newRow("important over weight") << ".c{fill:low !important} #e{fill:high}"
                                           << "fill"
                                           << "low";
    QTest::newRow("style attribute over the sheet") << "#e{stroke:sheet}"
                                                    << "stroke"
                                                    << "attribute";
    QTest::newRow("important sheet over the style attribute") << "rect{stroke:sheet!important}"
                                                              << "stroke"
                                                              << "sheet";
    // .c alone would match, but the unreadable rect:hover beside it drops the whole rule, so the
    // earlier value stands.
    QTest::newRow("rule refused whole")
        << ".c{fill:kept} .c, rect:hover{fill:dropped} .c..d{fill:dropped}"
        << "fill"
        << "kept";
    // To reach the .c rule the reader has to pass a statement ended by a semicolon and two blocks,
    // one of them with a block nested inside.
    QTest::newRow("at-rules left out")
        << "@import url(a.css); @media print{.c{fill:media}} @font-face{font-family:x}"
           " .c{fill:after}"
        << "fill"
        << "after";
    QTest::newRow("comments and HTML comment markers")
        << "<!-- /* .c{fill:comment} */ .c{fill:plain} -->"
        << "fill"
        << "plain";
    // The quoted brace must not close the rule, or the fill after it would be lost.
    QTest::newRow("strings hold braces") << ".c{font-family:'}'; fill:quoted} .d{stroke:x}"
                                         << "fill"
                                         << "quoted";
    QTest::newRow("an unclosed rule still applies") << ".c{fill:open"
                                                    << "fill"
                                                    << "open";
    // An undeclared property is missing from the hash, whose value() then gives an empty string.
    QTest::newRow("nothing matches") << "circle{fill:none}"
                                     << "fill"
                                     << "";
}

void TestStyleSheet::rulesCascade()
{
    QFETCH(QString, sheet);
    QFETCH(QString, property);
    QFETCH(QString, value);
    const QString xml = QStringLiteral("<svg><g><rect id='e' class='c d' style='stroke:attribute'/>"
                                       "</g></svg>");
    // Element 2 is the rect: svg is 0 and g is 1.
    const QHash<QString, QString> declared = declaredFor(sheet, xml, 2);
    QCOMPARE(declared.value(property), value);
}

void TestStyleSheet::transformProperty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QTransform>("transform");
    QTest::newRow("none") << "none" << true << QTransform();
    // The rightmost function acts on the point first: (1, 0) is scaled to (2, 0), then moved to
    // (12, 5). The other order would double the translation.
    QTest::newRow("translate then scale")
        << "translate(10px, 5px) scale(2)" << true << QTransform(2, 0, 0, 2, 10, 5);
    QTest::newRow("plain numbers") << "translate(4,4)" << true << QTransform::fromTranslate(4, 4);
    QTest::newRow("one axis") << "translateX(3px) scaleY(2)" << true
                              << QTransform(1, 0, 0, 2, 3, 0);
    // The six values go in the order of QTransform's constructor: (1, 0) maps to (1 + 5, 2 + 6) =
    // (6, 8).
    QTest::newRow("matrix") << "matrix(1, 2, 3, 4, 5, 6)" << true << QTransform(1, 2, 3, 4, 5, 6);
    QTest::newRow("rotate in radians")
        << "rotate(3.14159265358979rad)" << true << QTransform().rotate(180);
    // A full circle is 400 grads, so 100 are a quarter turn.
    QTest::newRow("rotate in grads") << "rotate(100grad)" << true << QTransform().rotate(90);
    // x grows by y times tan 45° = 1, so (0, 1) maps to (1, 1).
    QTest::newRow("skewX") << "skewX(45deg)" << true << QTransform(1, 0, 1, 1, 0, 0);
    // Several of these are forms of the SVG transform attribute, not of the CSS property:
    // arguments parted by spaces, a rotation centre, a comma between functions. Units other than
    // those in the rows above are refused as well.
    for (const char *text : { "translate(1mm, 1mm)", "translate(10%)", "rotate(0.5turn)",
             "scale(2 2)", "matrix(1 0 0 1 0 0)", "rotate(90, 1, 1)", "scale(2), rotate(1)",
             "bogus(1)", "scale(", "inherit", "" })
        QTest::newRow(text) << QString::fromLatin1(text) << false << QTransform();
}

void TestStyleSheet::transformProperty()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(QTransform, transform);
    const std::optional<QTransform> read = css::parseTransformProperty(text);
    QCOMPARE(bool(read), readable);
    if (read) {
        // An affine transform is fixed by where it takes these three points: the origin shows the
        // translation, the other two the axes. The tolerance absorbs the rounding of the
        // trigonometry and of the written-out radians.
        for (const QPointF &point : { QPointF(0, 0), QPointF(1, 0), QPointF(0, 1) }) {
            const QPointF difference = read->map(point) - transform.map(point);
            QVERIFY2(qAbs(difference.x()) + qAbs(difference.y()) < 1e-9, qPrintable(text));
        }
    }
}

// The font shorthand's longhands, "normal" for the words left out; no value where CSS drops it.
void TestStyleSheet::fontShorthand_data()
{
    QTest::addColumn<QString>("value");
    // An empty string means the shorthand is to be dropped whole.
    QTest::addColumn<QString>("longhands"); // style variant weight stretch size height | family
    QTest::newRow("size and family") << "20px 'DejaVu Sans'"
                                     << "normal normal normal normal 20px normal | 'DejaVu Sans'";
    // The words before the size may come in any order, but the longhands come out in a fixed one.
    // What follows the size and line height is the family, commas included.
    QTest::newRow("every word, in another order")
        << "condensed 300 small-caps oblique 10pt/1.5 serif, sans-serif"
        << "oblique small-caps 300 condensed 10pt 1.5 | serif, sans-serif";
    QTest::newRow("a line height apart") << "italic bold 12px / 30px DejaVu Sans"
                                         << "italic normal bold normal 12px 30px | DejaVu Sans";
    QTest::newRow("normal sets nothing") << "normal bold large Arial"
                                         << "normal normal bold normal large normal | Arial";
    // Size and family are both required; without either one nothing is set.
    QTest::newRow("no size") << "bold Arial"
                             << "";
    QTest::newRow("no family") << "bold 12px"
                               << "";
    QTest::newRow("a system font") << "caption"
                                   << "";
    QTest::newRow("a word twice") << "bold bold 12px Arial"
                                  << "";
}

void TestStyleSheet::fontShorthand()
{
    QFETCH(QString, value);
    QFETCH(QString, longhands);
    const std::optional<css::Longhands> read = css::fontLonghands(value);
    QCOMPARE(read.has_value(), !longhands.isEmpty());
    // Dropped values end here; the check on declarations below is only for readable ones.
    if (!read)
        return;
    QStringList words;
    // The bar marks where the family starts, since a family name may itself contain spaces.
    for (const auto &[name, word] : *read)
        words << (name == QLatin1String("font-family") ? QStringLiteral("| ") + word : word);
    QCOMPARE(words.join(QLatin1Char(' ')), longhands);
    // In a declaration it stands for them, with its importance.
    const QVector<css::Declaration> declarations
        = css::parseDeclarations(QStringLiteral("font:") + value + QStringLiteral("!important"));
    // Style, variant, weight, stretch, size, line height and family: the ones left out are
    // declared as "normal" too, so they reset earlier values.
    QCOMPARE(declarations.size(), 7);
    QVERIFY(declarations.first().important);
}

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
