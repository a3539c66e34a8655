// Every operation against a drawing program that yields no object for one member: the
// operation returns, the frame still ends, an enlargement is always undone and a layer
// unlocked for an export or a readout is locked again.
#include "tests/support/recordedsession.h"

#include "corel/cdrcontrol.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>

namespace {

using Operation = std::function<void(CdrControl &, const QString &scratch)>;

// Maps each operation's name to a call with fixed arguments. The table is built on first use and
// then shared by the data function and the test. The names matter: those starting with "export" or
// "read" also get the check that layers are locked again, so a new operation that unlocks a layer
// needs such a prefix to be covered.
const std::map<QString, Operation> &operations()
{
    static const std::map<QString, Operation> table{
        { QStringLiteral("drawMarksHorizontal"),
            [](CdrControl &c, const QString &) {
                c.drawMarksHorizontal(0.33, 0.33, 0.33, 0.33, 0.35, 0.35, 0.04, 0, 0, 0, 100);
            } },
        { QStringLiteral("drawMarksVertical"),
            [](CdrControl &c, const QString &) {
                c.drawMarksVertical(0.33, 0.33, 0.33, 0.33, 0.35, 0.35, 0.04, 0, 0, 0, 100);
            } },
        { QStringLiteral("createCutBoundary"),
            [](CdrControl &c, const QString &) { c.createCutBoundary(); } },
        { QStringLiteral("addCutLayer"), [](CdrControl &c, const QString &) { c.addCutLayer(); } },
        { QStringLiteral("exportCutLayer"),
            [](CdrControl &c, const QString &s) { c.exportCutLayer(s); } },
        { QStringLiteral("exportForBlankCut"),
            [](CdrControl &c, const QString &s) { c.exportForBlankCut(s); } },
        { QStringLiteral("exportCreaseLayer"),
            [](CdrControl &c, const QString &s) { c.exportCreaseLayer(s); } },
        { QStringLiteral("readMarkCentres"),
            [](CdrControl &c, const QString &) { c.readMarkCentres(); } },
        { QStringLiteral("readOrientationCode"),
            [](CdrControl &c, const QString &) { c.readOrientationCode(); } },
        { QStringLiteral("pageHeightUnits"),
            [](CdrControl &c, const QString &) { c.pageHeightUnits(); } },
        { QStringLiteral("pageWidthUnits"),
            [](CdrControl &c, const QString &) { c.pageWidthUnits(); } },
        { QStringLiteral("preparePrint"),
            [](CdrControl &c, const QString &) { c.preparePrint(); } },
        { QStringLiteral("publishPdf"),
            [](CdrControl &c, const QString &s) { c.publishPdf(s + QStringLiteral(".pdf")); } },
    };
    return table;
}

// A page on which every operation has all its work to do.
void fillPage(FakeDrawing &drawing)
{
    drawing.addLayer(QStringLiteral("图层 1"));
    drawing.addLayer(QStringLiteral("辅助层"));
    // Four mark centres, each 0.33 from the page edges: 8.5 - 0.33 = 8.17 across and 11 - 0.33 =
    // 10.67 up.
    drawing.addLayer(QStringLiteral("标记层"),
        { { 0.33, 10.67 }, { 8.17, 10.67 }, { 0.33, 0.33 }, { 8.17, 0.33 } });
    // A single shape at the height of the two top marks, the arrangement that the orientation
    // readout reports as being in the second mark's row.
    drawing.addLayer(QStringLiteral("附加层"), { { 7.5, 10.67 } });
    drawing.addLayer(QStringLiteral("切割层"), { { 4, 5 } });
    drawing.addLayer(QStringLiteral("压痕层"), { { 4, 6 } });
    // exportForBlankCut() takes its shapes from SelectableShapes() rather than from a named layer,
    // so the page needs one of these as well.
    drawing.addSelectableShape();
    drawing.printSettings->values.insert(QStringLiteral("ShowDialog()"), true);
}

// The same on the embedded host: marks, a traced cut layer and a crease line.
void fillHostPage()
{
    // The host is one instance shared by all rows, so whatever an earlier row drew has to go
    // first.
    DrawingHost::instance().reset();
    setApplicationFactory(createHostApplication);
    // Answers the print dialog in code, so preparePrint() can run without anyone at the screen.
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &) { return false; });
    CdrControl control(kProgId);
    // After the reset no document is open. This first operation creates one, and the queries below
    // depend on it.
    control.drawMarksHorizontal(0.33, 0.33, 0.33, 0.33, 0.35, 0.35, 0.04, 0, 0, 0, 100);
    // A second application handle onto the same host, so it reaches the document that the
    // controller has just created.
    AutomationHandle application = createHostApplication(kProgId);
    AutomationHandle document = application->querySubObject(QStringLiteral("ActiveDocument()"));
    AutomationHandle page = document->querySubObject(QStringLiteral("ActivePage()"));
    AutomationHandle layers = page->querySubObject(QStringLiteral("Layers()"));
    AutomationHandle artwork = layers->querySubObject(QStringLiteral("Item(int)"), { 1 });
    artwork->querySubObject(
        QStringLiteral("CreateRectangle(double,double,double,double)"), { 2.0, 4.0, 4.0, 2.0 });
    // Must follow the rectangle, which gives it artwork to trace.
    control.createCutBoundary();
    AutomationHandle crease = page->querySubObject(
        QStringLiteral("CreateLayer(QString)"), { QStringLiteral("压痕层") });
    crease->querySubObject(
        QStringLiteral("CreateLineSegment(double,double,double,double)"), { 1.0, 1.0, 3.0, 1.0 });
}

