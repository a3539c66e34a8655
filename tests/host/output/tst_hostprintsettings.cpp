// Printing: the print dialog through the host's seam, and the page printed on a real CUPS
// scheduler of the test's own as the same PDF a publication writes.
#include "corel/cdrcontrol.h"
#include "host/model/hostdocument.h"
#include "host/output/cupsprinter.h"
#include "host/output/hostprintsettings.h"
#include "host/output/printdialogsetup.h"
#include "tests/host/hostfixture.h"
#include "tests/host/output/pagepictures.h"
#include "tests/host/output/printsheet.h"
#include "tests/host/output/privatecups.h"

#include <QLineEdit>
#include <QLocalServer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cups/cups.h>

// The tests share one private scheduler with two queues, copier and stalled, so jobs of earlier
// tests remain and a test that expects a job compares the count before and after. The CUPS server
// setting and the drawing host's dialog answer are shared as well: a test that redirects the
// server puts it back itself, and cleanup() clears the answer.
class TestHostPrintSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void dialogAnswerComesThroughTheSeam_data();
    void dialogAnswerComesThroughTheSeam();
    void withoutASeamTheOffscreenDialogIsCancelled();
    void printFileStartsBesideTheDocument_data();
    void printFileStartsBesideTheDocument();
    void thePrinterCarriesTheDocumentsName();
    void dialogFileOutputStartsAtTheStart_data();
    void dialogFileOutputStartsAtTheStart();
    void keptInsideTheScreen_data();
    void keptInsideTheScreen();
    void dialogWithItsOptionsOpenFitsTheScreen_data();
    void dialogWithItsOptionsOpenFitsTheScreen();
    void printingToAFileWritesThePublishedPage();
    void printedSheetReachesThePrinterAsInkscapeShowsIt();
    void aPhotoReachesThePrinterAsItsJpeg();
    void aPageRangeWithoutThePagePrintsNothing();
    void aPrinterThatNeverFinishesDoesNotHoldTheProgram();
    void printingFails_data();
    void printingFails();
    void aPrintServerThatNeverAnswersIsGivenUp();
    void queueLookup_data();
    void queueLookup();

private:
    // One folder for the whole run, so the tests use differing file names in it.
    QTemporaryDir m_folder;
    // A pointer, so that the scheduler starts in initTestCase(), where a failure can be reported,
    // and stops in cleanupTestCase().
    std::unique_ptr<PrivateCups> m_cups;
};

void TestHostPrintSettings::initTestCase()
{
    setApplicationFactory(createHostApplication);
    m_cups = std::make_unique<PrivateCups>();
    // Qt Test runs no test function when initTestCase() fails, so the tests can take both queues
    // for granted.
    QVERIFY2(m_cups->isRunning(), qPrintable(m_cups->reason()));
    QVERIFY2(m_cups->addCopyingPrinter(QStringLiteral("copier")), qPrintable(m_cups->reason()));
    QVERIFY2(m_cups->addStalledPrinter(QStringLiteral("stalled")), qPrintable(m_cups->reason()));
}

void TestHostPrintSettings::cleanupTestCase()
{
    m_cups.reset();
}

void TestHostPrintSettings::cleanup()
{
    // The drawing host outlives a test, and several answers capture local variables by reference.
    // Qt Test calls this after each row, also a failed one, so no later test calls into a finished
    // one.
    DrawingHost::instance().setPrintDialogAnswer({});
}

void TestHostPrintSettings::dialogAnswerComesThroughTheSeam_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TestHostPrintSettings::dialogAnswerComesThroughTheSeam()
{
    QFETCH(bool, answer);
    HostFixture host;
    int asked = 0;
    DrawingHost::instance().setPrintDialogAnswer([&asked, answer](QPrinter &) {
        ++asked;
        return answer;
    });
    const AutomationHandle settings = query(host.document.get(), "PrintSettings()");
    QCOMPARE(call(settings.get(), "ShowDialog()").toBool(), answer);
    // Without an answer set, the offscreen dialog returns false as well, so the cancelled row
    // proves something only through this count: the answer was asked, and once.
    QCOMPARE(asked, 1);
}

void TestHostPrintSettings::withoutASeamTheOffscreenDialogIsCancelled()
{
    HostFixture host;
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const AutomationHandle settings = query(host.document.get(), "PrintSettings()");
    QCOMPARE(call(settings.get(), "ShowDialog()").toBool(), false);
}

