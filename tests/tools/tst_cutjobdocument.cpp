// cutjob's document commands against the window: the same sheet and the same settings, the
// window's buttons in this process and cutjob marks, cut-layer and save as children, must
// leave the same drawing on disk byte for byte and write the same job (or refuse it in the
// same words). Then what cutjob refuses before it touches anything, a drawing that cannot be
// written back, printing to PDF, the help of every command, and the drawing helper that runs
// these commands: cutjob without it, and cutjob's other commands loading no GUI library.
// Commands at once on one drawing each keep their change; a drawing another program has
// locked; a job file that is a link.
#include "app/settingsvalues.h"
#include "tests/app/hostsheet.h"
#include "tests/app/windowfixture.h"
#include "tests/host/output/privatecups.h"
#include "tests/support/filecontents.h"
#include "tests/tools/cutjobprocess.h"

#include <QComboBox>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCutjob = QStringLiteral(CUTJOB_PATH);

// An A4 drawing with one empty layer, as a new file of the drawing program.
const QByteArray kBlankSheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
                               "   xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\n"
                               "   width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">\n"
                               "  <g inkscape:groupmode=\"layer\" inkscape:label=\"Layer 1\" "
                               "id=\"layer1\" />\n"
                               "</svg>\n";

// Layers of the user's, locked and open, one hidden, one inside another, and the program's cut
// layer, locked as the program leaves it.
const QByteArray kLayeredSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg"
   xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
   xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
   width="210mm" height="297mm" viewBox="0 0 210 297">
  <g inkscape:groupmode="layer" inkscape:label="Locked artwork" id="layer1"
     sodipodi:insensitive="true">
    <rect x="30" y="40" width="20" height="20" style="fill:#e8416f" />
  </g>
  <g inkscape:groupmode="layer" inkscape:label="Open artwork" id="layer2">
    <rect x="80" y="40" width="20" height="20" style="fill:#ff9a3c" />
    <g inkscape:groupmode="layer" inkscape:label="Locked sublayer" id="layer5"
       sodipodi:insensitive="true">
      <rect x="130" y="40" width="20" height="20" style="fill:#3c9aff" />
    </g>
  </g>
  <g inkscape:groupmode="layer" inkscape:label="Hidden locked" id="layer3"
     sodipodi:insensitive="true" style="display:none">
    <rect x="30" y="100" width="20" height="20" />
  </g>
  <g inkscape:groupmode="layer" inkscape:label="切割层" id="layer4" sodipodi:insensitive="true">
    <rect x="30" y="40" width="20" height="20" style="fill:none;stroke:#000000;stroke-width:0.1" />
  </g>
</svg>
)";

// Every layer of the drawing in document order, as "label: locked" or "label: open".
QStringList layerLocks(const QByteArray &svg)
{
    const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
    const QString sodipodi = QStringLiteral("http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd");
    QStringList locks;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.value(inkscape, QStringLiteral("groupmode")) != QLatin1String("layer"))
            continue;
        const bool locked
            = attributes.value(sodipodi, QStringLiteral("insensitive")) == QLatin1String("true");
        locks << attributes.value(inkscape, QStringLiteral("label")).toString()
                + (locked ? QStringLiteral(": locked") : QStringLiteral(": open"));
    }
    return locks;
}

// The locks with each change ("label: locked") put in place of the label's entry, or
// appended for a new layer.
QStringList changedLocks(QStringList locks, const QStringList &changes)
{
    for (const QString &change : changes) {
        const QString label = change.section(QStringLiteral(": "), 0, 0) + QStringLiteral(": ");
        const auto at = std::find_if(locks.begin(), locks.end(),
            [&label](const QString &lock) { return lock.startsWith(label); });
        if (at != locks.end())
            *at = change;
        else
            locks << change;
    }
    return locks;
}

// A print server on a local socket that answers its first request, whatever it asks, with
// success and then takes connections and never answers: one that falls silent between the
// lookups of a print.
class ServerAnsweringOnce
{
public:
    explicit ServerAnsweringOnce(const QString &socket)
        : m_thread([this, socket] { serve(socket); })
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_state != State::Starting; });
    }
    ~ServerAnsweringOnce()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_state = State::Stopping;
        }
        m_thread.join();
    }
    bool isListening()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_state == State::Listening;
    }

private:
    enum class State
    {
        Starting,
        Listening,
        Failed,
        Stopping
    };

    bool stopping()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_state == State::Stopping;
    }
    void setState(State state)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_state = state;
        }
        m_changed.notify_all();
    }
    void serve(const QString &socket);
    static void answer(QLocalSocket &client);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Starting;
    std::thread m_thread;
};

void ServerAnsweringOnce::serve(const QString &socket)
{
    QLocalServer server;
    setState(server.listen(socket) ? State::Listening : State::Failed);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    bool answered = false;
    while (!stopping()) {
        if (!server.waitForNewConnection(100))
            continue;
        std::unique_ptr<QLocalSocket> client(server.nextPendingConnection());
        if (!answered) {
            answer(*client);
            answered = true;
        } else {
            held.push_back(std::move(client));
        }
    }
}

// An IPP answer "successful-ok" to the request read from `client`, with the request's id.
void ServerAnsweringOnce::answer(QLocalSocket &client)
{
    QByteArray request;
    while (!request.contains("\r\n\r\n") && client.waitForReadyRead(5000))
        request += client.readAll();
    const int bodyAt = request.indexOf("\r\n\r\n") + 4;
    if (request.contains("100-continue")) {
        client.write("HTTP/1.1 100 Continue\r\n\r\n");
        client.waitForBytesWritten(5000);
    }
    // The version and the operation, then the request's id.
    while (request.size() < bodyAt + 8 && client.waitForReadyRead(5000))
        request += client.readAll();
    const auto attribute = [](char tag, const QByteArray &name, const QByteArray &value) {
        QByteArray bytes(1, tag);
        bytes += char(name.size() >> 8) + QByteArray(1, char(name.size())) + name;
        bytes += char(value.size() >> 8) + QByteArray(1, char(value.size())) + value;
        return bytes;
    };
    const QByteArray ipp = QByteArray("\x02\x00\x00\x00", 4) + request.mid(bodyAt + 4, 4) + '\x01'
        + attribute('\x47', "attributes-charset", "utf-8")
        + attribute('\x48', "attributes-natural-language", "en") + '\x03';
    client.write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nConnection: close\r\n"
                 "Content-Length: "
        + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp);
    client.waitForBytesWritten(5000);
    client.disconnectFromServer();
}

} // namespace

class TestCutjobDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void refusals_data();
    void refusals();
    void drawingThatCannotBeWrittenBack();
    void commandsAtOnceKeepEveryChange_data();
    void commandsAtOnceKeepEveryChange();
    void lockedDrawingWithoutWaiting_data();
    void lockedDrawingWithoutWaiting();
    void commandWaitsForTheDrawing();
    void jobFileThatIsALink_data();
    void jobFileThatIsALink();
    void defaultSettingsThatAreNoPlainFile_data();
    void defaultSettingsThatAreNoPlainFile();
    void onlyTheProgramsLayersChangeTheirLock_data();
    void onlyTheProgramsLayersChangeTheirLock();
    void printToPdf();
    void printToPrinter_data();
    void printToPrinter();
    void imagesOfACopyMadeElsewhere();
    void formOffersTheSettingsVersions();
    void help();
    void usageLine_data();
    void usageLine();
    void withoutTheDrawingHelper();
    void otherCommandsLoadNoGuiLibrary_data();
    void otherCommandsLoadNoGuiLibrary();

private:
    // The sheets of the window's job command tests, drawn by hostsheet.h into a blank drawing
    // and written to a file by the host.
    QString makeSheet(
        const QString &name, const std::function<bool(const std::shared_ptr<HostLayer> &)> &draw);
    QString sheet(const QString &name) const { return m_dir.filePath(name + ".svg"); }
    // A copy of the sheet in a folder of its own.
    QString copySheet(const QString &sheet, const QString &folder);
    QProcessEnvironment environment(const QString &home) const;
    // Holds the lock of the drawing as another program would, until `holder` is told to end
    // (its input closed); false when it cannot.
    bool holdLock(const QString &drawing, QProcess &holder) const;
    CutjobRun cutjob(const QStringList &arguments, const QString &home) const;

    QTemporaryDir m_dir;
};

void TestCutjobDocument::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::copy(QStringLiteral(EXAMPLES_DIR "/stickers.svg"), sheet("stickers")));
    QVERIFY(!makeSheet("squares", addTwoSquares).isEmpty());
    QVERIFY(!makeSheet("cut square", [](const std::shared_ptr<HostLayer> &) {
        return addContour(hostLayer(QStringLiteral("切割层")),
            { { 30, 40 }, { 50, 40 }, { 50, 60 }, { 30, 60 } });
    }).isEmpty());
    // 400 mm from the left of a page 210 mm wide: drawn where no sheet can be cut.
    QVERIFY(!makeSheet("beside the page", [](const std::shared_ptr<HostLayer> &layer) {
        return addContour(layer, { { 400, 10 }, { 420, 10 }, { 420, 30 }, { 400, 30 } });
    }).isEmpty());
}

void TestCutjobDocument::cleanup()
{
    DrawingHost::instance().reset();
}

QString TestCutjobDocument::makeSheet(
    const QString &name, const std::function<bool(const std::shared_ptr<HostLayer> &)> &draw)
{
    const QString path = sheet(name);
    DrawingHost &host = DrawingHost::instance();
    host.reset();
    if (!writeAll(path, kBlankSheet) || !host.openDocument(path)
        || !draw(hostLayer(QStringLiteral("Layer 1"))) || !host.saveChangedDocuments())
        return QString();
    host.reset();
    QFile::remove(path + QStringLiteral(".orig"));
    return path;
}

QString TestCutjobDocument::copySheet(const QString &sheet, const QString &folder)
{
    const QString copy = QDir(folder).filePath(QStringLiteral("sheet.svg"));
    return QDir().mkpath(folder) && QFile::copy(sheet, copy) ? copy : QString();
}

QProcessEnvironment TestCutjobDocument::environment(const QString &home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The data folder with config.ini is found in the documents folder of this home.
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // As from cron or ssh: no login session, so no runtime folder. Qt's warning about that
    // must not reach the command's messages, which the tests count.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The sanitizer's statistics of the platform's known leaks would end up in the messages.
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
        environment.value(QStringLiteral("LSAN_OPTIONS"))
            + QStringLiteral(":print_suppressions=0"));
    return environment;
}

CutjobRun TestCutjobDocument::cutjob(const QStringList &arguments, const QString &home) const
{
    return runCutjob(kCutjob, arguments, environment(home));
}

