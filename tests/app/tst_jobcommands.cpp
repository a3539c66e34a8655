// The five commands end to end on the embedded drawing host: the window's buttons, the
// real controller, the scratch file and the cut-data pipeline. Dialogs and the hand-over
// to the USB worker are answered and recorded by the test, which also plays the worker's
// part: progress, ends, and what a stop request does. Every command says on the status
// line what it did or why it did nothing.
#include "app/commandreport.h"
#include "app/dialogs.h"
#include "app/transferindicator.h"
#include "corel/cdrcontrol.h"
#include "cutdata/jobresume.h"
#include "cutdata/jobsummary.h"
#include "preview/qpaintwidget.h"
#include "tests/app/hostsheet.h"
#include "tests/app/windowfixture.h"
#include "tests/support/filecontents.h"
#include "tests/support/smalldisk.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

namespace {

// Namespace constants are initialised from top to bottom, so the order matters: kSentTwoSquares
// takes its size from kBlankJob and kConfirmation is built from kTwoSquares. Moving a constant
// above the one it uses would build it from a string that has not been constructed yet.
const QString kBlankJob = twoSquaresBlankJob();
// The confirmation of a send: what is to be cut, then the standing lines.
QString confirmation(const QString &job)
{
    // The recorder logs a dialog as one string, its kind, then its title, then its text, so a
    // comparison with this value covers the whole message down to its line breaks.
    return QStringLiteral("confirm Ready to cut? ") + job
        + QStringLiteral("\n\nEnsure the effect what you see is what you want.\n"
                         "Click 'OK' to start, or\nClick 'Cancel' to adjust the parameters.");
}
// Two 20 mm squares have eight sides, 8 x 20 = 160 mm, which a send reports as 0.16 m. The same
// job saved to a file is reported as 16 cm, so the two wordings are not interchangeable.
const QString kTwoSquares = QStringLiteral("Cutter: SN0001\nCut: 2 paths, 0.16 m of cut\n"
                                           "Knife offset: off, overcut: off");
const QString kConfirmation = confirmation(kTwoSquares);
const QString kSentTwoSquares
    = QStringLiteral("Sent %1 bytes to SN0001 — 2 paths, 0.16 m of cut").arg(kBlankJob.size());
// The buttons stand in the order of their indices, which is what chooseAnswers holds: 0 stops the
// send, 1 queues a new job, 2 keeps sending. The question asked on closing the window has its own
// list, where 1 means keep sending.
const QString kBusyQuestion
    = QStringLiteral("choose Sending [Stop sending|Queue new job|Keep sending]");

} // namespace

// Each test sets the form's widgets and the recorder's answers, clicks a real button and then
// compares four things: the dialog log, the transfers handed over, the files written and the
// status line. Nothing is sent by itself: a recorded transfer moves on only when the test calls
// markProgress, markWaiting or finish on it.
class TestJobCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and for data-driven ones
    // around each row, so every row starts with a new window. A slot ending in _data fills the
    // table for the slot of the same name and is not a test itself.
    void init();
    void cleanup();

    void blankCutSave();
    void historyResumesAStoppedSend();
    void insideFirstFromThePanel();
    void knifeOffsetFromTheForm_data();
    void knifeOffsetFromTheForm();
    void registeredCutSave();
    void failedSaveIsReported();
    void saveRefusals_data();
    void saveRefusals();
    void dialogsStartAtTheDocument();
    void sendConfirmed_data();
    void sendConfirmed();
    void sendCancelled();
    void sendRefusals_data();
    void sendRefusals();
    void previewForgetsTheEarlierJob();
    void progressOnTheSendButton();
    void transferEndings_data();
    void transferEndings();
    void sendWhileSending_data();
    void sendWhileSending();
    void queuedJobStartsAsTheFirstEnds();
    void questionsFollowTheJob_data();
    void questionsFollowTheJob();
    void stopReportsWhatWentOut();
    void closingWhileSending();
    void drawingCommands();
    void printToPdf();
    void notConnected_data();
    void notConnected();
    void contourOffsetFromTheForm();
    void calibrationFromItsDialog();
    void calibrationSheetFromItsDialog();

private:
    void click(const char *button);
    // A sheet on an A4 page, by name: "squares" (two squares, blank cut), "unmarked squares"
    // (the same, registered cut), "empty page" (blank cut), "marks" (marks and an empty cut
    // layer), "marks and cut", "five marks", "marks in a row" (two marks at one height and a
    // contour), "marks at one place" (four marks drawn over one another and a contour), "none"
    // (no document at all).
    void makeSheet(const QString &sheet);
    // A confirmed blank cut of two squares handed to the fake worker for SN0001.
    void startBlankSend();

    // Members are destroyed in reverse order of declaration, so the window goes before the
    // recorders and the fixture whose services it was built with. cleanup keeps the same order by
    // hand.
    std::unique_ptr<WindowFixture> m_fixture;
    // Shared with the window through its services: the test changes the answers here while the
    // window is alive, and the next dialog picks them up.
    std::shared_ptr<RecordingDialogs> m_dialogs;
    // Its list of started transfers also holds queued ones: a job queued behind another is handed
    // over at once, so started[1] exists while started[0] is still running.
    RecordingTransfers m_transfers;
    std::unique_ptr<PluginMW> m_window;
};

// Puts the process-wide drawing host back to its start, then builds the fixture, the recorders and
// last the window, which takes its services in the constructor. A service changed afterwards needs
// a new window, as notConnected makes one.
void TestJobCommands::init()
{
    DrawingHost::instance().reset();
    m_fixture = std::make_unique<WindowFixture>();
    m_dialogs = std::make_shared<RecordingDialogs>();
    // A new recorder for each run, so started[0] is the first transfer of this test and not one
    // left by the test before.
    m_transfers = RecordingTransfers();
    PluginMW::Services services = m_fixture->services();
    services.dialogs = m_dialogs;
    services.transfer = m_transfers.service();
    m_window = std::make_unique<PluginMW>(services);
}

// Runs after a failed test too, so a test may return early from any check without clearing up.
void TestJobCommands::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    DrawingHost::instance().reset();
    // The host outlives the tests, and printToPdf installs print answers in it. They are taken out
    // here so that a later test does not print through them.
    DrawingHost::instance().setPrintDialogAnswer(nullptr);
}

// The click is synchronous: the command has run, with its dialogs answered by the recorder, when
// this returns. A failed QVERIFY leaves only this helper; the test is marked as failed, but its
// next lines still run.
void TestJobCommands::click(const char *button)
{
    // Qt ignores click() on a disabled button without a word, so the state is checked first;
    // otherwise a command that never ran would show up only as a puzzling status line later.
    QPushButton *pushButton = child<QPushButton>(*m_window, button);
    QVERIFY(pushButton->isEnabled());
    pushButton->click();
    // The command must leave its button usable. This holds for the send button while a transfer
    // runs as well, since a second click on it is the way to stop the send or to queue a job.
    QVERIFY(pushButton->isEnabled());
}