void TestHostPrintSettings::printFileStartsBesideTheDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("start");

    QTest::newRow("svg") << "/home/op/jobs/stickers.svg"
                         << "/home/op/jobs/stickers.pdf";
    QTest::newRow("svgz") << "/home/op/stickers.svgz"
                          << "/home/op/stickers.pdf";
    // Only the last suffix is replaced: sheet.v2.svg gives sheet.v2.pdf, and the dot in the folder
    // a.b is left alone.
    QTest::newRow("dots in the name") << "/srv/a.b/sheet.v2.svg"
                                      << "/srv/a.b/sheet.v2.pdf";
    QTest::newRow("no extension") << "/tmp/sheet"
                                  << "/tmp/sheet.pdf";
    QTest::newRow("Chinese name") << "/home/op/贴纸.svg"
                                  << "/home/op/贴纸.pdf";
    QTest::newRow("no file") << ""
                             << "";
}

void TestHostPrintSettings::printFileStartsBesideTheDocument()
{
    QFETCH(QString, document);
    QFETCH(QString, start);
    QCOMPARE(printFileStart(document), start);
}

void TestHostPrintSettings::thePrinterCarriesTheDocumentsName()
{
    const QString path = m_folder.filePath(QStringLiteral("stickers.svg"));
    QVERIFY(writeBytes(path,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" "
        "viewBox=\"0 0 210 297\"/>"));
    HostFixture host;
    QString error;
    const auto document = DrawingHost::instance().openDocument(path, &error);
    QVERIFY2(document, qPrintable(error));
    QString name;
    // The answer receives the printer already named, and its false cancels the dialog, so the name
    // can be checked without printing.
    DrawingHost::instance().setPrintDialogAnswer([&name](QPrinter &printer) {
        name = printer.docName();
        return false;
    });
    QVERIFY(!document->printSettings()->showDialog(*document));
    QCOMPARE(name, QStringLiteral("stickers"));
}

void TestHostPrintSettings::dialogFileOutputStartsAtTheStart_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("shown");

    QTest::newRow("beside the document") << ""
                                         << "/home/op/stickers.pdf"
                                         << "/home/op/stickers.pdf";
    QTest::newRow("the file chosen before stays") << "/tmp/earlier.pdf"
                                                  << "/home/op/stickers.pdf"
                                                  << "/tmp/earlier.pdf";
    // An empty shown stands for whatever the dialog proposes by itself.
    QTest::newRow("no document file: the dialog's own") << ""
                                                        << ""
                                                        << "";
}

void TestHostPrintSettings::dialogFileOutputStartsAtTheStart()
{
    QFETCH(QString, earlier);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    QPrinter printer(QPrinter::HighResolution);
    if (!earlier.isEmpty())
        printer.setOutputFileName(earlier);
    QPrintDialog dialog(&printer);
    // The line edit is found by its object name in Qt's own dialog; the check below stops the test
    // if a Qt version names it otherwise.
    const auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    QVERIFY(fileName);
    // Read before preparePrintDialog(), since afterwards the dialog's own proposal could no longer
    // be told from a text put there by the call.
    const QString own = fileName->text();
    preparePrintDialog(dialog, start);
    dialog.show();
    QCOMPARE(fileName->text(), shown.isEmpty() ? own : shown);
}

void TestHostPrintSettings::keptInsideTheScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");

    // On a 1366 x 768 screen.
    QTest::newRow("inside") << QRect(100, 100, 460, 406) << QPoint(100, 100);
    // 500 + 406 = 906 passes the lower edge, so the top moves up to 768 - 406 = 362.
    QTest::newRow("past the bottom") << QRect(400, 500, 460, 406) << QPoint(400, 362);
    // Both axes are corrected: 1200 becomes 1366 - 460 = 906, and -40 becomes 0.
    QTest::newRow("past the right and the top") << QRect(1200, -40, 460, 406) << QPoint(906, 0);
    QTest::newRow("past the left") << QRect(-30, 10, 460, 406) << QPoint(0, 10);
    // A height of 900 cannot fit into 768. The top edge wins and the lower end hangs out; aligning
    // the bottom would give -132 and put the title bar out of reach.
    QTest::newRow("taller than the screen") << QRect(50, 100, 460, 900) << QPoint(50, 0);
}

void TestHostPrintSettings::keptInsideTheScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    const QRect inside = keptInside(frame, QRect(0, 0, 1366, 768));
    QCOMPARE(inside.topLeft(), kept);
    QCOMPARE(inside.size(), frame.size());
}