void TestCutjobDocument::sameAsTheWindow_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QByteArray>("settings"); // the window's config.ini; empty: no file
    // Where cutjob finds the same settings: "data folder" (config.ini under its home),
    // "named" (--settings FILE) or "options" (none: the options below say it).
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("marks"); // options of cutjob marks, cut-layer and save
    QTest::addColumn<QStringList>("cutLayer");
    QTest::addColumn<QStringList>("save");

    const QString folder = QStringLiteral("data folder");
    const QByteArray traced = "[TK_Plugin]\nhorizontalMark=true\ncreateEdge=true\nautoSort=true\n"
                              "knifeOffsetChx=true\nknifeOffsetDspbx=0.3\ncloseOffsetChx=true\n"
                              "closeOffsetDspbx=0.5\n";
    QTest::newRow("example sheet, form defaults")
        << "stickers" << QByteArray() << folder << QStringList() << QStringList() << QStringList();
    QTest::newRow("example sheet, traced, horizontal, sorted, both offsets")
        << "stickers" << traced << folder << QStringList() << QStringList() << QStringList();
    QTest::newRow("the same by options")
        << "stickers" << traced << "options" << QStringList{ "--horizontal" }
        << QStringList{ "--trace" }
        << QStringList{ "--sort", "--knife-offset", "0.3", "--close-offset", "0.5" };
    // The knife offset of a file lacking its key is the spin box's minimum.
    QTest::newRow("settings file named on the command line")
        << "stickers" << QByteArray("[TK_Plugin]\nknifeOffsetChx=true\n") << "named"
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("example sheet, blank cut")
        << "stickers" << QByteArray("[TK_Plugin]\ndirectCut=true\n") << folder << QStringList()
        << QStringList() << QStringList();
    // A saved job never carries the continuous-send count.
    QTest::newRow("two squares, blank cut, continuous send")
        << "squares" << QByteArray("[TK_Plugin]\ndirectCut=true\nconSend=true\nsendCount=7\n")
        << folder << QStringList() << QStringList() << QStringList();
    QTest::newRow("cut square, registered, sorted")
        << "cut square" << QByteArray("[TK_Plugin]\nautoSort=true\n") << folder << QStringList()
        << QStringList() << QStringList();
    QTest::newRow("contour beside the page, refused")
        << "beside the page" << QByteArray("[TK_Plugin]\ndirectCut=true\n") << "options"
        << QStringList() << QStringList() << QStringList{ "--blank" };
}

void TestCutjobDocument::sameAsTheWindow()
{
    QFETCH(QString, sheet);
    QFETCH(QByteArray, settings);
    QFETCH(QString, source);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, cutLayer);
    QFETCH(QStringList, save);

    // The window. Every cutjob command reads the drawing from its file, so the window reads it
    // anew (Open) before each of its commands: what the host keeps only while a drawing is
    // open, such as which layers print, must not count.
    QTemporaryDir work;
    const QString windowSheet = copySheet(this->sheet(sheet), work.filePath("window"));
    QVERIFY(!windowSheet.isEmpty());
    const QString windowJob = work.filePath("window/job.plt");
    QString windowStatus;
    {
        WindowFixture fixture;
        if (!settings.isEmpty())
            QVERIFY(fixture.writeConfig(settings));
        fixture.dialogs->saveAnswer = windowJob;
        const auto window = fixture.makeWindow();
        for (const char *button : { "generateMark", "generateBoundary", "saveAsFile" }) {
            QString error;
            QVERIFY2(window->openDocument(windowSheet, &error), qPrintable(error));
            child<QPushButton>(*window, button)->click();
        }
        windowStatus = statusText(*window);
        DrawingHost::instance().reset();
    }

    // cutjob, with the same settings.
    const QString home = work.filePath("home");
    QString config;
    if (source == QLatin1String("data folder"))
        config = home + QStringLiteral("/Documents/TalvikCommonPlugin/config.ini");
    if (source == QLatin1String("named")) {
        config = work.filePath("named.ini");
        for (QStringList *options : { &marks, &cutLayer, &save })
            *options << QStringLiteral("--settings") << config;
    }
    if (!config.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(config).path()));
        if (!settings.isEmpty())
            QVERIFY(writeAll(config, settings));
    }
    const QString cutjobSheet = copySheet(this->sheet(sheet), work.filePath("cutjob"));
    const QString cutjobJob = work.filePath("cutjob/job.plt");
    const CutjobRun marked = cutjob(QStringList{ "marks", cutjobSheet } + marks, home);
    QCOMPARE(marked.err, QByteArray("4 marks drawn\n"));
    QCOMPARE(marked.exitCode, 0);
    // The drawing as it was opened is kept beside it, as the window keeps it.
    QCOMPARE(readAll(cutjobSheet + ".orig"), readAll(this->sheet(sheet)));
    const CutjobRun layered = cutjob(QStringList{ "cut-layer", cutjobSheet } + cutLayer, home);
    QCOMPARE(layered.exitCode, 0);
    const CutjobRun saved
        = cutjob(QStringList{ "save", cutjobSheet, "-o", cutjobJob } + save, home);

    QCOMPARE(readAll(cutjobSheet), readAll(windowSheet));
    QVERIFY(readAll(cutjobSheet) != readAll(this->sheet(sheet)));
    if (QFile::exists(windowJob)) {
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(QString::fromUtf8(saved.err), windowStatus + '\n');
        QCOMPARE(readAll(cutjobJob), readAll(windowJob));
    } else {
        // Refused by both, in the window's words: a job beside the page is never cut silently.
        QCOMPARE(windowStatus,
            QStringLiteral("Not cut: the job reaches x = 420 mm; the page is 210 x 297 mm"));
        QCOMPARE(saved.exitCode, 2);
        QCOMPARE(QString::fromUtf8(saved.err), "cutjob save: " + windowStatus + '\n');
        QVERIFY(!QFile::exists(cutjobJob));
    }
    // An option is for one run: the settings stay as they were.
    if (!config.isEmpty())
        QCOMPARE(readAll(config), settings.isEmpty() ? QByteArray("<no file>") : settings);
}