void TestJobCommands::makeSheet(const QString &sheet)
{
    if (sheet == QLatin1String("none"))
        return;
    // hostDocument takes the page in inches, while addContour takes millimetres measured from the
    // top left corner with y downwards. Mixing them up gives a drawing 25.4 times too large or too
    // small.
    const auto doc = hostDocument(210 / 25.4, 297 / 25.4);
    if (sheet == QLatin1String("squares") || sheet == QLatin1String("unmarked squares")) {
        QVERIFY(addTwoSquares(doc->activeLayer()));
        // The box is set in both cases rather than left at its default: ticked, the squares on the
        // active layer are the job; unticked, the same page is refused for want of marks.
        child<QCheckBox>(*m_window, "blankCut")->setChecked(sheet == QLatin1String("squares"));
        return;
    }
    if (sheet == QLatin1String("marks in a row")) {
        // Two crosses' worth of mark layer at one height and a contour to cut.
        QVERIFY(
            addContour(hostLayer(QStringLiteral("标记层")), { { 5, 20 }, { 7, 20 }, { 6, 21 } }));
        QVERIFY(addContour(
            hostLayer(QStringLiteral("标记层")), { { 200, 20 }, { 202, 20 }, { 201, 21 } }));
        QVERIFY(addContour(
            hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 } }));
        return;
    }
    if (sheet == QLatin1String("marks at one place")) {
        // Each triangle spans x 5 to 7 and y 20 to 21, so its centre is (6, 20.5). Those are the
        // coordinates the refusal quotes for coinciding marks, and moving the points changes the
        // expected text.
        for (int mark = 0; mark < 4; ++mark)
            QVERIFY(addContour(
                hostLayer(QStringLiteral("标记层")), { { 5, 20 }, { 7, 20 }, { 6, 21 } }));
        QVERIFY(addContour(
            hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 } }));
        return;
    }
    if (sheet == QLatin1String("empty page")) {
        child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
        return;
    }
    // The sheets that remain are drawn by the window's own commands: the first puts four marks on
    // the page, the second adds an empty cut layer. Both write to the status line, which the
    // command under test then replaces.
    click("generateMark");
    click("generateBoundary");
    if (sheet == QLatin1String("marks"))
        return;
    QVERIFY(addContour(
        hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 }, { 30, 60 } }));
    // The fifth mark goes on the same layer as the four drawn by the command, one more than a page
    // may have.
    if (sheet == QLatin1String("five marks"))
        QVERIFY(addContour(
            hostLayer(QStringLiteral("标记层")), { { 100, 100 }, { 101, 100 }, { 101, 101 } }));
}

// Leaves one transfer running with nothing sent yet, confirmAnswer still true and the blank cut
// box ticked. Tests that go on from here rely on all three.
void TestJobCommands::startBlankSend()
{
    makeSheet(QStringLiteral("squares"));
    child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    m_dialogs->confirmAnswer = true;
    click("sendToCutter");
    // Also guards the callers, which index started[0] directly.
    QCOMPARE(m_transfers.started.size(), 1);
    // The confirmation of this first send is dropped, so a caller compares only the dialogs its
    // own clicks bring up.
    m_dialogs->log.clear();
}

// A save and a send are kept; the send, stopped after its first square, is resumed from
// the history with the second square alone, and is kept again as a job of its own.
void TestJobCommands::historyResumesAStoppedSend()
{
    makeSheet(QStringLiteral("squares"));
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));
    click("saveAsFile");
    // Makes a second document with the same two squares, so the saved job and the sent one have
    // the same figures and differ in the history only by cutter and outcome.
    startBlankSend();
    const QString job = m_transfers.started[0]->jobText;
    // The byte count at which the first square is complete: the position of the first semicolon
    // after the first PD, plus one to count the semicolon itself. One byte less would leave the
    // path unfinished, and the history could not say that path 1 was done.
    const int firstPathEnd = job.indexOf(QLatin1Char(';'), job.indexOf(QLatin1String("PD"))) + 1;
    RecordingTransfers::finish(
        *m_transfers.started[0], cutterport::Status::Cancelled, firstPathEnd);

    // The dialog is given time to appear with QTRY_VERIFY, which keeps the event loop running. The
    // trigger has to return with the dialog still open, as the test goes on working in its list.
    m_window->findChild<QAction *>(QStringLiteral("historyAction"))->trigger();
    QTRY_VERIFY(child<QDialog>(*m_window, "jobHistoryDialog")->isVisible());
    auto *list = child<QListWidget>(*m_window, "historyList");
    // The newest job comes first: row 0 is the stopped send, row 1 the earlier save, which shows a
    // dash in place of a cutter.
    QCOMPARE(list->count(), 2);
    QVERIFY2(list->item(0)->text().endsWith(QStringLiteral("  SN0001  2 paths, 0.16 m  "
                                                           "stopped after path 1 of 2")),
        qPrintable(list->item(0)->text()));
    QVERIFY2(list->item(1)->text().endsWith(QStringLiteral("  -  2 paths, 0.16 m  saved")),
        qPrintable(list->item(1)->text()));
    auto *resume = child<QPushButton>(*m_window, "resumeButton");
    // A saved job has no point at which it stopped, so there is nothing to resume. Selecting row 0
    // afterwards must enable the button again.
    list->setCurrentRow(1);
    QVERIFY(!resume->isEnabled());
    list->setCurrentRow(0);
    QVERIFY(resume->isEnabled());

    m_dialogs->confirmAnswer = true;
    resume->click();
    QCOMPARE(m_transfers.started.size(), 2);
    // Resuming leaves out the one finished path and sends the rest as a job text of its own. The
    // count of PD below checks the outcome independently of resumedJob: two squares had two, one
    // is left.
    QCOMPARE(m_transfers.started[1]->jobText, resumedJob(job, 1));
    QCOMPARE(m_transfers.started[1]->jobText.count(QLatin1String("PD")), 1);
    QVERIFY(m_dialogs->log.last().contains(QStringLiteral("From path 2 of 2")));
    RecordingTransfers::finish(
        *m_transfers.started[1], cutterport::Status::Ok, m_transfers.started[1]->jobText.size());
    // The list was not reopened: the dialog follows the history while it is open. The new entry is
    // on top with half the earlier length, one square of 80 mm.
    QCOMPARE(list->count(), 3);
    QVERIFY2(list->item(0)->text().endsWith(QStringLiteral("  1 path, 0.08 m  sent")),
        qPrintable(list->item(0)->text()));
}

// A square with a hole drawn after it: with the panel's Inside first and automatic ordering
// the hole is cut first, and the choice is kept in config.ini's own section.
void TestJobCommands::insideFirstFromThePanel()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addContour(doc->activeLayer(), { { 10, 10 }, { 60, 10 }, { 60, 60 }, { 10, 60 } }));
    QVERIFY(addContour(doc->activeLayer(), { { 30, 30 }, { 40, 30 }, { 40, 40 }, { 30, 40 } }));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    child<QCheckBox>(*m_window, "autoSort")->setChecked(true);
    // Saves the job and returns the start of its first cut path as text "y,x". The search skips
    // the six characters of SP2;PU and reads up to the next semicolon, so PU400,400; gives
    // 400,400. Both saves go to the same file, and the second replaces the first.
    const auto firstPathOfSave = [this] {
        m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));
        click("saveAsFile");
        const QString job = QString::fromLatin1(readAll(m_dialogs->saveAnswer));
        const int start = job.indexOf(QLatin1String("SP2;PU")) + 6;
        return job.mid(start, job.indexOf(QLatin1Char(';'), start) - start);
    };
    // y down the sheet from the page's height, x across: (y, x) pairs, the outer at 10 mm.
    const QString outer = firstPathOfSave();
    child<QCheckBox>(*m_window, "insideFirst")->setChecked(true);
    const QString inner = firstPathOfSave();
    QVERIFY2(outer != inner, qPrintable(outer));
    // The hole spans 30 to 40 mm across, and at 40 units a millimetre its corners lie at x 1200 or
    // 1600. Either is accepted because the ordering may choose the corner it starts from; the
    // outer square, at 400 and 2400, can give neither.
    QVERIFY2(inner.endsWith(QStringLiteral(",1200")) || inner.endsWith(QStringLiteral(",1600")),
        qPrintable(inner));
    // Read through a separate QSettings object while the window is still open: ticking the box
    // stores the choice, without waiting for the window to close.
    QSettings settings(m_fixture->configPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("cutcompanion/insideFirst")).toString(),
        QStringLiteral("true"));
}

