// The recording wrapper: what it logs, and that calls reach the wrapped objects unchanged.
#include "tests/support/fakeobject.h"

#include "tests/support/recordingobject.h"

#include <QtTest>

// Wraps small trees of fake nodes in RecordingObject and checks both sides of the wrapper: the
// lines and records in the shared CallLog, and what arrives at the fake underneath. Objects
// returned by a wrapped object are wrapped too and write to the same log, so one log covers a
// whole chain of calls.
class TestRecordingObject : public QObject
{
    Q_OBJECT

private slots:
    void logsCallsQueriesAndPropertiesInOrder();
    void passesObjectArgumentsUnwrapped();
    void factoryWrapsOnlyWhatConnects();
};

void TestRecordingObject::logsCallsQueriesAndPropertiesInOrder()
{
    FakeNodePtr root = makeNode(QStringLiteral("root"));
    FakeNodePtr layers = makeNode(QStringLiteral("layers"));
    FakeNodePtr layer = makeNode(QStringLiteral("layer"));
    layer->values.insert(QStringLiteral("Name()"), QStringLiteral("标记层"));
    layers->items << layer;
    // The fake looks up children by member signature, so this text must match the one passed to
    // querySubObject. Windows() has no entry and therefore yields the null handle below.
    root->children.insert(QStringLiteral("Layers()"), layers);

    auto log = std::make_shared<CallLog>();
    RecordingObject app(std::make_unique<FakeObject>(root), log);
    const AutomationHandle collection = app.querySubObject(QStringLiteral("Layers()"));
    QVERIFY(collection);
    QVERIFY(!app.querySubObject(QStringLiteral("Windows()")));
    // Item counts from 1, as the automation collections do, so 1 is the first entry of items.
    const AutomationHandle item = collection->querySubObject(QStringLiteral("Item(int)"), { 1 });
    QCOMPARE(item->dynamicCall(QStringLiteral("Name()")), QVariant(QStringLiteral("标记层")));
    QVERIFY(item->setProperty(QStringLiteral("ScaleFactor"), 100));

    QCOMPARE(log->lines(),
        (QStringList{
            QStringLiteral("app Layers() -> object"),
            QStringLiteral("app Windows() -> null"),
            QStringLiteral("Layers() Item(int) 1 -> object"),
            QStringLiteral("Item(int)[1] Name()"),
            QStringLiteral("Item(int)[1] .ScaleFactor = 100"),
        }));
    // The log line omits the result of a plain call; the record keeps it, together with the full
    // path from the application down.
    const RecordedCall &name = log->calls().at(3);
    QCOMPARE(name.objectPath, QStringLiteral("app/Layers()/Item(int)[1]"));
    QCOMPARE(name.result, QVariant(QStringLiteral("标记层")));
    QVERIFY(name.objectId != log->calls().at(2).objectId);
    QCOMPARE(layer->properties.value(QStringLiteral("ScaleFactor")), QVariant(100));
}

void TestRecordingObject::passesObjectArgumentsUnwrapped()
{
    FakeNodePtr root = makeNode(QStringLiteral("root"));
    FakeNodePtr options = makeNode(QStringLiteral("options"));
    root->children.insert(QStringLiteral("CreateStructExportOptions()"), options);
    // Set by the callback during the call. It does not own the object, so structure has to outlive
    // the checks below.
    AutomationObject *received = nullptr;
    root->onCall = [&](const QString &, const QVariantList &arguments) -> QVariant {
        received = argumentObject(arguments.value(1));
        return true;
    };

    auto log = std::make_shared<CallLog>();
    RecordingObject app(std::make_unique<FakeObject>(root), log);
    const AutomationHandle structure
        = app.querySubObject(QStringLiteral("CreateStructExportOptions()"));
    app.dynamicCall(QStringLiteral("Use(QString,QVariant)"),
        { QStringLiteral("x"), objectArgument(structure.get()) });

    // The cast gives null if the wrapper itself was passed on, because the callee must receive the
    // wrapped object.
    const auto *fake = dynamic_cast<FakeObject *>(received);
    QVERIFY(fake);
    QCOMPARE(fake->node(), options);
    // The log stores the object's path as text in place of the pointer, so the entry stays
    // readable after the object is gone.
    QCOMPARE(log->calls().last().arguments.value(1),
        QVariant(QStringLiteral("app/CreateStructExportOptions()")));
}

void TestRecordingObject::factoryWrapsOnlyWhatConnects()
{
    auto log = std::make_shared<CallLog>();
    const ApplicationFactory factory
        = recordingFactory(log, [](const QString &progId) -> AutomationHandle {
              if (progId != QLatin1String("yes"))
                  return nullptr;
              return std::make_unique<FakeObject>(makeNode(QStringLiteral("root")));
          });
    // A failed connection must stay null. A wrapper around nothing would look like a running
    // application to the caller.
    QVERIFY(!factory(QStringLiteral("no")));
    const AutomationHandle application = factory(QStringLiteral("yes"));
    QVERIFY(dynamic_cast<RecordingObject *>(application.get()));
    QVERIFY(log->calls().isEmpty());
}

QTEST_GUILESS_MAIN(TestRecordingObject)
#include "tst_recordingobject.moc"