void TestCutjobDocument::refusals_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("arguments"); // DOC stands for the copy of the sheet
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // the start of the one line on standard error

    const QString doc = QStringLiteral("DOC");
    QTest::newRow("no such drawing")
        << "stickers" << QStringList{ "marks", "/nonexistent/sheet.svg" } << 5
        << "cutjob marks: Not opened: sheet.svg could not be read: ";
    QTest::newRow("not a drawing") << "not a drawing" << QStringList{ "cut-layer", doc } << 5
                                   << "cutjob cut-layer: Not opened: sheet.svg could not be read: ";
    QTest::newRow("job file exists") << "stickers" << QStringList{ "save", doc } << 2
                                     << "cutjob save: %1/sheet.plt exists; --force replaces it";
    QTest::newRow("job over the drawing")
        << "stickers" << QStringList{ "save", doc, "-o", doc, "--force" } << 2
        << "cutjob save: -o %1/sheet.svg names the drawing itself";
    QTest::newRow("registered cut without marks")
        << "squares" << QStringList{ "save", doc, "-o", "JOB" } << 2
        << "cutjob save: No registration marks: add marks or choose blank cut";
    // Refused before the drawing is opened, as the window refuses a send with no cutter listed;
    // the job's own refusals come with a cutter attached (tst_cutjobdocumentsend).
    QTest::newRow("send without a cutter")
        << "squares" << QStringList{ "send", doc } << 3 << "cutjob send: no cutter attached";
    QTest::newRow("send to a cutter not attached")
        << "stickers" << QStringList{ "send", doc, "--device", "SN9999" } << 3
        << "cutjob send: no cutter with id \"SN9999\" is attached";
    QTest::newRow("margin out of range")
        << "stickers" << QStringList{ "marks", doc, "--top", "3" } << 2
        << "cutjob marks: --top takes millimetres from 8 to 30";
    QTest::newRow("knife offset out of range")
        << "stickers" << QStringList{ "save", doc, "--knife-offset", "2", "-o", "JOB" } << 2
        << "cutjob save: --knife-offset takes millimetres from 0.1 to 1.5, or 0 for none";
    QTest::newRow("both of a switch")
        << "stickers" << QStringList{ "cut-layer", doc, "--trace", "--no-trace" } << 2
        << "cutjob cut-layer: --trace and --no-trace exclude each other";
    QTest::newRow("copies out of range")
        << "stickers" << QStringList{ "send", doc, "--copies", "501" } << 2
        << "cutjob send: --copies takes a whole number from 0 to 500";
    QTest::newRow("settings file missing")
        << "stickers" << QStringList{ "marks", doc, "--settings", "/nonexistent/config.ini" } << 2
        << "cutjob marks: cannot read the settings file /nonexistent/config.ini";
    QTest::newRow("base folder missing")
        << "stickers" << QStringList{ "marks", doc, "--base-folder", "/nonexistent/pictures" } << 2
        << "cutjob marks: --base-folder names no folder: /nonexistent/pictures";
    QTest::newRow("print to nowhere")
        << "stickers" << QStringList{ "print", doc } << 2
        << "cutjob print: takes either --pdf OUT.pdf or --printer NAME";
    QTest::newRow("two drawings") << "stickers" << QStringList{ "marks", doc, doc } << 2
                                  << "cutjob marks: exactly one DOC.svg expected";
}

void TestCutjobDocument::refusals()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir work;
    QString doc;
    if (sheet == QLatin1String("not a drawing")) {
        doc = work.filePath("sheet.svg");
        QVERIFY(writeAll(doc, "IN;PU0,0;PD100,100;"));
    } else {
        doc = copySheet(this->sheet(sheet), work.path());
    }
    const QString job = work.filePath("sheet.plt");
    QVERIFY(writeAll(job, "an earlier job"));
    arguments.replaceInStrings(QRegularExpression("^DOC$"), doc);
    arguments.replaceInStrings(QRegularExpression("^JOB$"), work.filePath("new.plt"));
    const QByteArray before = readAll(doc);

    const CutjobRun run = cutjob(arguments, work.filePath("home"));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(QString::fromUtf8(run.err).startsWith(message.arg(work.path())), run.err.constData());
    QVERIFY(run.out.isEmpty());
    // Nothing was written: not the drawing, not its backup, not a job.
    QCOMPARE(readAll(doc), before);
    QVERIFY(!QFile::exists(doc + ".orig"));
    QCOMPARE(readAll(job), QByteArray("an earlier job"));
    QVERIFY(!QFile::exists(work.filePath("new.plt")));
}

// A folder or a named pipe where the window's config.ini should be: cutjob says so once and
// goes on with the defaults; a pipe that nobody writes must not hold it.
void TestCutjobDocument::defaultSettingsThatAreNoPlainFile_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

void TestCutjobDocument::defaultSettingsThatAreNoPlainFile()
{
    QFETCH(bool, pipe);
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    const QString config = work.filePath("home/Documents/TalvikCommonPlugin/config.ini");
    QVERIFY(QDir().mkpath(QFileInfo(config).path()));
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(config).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(config));
    const CutjobRun run = cutjob({ "marks", doc }, work.filePath("home"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.err),
        QStringLiteral("cutjob marks: %1 is not a plain file; the defaults are used\n4 marks "
                       "drawn\n")
            .arg(config));
    QCOMPARE(QFileInfo(config).isDir(), !pipe);
}

// A folder that takes no new file: the backup cannot be made, so the drawing is not written
// and the command fails as a drawing that cannot be saved.
void TestCutjobDocument::drawingThatCannotBeWrittenBack()
{
    if (geteuid() == 0 && !mayDropCapabilities())
        QSKIP("running as root without the right to drop a child's capabilities");
    QTemporaryDir work;
    const QString folder = work.filePath("locked");
    const QString doc = copySheet(sheet("stickers"), folder);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    PreparedProcess process(dropPermissionOverride);
    const CutjobRun run
        = runCutjob(kCutjob, { "marks", doc }, environment(work.filePath("home")), process);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("cutjob marks: The drawing could not be saved to "),
        run.err.constData());
    QCOMPARE(readAll(doc), readAll(sheet("stickers")));
}

bool TestCutjobDocument::holdLock(const QString &drawing, QProcess &holder) const
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        return false;
    const QFileInfo info(drawing);
    holder.start(flock,
        { info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock")),
            QStringLiteral("-c"), QStringLiteral("echo locked; read line") });
    return holder.waitForReadyRead(10000);
}

