// The selection of a document: the order shapes were selected in, no shape twice, none
// deleted or on a locked layer, through any mix of adding, removing and locking.
#include "host/model/hostdocument.h"
#include "host/model/hostlayer.h"
#include "tests/host/hostfixture.h"

#include <QtTest>

namespace {

QPainterPath square(double left)
{
    QPainterPath path;
    path.addRect(QRectF(left, 0, 1, 1));
    return path;
}

// Layers "A" and "B", each with `count` squares, and an empty selection.
struct Sheet
{
    explicit Sheet(int count)
        : document(HostDocument::create(QSizeF(100, 100), QStringLiteral("A")))
        , a(document->activeLayer())
        , b(document->activePage()->createLayer(QStringLiteral("B")))
    {
        for (int i = 0; i < count; ++i) {
            a->addShape(square(i));
            b->addShape(square(i));
        }
        document->selection().clear();
    }

    HostSelection &selection() { return document->selection(); }

    std::shared_ptr<HostDocument> document;
    std::shared_ptr<HostLayer> a;
    std::shared_ptr<HostLayer> b;
};

// Which squares are selected, as "A0 B2 ...".
QString describe(Sheet &sheet)
{
    QStringList names;
    for (const std::shared_ptr<HostShape> &shape : sheet.selection().shapes()) {
        const std::shared_ptr<HostLayer> layer = shape->layer();
        names << layer->name() + QString::number(layer->indexOf(shape));
    }
    return names.join(QLatin1Char(' '));
}

} // namespace

class TestHostSelection : public QObject
{
    Q_OBJECT

private slots:
    void editsKeepTheOrderOfSelection_data();
    void editsKeepTheOrderOfSelection();
    void deletedShapesLeaveTheSelection();
    void longRunsOfRemovalsKeepTheOrder();
    void rangeJoinsTheSelectionInItsOrder();
};

void TestHostSelection::editsKeepTheOrderOfSelection_data()
{
    // Steps on four squares a layer: "+A1" adds A's square 1, "+A" all of A, "-B2" removes
    // B's square 2, "-B" all of B, "lock A"/"unlock A", "only B3" selects B3 alone.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("selected");
    QTest::newRow("order of adding") << QStringList{ "+B2", "+A0", "+A3" } << "B2 A0 A3";
    QTest::newRow("twice is once") << QStringList{ "+A1", "+B0", "+A1", "+A" } << "A1 B0 A0 A2 A3";
    QTest::newRow("removed") << QStringList{ "+A", "-A1", "-A3" } << "A0 A2";
    QTest::newRow("removed and added again goes last")
        << QStringList{ "+A", "-A1", "+A1" } << "A0 A2 A3 A1";
    QTest::newRow("removing what is not selected") << QStringList{ "+A0", "-B0", "-A2" } << "A0";
    QTest::newRow("locking deselects") << QStringList{ "+A1", "+B1", "lock A" } << "B1";
    QTest::newRow("unlocking selects nothing again")
        << QStringList{ "+A", "lock A", "unlock A" } << "";
    QTest::newRow("a locked layer adds nothing")
        << QStringList{ "lock B", "+B", "+A2", "unlock B", "+B0" } << "A2 B0";
    QTest::newRow("select only") << QStringList{ "+A", "+B", "only B3", "+A0" } << "B3 A0";
    QTest::newRow("everything removed, then added")
        << QStringList{ "+A", "+B", "-A", "-B", "+B1", "+A0" } << "B1 A0";
}

void TestHostSelection::editsKeepTheOrderOfSelection()
{
    QFETCH(QStringList, steps);
    Sheet sheet(4);
    for (const QString &step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString target = words.last().mid(words.size() == 1 ? 1 : 0);
        const std::shared_ptr<HostLayer> layer
            = target.startsWith(QLatin1Char('A')) ? sheet.a : sheet.b;
        const ShapeList shapes = target.size() == 1
            ? layer->shapes()
            : ShapeList{ layer->shapes().at(target.mid(1).toInt()) };
        if (step.startsWith(QLatin1Char('+')))
            sheet.selection().add(shapes);
        else if (step.startsWith(QLatin1Char('-')))
            sheet.selection().remove(shapes);
        else if (words.first() == QLatin1String("lock"))
            layer->setEditable(false);
        else if (words.first() == QLatin1String("unlock"))
            layer->setEditable(true);
        else
            sheet.selection().selectOnly(shapes);
    }
    QTEST(describe(sheet), "selected");
    for (const std::shared_ptr<HostShape> &shape : sheet.a->shapes() + sheet.b->shapes())
        QCOMPARE(sheet.selection().contains(shape), sheet.selection().shapes().contains(shape));
}