void TestJobCommands::blankCutSave()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    // Continuous sending is on, yet the file must equal the plain job. The copy count belongs to a
    // send only: sendConfirmed expects CB7 in the job for the same box, and the saved file has
    // none.
    child<QCheckBox>(*m_window, "conSend")->setChecked(true);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));

    click("saveAsFile");
    // A document with no file yet: the dialog starts in the documents folder.
    QCOMPARE(m_dialogs->log,
        QStringList{ QStringLiteral("save SavePlt [%1] HPGL File(*.plt);;All File(*.*)")
                         .arg(m_fixture->documents.path()) });
    QCOMPARE(QString::fromLatin1(readAll(m_dialogs->saveAnswer)), kBlankJob);
    // The two 20 mm squares are 160 mm of cut.
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Saved job.plt — 2 paths, 16 cm of cut, %1 bytes").arg(kBlankJob.size()));
    QVERIFY(!statusFailed(*m_window));

    // Saving again over the file replaces it whole.
    click("saveAsFile");
    QCOMPARE(QString::fromLatin1(readAll(m_dialogs->saveAnswer)), kBlankJob);
}

// A save that fails must leave the earlier file of that name as it was, and must be reported both
// in a warning and on the status line.
void TestJobCommands::failedSaveIsReported()
{
    SmallDisk disk(256);
    // Without the small disk the test cannot be carried out, so it is skipped with the reason
    // instead of passing.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    m_dialogs->saveAnswer = disk.path() + QStringLiteral("/job.plt");
    QFile old(m_dialogs->saveAnswer);
    // All 11 bytes have to be written before the disk is filled, since the comparison after the
    // save needs the old content complete.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier job") == 11);
    old.close();
    QVERIFY(disk.fill());

    // The job is shorter than the file's buffer: only the final flush meets the full disk.
    click("saveAsFile");
    // The old content is still there in full, so the job did not overwrite the file in place
    // before it was known to fit.
    QCOMPARE(readAll(m_dialogs->saveAnswer), QByteArray("earlier job"));
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QVERIFY2(m_dialogs->warnings.first().text.contains(QStringLiteral("No space left")),
        qPrintable(m_dialogs->warnings.first().text));
    QVERIFY2(statusText(*m_window).startsWith(QStringLiteral("Not saved: ")),
        qPrintable(statusText(*m_window)));
    QVERIFY(statusFailed(*m_window));
}

void TestJobCommands::knifeOffsetFromTheForm_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("firstMove");

    // 0.3 mm is 12 plotter units: the first side starts 12 later.
    QTest::newRow("checked") << true << QStringLiteral("SP2;PU400,412;PD400,1212,");
    // Coordinates are y first, then x, at 40 units a millimetre: the square's corner at 10 mm is
    // 400,400 and its 20 mm side runs to 1200. With the offset, start and end both move 12 along
    // the side, so the knife passes the corner at 1200 and reaches 1212.
    QTest::newRow("unchecked") << false << QStringLiteral("SP2;PU400,400;PD400,1200,");
}

void TestJobCommands::knifeOffsetFromTheForm()
{
    QFETCH(bool, checked);
    QFETCH(QString, firstMove);
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    child<QCheckBox>(*m_window, "knifeOffsetChx")->setChecked(checked);
    // The value is set in both rows, so the box alone decides whether it takes effect.
    child<QDoubleSpinBox>(*m_window, "knifeOffsetDspbx")->setValue(0.3);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));

    click("saveAsFile");
    const QByteArray job = readAll(m_dialogs->saveAnswer);
    // The header gives the page height before its width, in units of 1/40 mm: 10 in are 254 mm or
    // 10160 units, 8 in are 203.2 mm or 8128 units.
    QVERIFY2(job.startsWith(QByteArray("SD;MD0,0,10160,8128,3;") + firstMove.toLatin1()),
        job.constData());
}

// Marks drawn by the mark command on an A4 page (vertical variant: margins 22.5, 8.5,
// 38.5, 8.5 mm), a cut square and a crease line.
void TestJobCommands::registeredCutSave()
{
    hostDocument(210 / 25.4, 297 / 25.4);
    click("generateMark");
    click("generateBoundary");
    QVERIFY(addContour(
        hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 }, { 30, 60 } }));
    const auto crease = hostLayer(QStringLiteral("压痕层"));
    const double pageHeight = 297 / 25.4;
    QPainterPath line(QPointF(50 / 25.4, pageHeight - 100 / 25.4));
    line.lineTo(150 / 25.4, pageHeight - 100 / 25.4);
    QVERIFY(crease->addShape(line));
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("registered.plt"));

    click("saveAsFile");
    // Worked from the margins at 40 units a millimetre: the marks start at x 8.5 x 40 = 340 and y
    // 22.5 x 40 = 900, and end 9440 further down and 7720 further across. The crease at y 100, x
    // 50 becomes 4000 - 900 = 3100 and 2000 - 340 = 1660. The square's corner at y 40, x 30
    // becomes 700 and 860.
    const QString job = QString::fromLatin1(readAll(m_dialogs->saveAnswer));
    // First mark (340, 900), last (8060, 10340); the orientation mark below the top-right
    // cross gives 2. Paths are placed relative to the first mark, crease before cut.
    const QString expectedStart = QStringLiteral(
        "SD;MD0,0,9440,7720,2;IN;PA;SP1;PU3100,1660;PD3100,5660;PU;SP2;PU700,860;PD");
    QVERIFY2(job.startsWith(expectedStart), qPrintable(job));
    // The path ends at the corner where it began, 700,860, so the square is closed before the
    // knife is lifted.
    QVERIFY2(job.endsWith(QStringLiteral(",700,860;PU;!PG;;")), qPrintable(job));
}

// The number of dialogs tells how far the command got: 0 for a refusal before a file is asked for,
// 1 for the file dialog alone, 2 when a warning followed it.
void TestJobCommands::saveRefusals_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QString>("status");

    const QString job = QStringLiteral("job.plt");
    QTest::newRow("five marks: no dialog")
        << "five marks" << job << 0 << "5 marks on the page: at most four";
    QTest::newRow("no marks: no dialog")
        << "unmarked squares" << job << 0 << "No registration marks: add marks or choose blank cut";
    QTest::newRow("empty cut layer: no dialog")
        << "marks" << job << 0 << "Nothing to cut: the cut layer is empty";
    QTest::newRow("empty page: no dialog")
        << "empty page" << job << 0 << "Nothing to cut: the page is empty";
    // The job's header would measure the sheet by nothing.
    QTest::newRow("marks at one place: no dialog")
        << "marks at one place" << job << 0
        << "Not cut: the marks coincide: two are at x = 6, y = 20.5 mm";
    // With no document the blank cut box is still at its unticked default, so the answer is the
    // same as for a page without marks.
    QTest::newRow("no document: no dialog")
        << "none" << job << 0 << "No registration marks: add marks or choose blank cut";
    QTest::newRow("dialog cancelled")
        << "marks and cut" << QString() << 1 << "Not saved: no file chosen";
    // The file dialog, then the warning that the job could not be written.
    QTest::newRow("folder missing")
        << "marks and cut"
        << "no/such/job.plt" << 2 << "Not saved: %1 could not be written";
}

