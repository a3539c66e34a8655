// The five commands end to end on the embedded drawing host: the window's buttons, the
// real controller, the scratch file and the cut-data pipeline. Dialogs and the hand-over
// to the USB worker are answered and recorded by the test.
#include "corel/cdrcontrol.h"
#include "preview/qpaintwidget.h"
#include "tests/app/hostsheet.h"
#include "tests/app/windowfixture.h"
#include "tests/support/smalldisk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

struct Transfer
{
    QString deviceId;
    QString jobText;
};

const QString kBlankJob = twoSquaresBlankJob();

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class TestJobCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void blankCutSave();
    void knifeOffsetFromTheForm_data();
    void knifeOffsetFromTheForm();
    void registeredCutSave();
    void failedSaveIsReported();
    void saveRefusals_data();
    void saveRefusals();
    void sendConfirmed_data();
    void sendConfirmed();
    void sendCancelled();
    void sendWithoutMarks();
    void drawingCommands();
    void printToPdf();
    void notConnected_data();
    void notConnected();

private:
    void click(const char *button);

    std::unique_ptr<WindowFixture> m_fixture;
    std::shared_ptr<RecordingDialogs> m_dialogs;
    QList<Transfer> m_transfers;
    std::unique_ptr<PluginMW> m_window;
};

void TestJobCommands::init()
{
    DrawingHost::instance().reset();
    m_fixture = std::make_unique<WindowFixture>();
    m_dialogs = std::make_shared<RecordingDialogs>();
    m_transfers.clear();
    PluginMW::Services services = m_fixture->services();
    services.dialogs = m_dialogs;
    services.transfer = [this](const QString &deviceId, const QString &jobText) {
        m_transfers.append({ deviceId, jobText });
    };
    m_window = std::make_unique<PluginMW>(services);
}

void TestJobCommands::cleanup()
{
    m_window.reset();
    m_fixture.reset();
    DrawingHost::instance().reset();
}

void TestJobCommands::click(const char *button)
{
    QPushButton *pushButton = child<QPushButton>(*m_window, button);
    QVERIFY(pushButton->isEnabled());
    pushButton->click();
    QVERIFY(pushButton->isEnabled());
}

void TestJobCommands::blankCutSave()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    child<QCheckBox>(*m_window, "conSend")->setChecked(true);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));

    click("saveAsFile");
    QCOMPARE(m_dialogs->log,
        QStringList{ QStringLiteral("save SavePlt [] HPGL File(*.plt);;All File(*.*)") });
    QCOMPARE(QString::fromLatin1(contents(m_dialogs->saveAnswer)), kBlankJob);

    // Saving again over the file replaces it whole.
    click("saveAsFile");
    QCOMPARE(QString::fromLatin1(contents(m_dialogs->saveAnswer)), kBlankJob);
}

void TestJobCommands::failedSaveIsReported()
{
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    m_dialogs->saveAnswer = disk.path() + QStringLiteral("/job.plt");
    QFile old(m_dialogs->saveAnswer);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier job") == 11);
    old.close();
    QVERIFY(disk.fill());

    // The job is shorter than the file's buffer: only the final flush meets the full disk.
    click("saveAsFile");
    QCOMPARE(contents(m_dialogs->saveAnswer), QByteArray("earlier job"));
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QVERIFY2(m_dialogs->warnings.first().text.contains(QStringLiteral("No space left")),
        qPrintable(m_dialogs->warnings.first().text));
}

void TestJobCommands::knifeOffsetFromTheForm_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("firstMove");

    // 0.3 mm is 12 plotter units: the first side starts 12 later.
    QTest::newRow("checked") << true << QStringLiteral("SP2;PU400,412;PD400,1212,");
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
    child<QDoubleSpinBox>(*m_window, "knifeOffsetDspbx")->setValue(0.3);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));

    click("saveAsFile");
    const QByteArray job = contents(m_dialogs->saveAnswer);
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
    const QString job = QString::fromLatin1(contents(m_dialogs->saveAnswer));
    // First mark (340, 900), last (8060, 10340); the orientation mark below the top-right
    // cross gives 2. Paths are placed relative to the first mark, crease before cut.
    const QString expectedStart = QStringLiteral(
        "SD;MD0,0,9440,7720,2;IN;PA;SP1;PU3100,1660;PD3100,5660;PU;SP2;PU700,860;PD");
    QVERIFY2(job.startsWith(expectedStart), qPrintable(job));
    QVERIFY2(job.endsWith(QStringLiteral(",700,860;PU;!PG;;")), qPrintable(job));
}