void TestHostSelection::deletedShapesLeaveTheSelection()
{
    Sheet sheet(4);
    sheet.selection().add(sheet.a->shapes());
    const std::shared_ptr<HostShape> gone = sheet.a->shapes().at(1);
    sheet.a->removeShapes({ gone, sheet.a->shapes().at(2) });
    QCOMPARE(describe(sheet), QStringLiteral("A0 A1"));
    QVERIFY(!sheet.selection().contains(gone));

    // A shape that no longer exists at all is not listed, and a shape made after it is not
    // selected in its place.
    std::weak_ptr<HostShape> dropped;
    {
        const std::shared_ptr<HostShape> shape = sheet.b->addShape(square(9));
        dropped = shape;
        sheet.selection().selectOnly({ shape, sheet.b->shapes().at(0) });
        sheet.b->removeShape(shape);
    }
    QVERIFY(dropped.expired());
    const std::shared_ptr<HostShape> fresh = sheet.b->addShape(square(10));
    sheet.selection().selectOnly({ sheet.b->shapes().at(0) });
    QVERIFY(!sheet.selection().contains(fresh));
    QCOMPARE(describe(sheet), QStringLiteral("B0"));
}

void TestHostSelection::longRunsOfRemovalsKeepTheOrder()
{
    // Removing most of a large selection one shape at a time, in a scattered order, with
    // shapes added back between: the survivors keep their order.
    Sheet sheet(300);
    sheet.selection().add(sheet.a->shapes());
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 7 == 3)
            expected << QStringLiteral("A%1").arg(i);
    }
    for (int pass = 0; pass < 7; ++pass) {
        for (int i = 299 - pass; i >= 0; i -= 7) {
            if (i % 7 != 3)
                sheet.selection().remove(sheet.a->shapes().at(i));
        }
        sheet.selection().add({ sheet.b->shapes().at(pass) });
        sheet.selection().remove(sheet.b->shapes().at(pass));
    }
    QCOMPARE(describe(sheet), expected.join(QLatin1Char(' ')));
}

void TestHostSelection::rangeJoinsTheSelectionInItsOrder()
{
    HostFixture host;
    const AutomationHandle cut = host.createLayer(QStringLiteral("切割层"));
    const AutomationHandle art = host.createLayer(QStringLiteral("Art"));
    for (int i = 0; i < 3; ++i) {
        rectangle(cut.get(), i, 1, i + 0.5, 0);
        rectangle(art.get(), i, 3, i + 0.5, 2);
    }
    rectangle(art.get(), 9, 3, 9.5, 2); // drawn last: selected alone
    // The page's selectable shapes, in page order, after the one already selected.
    call(query(query(host.page.get(), "SelectableShapes()").get(), "All()").get(),
        "AddToSelection()");
    const AutomationHandle selection = host.selection();
    QCOMPARE(host.count(selection.get()), 7);
    QCOMPARE(centreOf(query(selection.get(), "Item(int)", { 1 }).get()), QPointF(9.25, 2.5));
    QCOMPARE(centreOf(query(selection.get(), "Item(int)", { 2 }).get()), QPointF(0.25, 0.5));
    QCOMPARE(centreOf(query(selection.get(), "Item(int)", { 5 }).get()), QPointF(0.25, 2.5));
    QCOMPARE(centreOf(query(selection.get(), "Item(int)", { 7 }).get()), QPointF(2.25, 2.5));
}

QTEST_MAIN(TestHostSelection)
#include "tst_hostselection.moc"
