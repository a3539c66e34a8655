// The send command end to end: a blank cut of the embedded drawing host's page, confirmed,
// reaches an emulated cutter through the real transfer worker, byte for byte, and the
// window shows how the transfer goes and how it ended.
#include "app/commandreport.h"
#include "app/transferindicator.h"
#include "cutdata/jobwriter.h"
#include "tests/app/hostsheet.h"
#include "tests/app/windowfixture.h"
#include "tests/usb/usbtestbed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

constexpr int kWaitMs = 20000;

// A blank cut of `rows` x `columns` 8 mm squares on an A4 page: a job of many pieces when
// the grid is large.
void addSquareGrid(int rows, int columns)
{
    const auto layer = hostDocument(210 / 25.4, 297 / 25.4)->activeLayer();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double x = 10 + column * 10;
            const double y = 10 + row * 10;
            QVERIFY(addContour(layer, { { x, y }, { x + 8, y }, { x + 8, y + 8 }, { x, y + 8 } }));
        }
    }
}

} // namespace

class TestSendToCutter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(UsbTestbed::preloadActive(), "run under the umockdev preload"); }
    void init();
    void cleanup();

    void jobReachesTheCutter_data();
    void jobReachesTheCutter();
    void progressWhileTheCutterTakesItSlowly();
    void unplugMidTransferIsReported();
    void secondSendQueuesBehindTheFirst();
    void stopEndsTheTransfer();

private:
    void send();

    // Declared in this order so that the window, whose watcher holds a libusb context, goes
    // before the testbed.
    std::unique_ptr<UsbTestbed> m_testbed;
    EmulatedCutter *m_cutter = nullptr;
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<PluginMW> m_window;
};

void TestSendToCutter::init()
{
    m_testbed = std::make_unique<UsbTestbed>();
    m_cutter = m_testbed->plug(cutterProfile(QStringLiteral("3"), QStringLiteral("SN0001")));
    DrawingHost::instance().reset();
    m_fixture = std::make_unique<WindowFixture>();
    PluginMW::Services services = m_fixture->services();
    services.discovery = nullptr; // the real discovery and transfer
    m_fixture->dialogs->confirmAnswer = true;
    m_window = std::make_unique<PluginMW>(services);
    child<QCheckBox>(*m_window, "blankCut")->setChecked(true);
    QCOMPARE(child<QComboBox>(*m_window, "macName")->currentText(), QStringLiteral("SN0001"));
}

void TestSendToCutter::cleanup()
{
    // Every transfer has ended, so no worker outlives the testbed.
    if (m_window)
        QTRY_VERIFY_WITH_TIMEOUT(m_window->activeTransfers().isEmpty(), kWaitMs);
    m_window.reset();
    m_fixture.reset();
    m_testbed.reset();
    DrawingHost::instance().reset();
}

void TestSendToCutter::send()
{
    auto *button = child<QPushButton>(*m_window, "sendToCutter");
    button->click();
    // The command returns, its button enabled, while the job is still on its way.
    QVERIFY(button->isEnabled());
}

void TestSendToCutter::jobReachesTheCutter_data()
{
    QTest::addColumn<bool>("conSend");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("figures");
    QTest::newRow("single send") << false << twoSquaresBlankJob() << "2 paths, 0.16 m of cut";
    QTest::newRow("continuous send") << true << twoSquaresBlankJob(QStringLiteral(";CB12"))
                                     << "2 paths, 0.16 m of cut, 12 copies";
}

void TestSendToCutter::jobReachesTheCutter()
{
    QFETCH(bool, conSend);
    QFETCH(QString, expected);
    QFETCH(QString, figures);
    QVERIFY(addTwoSquares(hostDocument(8, 10)->activeLayer()));
    child<QCheckBox>(*m_window, "conSend")->setChecked(conSend);
    child<QSpinBox>(*m_window, "sendCount")->setValue(12);

    m_cutter->holdTransfers();
    send();
    QVERIFY(m_cutter->waitForHeldTransfer());
    m_cutter->releaseTransfers();

    QTRY_COMPARE_WITH_TIMEOUT(QString::fromLatin1(m_cutter->received()), expected, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_window),
        QStringLiteral("Sent %1 bytes to SN0001 — %2").arg(expected.size()).arg(figures), kWaitMs);
    // The preview closed with the send: the window is its compact strip again.
    QVERIFY(child<QWidget>(*m_window, "paintWidget")->isHidden());
    QCOMPARE(m_window->size(), m_window->minimumSize());
    // The worker's thread has ended and taken the cutter's interface back.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cutter->interfaceClaimed(), kWaitMs);
}