// Two commands, and twenty, started together on one drawing, round after round: each waits
// for the one before it, so every change that reported success is in the file.
void TestCutjobDocument::commandsAtOnceKeepEveryChange_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("commands");
    QTest::newRow("two at once") << 6 << 2;
    QTest::newRow("twenty at once") << 2 << 20;
}

void TestCutjobDocument::commandsAtOnceKeepEveryChange()
{
    QFETCH(int, rounds);
    QFETCH(int, commands);
    QTemporaryDir work;
    // What the children hold at their end is checked elsewhere; here the slow stack unwinding
    // that leak checks need would make the rounds long.
    QProcessEnvironment environment = this->environment(work.filePath("home"));
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    for (int round = 0; round < rounds; ++round) {
        // A sheet without a cut layer: the traced one is there only if its command's change is.
        const QString doc = copySheet(sheet("squares"), work.filePath(QString::number(round)));
        QVERIFY(!doc.isEmpty());
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int i = 0; i < commands; ++i) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->setProcessEnvironment(environment);
            processes.back()->start(kCutjob,
                i % 2 ? QStringList{ "cut-layer", "--trace", doc }
                      : QStringList{ "marks", doc, "--top", QString::number(10 + i) });
        }
        for (const std::unique_ptr<QProcess> &process : processes) {
            QVERIFY(process->waitForFinished(60000));
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                process->readAllStandardError().constData());
        }
        // The marks and the traced cut layer, whichever came last.
        QVERIFY(DrawingHost::instance().openDocument(doc));
        const std::shared_ptr<HostPage> page
            = DrawingHost::instance().activeDocument()->activePage();
        QVERIFY2(page->findLayer("标记层") && page->findLayer("标记层")->shapes().size() == 4,
            qPrintable(QStringLiteral("round %1: the marks are lost").arg(round)));
        QVERIFY2(page->findLayer("切割层") && page->findLayer("切割层")->shapes().size() == 2,
            qPrintable(QStringLiteral("round %1: the traced cut layer is lost").arg(round)));
        QVERIFY(!QFile::exists(QFileInfo(doc).dir().filePath(".sheet.svg.lock")));
    }
}

void TestCutjobDocument::lockedDrawingWithoutWaiting_data()
{
    QTest::addColumn<QStringList>("arguments"); // DOC stands for the drawing
    QTest::newRow("marks") << QStringList{ "marks", "DOC", "--no-wait" };
    QTest::newRow("cut-layer") << QStringList{ "cut-layer", "--no-wait", "--trace", "DOC" };
    QTest::newRow("print") << QStringList{ "print", "DOC", "--no-wait", "--pdf", "OUT" };
    QTest::newRow("save") << QStringList{ "save", "DOC", "--no-wait", "-o", "OUT" };
}

void TestCutjobDocument::lockedDrawingWithoutWaiting()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    QProcess holder;
    if (!holdLock(doc, holder))
        QSKIP("no flock program to hold the lock");
    const QString link = work.filePath("shared/sheet.svg");
    QVERIFY(QDir().mkpath(work.filePath("shared")) && QFile::link(doc, link));
    const QString named = arguments.contains("LINK") ? link : doc;
    arguments.replaceInStrings(QRegularExpression("^(DOC|LINK)$"), named);
    arguments.replaceInStrings(QRegularExpression("^OUT$"), work.filePath("out"));

    const CutjobRun run = cutjob(arguments, work.filePath("home"));
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(run.exitCode, 5);
    QCOMPARE(QString::fromUtf8(run.err),
        QStringLiteral("cutjob %1: %2 is in use: another program is changing it\n")
            .arg(arguments.first(), named));
    QCOMPARE(readAll(doc), readAll(sheet("stickers")));
    QVERIFY(!QFile::exists(work.filePath("out")) && !QFile::exists(doc + ".orig"));
}

void TestCutjobDocument::commandWaitsForTheDrawing()
{
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    QProcess holder;
    if (!holdLock(doc, holder))
        QSKIP("no flock program to hold the lock");
    QProcess command;
    command.setProcessEnvironment(environment(work.filePath("home")));
    command.start(kCutjob, { "marks", doc });
    command.setReadChannel(QProcess::StandardError);
    QVERIFY(command.waitForReadyRead(30000));
    QCOMPARE(QString::fromUtf8(command.readAllStandardError()),
        QStringLiteral("cutjob marks: waiting for %1: another program is changing it\n").arg(doc));
    QCOMPARE(readAll(doc), readAll(sheet("stickers")));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(command.waitForFinished(60000));
    QCOMPARE(command.exitCode(), 0);
    QVERIFY(readAll(doc).contains("标记层"));
}

void TestCutjobDocument::jobFileThatIsALink_data()
{
    QTest::addColumn<QString>("target"); // where the link sheet.plt points
    QTest::addColumn<bool>("force");
    QTest::newRow("dangling") << "elsewhere/new.plt" << false;
    QTest::newRow("dangling, --force") << "elsewhere/new.plt" << true;
    QTest::newRow("to a file, --force") << "private.txt" << true;
}

// A job file that is a link, someone else's in a shared folder, is never written through,
// whether it points at nothing or at a file of the user's.
void TestCutjobDocument::jobFileThatIsALink()
{
    QFETCH(QString, target);
    QFETCH(bool, force);
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    const QString link = work.filePath("sheet.plt");
    target = work.filePath(target);
    const bool exists = !target.contains(QLatin1String("elsewhere"));
    if (exists)
        QVERIFY(writeAll(target, "private notes"));
    QVERIFY(QFile::link(target, link));

    QStringList arguments{ "save", doc };
    if (force)
        arguments << "--force";
    const CutjobRun run = cutjob(arguments, work.filePath("home"));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(QString::fromUtf8(run.err),
        QStringLiteral("cutjob save: %1 is a symbolic link; a job is not written through it\n")
            .arg(link));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), exists ? QByteArray("private notes") : QByteArray("<no file>"));
}