void TestJobCommands::saveRefusals()
{
    QFETCH(QString, sheet);
    QFETCH(QString, answer);
    QFETCH(int, dialogs);
    QFETCH(QString, status);

    makeSheet(sheet);
    // The empty answer stands for a cancelled dialog and has to stay empty. Joined to the folder
    // it would become a path and the row would no longer test cancelling.
    if (!answer.isEmpty())
        answer = m_fixture->documents.filePath(answer);
    m_dialogs->saveAnswer = answer;
    // Taken before the click and compared after it, so that a refused or failed save leaves no
    // file behind, not even a partial one.
    const QStringList before = QDir(m_fixture->documents.path()).entryList(QDir::Files);

    click("saveAsFile");
    QCOMPARE(m_dialogs->log.size(), dialogs);
    QCOMPARE(QDir(m_fixture->documents.path()).entryList(QDir::Files), before);
    // Only the row with the missing folder names the file. Calling arg() on a text without a place
    // marker would make Qt print a warning.
    if (status.contains(QLatin1String("%1")))
        status = status.arg(QDir::toNativeSeparators(answer));
    QCOMPARE(statusText(*m_window), status);
    // Cancelling the file dialog is the operator's own choice and is not shown as a failure; the
    // refusals and the failed write are.
    QCOMPARE(statusFailed(*m_window), dialogs != 1);
}

void TestJobCommands::dialogsStartAtTheDocument()
{
    const QString svg = m_fixture->documents.filePath(QStringLiteral("stickers.svg"));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='50mm'>"
               "<rect x='10' y='10' width='30' height='20'/></svg>");
    // The text is buffered until the file is closed, so this must come before the window opens the
    // same file.
    file.close();
    QString error;
    QVERIFY2(m_window->openDocument(svg, &error), qPrintable(error));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    const QString folder = m_fixture->documents.path();

    // A name typed without an extension is saved with one.
    m_dialogs->saveAnswer = folder + QStringLiteral("/out");
    click("saveAsFile");
    // The suggested name is the document's own with the new extension, in the document's folder.
    // value(0) gives an empty string when nothing was logged, so a missing dialog fails the
    // comparison instead of stopping the program on a bad index.
    QCOMPARE(m_dialogs->log.value(0),
        QStringLiteral("save SavePlt [%1/stickers.plt] HPGL File(*.plt);;All File(*.*)")
            .arg(folder));
    QVERIFY(readAll(folder + QStringLiteral("/out.plt")).startsWith("SD;MD"));
    // The extension is added before writing. Nothing may remain under the bare name the dialog
    // returned.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/out")));
    QVERIFY2(statusText(*m_window).startsWith(QStringLiteral("Saved out.plt — 1 path, ")),
        qPrintable(statusText(*m_window)));

    m_dialogs->log.clear();
    child<QCheckBox>(*m_window, "publishToPDF")->setChecked(true);
    m_dialogs->saveAnswer = folder + QStringLiteral("/sheet");
    click("printOut");
    QCOMPARE(m_dialogs->log.value(0),
        QStringLiteral("save SavePDF [%1/stickers.pdf] PDF File(*.pdf);;All File(*.*)")
            .arg(folder));
    QVERIFY(readAll(folder + QStringLiteral("/sheet.pdf")).startsWith("%PDF"));
    QCOMPARE(statusText(*m_window), "PDF written to " + folder + QStringLiteral("/sheet.pdf"));
}

void TestJobCommands::sendConfirmed_data()
{
    QTest::addColumn<bool>("conSend");
    QTest::addColumn<bool>("offsets");
    QTest::addColumn<QString>("expected"); // empty: the job is not written out here
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("sent");

    // The copy count is 7 and the offsets are filled in for this row too. With their boxes
    // unticked, the job and the confirmation must show no trace of them.
    QTest::newRow("single send") << false << false << kBlankJob << kConfirmation << kSentTwoSquares;
    const QString continuous = twoSquaresBlankJob(QStringLiteral(";CB7"));
    QTest::newRow("continuous send")
        << true << false << continuous
        << confirmation(QStringLiteral("Cutter: SN0001\nCut: 2 paths, 0.16 m of cut\n"
                                       "Copies: 7 (continuous sending)\n"
                                       "Knife offset: off, overcut: off"))
        << QStringLiteral("Sent %1 bytes to SN0001 — 2 paths, 0.16 m of cut, 7 copies")
               .arg(continuous.size());
    // The offsets lengthen the cut: the figures are those of the job that went out.
    QTest::newRow("offsets") << true << true << QString() << QString() << QString();
}

void TestJobCommands::sendConfirmed()
{
    QFETCH(bool, conSend);
    QFETCH(bool, offsets);
    QFETCH(QString, expected);
    QFETCH(QString, asked);
    QFETCH(QString, sent);
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    child<QCheckBox>(*m_window, "conSend")->setChecked(conSend);
    child<QSpinBox>(*m_window, "sendCount")->setValue(7);
    child<QCheckBox>(*m_window, "knifeOffsetChx")->setChecked(offsets);
    child<QDoubleSpinBox>(*m_window, "knifeOffsetDspbx")->setValue(0.3);
    child<QCheckBox>(*m_window, "closeOffsetChx")->setChecked(offsets);
    child<QDoubleSpinBox>(*m_window, "closeOffsetDspbx")->setValue(0.5);
    child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    m_dialogs->confirmAnswer = true;
    // A child widget counts as visible only when its window is shown. Without this the check on
    // the preview's visibility would fail for the wrong reason.
    m_window->show();

    click("sendToCutter");
    QCOMPARE(m_transfers.started.size(), 1);
    const QString job = m_transfers.started[0]->jobText;
    QCOMPARE(m_transfers.started[0]->deviceId, QStringLiteral("SN0001"));
    if (!expected.isEmpty())
        QCOMPARE(job, expected);
    if (offsets) {
        // The offsets are passed in plotter units, 0.3 mm as 12 and 0.5 mm as 20, since the
        // summary is read from a job written in those units.
        const JobSummary summary = readJobSummary(job, 0.3 * 40, 0.5 * 40);
        // Without offsets the two squares are 2 x 4 x 20 mm x 40 = 6400 units. The offsets must
        // make the figure strictly larger, or the summary would describe the drawing rather than
        // the job.
        QVERIFY(summary.cutLength > 2 * 4 * 20 * 40);
        // The expected text comes from the same code that words the window's message, so equality
        // shows that the figures belong to the job sent. The literal check that follows keeps the
        // wording itself from changing unnoticed.
        asked = confirmation(CommandReport::sendConfirmation(QStringLiteral("SN0001"), summary));
        QVERIFY2(asked.contains(QStringLiteral("\nCopies: 7 (continuous sending)\n"
                                               "Knife offset: 0.3 mm, overcut: 0.5 mm\n")),
            qPrintable(asked));
        sent = QStringLiteral("Sent %1 bytes to SN0001 — %2")
                   .arg(job.size())
                   .arg(CommandReport::jobFigures(summary));
        QVERIFY2(sent.endsWith(QStringLiteral(", 7 copies, knife offset 0.3 mm, overcut 0.5 mm")),
            qPrintable(sent));
    }
    QCOMPARE(m_dialogs->log, QStringList{ asked });
    QCOMPARE(statusText(*m_window), QStringLiteral("Sending %1 bytes to SN0001").arg(job.size()));

    const auto *preview = child<QPaintWidget>(*m_window, "paintWidget");
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->paths.size(), 2);
    // Beneath them the 8 x 10 in page, its top-left corner at the origin.
    QCOMPARE(preview->sheet, QRectF(0, 0, 8128, 10160));
    QCOMPARE(preview->sheetKind, QPaintWidget::SheetKind::Page);
    // With the preview open the window is 500 pixels taller than the strip of 341 x 91 it returns
    // to once the job has ended.
    QCOMPARE(m_window->size(), QSize(341, 591));
    // The whole job is in view.
    for (const CutPath &path : preview->paths) {
        for (const QLineF &segment : path.segments) {
            for (const QPointF &point : { segment.p1(), segment.p2() }) {
                // The pan is added in job units before the zoom is applied. Zooming first and then
                // adding the pan would give a different pixel at every zoom other than 1.
                const QPointF pixel = (point + QPointF(preview->pan)) * preview->zoom;
                QVERIFY2(preview->rect().contains(pixel.toPoint()),
                    qPrintable(QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y())));
            }
        }
    }

    // The end names what was cut, and the window goes back to its compact strip.
    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Ok, job.size());
    QCOMPARE(statusText(*m_window), sent);
    QVERIFY(preview->isHidden());
    QCOMPARE(m_window->size(), QSize(341, 91));
}