void TestHostPrintSettings::dialogWithItsOptionsOpenFitsTheScreen_data()
{
    QTest::addColumn<QString>("printer");
    // The point (-1, -1) leaves the dialog where it places itself; other values are where the test
    // moves it.
    QTest::addColumn<QPoint>("at");

    // The private scheduler's printers give the dialog their options.
    QTest::newRow("to a file, centred") << "" << QPoint(-1, -1);
    QTest::newRow("to a printer, centred") << "copier" << QPoint(-1, -1);
    QTest::newRow("to a printer, low on the screen") << "copier" << QPoint(300, 420);
    // On the 800 x 600 screen this leaves 100 x 40 pixels for the dialog, so it fits only if it is
    // moved back.
    QTest::newRow("to a file, at the bottom right") << "" << QPoint(700, 560);
}

void TestHostPrintSettings::dialogWithItsOptionsOpenFitsTheScreen()
{
    QFETCH(QString, printer);
    QFETCH(QPoint, at);
    QPrinter device(QPrinter::HighResolution);
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    QPrintDialog dialog(&device);
    preparePrintDialog(dialog, QStringLiteral("/home/op/stickers.pdf"));
    dialog.show();
    if (at.x() >= 0)
        dialog.move(at);
    QPushButton *options = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text().contains(QStringLiteral("Options")))
            options = button;
    }
    QVERIFY(options);
    options->click();
    // The label turns from >> to << when the options open; without this check a dialog still
    // closed could pass the fit.
    QVERIFY(options->text().contains(QStringLiteral("<<")));
    // Opening the options makes the dialog larger; pending layout and move events are handled
    // before its frame is measured.
    QCoreApplication::processEvents();

    // The offscreen screen, 800 x 600, is smaller than the 1366 x 768 of a small laptop.
    const QRect available = dialog.screen()->availableGeometry();
    // On a larger screen the fit would prove nothing for a small laptop, so the test refuses one.
    QVERIFY(available.width() <= 1366 && available.height() <= 768);
    QVERIFY2(available.contains(dialog.frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                       .arg(dialog.frameGeometry().x())
                       .arg(dialog.frameGeometry().y())
                       .arg(dialog.frameGeometry().width())
                       .arg(dialog.frameGeometry().height())
                       .arg(available.width())
                       .arg(available.height())));
}

void TestHostPrintSettings::printingToAFileWritesThePublishedPage()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("标记层"));
    rectangle(marks.get(), 1, 2, 3, 1);
    const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
    DrawingHost::instance().setPrintDialogAnswer([&printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    QVERIFY(call(query(host.document.get(), "PrintSettings()").get(), "ShowDialog()").toBool());
    // Confirming the dialog only stores the choice; the file is written by PrintOut().
    QVERIFY(!QFile::exists(printed));

    // The document keeps its print settings: a later handle prints to the chosen file.
    const AutomationHandle later = query(host.document.get(), "PrintSettings()");
    QVERIFY(call(later.get(), "PrintOut()").toBool());
    const QString published = m_folder.filePath(QStringLiteral("published.pdf"));
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { published }).toBool());
    QString error;
    const QImage printedPage = PagePictures::fromPdf(printed, 50, &error);
    QVERIFY2(!printedPage.isNull(), qPrintable(error));
    const QImage publishedPage = PagePictures::fromPdf(published, 50, &error);
    // Only the printed page was checked for null. Should the published one fail to render, its
    // empty size differs and the test stops here.
    QCOMPARE(printedPage.size(), publishedPage.size());
    QCOMPARE(
        PagePictures::compare(printedPage, publishedPage, publishedPage.rect(), 0).differing, 0);
    // Two blank pages would match as well, so the rectangle's black has to be found.
    QVERIFY(PagePictures::countNear(printedPage, printedPage.rect(), Qt::black, 0) > 0);
}