void TestCutjobDocument::onlyTheProgramsLayersChangeTheirLock_data()
{
    QTest::addColumn<QString>("drawing"); // "marked" (after cutjob marks), "unlocked" (the
    // same with every layer unlocked by the user), "off page" (a shape beyond the page)
    QTest::addColumn<QStringList>("arguments"); // DOC, OUT: the drawing and a file beside it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("changes"); // the locks the command sets; none: none change
    QTest::addColumn<bool>("sameFile"); // the drawing is left byte for byte

    const QString own = QStringLiteral("sheet");
    const QStringList marks{ "辅助层: locked", "标记层: locked", "附加层: locked" };
    QTest::newRow("marks") << own << QStringList{ "marks", "DOC" } << 0 << marks << false;
    QTest::newRow("cut layer, no trace")
        << own << QStringList{ "cut-layer", "DOC", "--no-trace" } << 0 << QStringList() << true;
    QTest::newRow("cut layer traced")
        << own << QStringList{ "cut-layer", "DOC", "--trace" } << 0 << QStringList() << false;
    // The traced cut layer is locked, as the command makes it.
    QTest::newRow("cut layer traced, every layer unlocked")
        << "unlocked" << QStringList{ "cut-layer", "DOC", "--trace" } << 0
        << QStringList{ "切割层: locked" } << false;
    QTest::newRow("print to PDF") << "marked" << QStringList{ "print", "DOC", "--pdf", "OUT" } << 0
                                  << QStringList() << false;
    QTest::newRow("save") << "marked" << QStringList{ "save", "DOC", "-o", "OUT" } << 0
                          << QStringList() << true;
    QTest::newRow("save, every layer unlocked")
        << "unlocked" << QStringList{ "save", "DOC", "-o", "OUT" } << 0 << QStringList() << true;
    QTest::newRow("save blank cut") << own << QStringList{ "save", "DOC", "--blank", "-o", "OUT" }
                                    << 0 << QStringList() << true;
    QTest::newRow("save blank cut, refused off the page")
        << "off page" << QStringList{ "save", "DOC", "--blank", "-o", "OUT" } << 2 << QStringList()
        << true;
    QTest::newRow("send without a cutter")
        << "marked" << QStringList{ "send", "DOC" } << 3 << QStringList() << true;
    QTest::newRow("send blank cut without a cutter")
        << own << QStringList{ "send", "DOC", "--blank" } << 3 << QStringList() << true;
}

// The lock of every layer before and after each command: the user's layers keep theirs, the
// program's change only as the command says; a command that writes nothing into the drawing
// leaves the file as it was, without a backup.
void TestCutjobDocument::onlyTheProgramsLayersChangeTheirLock()
{
    QFETCH(QString, drawing);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, changes);
    QFETCH(bool, sameFile);
    QTemporaryDir work;
    const QString doc = work.filePath("sheet.svg");
    const QString home = work.filePath("home");
    QByteArray sheet = kLayeredSheet;
    if (drawing == QLatin1String("off page"))
        sheet.replace("<rect x=\"80\"",
            "<rect x=\"400\" y=\"10\" width=\"20\" height=\"20\" /><rect x=\"80\"");
    QVERIFY(writeAll(doc, sheet));
    if (drawing == QLatin1String("marked") || drawing == QLatin1String("unlocked")) {
        QCOMPARE(cutjob({ "marks", doc }, home).exitCode, 0);
        QVERIFY(QFile::remove(doc + ".orig"));
    }
    if (drawing == QLatin1String("unlocked")) {
        QVERIFY(writeAll(doc, readAll(doc).replace(" sodipodi:insensitive=\"true\"", "")));
        QVERIFY(layerLocks(readAll(doc)).filter(": locked").isEmpty());
    }
    const QByteArray before = readAll(doc);

    arguments.replaceInStrings(QRegularExpression("^DOC$"), doc);
    arguments.replaceInStrings(QRegularExpression("^OUT$"), work.filePath("out"));
    const CutjobRun run = cutjob(arguments, home);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    const QByteArray after = readAll(doc);
    QCOMPARE(layerLocks(after), changedLocks(layerLocks(before), changes));
    if (sameFile) {
        QCOMPARE(after, before);
        QVERIFY(!QFile::exists(doc + ".orig"));
    }
}

void TestCutjobDocument::printToPdf()
{
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    const QString pdf = work.filePath("sheet.pdf");
    const QString home = work.filePath("home");
    const CutjobRun run = cutjob({ "print", doc, "--pdf", pdf }, home);
    // Where the PDF went, as the command was given it.
    QCOMPARE(run.err, "PDF written to " + QDir::toNativeSeparators(pdf).toUtf8() + '\n');
    QCOMPARE(run.exitCode, 0);
    QVERIFY(readAll(pdf).startsWith("%PDF-"));

    // A drawing the renderer is not handed says why its PDF was not written.
    const QString nested = work.filePath("nested.svg");
    QByteArray clones = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100mm\" "
                        "height=\"100mm\" viewBox=\"0 0 100 100\"><defs><rect id=\"u0\" "
                        "width=\"1\" height=\"1\"/>";
    for (int level = 1; level <= 40; ++level)
        clones += QStringLiteral("<use id=\"u%1\" xlink:href=\"#u%2\"/>")
                      .arg(level)
                      .arg(level - 1)
                      .toUtf8();
    clones += "</defs><use xlink:href=\"#u40\"/></svg>";
    QVERIFY(writeAll(nested, clones));
    const CutjobRun refused
        = cutjob({ "print", nested, "--pdf", work.filePath("nested.pdf") }, home);
    QVERIFY2(refused.err.contains("PDF not written to " + work.filePath("nested.pdf").toUtf8()
                 + ": the drawing repeats content beyond what can be printed"),
        refused.err.constData());
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(!QFile::exists(work.filePath("nested.pdf")));
}