// Picks the application that the session wraps. With the host chosen, the fake drawing is still
// built by the callers but plays no part.
ApplicationFactory factoryFor(bool onHost, const FakeDrawing &drawing)
{
    return onHost ? ApplicationFactory(createHostApplication) : drawing.factory(kProgId);
}

// Counts the calls to a member whose first argument equals the given one. value(0) yields an
// invalid QVariant for a call without arguments, so such calls are passed over without an index
// error, and each match adds 1.
int countCalls(const CallLog &log, const QString &member, const QVariant &argument)
{
    int count = 0;
    for (const RecordedCall &call : log.calls())
        count += call.member == member && call.arguments.value(0) == argument;
    return count;
}

} // namespace

class TestFaultInjection : public QObject
{
    Q_OBJECT

private slots:
    void everyMissingObjectEndsCleanly_data();
    void everyMissingObjectEndsCleanly();
};

// Finds the rows by a trial run: each operation runs once with nothing failing, and every distinct
// member it queried becomes a row in which that member yields null. A new query in the controller
// thus gets its own row without a change here.
void TestFaultInjection::everyMissingObjectEndsCleanly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("documentOpen");
    QTest::addColumn<bool>("onHost");
    QTemporaryDir dir;
    for (const bool onHost : { false, true })
        for (const auto &entry : operations()) {
            // The members this operation queries when nothing fails.
            FakeDrawing drawing(8.5, 11);
            // Operations alter the page, so each trial run gets a newly filled one.
            fillPage(drawing);
            if (onHost)
                fillHostPage();
            // Created after fillHostPage(), which installs the plain host factory and makes calls
            // of its own that are not part of the operation.
            RecordedSession session(factoryFor(onHost, drawing));
            CdrControl control(kProgId);
            entry.second(control, dir.filePath(QStringLiteral("scratch.plt")));
            QStringList members;
            for (const RecordedCall &call : session.log->calls()) {
                // Only queries return objects that can be missing. A member used several times,
                // such as Item(int), gives one row.
                if (call.kind == RecordedCall::Kind::Query && !members.contains(call.member))
                    members << call.member;
            }
            for (const QString &member : qAsConst(members))
                QTest::addRow("%s %s / %s", onHost ? "host" : "fake", qPrintable(entry.first),
                    qPrintable(member))
                    << entry.first << member << true << onHost;
            // No document open, and none can be created.
            QTest::addRow("%s %s / no document", onHost ? "host" : "fake", qPrintable(entry.first))
                << entry.first << QStringLiteral("CreateDocument()") << false << onHost;
        }
}

void TestFaultInjection::everyMissingObjectEndsCleanly()
{
    QFETCH(QString, operation);
    QFETCH(QString, failing);
    QFETCH(bool, documentOpen);
    QFETCH(bool, onHost);
    QTemporaryDir dir;
    FakeDrawing drawing(8.5, 11);
    fillPage(drawing);
    if (!documentOpen)
        drawing.closeDocument();
    if (onHost) {
        fillHostPage();
        // fillHostPage() leaves a document open, so the row without one has to drop it again.
        if (!documentOpen)
            DrawingHost::instance().reset();
    }
    // The second argument names the member that yields no object. As in the trial run, the session
    // comes after the page is filled.
    RecordedSession session(factoryFor(onHost, drawing), failing);
    CdrControl control(kProgId);
    // The fault must strike inside the operation, so the connection itself has to have succeeded.
    QVERIFY(control.connected);

    // at() throws for a name that is not in the table, where operator[] is not available on a
    // const map.
    operations().at(operation)(control, dir.filePath(QStringLiteral("scratch.plt")));

    const CallLog &log = *session.log;
    // Each frame switches optimization on and later off, so equal counts mean that every opened
    // frame was closed.
    QCOMPARE(countCalls(log, QStringLiteral("SetOptimization(bool)"), false),
        countCalls(log, QStringLiteral("SetOptimization(bool)"), true));
    // Without this, an operation that never opened a frame would pass the comparison above with 0
    // and 0.
    QVERIFY(countCalls(log, QStringLiteral("SetOptimization(bool)"), true) >= 1);
    // Zero on both sides is fine here, since many operations never enlarge anything and a fault
    // can end an export before it does.
    QCOMPARE(countCalls(log, QStringLiteral("Stretch(double)"), 0.2),
        countCalls(log, QStringLiteral("Stretch(double)"), 5.0));
    // A layer an export or a readout unlocks is locked again, however the operation ends.
    if (operation.startsWith(QLatin1String("export"))
        || operation.startsWith(QLatin1String("read")))
        QCOMPARE(countCalls(log, QStringLiteral("SetEditable(bool)"), false),
            countCalls(log, QStringLiteral("SetEditable(bool)"), true));
    const QStringList lines = session.lines();
    // Closing the frame goes through Windows(). If that is the member that fails, the log stops at
    // the failed query; otherwise the last four lines must be the complete frame end. The 4 has to
    // match the length of frameEndLines().
    if (failing == QLatin1String("Windows()")) {
        QCOMPARE(lines.last(), QStringLiteral("app Windows() -> null"));
    } else {
        QCOMPARE(lines.mid(lines.size() - 4), frameEndLines());
    }
}

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