void TestJobCommands::sendCancelled()
{
    hostDocument(210 / 25.4, 297 / 25.4);
    click("generateMark");
    click("generateBoundary");
    QVERIFY(
        addContour(hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 } }));
    child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    m_dialogs->confirmAnswer = false;

    click("sendToCutter");
    QCOMPARE(m_dialogs->log.size(), 1);
    // Cancelling at the confirmation means no transfer is created at all, as opposed to one that
    // is created and then stopped.
    QVERIFY(m_transfers.started.isEmpty());
    // The preview keeps showing what would have been cut, on the rectangle of the marks
    // from the first, top-left one.
    const auto *preview = child<QPaintWidget>(*m_window, "paintWidget");
    QCOMPARE(preview->paths.size(), 1);
    QCOMPARE(preview->sheetKind, QPaintWidget::SheetKind::Marks);
    QCOMPARE(preview->sheet.topLeft(), QPointF(0, 0));
    // Only a lower bound: registeredCutSave holds the exact figures for marks drawn the same way,
    // 7720 across and 9440 down. Here it matters that the sheet is the rectangle of the marks and
    // not an empty one.
    QVERIFY(preview->sheet.width() > 4000 && preview->sheet.height() > 6000);
    QCOMPARE(statusText(*m_window), QStringLiteral("Not sent: cancelled"));
}

void TestJobCommands::sendRefusals_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("cutterListed");
    QTest::addColumn<QString>("status");

    // A new window lists no cutter, so leaving the list alone is enough to make this case.
    QTest::newRow("no cutter listed")
        << "squares" << false << "No cutter listed: connect a cutter and wait for it in the list";
    QTest::newRow("empty page") << "empty page" << true << "Nothing to cut: the page is empty";
    QTest::newRow("no document") << "none" << true
                                 << "No registration marks: add marks or choose blank cut";
    QTest::newRow("no marks") << "unmarked squares" << true
                              << "No registration marks: add marks or choose blank cut";
    QTest::newRow("empty cut layer") << "marks" << true << "Nothing to cut: the cut layer is empty";
    QTest::newRow("five marks") << "five marks" << true << "5 marks on the page: at most four";
    QTest::newRow("marks in a row")
        << "marks in a row" << true
        << "Not cut: the marks span no area: all lie on the line y = 20.5 mm";
    QTest::newRow("marks at one place")
        << "marks at one place" << true
        << "Not cut: the marks coincide: two are at x = 6, y = 20.5 mm";
}

void TestJobCommands::sendRefusals()
{
    QFETCH(QString, sheet);
    QFETCH(bool, cutterListed);
    QFETCH(QString, status);
    makeSheet(sheet);
    if (cutterListed)
        child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    // Set so that a command which wrongly went on would start a transfer and be caught below; a
    // refusing answer would hide the mistake.
    m_dialogs->confirmAnswer = true;

    m_window->show();

    click("sendToCutter");
    // A refusal is told on the status line alone. No question and no warning box may appear, the
    // confirmation included.
    QVERIFY2(m_dialogs->log.isEmpty(), qPrintable(m_dialogs->log.join(QLatin1Char('\n'))));
    QVERIFY(m_transfers.started.isEmpty());
    QCOMPARE(statusText(*m_window), status);
    QVERIFY(statusFailed(*m_window));
    // No empty preview opens for it.
    QVERIFY(child<QPaintWidget>(*m_window, "paintWidget")->isHidden());
    QCOMPARE(m_window->size(), QSize(341, 91));
}

void TestJobCommands::previewForgetsTheEarlierJob()
{
    startBlankSend();
    const auto *preview = child<QPaintWidget>(*m_window, "paintWidget");
    QCOMPARE(preview->paths.size(), 2);
    // Cancelled, the preview stays to look at.
    m_dialogs->confirmAnswer = false;
    // The click brings up two dialogs: the question about the running job, answered with queue a
    // new job, and then the confirmation of that job, which is refused. The preview now belongs to
    // the refused job.
    m_dialogs->chooseAnswers = { 1 };
    click("sendToCutter");
    QVERIFY(!preview->isHidden());
    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Ok, kBlankJob.size());
    // The end of the first job must not close a preview that shows another one. isHidden is used
    // because the window itself is never shown in this test, which makes isVisible false
    // throughout.
    QVERIFY(!preview->isHidden());

    // Registered now, and the page has no marks: the preview closes rather than show the
    // old job.
    child<QCheckBox>(*m_window, "blankCut")->setChecked(false);
    click("sendToCutter");
    QVERIFY(preview->paths.isEmpty());
    QVERIFY(preview->sheet.isNull());
    QVERIFY(preview->isHidden());
    QCOMPARE(statusText(*m_window),
        QStringLiteral("No registration marks: add marks or choose blank cut"));
}

void TestJobCommands::progressOnTheSendButton()
{
    startBlankSend();
    auto *send = child<QPushButton>(*m_window, "sendToCutter");
    const auto *indicator = child<TransferIndicator>(*send, "transferIndicator");
    CutterTransfer *transfer = m_transfers.started[0]->transfer;
    const qint64 total = kBlankJob.size();

    transfer->markProgress(150, total);
    QVERIFY(!indicator->isHidden());
    // The percentage is cut off, not rounded: integer division of 150 x 100 by the job's size. The
    // tooltip has to show the same number as the indicator.
    QCOMPARE(indicator->label(), QStringLiteral("%1%").arg(150 * 100 / total));
    QVERIFY2(send->toolTip().startsWith(QStringLiteral("Sending to SN0001: 150 of %1 bytes (%2%)")
                                            .arg(total)
                                            .arg(150 * 100 / total)),
        qPrintable(send->toolTip()));

    // The percentage gives way to a word, since a waiting transfer is making no progress that a
    // number could show.
    transfer->markWaiting();
    QCOMPARE(indicator->label(), QStringLiteral("waiting"));
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Waiting for SN0001: another program is sending to it"));

    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Ok, total);
    QCOMPARE(statusText(*m_window), kSentTwoSquares);
    QVERIFY(indicator->isHidden());
    // The tooltip carried the transfer's figures while it ran and must return to the button's own
    // text, or it would go on reporting a job that is over.
    QCOMPARE(send->toolTip(), QStringLiteral("发送至机器"));
    QVERIFY(m_window->activeTransfers().isEmpty());
}