void TestCutjobDocument::printToPrinter_data()
{
    QTest::addColumn<QString>("server"); // "none" listening, "silent", "answering once", or a
    // "scheduler" of the test's own with the queue "copier"
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // %1: the server's socket

    QTest::newRow("no server listening")
        << "none"
        << "lp" << 1
        << "cutjob print: The page was not printed: The print server %1 cannot be reached.\n";
    // Given up after the print's time (1 s here), though Qt's print support would wait minutes.
    QTest::newRow("a server that never answers")
        << "silent"
        << "lp" << 1
        << "cutjob print: The page was not printed: The print server %1 did not answer within 1 "
           "s.\n";
    // Qt's print support asks again on a connection of its own that would wait for ever.
    QTest::newRow("a server that answers once, then never")
        << "answering once"
        << "lp" << 1
        << "cutjob print: The page was not printed: The print server %1 did not answer within 1 "
           "s.\n";
    QTest::newRow("no such printer")
        << "scheduler"
        << "nosuchprinter" << 1 << "cutjob print: no printer named nosuchprinter\n";
    QTest::newRow("printed") << "scheduler"
                             << "copier" << 0
                             << "Layers set for printing: guide, crease and cut layers do not "
                                "print\n";
}

// A print that cannot go out says why and leaves the drawing as it was.
void TestCutjobDocument::printToPrinter()
{
    QFETCH(QString, server);
    QFETCH(QString, printer);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QString doc = copySheet(sheet("stickers"), work.path());
    QProcessEnvironment environment = this->environment(work.filePath("home"));
    QString socket = work.filePath("cups.sock");
    QLocalServer silent;
    std::unique_ptr<ServerAnsweringOnce> answeringOnce;
    std::unique_ptr<PrivateCups> scheduler;
    if (server == QLatin1String("silent")) {
        QVERIFY(silent.listen(socket));
        environment.insert(QStringLiteral("CUTCOMPANION_PRINT_TIMEOUT"), QStringLiteral("1"));
    } else if (server == QLatin1String("answering once")) {
        answeringOnce = std::make_unique<ServerAnsweringOnce>(socket);
        QVERIFY(answeringOnce->isListening());
        environment.insert(QStringLiteral("CUTCOMPANION_PRINT_TIMEOUT"), QStringLiteral("1"));
    } else if (server == QLatin1String("scheduler")) {
        scheduler = std::make_unique<PrivateCups>();
        QVERIFY2(scheduler->isRunning(), qPrintable(scheduler->reason()));
        QVERIFY2(scheduler->addCopyingPrinter("copier"), qPrintable(scheduler->reason()));
        socket = scheduler->socketPath();
    }
    environment.insert(QStringLiteral("CUPS_SERVER"), socket);

    const CutjobRun run = runCutjob(kCutjob, { "print", doc, "--printer", printer }, environment);
    QCOMPARE(QString::fromUtf8(run.err), message.arg(socket));
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QTRY_COMPARE_WITH_TIMEOUT(scheduler->printedJobs().size(), 1, 20000);
    } else {
        QCOMPARE(readAll(doc), readAll(sheet("stickers")));
        QVERIFY(!QFile::exists(doc + ".orig"));
    }
}

// A copy of a drawing made away from its folder, as Inkscape's effects make one, finds the
// photo it links by a relative name through --base-folder; without it the photo is neither
// cut nor printed, and cutjob names it.
void TestCutjobDocument::imagesOfACopyMadeElsewhere()
{
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath("art/pictures") && QDir(work.path()).mkpath("copy"));
    QImage photo(20, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QVERIFY(photo.save(work.filePath("art/pictures/photo.png")));
    QByteArray drawing = kBlankSheet;
    drawing.replace("id=\"layer1\" />",
        "id=\"layer1\"><image x=\"20\" y=\"20\" width=\"40\" height=\"40\" "
        "href=\"pictures/photo.png\"/></g>");
    const QString doc = work.filePath("copy/sheet.svg");
    const QString home = work.filePath("home");
    const QByteArray contour = "d=\"M20,60 L60,60 L60,20 L20,20 L20,60 Z\"";

    QVERIFY(writeAll(doc, drawing));
    const CutjobRun without = cutjob({ "cut-layer", doc, "--trace" }, home);
    QCOMPARE(without.exitCode, 0);
    QCOMPARE(QString::fromUtf8(without.err),
        QStringLiteral("cutjob cut-layer: %1: 1 image not printed and not cut: "
                       "pictures/photo.png: There is no such file.\n"
                       "Nothing traced: no artwork on the page\n")
            .arg(doc));
    QVERIFY(!readAll(doc).contains(contour));

    QVERIFY(writeAll(doc, drawing));
    const CutjobRun with
        = cutjob({ "cut-layer", doc, "--trace", "--base-folder", work.filePath("art") }, home);
    QCOMPARE(with.exitCode, 0);
    QCOMPARE(with.err, QByteArray("Cut layer: 1 contour traced\n"));
    QVERIFY2(readAll(doc).contains(contour), readAll(doc).constData());
}

// cutjob takes the version from the same list the form holds (as its items' data: the box
// shows the embedded host here).
void TestCutjobDocument::formOffersTheSettingsVersions()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    const QComboBox *versions = child<QComboBox>(*window, "cdrVersion");
    QStringList offered;
    for (int i = 0; i < versions->count(); ++i)
        offered << versions->itemData(i).toString();
    QCOMPARE(offered, SettingsValues::cdrVersions());
    QCOMPARE(versions->currentData().toString(), SettingsValues().cdrVersion);
}