// Goes the whole way: the marks are drawn and the print prepared through the controller, the job
// goes to the copying queue, and the PDF its backend stored is compared with the reference.
void TestHostPrintSettings::printedSheetReachesThePrinterAsInkscapeShowsIt()
{
    PrintSheet sheet;
    QVERIFY2(sheet.isOpen(), qPrintable(sheet.error()));
    int asked = 0;
    DrawingHost::instance().setPrintDialogAnswer([&asked](QPrinter &printer) {
        ++asked;
        printer.setPrinterName(QStringLiteral("copier"));
        printer.setCopyCount(2);
        return true;
    });
    // The job folder keeps what earlier tests printed, so success is one file more than now.
    const int before = m_cups->printedJobs().size();
    {
        CdrControl control(progId);
        QVERIFY(control.connected);
        PrintSheet::drawMarks(control);
        control.preparePrint();
    }
    QCOMPARE(asked, 1);
    // The backend runs in the scheduler's own time, so the job is awaited for up to 20 seconds. It
    // renames a finished copy into place, so a counted file is complete.
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_cups->printedJobs().size() == before + 1, qPrintable(m_cups->log()), 20000);
    const QString job = m_cups->printedJobs().last();
    QCOMPARE(PagePictures::pdfInfo(job, QStringLiteral("Title")), QStringLiteral("printsheet"));
    // The backend stores the copies argument it got from the scheduler; echo adds a newline, which
    // is trimmed. Two copies thus travel as a number with one job and not as two jobs.
    QCOMPARE(
        readBytes(QString(job).replace(QLatin1String(".pdf"), QLatin1String(".copies"))).trimmed(),
        QByteArray("2"));
    QString figures;
    const QString differences = sheet.compareWith(job, &figures);
    qInfo("Differing pixels: %s", qPrintable(figures));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    // After the print the drawing shows what printed.
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    QVERIFY(!page->findLayer(QStringLiteral("切割层"))->isVisible());
    QVERIFY(page->findLayer(QStringLiteral("标记层"))->isVisible());
}

// A photo drawn first goes to the printer as its JPEG, where librsvg draws it.
void TestHostPrintSettings::aPhotoReachesThePrinterAsItsJpeg()
{
    freshApplication();
    const QString path = m_folder.filePath(QStringLiteral("photo.svg"));
    QVERIFY(writeBytes(path,
        "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='80mm' "
        "viewBox='0 0 100 80'><image x='10' y='10' width='60' height='45' "
        "href='data:image/jpeg;base64,"
            + PagePictures::quarteredPhoto(QSize(1200, 900)).toBase64()
            + "'/><rect x='80' y='60' width='10' height='10'/></svg>"));
    QString error;
    // The expected picture is rendered from the SVG directly, without the host, so an error of the
    // host cannot be in both pictures.
    const QImage expected = PagePictures::fromSvg(path, 60, &error);
    QVERIFY2(!expected.isNull(), qPrintable(error));
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("copier"));
        return true;
    });
    const int before = m_cups->printedJobs().size();
    {
        CdrControl control(progId);
        QVERIFY(control.connected);
        control.preparePrint();
    }
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_cups->printedJobs().size() == before + 1, qPrintable(m_cups->log()), 20000);
    const QString job = m_cups->printedJobs().last();
    // Equal lists mean exactly one image in the PDF, still encoded as JPEG; a photo unpacked and
    // stored in another encoding would be listed differently.
    QCOMPARE(PagePictures::pdfImageEncodings(job), QStringList{ QStringLiteral("jpeg") });
    const QImage printed = PagePictures::fromPdf(job, 60, &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    QCOMPARE(printed.size(), expected.size());
    // Less than 1 % may differ. The pictures come from an SVG and from a PDF, so the exact
    // equality of the file test is not demanded here.
    QVERIFY(PagePictures::compare(printed, expected, expected.rect(), 48).share() < 0.01);
}

void TestHostPrintSettings::aPageRangeWithoutThePagePrintsNothing()
{
    HostFixture host;
    const AutomationHandle guide = host.createLayer(QStringLiteral("辅助层"));
    call(guide.get(), "SetPrintable(bool)", { false });
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("copier"));
        printer.setPrintRange(QPrinter::PageRange);
        // The drawing's page lies outside 2 to 3, so nothing is left to print.
        printer.setFromTo(2, 3);
        return true;
    });
    const int before = m_cups->printedJobs().size();
    const AutomationHandle settings = query(host.document.get(), "PrintSettings()");
    QVERIFY(call(settings.get(), "ShowDialog()").toBool());
    // An empty selection counts as success, not as a failed print.
    QVERIFY(call(settings.get(), "PrintOut()").toBool());
    // The guide layer is set not to print, and a print that takes place leaves such layers hidden,
    // as the sheet test shows for the cut layer. With nothing printed the drawing has to stay as
    // it was.
    QVERIFY(DrawingHost::instance()
                .activeDocument()
                ->activePage()
                ->findLayer(QStringLiteral("辅助层"))
                ->isVisible());
    QCOMPARE(m_cups->printedJobs().size(), before);
}