void TestJobCommands::saveRefusals_data()
{
    QTest::addColumn<int>("extraMarks");
    QTest::addColumn<bool>("drawMarks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("dialogs");

    QTest::newRow("five marks: no dialog") << 1 << true << QStringLiteral("job.plt") << 0;
    QTest::newRow("no marks: nothing") << 0 << false << QStringLiteral("job.plt") << 0;
    QTest::newRow("dialog cancelled") << 0 << true << QString() << 1;
    // The file dialog, then the warning that the job could not be written.
    QTest::newRow("folder missing") << 0 << true << QStringLiteral("no/such/job.plt") << 2;
}

void TestJobCommands::saveRefusals()
{
    QFETCH(int, extraMarks);
    QFETCH(bool, drawMarks);
    QFETCH(QString, answer);
    QFETCH(int, dialogs);

    hostDocument(210 / 25.4, 297 / 25.4);
    if (drawMarks)
        click("generateMark");
    for (int i = 0; i < extraMarks; ++i)
        QVERIFY(addContour(
            hostLayer(QStringLiteral("标记层")), { { 100, 100 }, { 101, 100 }, { 101, 101 } }));
    if (!answer.isEmpty())
        answer = m_fixture->documents.filePath(answer);
    m_dialogs->saveAnswer = answer;
    const QStringList before = QDir(m_fixture->documents.path()).entryList(QDir::Files);

    click("saveAsFile");
    QCOMPARE(m_dialogs->log.size(), dialogs);
    QCOMPARE(QDir(m_fixture->documents.path()).entryList(QDir::Files), before);
}

void TestJobCommands::sendConfirmed_data()
{
    QTest::addColumn<bool>("conSend");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single send") << false << kBlankJob;
    QTest::newRow("continuous send") << true << twoSquaresBlankJob(QStringLiteral(";CB7"));
}

void TestJobCommands::sendConfirmed()
{
    QFETCH(bool, conSend);
    QFETCH(QString, expected);
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    child<QCheckBox>(*m_window, "conSend")->setChecked(conSend);
    child<QSpinBox>(*m_window, "sendCount")->setValue(7);
    child<QComboBox>(*m_window, "macName")->addItem(QStringLiteral("SN0001"));
    m_dialogs->confirmAnswer = true;
    m_window->show();

    click("sendToCutter");
    QCOMPARE(m_dialogs->log,
        QStringList{
            QStringLiteral("confirm All Ready? Ensure the effect what you see is what you want.\n"
                           "Click 'OK' to start, or\nClick 'Cancel' to adjust the parameters.") });
    QCOMPARE(m_transfers.size(), 1);
    QCOMPARE(m_transfers[0].deviceId, QStringLiteral("SN0001"));
    QCOMPARE(m_transfers[0].jobText, expected);

    const auto *preview = child<QPaintWidget>(*m_window, "paintWidget");
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->paths.size(), 2);
    QCOMPARE(m_window->size(), QSize(341, 591));
}

void TestJobCommands::sendCancelled()
{
    hostDocument(210 / 25.4, 297 / 25.4);
    click("generateMark");
    click("generateBoundary");
    QVERIFY(
        addContour(hostLayer(QStringLiteral("切割层")), { { 30, 40 }, { 50, 40 }, { 50, 60 } }));
    m_dialogs->confirmAnswer = false;

    click("sendToCutter");
    QCOMPARE(m_dialogs->log.size(), 1);
    QVERIFY(m_transfers.isEmpty());
    // The preview keeps showing what would have been cut.
    QCOMPARE(child<QPaintWidget>(*m_window, "paintWidget")->paths.size(), 1);
}

void TestJobCommands::sendWithoutMarks()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    m_dialogs->confirmAnswer = true;

    click("sendToCutter");
    QVERIFY(m_dialogs->log.isEmpty());
    QVERIFY(m_transfers.isEmpty());
}

void TestJobCommands::drawingCommands()
{
    const auto doc = hostDocument(210 / 25.4, 297 / 25.4);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "horizontalMark")->setChecked(true);
    click("generateMark");
    const auto page = doc->activePage();
    QCOMPARE(page->findLayer(QStringLiteral("标记层"))->shapes().size(), 4);
    QCOMPARE(page->findLayer(QStringLiteral("附加层"))->shapes().size(), 1);
    QCOMPARE(page->findLayer(QStringLiteral("辅助层"))->shapes().size(), 1);

    click("generateBoundary");
    QVERIFY(page->findLayer(QStringLiteral("切割层")));
    QVERIFY(page->findLayer(QStringLiteral("切割层"))->shapes().isEmpty());

    child<QCheckBox>(*m_window, "createEdge")->setChecked(true);
    click("generateBoundary");
    QVERIFY(!page->findLayer(QStringLiteral("切割层"))->shapes().isEmpty());
    QVERIFY(m_dialogs->log.isEmpty());
}

void TestJobCommands::printToPdf()
{
    const auto doc = hostDocument(8, 10);
    QVERIFY(addTwoSquares(doc->activeLayer()));
    child<QCheckBox>(*m_window, "publishToPDF")->setChecked(true);

    m_dialogs->saveAnswer = QString();
    click("printOut");
    QCOMPARE(m_dialogs->log,
        QStringList{ QStringLiteral("save SavePDF [] PDF File(*.pdf);;All File(*.*)") });

    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("sheet.pdf"));
    click("printOut");
    QVERIFY(contents(m_dialogs->saveAnswer).startsWith("%PDF"));
}

void TestJobCommands::notConnected_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button :
        { "generateMark", "generateBoundary", "printOut", "saveAsFile", "sendToCutter" })
        QTest::newRow(button) << QString::fromLatin1(button);
}

void TestJobCommands::notConnected()
{
    QFETCH(QString, button);
    PluginMW::Services services = m_fixture->services();
    services.dialogs = m_dialogs;
    services.controller = [](const QString &) {
        return std::make_unique<CdrControl>(QStringLiteral("No.Such.Application"));
    };
    services.transfer = [this](const QString &deviceId, const QString &jobText) {
        m_transfers.append({ deviceId, jobText });
    };
    m_window = std::make_unique<PluginMW>(services);
    m_dialogs->saveAnswer = m_fixture->documents.filePath(QStringLiteral("job.plt"));
    m_dialogs->confirmAnswer = true;

    click(button.toLatin1().constData());
    QCOMPARE(m_dialogs->log,
        QStringList{
            QStringLiteral("warning 警告 请确认CorelDraw安装并选择正确的CorelDraw版本...") });
    QVERIFY(DrawingHost::instance().documents().isEmpty());
    QVERIFY(m_transfers.isEmpty());
}

QTEST_MAIN(TestJobCommands)
#include "tst_jobcommands.moc"
