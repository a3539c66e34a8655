/*
 * Drives the drawing host through automation handles, naming members by signature strings such as
 * "ActivePage()", and checks what it answers and what it refuses. A refusal shows up as a null
 * handle or an invalid QVariant. The documents live in the DrawingHost singleton, so state carries
 * over from one handle to the next, and from one test to the next unless the host is reset. The
 * tests cover connecting, the defaults of a new document, a model that outlives its handles,
 * handles that outlive their document, and calls that must have no effect.
 */
#include "tests/host/hostfixture.h"

#include <QtTest>

// Qt Test pairs each slot ending in _data with the slot of the same name without the ending and
// runs the latter once per row. A new table therefore needs both slots declared here, with
// matching names.
class TestDrawingHost : public QObject
{
    Q_OBJECT

private slots:
    void progIds_data();
    void progIds();
    void newDocumentIsA4PortraitWithOneActiveLayer();
    void modelOutlivesApplicationHandles();
    void resetClosesEverythingAndOldHandlesGoQuiet();
    void unknownMembersAnswerNothing_data();
    void unknownMembersAnswerNothing();
};

void TestDrawingHost::progIds_data()
{
    QTest::addColumn<QString>("progId");
    QTest::addColumn<bool>("connects");
    // Both ends count: the loop adds eight rows, versions 14 to 21, and the rows for 13 and 22
    // below sit just outside the range.
    for (int version = 14; version <= 21; ++version)
        QTest::addRow("version %d", version)
            << QStringLiteral("CorelDraw.Application.%1").arg(version) << true;
    QTest::newRow("13") << QStringLiteral("CorelDraw.Application.13") << false;
    QTest::newRow("22") << QStringLiteral("CorelDraw.Application.22") << false;
    QTest::newRow("no version") << QStringLiteral("CorelDraw.Application") << false;
    QTest::newRow("other case") << QStringLiteral("coreldraw.application.17") << false;
    QTest::newRow("blank after") << QStringLiteral("CorelDraw.Application.17 ") << false;
    // Read as a number, "017" would be 17 and in range. This row, like those for letter case and
    // the trailing blank, fails if the match ever becomes looser than the exact text.
    QTest::newRow("leading zero") << QStringLiteral("CorelDraw.Application.017") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestDrawingHost::progIds()
{
    QFETCH(QString, progId);
    QFETCH(bool, connects);
    // The host is shared by all rows, so each one starts without what an earlier connection left
    // behind.
    DrawingHost::instance().reset();
    const AutomationHandle application = createHostApplication(progId);
    QCOMPARE(application != nullptr, connects);
    // Only an accepted id gives an object to ask. The version is what follows the second dot:
    // "CorelDraw.Application.17" gives "17", so VersionMajor() must answer 17.
    if (connects)
        QCOMPARE(call(application.get(), "VersionMajor()").toInt(), progId.section('.', 2).toInt());
}

void TestDrawingHost::newDocumentIsA4PortraitWithOneActiveLayer()
{
    const AutomationHandle application = freshApplication();
    // With no document yet, both queries must come back null; the last line of the test shows that
    // CreateDocument() also makes the new document the active one.
    QVERIFY(!query(application.get(), "ActiveDocument()"));
    QVERIFY(!query(application.get(), "ActiveSelection()"));

    const AutomationHandle document = query(application.get(), "CreateDocument()");
    const AutomationHandle page = query(document.get(), "ActivePage()");
    QVERIFY(page);
    // Sizes are in inches: 210 mm / 25.4 is about 8.27 and 297 mm / 25.4 about 11.69. SizeWidth is
    // answered with and without parentheses, whereas ActiveDocument without them is refused in the
    // table of unknown members.
    QCOMPARE(call(page.get(), "SizeWidth").toDouble(), 210.0 / 25.4);
    QCOMPARE(call(page.get(), "SizeWidth()").toDouble(), 210.0 / 25.4);
    QCOMPARE(call(page.get(), "SizeHeight()").toDouble(), 297.0 / 25.4);

    const AutomationHandle layers = query(page.get(), "Layers()");
    QCOMPARE(call(layers.get(), "Count()").toInt(), 1);
    const AutomationHandle active = query(document.get(), "ActiveLayer()");
    QCOMPARE(call(active.get(), "Name()").toString(), QStringLiteral("Layer 1"));
    QCOMPARE(call(active.get(), "Printable()").toBool(), true);
    QCOMPARE(call(active.get(), "Editable()").toBool(), true);
    QVERIFY(query(application.get(), "ActiveDocument()"));
}

void TestDrawingHost::modelOutlivesApplicationHandles()
{
    {
        // The inner block matters: the fixture and its handles are destroyed at its end, so what
        // is found afterwards can only have been kept by the host.
        HostFixture first;
        const AutomationHandle layer = first.createLayer(QStringLiteral("标记层"));
        // The returned shape handle is dropped at once, yet the shape must stay on its layer; the
        // count of 1 at the end of the test relies on that.
        QVERIFY(line(layer.get(), 1, 1, 2, 2));
        QVERIFY(first.application->setProperty(QStringLiteral("NoSuchProperty"), 1) == false);
        // Set here to be read back through the second connection, which shows that visibility too
        // is kept apart from the application handle.
        call(first.application.get(), "SetVisible(bool)", { true });
    }
    // A later command connects anew and finds the same document.
    const AutomationHandle second
        = createHostApplication(QStringLiteral("CorelDraw.Application.14"));
    QCOMPARE(call(second.get(), "Visible()").toBool(), true);
    const AutomationHandle document = query(second.get(), "ActiveDocument()");
    const AutomationHandle page = query(document.get(), "ActivePage()");
    const AutomationHandle layers = query(page.get(), "Layers()");
    const AutomationHandle marks
        = query(layers.get(), "Find(QString)", { QStringLiteral("标记层") });
    const AutomationHandle shapes = query(marks.get(), "Shapes()");
    QCOMPARE(call(shapes.get(), "Count()").toInt(), 1);
}

void TestDrawingHost::resetClosesEverythingAndOldHandlesGoQuiet()
{
    HostFixture host;
    const AutomationHandle layer = host.createLayer(QStringLiteral("切割层"));
    const AutomationHandle shape = line(layer.get(), 0, 0, 1, 0);
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    const AutomationHandle pdf = query(host.document.get(), "PDFSettings()");
    // Makes sure the handles were real before the reset; otherwise the empty answers below would
    // prove nothing.
    QVERIFY(shape && shapes && pdf);

    DrawingHost::instance().reset();
    QVERIFY(!query(host.application.get(), "ActiveDocument()"));
    QCOMPARE(call(host.application.get(), "Visible()").toBool(), false);
    // Handles on the closed document answer nothing and do not crash.
    QVERIFY(!call(host.page.get(), "SizeWidth()").isValid());
    QVERIFY(!query(host.layers.get(), "Item(int)", { 1 }));
    QVERIFY(!call(layer.get(), "Name()").isValid());
    QVERIFY(!call(shape.get(), "CenterX()").isValid());
    // Invalid, not 0: a closed document's range gives no answer, while an empty range in an open
    // document counts 0.
    QVERIFY(!call(shapes.get(), "Count()").isValid());
    QVERIFY(!query(host.document.get(), "ExportEx(const QString&, enum, enum, QVariant, QVariant)",
        { QStringLiteral("/tmp/x.plt"), 1281, 0, QVariant(), QVariant() }));
    // These two calls have no result to check; they pass by not crashing on a closed document.
    call(shapes.get(), "Delete()");
    call(host.document.get(), "PublishToPDF(QString)", { QStringLiteral("/tmp/x.pdf") });
}

// Each row: the object to ask, the member, its arguments; the answer must be empty.
void TestDrawingHost::unknownMembersAnswerNothing_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("unknown") << "application"
                             << "Quit()" << QVariantList();
    QTest::newRow("without signature") << "application"
                                       << "ActiveDocument" << QVariantList();
    QTest::newRow("too few arguments") << "application"
                                       << "SetVisible(bool)" << QVariantList();
    QTest::newRow("too many arguments") << "document"
                                        << "ActivePage()" << QVariantList{ 1 };
    QTest::newRow("member of another object") << "page"
                                              << "Item(int)" << QVariantList{ 1 };
    // Indexes start at 1 and the fixture's document has one layer, so 0 and 2 are the nearest
    // misses on either side. A fixture with more layers would make the row for index 2 fail.
    QTest::newRow("index 0") << "layers"
                             << "Item(int)" << QVariantList{ 0 };
    QTest::newRow("index past the end") << "layers"
                                        << "Item(int)" << QVariantList{ 2 };
    QTest::newRow("index as text") << "layers"
                                   << "Item(int)" << QVariantList{ QStringLiteral("x") };
    QTest::newRow("index not whole") << "layers"
                                     << "Item(int)" << QVariantList{ 1.5 };
    QTest::newRow("name as list") << "layers"
                                  << "Find(QString)"
                                  << QVariantList{ QVariant(QStringList{ "a" }) };
    QTest::newRow("missing layer") << "layers"
                                   << "Find(QString)" << QVariantList{ "Layer 2" };
    QTest::newRow("empty layer name") << "page"
                                      << "CreateLayer(QString)" << QVariantList{ QString() };
    QTest::newRow("not a number") << "layer"
                                  << "CreateLineSegment(double,double,double,double)"
                                  << QVariantList{ 0, 0, QStringLiteral("one"), 1 };
    // Infinity is a proper double, so a check of the argument's type alone would let it through;
    // the value itself has to be tested.
    QTest::newRow("infinite") << "layer"
                              << "CreateLineSegment(double,double,double,double)"
                              << QVariantList{ 0, 0, qInf(), 1 };
    // The three ExportEx rows each depart in one argument from the same call (a file name, 1281,
    // 0): here the filter, then the range, then the name. A failing row thus points to one check.
    QTest::newRow("other filter") << "document"
                                  << "ExportEx(const QString&, enum, enum, QVariant, QVariant)"
                                  << QVariantList{ "/tmp/x.plt", 1280, 0, QVariant(), QVariant() };
    QTest::newRow("unknown range") << "document"
                                   << "ExportEx(const QString&, enum, enum, QVariant, QVariant)"
                                   << QVariantList{ "/tmp/x.plt", 1281, 7, QVariant(), QVariant() };
    QTest::newRow("no file name") << "document"
                                  << "ExportEx(const QString&, enum, enum, QVariant, QVariant)"
                                  << QVariantList{ QString(), 1281, 0, QVariant(), QVariant() };
    // The range is empty because the fixture's layer has no shapes; the answer must be nothing at
    // all, not an empty shape.
    QTest::newRow("empty range combined") << "shapes"
                                          << "Combine()" << QVariantList();
    QTest::newRow("empty range boundary")
        << "shapes"
        << "CreateBoundary(double,double,bool,bool)" << QVariantList{ 0, 0, true, false };
}

