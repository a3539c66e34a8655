// cutjob send DOC.svg end to end: the job the window's send hands to its USB worker for a
// drawing must be what an emulated cutter receives from cutjob for the same drawing and
// settings, continuous-send count included. The child inherits the testbed (UMOCKDEV_DIR).
#include "host/svg/compressedsvg.h"
#include "tests/app/windowfixture.h"
#include "tests/support/filecontents.h"
#include "tests/tools/cutjobprocess.h"
#include "tests/usb/usbtestbed.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A square on an A4 drawing without registration marks.
const QByteArray kUnmarkedSheet
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
      "   xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
      "   width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">\n"
      "  <g inkscape:groupmode=\"layer\" inkscape:label=\"Layer 1\" id=\"layer1\">\n"
      "    <rect x=\"30\" y=\"40\" width=\"20\" height=\"20\" />\n"
      "  </g>\n"
      "</svg>\n";

QProcessEnvironment cutjobEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("LSAN_OPTIONS", environment.value("LSAN_OPTIONS") + ":print_suppressions=0");
    return environment;
}

} // namespace

class TestCutjobDocumentSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    void sendsTheWindowsJob_data();
    void sendsTheWindowsJob();
    void refusedJobSendsNothing_data();
    void refusedJobSendsNothing();
    void lockedDrawingIsNotSent();
};

void TestCutjobDocumentSend::sendsTheWindowsJob_data()
{
    QTest::addColumn<QByteArray>("settings"); // the window's config.ini
    QTest::addColumn<bool>("cutjobReadsThem"); // else the options say the same
    QTest::addColumn<QStringList>("options"); // of cutjob send

    const QByteArray repeated
        = "[TK_Plugin]\nconSend=true\nsendCount=7\ncreateEdge=true\nautoSort=true\n";
    QTest::newRow("continuous send from the settings") << repeated << true << QStringList();
    QTest::newRow("continuous send by options")
        << repeated << false << QStringList{ "--copies", "7", "--sort" };
}

void TestCutjobDocumentSend::sendsTheWindowsJob()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, cutjobReadsThem);
    QFETCH(QStringList, options);
    QTemporaryDir work;

    // The window: marks, the traced cut layer, then a confirmed send to SN0001.
    const QString windowSheet = work.filePath("window/sheet.svg");
    QVERIFY(writeAll(windowSheet, readAll(EXAMPLES_DIR "/stickers.svg")));
    QString windowJob;
    {
        WindowFixture fixture;
        QVERIFY(fixture.writeConfig(settings));
        fixture.cutters.listed = QStringList{ "SN0001" };
        fixture.cutters.present = { "SN0001" };
        fixture.dialogs->confirmAnswer = true;
        PluginMW::Services services = fixture.services();
        services.transfer
            = [&windowJob](CutterTransfer &, const QString &jobText) { windowJob = jobText; };
        PluginMW window(services);
        for (const char *button : { "generateMark", "generateBoundary", "sendToCutter" }) {
            QString error;
            QVERIFY2(window.openDocument(windowSheet, &error), qPrintable(error));
            child<QPushButton>(window, button)->click();
        }
        DrawingHost::instance().reset();
    }
    QVERIFY(windowJob.contains(QStringLiteral(";CB7;")));

    // cutjob on a copy of the same drawing, to the emulated cutter.
    UsbTestbed testbed;
    EmulatedCutter *cutter = testbed.plug(cutterProfile(QStringLiteral("3"), "SN0001"));
    const QString home = work.filePath("home");
    const QString config = home + "/Documents/TalvikCommonPlugin/config.ini";
    QVERIFY(writeAll(
        config, cutjobReadsThem ? settings : QByteArray("[TK_Plugin]\ncreateEdge=true\n")));
    const QString sheet = work.filePath("cutjob/sheet.svg");
    QVERIFY(writeAll(sheet, readAll(EXAMPLES_DIR "/stickers.svg")));
    const QProcessEnvironment environment = cutjobEnvironment(home);
    for (const char *command : { "marks", "cut-layer" })
        QCOMPARE(runCutjob(CUTJOB_PATH, { command, sheet }, environment).exitCode, 0);
    const CutjobRun sent
        = runCutjob(CUTJOB_PATH, QStringList{ "send", sheet } + options, environment);
    QCOMPARE(sent.err, "sent " + QByteArray::number(windowJob.size()) + " bytes to SN0001\n");
    QCOMPARE(sent.exitCode, 0);
    QCOMPARE(QString::fromLatin1(cutter->received()), windowJob);
    // The drawing went to disk as the window left it.
    QCOMPARE(readAll(sheet), readAll(windowSheet));
}

void TestCutjobDocumentSend::refusedJobSendsNothing_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("drawing without marks") << false;
    // A compressed drawing is a drawing too, never a job file to pass to the cutter.
    QTest::newRow("compressed drawing without marks") << true;
}

// With a cutter attached, a job that cannot be right is refused in the window's words: no
// byte reaches the cutter and the drawing stays as it was.
void TestCutjobDocumentSend::refusedJobSendsNothing()
{
    QFETCH(bool, compressed);
    QTemporaryDir work;
    UsbTestbed testbed;
    EmulatedCutter *cutter = testbed.plug(cutterProfile(QStringLiteral("3"), "SN0001"));
    const QString doc = work.filePath(compressed ? "sheet.svgz" : "sheet.svg");
    const std::optional<QByteArray> bytes
        = compressed ? packGzip(kUnmarkedSheet) : std::optional<QByteArray>(kUnmarkedSheet);
    QVERIFY(bytes && writeAll(doc, *bytes));

    const CutjobRun run
        = runCutjob(CUTJOB_PATH, { "send", doc }, cutjobEnvironment(work.filePath("home")));
    QCOMPARE(
        run.err, QByteArray("cutjob send: No registration marks: add marks or choose blank cut\n"));
    QCOMPARE(run.exitCode, 2);
    QVERIFY(cutter->received().isEmpty());
    QCOMPARE(readAll(doc), *bytes);
    QVERIFY(!QFile::exists(doc + ".orig"));
}

// A drawing another program is changing is neither read nor sent with --no-wait, which is
// the drawing's as well as the cutter's.
void TestCutjobDocumentSend::lockedDrawingIsNotSent()
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("no flock program to hold the lock");
    QTemporaryDir work;
    UsbTestbed testbed;
    EmulatedCutter *cutter = testbed.plug(cutterProfile(QStringLiteral("3"), "SN0001"));
    const QString doc = work.filePath("sheet.svg");
    QVERIFY(writeAll(doc, kUnmarkedSheet));
    QProcess holder;
    holder.start(flock,
        { work.filePath(".sheet.svg.lock"), QStringLiteral("-c"),
            QStringLiteral("echo locked; read line") });
    QVERIFY(holder.waitForReadyRead(10000));

    const CutjobRun run = runCutjob(
        CUTJOB_PATH, { "send", doc, "--no-wait" }, cutjobEnvironment(work.filePath("home")));
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(run.err),
        QStringLiteral("cutjob send: %1 is in use: another program is changing it\n").arg(doc));
    QCOMPARE(run.exitCode, 5);
    QVERIFY(cutter->received().isEmpty());
    QCOMPARE(readAll(doc), kUnmarkedSheet);
}

QTEST_MAIN(TestCutjobDocumentSend)
#include "tst_cutjobdocumentsend.moc"