// Every row ends with the same platform text. Only the general failure repeats it in the message;
// the other endings name their own cause and keep it for the tooltip. A refused permission shows
// advice there in its place. The endings with no byte sent leave out the count.
void TestJobCommands::transferEndings_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("sent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("detail"); // the status line's tooltip after the message

    using cutterport::Status;
    const QString total = QString::number(kBlankJob.size());
    const QString cause = QStringLiteral("Pipe error"); // what the platform layer said
    QTest::newRow("sent") << int(Status::Ok) << qint64(kBlankJob.size()) << kSentTwoSquares << false
                          << cause;
    QTest::newRow("unplugged") << int(Status::Unplugged) << qint64(100)
                               << "Send failed after 100 of " + total + " bytes: cutter unplugged"
                               << true << cause;
    QTest::newRow("stalled") << int(Status::Stalled) << qint64(100)
                             << "Send stopped after 100 of " + total + " bytes: SN0001 took no data"
                             << true << cause;
    QTest::newRow("gone before the start")
        << int(Status::NotAttached) << qint64(0) << "Send failed: SN0001 is not attached" << true
        << cause;
    QTest::newRow("no access: what to do")
        << int(Status::AccessDenied) << qint64(0) << "Send failed: no permission to open SN0001"
        << true << CommandReport::noPermission(QStringLiteral("SN0001"));
    QTest::newRow("transfer error")
        << int(Status::Failed) << qint64(100)
        << "Send failed after 100 of " + total + " bytes: Pipe error" << true << cause;
}

void TestJobCommands::transferEndings()
{
    QFETCH(int, status);
    QFETCH(qint64, sent);
    QFETCH(QString, message);
    QFETCH(bool, failed);
    QFETCH(QString, detail);
    startBlankSend();

    RecordingTransfers::finish(
        *m_transfers.started[0], cutterport::Status(status), sent, "Pipe error");
    QCOMPARE(statusText(*m_window), message);
    QCOMPARE(statusFailed(*m_window), failed);
    QCOMPARE(child<StatusLine>(*m_window, "statusLine")->toolTip(), message + '\n' + detail);
    // Each ending, good or bad, takes the transfer off the list, so the next click on the send
    // button asks for a new job instead of asking about this one.
    QVERIFY(m_window->activeTransfers().isEmpty());
}

void TestJobCommands::sendWhileSending_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("transfers");
    QTest::addColumn<int>("stopRequests");
    QTest::addColumn<QString>("status");

    const QString sending = QStringLiteral("Sending %1 bytes to SN0001").arg(kBlankJob.size());
    // Only this answer leads on to a confirmation, which is why two dialogs are logged. The new
    // job is handed over straight away and counts as a transfer although it has to wait.
    QTest::newRow("queue a new job")
        << QList<int>{ 1 } << QStringList{ kBusyQuestion, kConfirmation } << 2 << 0
        << "Queued for SN0001 behind 1 job";
    QTest::newRow("stop sending") << QList<int>{ 0 } << QStringList{ kBusyQuestion } << 1 << 1
                                  << "Stopping the send to SN0001";
    QTest::newRow("cancel") << QList<int>{ 2 } << QStringList{ kBusyQuestion } << 1 << 0 << sending;
    // An empty answer list stands for a box closed without a choice, which has to have the same
    // effect as keep sending.
    QTest::newRow("box closed") << QList<int>() << QStringList{ kBusyQuestion } << 1 << 0
                                << sending;
}

void TestJobCommands::sendWhileSending()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(int, transfers);
    QFETCH(int, stopRequests);
    QFETCH(QString, status);
    startBlankSend();
    // Gives the question a figure to quote, so the test can see that it reports the progress at
    // the moment of the click.
    m_transfers.started[0]->transfer->markProgress(100, kBlankJob.size());
    m_dialogs->chooseAnswers = answers;

    click("sendToCutter");
    QCOMPARE(m_dialogs->log, asked);
    QVERIFY2(m_dialogs->lastQuestion.startsWith(
                 QStringLiteral("Sending to SN0001: 100 of %1 bytes").arg(kBlankJob.size())),
        qPrintable(m_dialogs->lastQuestion));
    QCOMPARE(m_transfers.started.size(), transfers);
    QCOMPARE(m_transfers.started[0]->cancelRequests, stopRequests);
    QCOMPARE(statusText(*m_window), status);
    // Holds for the stop row as well: asking for a stop does not remove the transfer, which stays
    // active until the worker reports its end.
    QCOMPARE(m_window->activeTransfers().size(), transfers);
    if (transfers == 2)
        QVERIFY2(child<QPushButton>(*m_window, "sendToCutter")
                     ->toolTip()
                     .contains(QStringLiteral(", 1 job queued")),
            qPrintable(child<QPushButton>(*m_window, "sendToCutter")->toolTip()));
}

void TestJobCommands::queuedJobStartsAsTheFirstEnds()
{
    startBlankSend();
    // The answer 1 is used up by this click. The confirmation after it is accepted because
    // startBlankSend left confirmAnswer set to true.
    m_dialogs->chooseAnswers = { 1 }; // queue a second job
    click("sendToCutter");
    QCOMPARE(m_transfers.started.size(), 2);
    const auto *preview = child<QPaintWidget>(*m_window, "paintWidget");

    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Ok, kBlankJob.size());
    // The report on the finished job is kept and the news of the next one is added to it, so the
    // operator does not miss how the first one ended.
    QCOMPARE(statusText(*m_window), kSentTwoSquares + QStringLiteral(". Sending the queued job"));
    // The preview shows the queued job until that has gone too.
    QVERIFY(!preview->isHidden());
    RecordingTransfers::finish(*m_transfers.started[1], cutterport::Status::Ok, kBlankJob.size());
    QCOMPARE(statusText(*m_window), kSentTwoSquares);
    QVERIFY(preview->isHidden());
}

// A question about the running job shows how far it has got while it is up, and closes by
// itself, doing nothing, once the job has ended.
void TestJobCommands::questionsFollowTheJob_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QString>("question");
    QTest::newRow("busy send button") << false << "Stop it, or queue a new job after it?";
    QTest::newRow("closing the window")
        << true << "Closing the window stops sending: the cutter gets part of the job.";
}

void TestJobCommands::questionsFollowTheJob()
{
    QFETCH(bool, closing);
    QFETCH(QString, question);
    m_window->show();
    startBlankSend();
    CutterTransfer *transfer = m_transfers.started[0]->transfer;
    // If the question did not close by itself, this answer would be carried out and cancelRequests
    // would show it.
    m_dialogs->chooseAnswers = { 0 }; // would stop it
    // Runs while the question is on screen and plays the worker: progress twice with the same
    // figure, then the end of the job. The final figure reaches the question before it closes,
    // although no markProgress call reports it.
    m_dialogs->whileChoosing = [this, transfer] {
        transfer->markProgress(200, kBlankJob.size());
        transfer->markProgress(200, kBlankJob.size()); // the same text is not shown anew
        RecordingTransfers::finish(
            *m_transfers.started[0], cutterport::Status::Ok, kBlankJob.size());
    };

    if (closing)
        QVERIFY(!m_window->close());
    else
        click("sendToCutter");
    QVERIFY(m_dialogs->lastQuestion.startsWith(
        QStringLiteral("Sending to SN0001: 0 of %1 bytes (0%)").arg(kBlankJob.size())));
    // Its last figures, all of the job, then it closes.
    const QString line = QStringLiteral("Sending to SN0001: %1 of %2 bytes (%3%)\n\n") + question;
    // Two texts for three events, because the repeated progress changes nothing. The 55 comes from
    // 200 x 100 / size cut to a whole number, so it holds only for a job of 358 to 363 bytes and
    // has to be worked out again if the job's text changes.
    QCOMPARE(m_dialogs->liveTexts,
        (QStringList{ line.arg(200).arg(kBlankJob.size()).arg(55),
            line.arg(kBlankJob.size()).arg(kBlankJob.size()).arg(100) }));
    QVERIFY(m_dialogs->questionEnded);
    QCOMPARE(m_dialogs->log.size(), 1); // nothing asked after it
    QCOMPARE(m_transfers.started.size(), 1);
    QCOMPARE(m_transfers.started[0]->cancelRequests, 0);
    QCOMPARE(statusText(*m_window), kSentTwoSquares);
    QVERIFY(m_window->isVisible());
}