void TestDrawingHost::unknownMembersAnswerNothing()
{
    QFETCH(QString, object);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);

    HostFixture host;
    const AutomationHandle layer = query(host.layers.get(), "Item(int)", { 1 });
    const AutomationHandle shapes = query(layer.get(), "Shapes()");
    // The map holds plain pointers, so the handles above must stay alive until the calls are done.
    const QMap<QString, AutomationObject *> objects{ { "application", host.application.get() },
        { "document", host.document.get() }, { "page", host.page.get() },
        { "layers", host.layers.get() }, { "layer", layer.get() }, { "shapes", shapes.get() } };
    AutomationObject *target = objects.value(object);
    // A misspelt object name in a row gives a null pointer, which stops the test here before it is
    // used.
    QVERIFY(target);
    // Each row goes through all three entry points, for an object, for a value and as a property
    // to set, since a member refused by one could still be accepted by another.
    QVERIFY(!target->querySubObject(member, arguments));
    QVERIFY(!target->dynamicCall(member, arguments).isValid());
    QVERIFY(!target->setProperty(member, 1));
    // Nothing was created on the way.
    QCOMPARE(host.count(host.layers.get()), 1);
    // Together with the layer count, this catches a call that answers nothing but still has an
    // effect, such as CreateLayer with an empty name adding a layer or a refused line leaving a
    // shape.
    QCOMPARE(host.count(shapes.get()), 0);
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestDrawingHost)
#include "tst_drawinghost.moc"