void TestSendToCutter::progressWhileTheCutterTakesItSlowly()
{
    addSquareGrid(20, 18);
    m_cutter->acceptSlowly(1024, 20); // about a second for the job's 62 kB
    send();
    auto *button = child<QPushButton>(*m_window, "sendToCutter");
    const auto *indicator = child<TransferIndicator>(*button, "transferIndicator");

    QTRY_VERIFY_WITH_TIMEOUT(
        !indicator->isHidden() && indicator->fraction() > 0.0 && indicator->fraction() < 1.0,
        kWaitMs);
    QVERIFY2(button->toolTip().startsWith(QStringLiteral("Sending to SN0001: ")),
        qPrintable(button->toolTip()));

    // The question a click on the busy button asks moves with the transfer while it is up.
    RecordingDialogs &dialogs = *m_fixture->dialogs;
    dialogs.chooseAnswers = { 2 }; // keep sending
    dialogs.whileChoosing
        = [&dialogs] { QTRY_VERIFY_WITH_TIMEOUT(dialogs.liveTexts.size() >= 2, kWaitMs); };
    send();
    QVERIFY(!dialogs.questionEnded);
    QVERIFY2(dialogs.liveTexts.size() >= 2, qPrintable(dialogs.liveTexts.join('\n')));
    for (const QString &text : dialogs.liveTexts)
        QVERIFY2(text.startsWith(QStringLiteral("Sending to SN0001: ")), qPrintable(text));
    QVERIFY(dialogs.liveTexts.first() != dialogs.liveTexts.last());

    // Up until the job has gone, it then closes by itself and nothing more is sent.
    dialogs.log.clear();
    dialogs.whileChoosing
        = [this] { QTRY_VERIFY_WITH_TIMEOUT(m_window->activeTransfers().isEmpty(), kWaitMs); };
    send();
    QVERIFY(dialogs.questionEnded);
    QCOMPARE(dialogs.log.size(), 1);
    const QByteArray received = m_cutter->received();
    QVERIFY(received.size() > 3 * int(cutterport::kMaxPieceBytes));
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Sent %1 to SN0001 — 360 paths, 11.5 m of cut")
            .arg(CommandReport::size(received.size())));
    QVERIFY(indicator->isHidden());
}

void TestSendToCutter::unplugMidTransferIsReported()
{
    QVERIFY(addTwoSquares(hostDocument(8, 10)->activeLayer()));
    m_cutter->holdTransfers();
    send();
    QVERIFY(m_cutter->waitForHeldTransfer());

    m_testbed->unplug(m_cutter);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->activeTransfers().isEmpty(), kWaitMs);
    QVERIFY2(statusText(*m_window).endsWith(QStringLiteral(": cutter unplugged")),
        qPrintable(statusText(*m_window)));
    QVERIFY(statusFailed(*m_window));
}

void TestSendToCutter::secondSendQueuesBehindTheFirst()
{
    QVERIFY(addTwoSquares(hostDocument(8, 10)->activeLayer()));
    m_cutter->holdTransfers();
    send();
    QVERIFY(m_cutter->waitForHeldTransfer());
    const QByteArray first = m_cutter->received();
    QCOMPARE(QString::fromLatin1(first), twoSquaresBlankJob());

    // A third square makes the second job differ from the first.
    QVERIFY(addContour(DrawingHost::instance().activeDocument()->activeLayer(),
        { { 90, 10 }, { 110, 10 }, { 110, 30 }, { 90, 30 } }));
    m_fixture->dialogs->log.clear();
    m_fixture->dialogs->chooseAnswers = { 1 };
    send();
    QCOMPARE(m_fixture->dialogs->log.value(0),
        QStringLiteral("choose Sending [Stop sending|Queue new job|Keep sending]"));
    QCOMPARE(m_fixture->dialogs->log.size(), 2); // and "Ready to cut?"
    QCOMPARE(statusText(*m_window), QStringLiteral("Queued for SN0001 behind 1 job"));
    QCOMPARE(m_window->activeTransfers().size(), 2);
    QCOMPARE(m_cutter->heldTransferCount(), 1);

    m_cutter->releaseTransfers();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->activeTransfers().isEmpty(), kWaitMs);
    const QByteArray received = m_cutter->received();
    QVERIFY(received.startsWith(first));
    const QByteArray second = received.mid(first.size());
    QVERIFY2(second.startsWith("SD;MD") && second.endsWith(";PU;!PG;;") && second != first,
        second.constData());
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Sent %1 bytes to SN0001 — 3 paths, 0.24 m of cut").arg(second.size()));
}

void TestSendToCutter::stopEndsTheTransfer()
{
    addSquareGrid(20, 18);
    m_cutter->acceptSlowly(1024, 20);
    send();
    QTRY_VERIFY_WITH_TIMEOUT(m_cutter->received().size() > 2000, kWaitMs);
    const qint64 total = m_window->activeTransfers().value(0)->totalBytes();

    m_fixture->dialogs->chooseAnswers = { 0 };
    send();
    QCOMPARE(statusText(*m_window), QStringLiteral("Stopping the send to SN0001"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->activeTransfers().isEmpty(), kWaitMs);
    // The job ends at an instruction boundary with its closing, nothing after that, and
    // the window says how many of its paths the cutter got.
    const QByteArray received = m_cutter->received();
    QVERIFY(received.size() < total);
    QVERIFY(received.endsWith(QByteArray(kJobClosing)));
    QVERIFY(received.chopped(8).endsWith(';'));
    const std::size_t paths = cutterport::penDownCount(received.constData(), received.size());
    QCOMPARE(statusText(*m_window),
        QStringLiteral("Stopped after %1 of 360 paths; the knife was lifted and the job closed")
            .arg(paths));
    QTRY_VERIFY_WITH_TIMEOUT(!m_cutter->interfaceClaimed(), kWaitMs);
    QCOMPARE(m_cutter->received().size(), received.size());
}

QTEST_MAIN(TestSendToCutter)
#include "tst_sendtocutter.moc"