void TestJobCommands::stopReportsWhatWentOut()
{
    startBlankSend();
    // Answers are used up in order, one for each question: the first click queues a job, the
    // second click stops.
    m_dialogs->chooseAnswers = { 1, 0 }; // queue a second job, then stop
    click("sendToCutter");
    QCOMPARE(m_transfers.started.size(), 2);
    m_transfers.started[0]->transfer->markProgress(120, kBlankJob.size());

    click("sendToCutter");
    // One stop request covers both, the running job and the one behind it. Otherwise the queued
    // job would start as soon as the first had stopped.
    QCOMPARE(m_transfers.started[0]->cancelRequests, 1);
    QCOMPARE(m_transfers.started[1]->cancelRequests, 1);
    // The queued job ends first; it was stopped along with the running one and says nothing.
    RecordingTransfers::finish(*m_transfers.started[1], cutterport::Status::Cancelled, 0);
    QCOMPARE(statusText(*m_window), QStringLiteral("Stopping the send to SN0001"));
    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Cancelled, 120);
    // The count is the one reported by the worker at the end, and the queued job is mentioned only
    // as dropped. A stop the operator asked for is not shown as a failure.
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Stopped: 120 of %1 bytes sent to SN0001; 1 job dropped")
            .arg(kBlankJob.size()));
    QVERIFY(!statusFailed(*m_window));
    QVERIFY(m_window->activeTransfers().isEmpty());
    QVERIFY(child<TransferIndicator>(*m_window, "transferIndicator")->isHidden());
}

void TestJobCommands::closingWhileSending()
{
    m_window->show();
    startBlankSend();

    m_dialogs->chooseAnswers = { 1 }; // keep sending
    // close() returns whether the window accepted, so false means that it stays open.
    QVERIFY(!m_window->close());
    QCOMPARE(m_dialogs->log,
        QStringList{ QStringLiteral("choose Sending [Stop and close|Keep sending]") });
    QCOMPARE(m_transfers.started[0]->cancelRequests, 0);
    // Only the key the blank cut box wrote as it changed: the close that did not happen
    // wrote nothing.
    const auto storedKeys
        = [this] { return QSettings(m_fixture->configPath(), QSettings::IniFormat).allKeys(); };
    QCOMPARE(storedKeys(), QStringList{ QStringLiteral("TK_Plugin/directCut") });

    m_dialogs->chooseAnswers = { 0 }; // stop and close
    // Refused this time too, although the answer was to close: the worker still has the job. The
    // window only remembers the wish and asks for a stop.
    QVERIFY(!m_window->close());
    QCOMPARE(m_transfers.started[0]->cancelRequests, 1);
    // The window goes once the worker has stopped, and saves the settings as it goes.
    QVERIFY(m_window->isVisible());
    RecordingTransfers::finish(*m_transfers.started[0], cutterport::Status::Cancelled, 10);
    // Closing follows the end of the transfer through the event loop, hence the waiting check.
    QTRY_VERIFY(!m_window->isVisible());
    // Closing writes the whole form, 19 keys in all, against the single one before. A setting
    // added to or removed from what is stored changes this number.
    QCOMPARE(storedKeys().size(), 19);
}

void TestJobCommands::drawingCommands()
{
    const auto doc = hostDocument(210 / 25.4, 297 / 25.4);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "horizontalMark")->setChecked(true);
    click("generateMark");
    const auto page = doc->activePage();
    // The other two layers get one shape each, but the status line counts only the four on this
    // one.
    QCOMPARE(page->findLayer(QStringLiteral("标记层"))->shapes().size(), 4);
    QCOMPARE(page->findLayer(QStringLiteral("附加层"))->shapes().size(), 1);
    QCOMPARE(page->findLayer(QStringLiteral("辅助层"))->shapes().size(), 1);
    QCOMPARE(statusText(*m_window), QStringLiteral("4 marks drawn"));

    click("generateBoundary");
    // Checked on its own first: QVERIFY leaves the test when it fails, so the next line never uses
    // a null layer.
    QVERIFY(page->findLayer(QStringLiteral("切割层")));
    QVERIFY(page->findLayer(QStringLiteral("切割层"))->shapes().isEmpty());
    QCOMPARE(statusText(*m_window), QStringLiteral("Cut layer ready: draw the cut lines on it"));

    child<QCheckBox>(*m_window, "createEdge")->setChecked(true);
    click("generateBoundary");
    QCOMPARE(page->findLayer(QStringLiteral("切割层"))->shapes().size(), 2);
    QCOMPARE(statusText(*m_window), QStringLiteral("Cut layer: 2 contours traced"));
    // The contours the layer holds are counted when it is only made sure of.
    child<QCheckBox>(*m_window, "createEdge")->setChecked(false);
    // With tracing switched off the command only makes sure that the layer exists. It must keep
    // the two contours already there, so a second click cannot destroy lines drawn by hand.
    click("generateBoundary");
    QCOMPARE(statusText(*m_window), QStringLiteral("Cut layer kept: 2 contours"));
    QVERIFY(m_dialogs->log.isEmpty());
    QVERIFY(!statusFailed(*m_window));
}

void TestJobCommands::printToPdf()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "publishToPDF")->setChecked(true);

    // An empty name is what a cancelled dialog returns. It brings no warning, which the count of
    // one warning further down depends on.
    m_dialogs->saveAnswer = QString();
    click("printOut");
    QCOMPARE(m_dialogs->log,
        QStringList{ QStringLiteral("save SavePDF [%1] PDF File(*.pdf);;All File(*.*)")
                         .arg(m_fixture->documents.path()) });
    QCOMPARE(statusText(*m_window), QStringLiteral("No PDF saved: no file chosen"));

    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("sheet.pdf"));
    click("printOut");
    QVERIFY(readAll(m_dialogs->saveAnswer).startsWith("%PDF"));
    // The line names the whole path: the dialog may have chosen the folder.
    QCOMPARE(statusText(*m_window), "PDF written to " + m_dialogs->saveAnswer);

    // A PDF that could not be written is a failure the operator must not miss.
    m_dialogs->log.clear();
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("no/such/sheet.pdf"));
    click("printOut");
    QVERIFY(statusFailed(*m_window));
    // The line names the file and says why.
    QVERIFY2(statusText(*m_window).startsWith(QStringLiteral("PDF not written to "))
            && statusText(*m_window).endsWith(QStringLiteral(": No such file or directory.")),
        qPrintable(statusText(*m_window)));
    QCOMPARE(m_dialogs->warnings.size(), 1);

    // From here on printing goes through the host's print dialog instead of the PDF file dialog,
    // and the file name, if there is one, comes from the printer.
    child<QCheckBox>(*m_window, "publishToPDF")->setChecked(false);
    click("printOut");
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Layers set for printing: guide, crease and cut layers do not print"));

    // So is a print that did not happen, with the drawing program's reason.
    m_dialogs->warnings.clear();
    const QString unwritable = m_fixture->documents.filePath(QStringLiteral("no/such/printed.pdf"));
    // Plays the operator in the print dialog: sets the printer to write a PDF into a folder that
    // does not exist and returns true for accepted. The path is captured by value, since the host
    // keeps the function after this statement.
    DrawingHost::instance().setPrintDialogAnswer([unwritable](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(unwritable);
        return true;
    });
    click("printOut");
    QVERIFY(statusFailed(*m_window));
    QVERIFY2(statusText(*m_window).startsWith(QStringLiteral("The page was not printed: ")),
        qPrintable(statusText(*m_window)));
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QCOMPARE(m_dialogs->warnings.first().text, statusText(*m_window));

    // A print into a file says which file it went to: the print dialog may have chosen it.
    const QString printed = m_fixture->documents.filePath(QStringLiteral("printed.pdf"));
    DrawingHost::instance().setPrintDialogAnswer([printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    click("printOut");
    QVERIFY(readAll(printed).startsWith("%PDF"));
    QCOMPARE(statusText(*m_window), "PDF written to " + printed);
    QVERIFY(!statusFailed(*m_window));
    // The dialog cancelled the next time, no file is named.
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &) { return false; });
    click("printOut");
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Layers set for printing: guide, crease and cut layers do not print"));
}