void TestCutjobDocument::help()
{
    const QString home = m_dir.filePath("home");
    const CutjobRun all = cutjob({ "--help" }, home);
    QCOMPARE(all.exitCode, 0);
    const QList<QPair<const char *, QStringList>> commands{
        { "marks",
            { "--horizontal", "--top", "--bottom", "--left", "--right", "--mark-width",
                "--mark-height", "--mark-stroke", "--settings" } },
        { "cut-layer", { "--trace", "--settings" } },
        { "print", { "--pdf", "--printer", "--settings" } },
        { "save",
            { "--blank", "--sort", "--knife-offset", "--close-offset", "--output", "--force",
                "--allow-off-page", "--ignore-unsupported", "--settings" } },
        { "send",
            { "--device", "--timeout", "--no-wait", "--blank", "--sort", "--knife-offset",
                "--close-offset", "--copies", "--settings", "JOB.plt", "DOC.svg" } },
    };
    for (const auto &command : commands) {
        QVERIFY2(all.out.contains(QByteArray("\n  ") + command.first + ' '), command.first);
        const CutjobRun run = cutjob({ command.first, "--help" }, home);
        QCOMPARE(run.exitCode, 0);
        for (const QString &option : command.second)
            QVERIFY2(run.out.contains(option.toLatin1()), qPrintable(option));
    }
}

void TestCutjobDocument::usageLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("usage");
    // The commands on a drawing print their help from the drawing helper, the others from
    // cutjob itself; both name the command as it is typed, whatever path ran cutjob.
    for (const char *command : { "marks", "cut-layer", "print", "save", "send" })
        QTest::newRow(command) << command
                               << "Usage: cutjob " + QByteArray(command) + " [options] DOC.svg";
    QTest::newRow("convert") << "convert" << QByteArray("Usage: cutjob convert [options] CUT.plt");
    QTest::newRow("devices") << "devices" << QByteArray("Usage: cutjob devices [options]");
}

void TestCutjobDocument::usageLine()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, usage);
    QVERIFY(QFileInfo(kCutjob).isAbsolute());
    const CutjobRun run = cutjob({ command, "--help" }, m_dir.filePath("home"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.left(run.out.indexOf('\n')), usage);
    // The parser offers --help-all too; it gives the same help.
    const CutjobRun all = cutjob({ command, "--help-all" }, m_dir.filePath("home"));
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(all.out, run.out);
}

// cutjob alone in a folder, as a careless copy leaves it: a command on a drawing fails in one
// line naming the helper it looked for, the drawing stays as it was, the rest still works.
void TestCutjobDocument::withoutTheDrawingHelper()
{
    QTemporaryDir work;
    const QString alone = work.filePath("bin/cutjob");
    QVERIFY(QDir().mkpath(work.filePath("bin")));
    QVERIFY(QFile::copy(kCutjob, alone));
    const QString doc = copySheet(sheet("stickers"), work.path());
    const QString home = work.filePath("home");
    const QByteArray helper = QFileInfo(work.path()).canonicalFilePath().toUtf8()
        + "/libexec/cutcompanion/cutjob-documents";

    for (const QStringList &arguments :
        { QStringList{ "marks", doc }, { "send", doc }, { "save", "--help" } }) {
        const CutjobRun run = runCutjob(alone, arguments, environment(home));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err,
            "cutjob: the drawing commands cannot be run: " + helper
                + ": No such file or directory\n");
        QVERIFY(run.out.isEmpty());
    }
    QCOMPARE(readAll(doc), readAll(sheet("stickers")));
    QVERIFY(!QFile::exists(doc + ".orig"));

    const QString plt = work.filePath("cut.plt");
    QVERIFY(writeAll(plt, "IN;PU0,0;PD400,0,400,400,0,400,0,0;PU;"));
    const CutjobRun convert
        = runCutjob(alone, { "convert", "--page-size", "8128,10160", plt }, environment(home));
    QCOMPARE(convert.exitCode, 0);
    QVERIFY2(convert.out.contains("PD"), convert.out.constData());
    const CutjobRun help = runCutjob(alone, { "--help" }, environment(home));
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: cutjob"));
}

void TestCutjobDocument::otherCommandsLoadNoGuiLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("convert") << QStringList{ "convert", "--page-size", "8128,10160", "PLT" };
    QTest::newRow("send a job file") << QStringList{ "send", "--device", "none", "PLT" };
    QTest::newRow("help") << QStringList{ "--help" };
}

// The dynamic loader's own account of what it loaded: Qt Core, never the GUI libraries that
// the drawing helper needs.
void TestCutjobDocument::otherCommandsLoadNoGuiLibrary()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    const QString plt = work.filePath("cut.plt");
    QVERIFY(writeAll(plt, "IN;PU0,0;PD400,0,400,400,0,400,0,0;PU;"));
    arguments.replaceInStrings(QRegularExpression("^PLT$"), plt);
    QProcessEnvironment environment = this->environment(work.filePath("home"));
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const CutjobRun run = runCutjob(kCutjob, arguments, environment);
    QVERIFY(run.exitCode >= 0);

    QStringList loaded;
    for (const QByteArray &line : run.err.split('\n')) {
        const int at = line.indexOf("calling init: ");
        if (at >= 0)
            loaded << QFileInfo(QString::fromLocal8Bit(line.mid(at + 14))).fileName();
    }
    if (loaded.isEmpty())
        QSKIP("the dynamic loader gives no account of its work here (LD_DEBUG)");
    QVERIFY2(loaded.filter("libQt5Core.so").size() == 1, qPrintable(loaded.join(' ')));
    for (const char *gui :
        { "libQt5Gui", "libQt5Widgets", "libQt5PrintSupport", "librsvg", "libcairo", "libcups" })
        QVERIFY2(loaded.filter(QLatin1String(gui)).isEmpty(), qPrintable(loaded.join(' ')));
}

QTEST_MAIN(TestCutjobDocument)
#include "tst_cutjobdocument.moc"
