#include "tests/host/hostfixture.h"

#include <QPrinter>
#include <QtTest>

class TestHostPrintSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dialogAnswerComesThroughTheSeam_data();
    void dialogAnswerComesThroughTheSeam();
    void printOutUsesThePrinterChosenInTheDialog();
    void withoutASeamTheOffscreenDialogIsCancelled();

private:
    QTemporaryDir m_folder;
};

void TestHostPrintSettings::cleanup()
{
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
    QCOMPARE(asked, 1);
}

void TestHostPrintSettings::printOutUsesThePrinterChosenInTheDialog()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("标记层"));
    line(marks.get(), 0.3, 0.3, 0.7, 0.3);
    const QString path = m_folder.filePath(QStringLiteral("printed.pdf"));
    DrawingHost::instance().setPrintDialogAnswer([&path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    QVERIFY(call(query(host.document.get(), "PrintSettings()").get(), "ShowDialog()").toBool());
    QVERIFY(!QFile::exists(path));

    // The document keeps its print settings: a later handle prints to the chosen printer.
    const AutomationHandle later = query(host.document.get(), "PrintSettings()");
    QVERIFY(call(later.get(), "PrintOut()").toBool());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

void TestHostPrintSettings::withoutASeamTheOffscreenDialogIsCancelled()
{
    HostFixture host;
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const AutomationHandle settings = query(host.document.get(), "PrintSettings()");
    QCOMPARE(call(settings.get(), "ShowDialog()").toBool(), false);
}

QTEST_MAIN(TestHostPrintSettings)
#include "tst_hostprintsettings.moc"