// The stalled backend loops until the scheduler ends, so a PrintOut() that waited for the end of
// the job would not come back; returning true at all is the check. The job stays in its own queue,
// apart from the copier's.
void TestHostPrintSettings::aPrinterThatNeverFinishesDoesNotHoldTheProgram()
{
    HostFixture host;
    DrawingHost::instance().setPrintDialogAnswer([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("stalled"));
        return true;
    });
    const AutomationHandle settings = query(host.document.get(), "PrintSettings()");
    QVERIFY(call(settings.get(), "ShowDialog()").toBool());
    // The scheduler holds the job; the program goes on.
    QVERIFY(call(settings.get(), "PrintOut()").toBool());
}

void TestHostPrintSettings::printingFails_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown printer") << "nosuchprinter"
                                     << "did not take";
    QTest::newRow("no printer") << ""
                                << "No printer";
}

void TestHostPrintSettings::printingFails()
{
    QFETCH(QString, printer);
    QFETCH(QString, reason);
    CupsJob job;
    job.destination = printer;
    QString error;
    // The result 0 stands for no job, as CUPS numbers its jobs from 1. The bare PDF header is
    // enough as content, since no job is to be taken.
    QCOMPARE(printPdfWithCups("%PDF-1.4", job, 5000, &error), 0);
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestHostPrintSettings::aPrintServerThatNeverAnswersIsGivenUp()
{
    // A socket that takes connections and never answers a request.
    QLocalServer silent;
    const QString socket = m_folder.filePath(QStringLiteral("silent.sock"));
    // The system completes connections to a listening socket by itself, and nothing here reads
    // from them. The client therefore connects and then waits for an answer until its limit of 500
    // runs out.
    QVERIFY(silent.listen(socket));
    cupsSetServer(socket.toLocal8Bit().constData());
    CupsJob job;
    job.destination = QStringLiteral("copier");
    QString error;
    const int id = printPdfWithCups("%PDF-1.4", job, 500, &error);
    // Put back before the checks: a failed QCOMPARE returns from the function at once, and later
    // tests would still ask the silent socket.
    cupsSetServer(m_cups->socketPath().toLocal8Bit().constData());
    QCOMPARE(id, 0);
    QVERIFY(!error.isEmpty());
}

void TestHostPrintSettings::queueLookup_data()
{
    QTest::addColumn<QString>("server"); // the scheduler, "none" listening or "silent"
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("queue");
    QTest::newRow("queue") << "scheduler"
                           << "copier" << int(CupsQueue::Found);
    // CUPS writes an instance as queue/instance. The queue copier is found although no instance
    // draft was set up.
    QTest::newRow("instance of a queue") << "scheduler"
                                         << "copier/draft" << int(CupsQueue::Found);
    QTest::newRow("no such queue") << "scheduler"
                                   << "nosuchprinter" << int(CupsQueue::Missing);
    // Nothing listens on the socket, so the connection itself fails; in the silent row below it
    // succeeds and only the answer is missing.
    QTest::newRow("no server listening") << "none"
                                         << "copier" << int(CupsQueue::Unreachable);
    QTest::newRow("a server that never answers") << "silent"
                                                 << "copier" << int(CupsQueue::Silent);
}

void TestHostPrintSettings::queueLookup()
{
    QFETCH(QString, server);
    QFETCH(QString, destination);
    const QString socket = m_folder.filePath(QStringLiteral("lookup.sock"));
    QLocalServer silent;
    if (server == QLatin1String("silent"))
        QVERIFY(silent.listen(socket));
    if (server != QLatin1String("scheduler"))
        cupsSetServer(socket.toLocal8Bit().constData());
    QString error;
    const CupsQueue queue = findCupsQueue(destination, 500, &error);
    // Put back ahead of the checks here too, for the rows that follow.
    cupsSetServer(m_cups->socketPath().toLocal8Bit().constData());
    QTEST(int(queue), "queue");
    // A server that cannot be asked is named.
    if (queue == CupsQueue::Unreachable || queue == CupsQueue::Silent)
        QVERIFY2(error.contains(socket), qPrintable(error));
}

// The dialogs need a QApplication, which this macro makes when Qt Widgets is in use; the APPLESS
// variant would make none.
QTEST_MAIN(TestHostPrintSettings)
#include "tst_hostprintsettings.moc"