void TestJobCommands::notConnected_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button :
        { "generateMark", "generateBoundary", "printOut", "saveAsFile", "sendToCutter" })
        QTest::newRow(button) << QString::fromLatin1(button);
}

// Each of the five commands has to stop at the same warning, before it asks for a file, draws
// anything or hands over a job.
void TestJobCommands::notConnected()
{
    QFETCH(QString, button);
    PluginMW::Services services = m_fixture->services();
    services.dialogs = m_dialogs;
    // The window gets its controller from this factory, so the real class is used and fails in its
    // own way on an application name that does not exist.
    services.controller = [](const QString &) {
        return std::make_unique<CdrControl>(QStringLiteral("No.Such.Application"));
    };
    services.transfer = m_transfers.service();
    // Replaces the window made by init, because the services are taken only when a window is
    // built. The cutter has to be added again, as the list belongs to the window.
    m_window = std::make_unique<PluginMW>(services);
    child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    // Both answers would let a save or a send go through, so a command that carried on without the
    // drawing program would leave something to find in the checks below.
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));
    m_dialogs->confirmAnswer = true;

    click(button.toLatin1().constData());
    QCOMPARE(m_dialogs->log,
        QStringList{
            QStringLiteral("warning 警告 请确认CorelDraw安装并选择正确的CorelDraw版本...") });
    QVERIFY(DrawingHost::instance().documents().isEmpty());
    QVERIFY(m_transfers.started.isEmpty());
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Drawing program not reachable: check the version in the settings"));
}

void TestJobCommands::contourOffsetFromTheForm()
{
    const auto doc = hostDocument(210 / 25.4, 297 / 25.4);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    // Two hairlines, which an inward offset leaves nothing of.
    QVERIFY(addContour(doc->activeLayer(), { { 10, 50 }, { 60, 50 } }));
    QVERIFY(addContour(doc->activeLayer(), { { 10, 60 }, { 60, 60 } }));
    child<QCheckBox>(*m_window, "createEdge")->setChecked(true);
    // A negative value goes inwards. The box is set before the click, and its change alone has to
    // reach the settings file.
    child<QDoubleSpinBox>(*m_window, "contourOffsetDspbx")->setValue(-2);
    // The setting reaches config.ini at once, under the program's own section.
    QCOMPARE(QSettings(m_fixture->configPath(), QSettings::IniFormat)
                 .value(QStringLiteral("cutcompanion/contourOffset"))
                 .toDouble(),
        -2.0);

    click("generateBoundary");
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Cut layer: 2 contours traced; 2 contours vanished with the inward offset"));
    const ShapeList cut = doc->activePage()->findLayer(QStringLiteral("切割层"))->shapes();
    QCOMPARE(cut.size(), 2);
    // 20 mm squares drawn with a hairline of 0.076 mm, traced outside it and then 2 mm inside.
    for (const std::shared_ptr<HostShape> &shape : cut)
        QVERIFY2(std::abs(shape->path().boundingRect().width() * 25.4 - 16.076) < 0.01,
            qPrintable(QString::number(shape->path().boundingRect().width() * 25.4)));
}

void TestJobCommands::calibrationFromItsDialog()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));
    m_dialogs->calibrationAnswer = Dialogs::CalibrationChoice::Apply;
    // In order: x and y in millimetres, then the two scales, where 1.0 leaves the size as it is.
    m_dialogs->calibrationEntry = { 1.0, -0.5, 1.0, 1.0 };
    QAction *calibration = m_window->findChild<QAction *>(QStringLiteral("calibrationAction"));
    QVERIFY(calibration);

    calibration->trigger();
    const QString inForce = QStringLiteral(
        "calibration correction in force: x +1.00 mm, y -0.50 mm, scale 1.0000 x 1.0000");
    QCOMPARE(statusText(*m_window), inForce);
    QCOMPARE(QSettings(m_fixture->configPath(), QSettings::IniFormat)
                 .value(QStringLiteral("cutcompanion/calibrationY"))
                 .toDouble(),
        -0.5);
    // 40 units to the right and 20 up: the job writes y first.
    click("saveAsFile");
    // The first corner was at 400,400, y first. Up means a smaller y, so -0.5 mm gives 400 - 20 =
    // 380, and +1 mm across gives 400 + 40 = 440. The page size in the header does not change.
    QVERIFY2(readAll(m_dialogs->saveAnswer).startsWith("SD;MD0,0,10160,8128,3;SP2;PU380,440;"),
        readAll(m_dialogs->saveAnswer).constData());
    // The save report ends with the correction, so the operator sees that the file is not the
    // plain drawing.
    QVERIFY2(statusText(*m_window).endsWith(QStringLiteral("; ") + inForce),
        qPrintable(statusText(*m_window)));

    // The dialog starts with the correction in force; none again gives the job as before.
    m_dialogs->log.clear();
    m_dialogs->calibrationEntry = CalibrationEntry();
    calibration->trigger();
    // The log entry holds the values the dialog was opened with, which shows that it starts from
    // the correction applied before and not from an empty form.
    QCOMPARE(m_dialogs->log, QStringList{ QStringLiteral("calibration 1 -0.5 1 1") });
    QCOMPARE(statusText(*m_window), QStringLiteral("No calibration correction"));
    click("saveAsFile");
    // Compared with the whole job: taking the correction away leaves no rounding or rest of it in
    // any coordinate.
    QCOMPARE(QString::fromLatin1(readAll(m_dialogs->saveAnswer)), kBlankJob);
}

void TestJobCommands::calibrationSheetFromItsDialog()
{
    m_dialogs->calibrationAnswer = Dialogs::CalibrationChoice::MakeSheet;
    // Given without an extension, so the test also covers that .svg is added.
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("calibration"));
    m_window->findChild<QAction *>(QStringLiteral("calibrationAction"))->trigger();

    const QString sheet = m_dialogs->saveAnswer + QStringLiteral(".svg");
    QVERIFY(QFile::exists(sheet));
    // The sheet is not only written but opened in the drawing host as the active document, ready
    // to be printed from there. No document was open before this.
    QCOMPARE(DrawingHost::instance().filePathOf(DrawingHost::instance().activeDocument()),
        QFileInfo(sheet).absoluteFilePath());
    const auto page = DrawingHost::instance().activeDocument()->activePage();
    QCOMPARE(page->findLayer(QStringLiteral("标记层"))->shapes().size(), 4);
    // One shape for each of the 5 targets named on the status line, next to the four marks a
    // registered cut needs.
    QCOMPARE(page->findLayer(QStringLiteral("切割层"))->shapes().size(), 5);
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Calibration sheet calibration.svg written: 5 targets; print it, cut it "
                       "and read the rulers"));
}

// Supplies main() with an application object, which the widgets need. The class with Q_OBJECT
// stands in a source file, so moc's output has to be included below, after the class definition.
QTEST_MAIN(TestJobCommands)
#include "tst_jobcommands.moc"
