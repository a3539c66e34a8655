#include "host/model/hostdocument.h"
#include "host/output/pagerenderer.h"
#include "tests/host/hostfixture.h"
#include "tests/support/smalldisk.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestPdfPublisher : public QObject
{
    Q_OBJECT

private slots:
    void settingsTakeTheirValues_data();
    void settingsTakeTheirValues();
    void settingsRefuseUnknownNamesAndWrongTypes_data();
    void settingsRefuseUnknownNamesAndWrongTypes();
    void publishWritesAPdfOfThePage();
    void publishRefuses_data();
    void publishRefuses();
    void onlyPrintableLayersArePainted();
    void fullDiskKeepsTheOldPdf();

private:
    QTemporaryDir m_folder;
};

void TestPdfPublisher::settingsTakeTheirValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    const QString empty;
    const QList<QPair<const char *, QVariant>> settings{ { "PublishRange", 0 },
        { "PageRange", empty }, { "Author", "Administrator" }, { "Subject", empty },
        { "Keywords", empty }, { "BitmapCompression", 2 }, { "JPEGQualityFactor", 10 },
        { "TextAsCurves", false }, { "EmbedFonts", true }, { "EmbedBaseFonts", true },
        { "TrueTypeToType1", true }, { "SubsetFonts", true }, { "SubsetPct", 80 },
        { "CompressText", true }, { "Encoding", 1 }, { "DownsampleColor", true },
        { "DownsampleGray", true }, { "DownsampleMono", true }, { "ColorResolution", 200 },
        { "MonoResolution", 600 }, { "GrayResolution", 200 }, { "Hyperlinks", true },
        { "Bookmarks", true }, { "Thumbnails", false }, { "Startup", 0 },
        { "ComplexFillsAsBitmaps", false }, { "Overprints", true }, { "Halftones", false },
        { "MaintainOPILinks", false }, { "FountainSteps", 256 }, { "EPSAs", 0 },
        { "pdfVersion", 6 }, { "IncludeBleed", false }, { "Bleed", 31750 }, { "Linearize", false },
        { "CropMarks", false }, { "RegistrationMarks", false }, { "DensitometerScales", false },
        { "FileInformation", false }, { "ColorMode", 3 }, { "UseColorProfile", true },
        { "ColorProfile", 1 }, { "EmbedFilename", empty }, { "EmbedFile", false },
        { "JP2QualityFactor", 10 }, { "TextExportMode", 0 }, { "PrintPermissions", 0 },
        { "EditPermissions", 0 }, { "ContentCopyingAllowed", false }, { "OpenPassword", empty },
        { "PermissionPassword", empty }, { "EncryptType", 0 }, { "OutputSpotColorsAs", 0 },
        { "OverprintBlackLimit", 95 } };
    QCOMPARE(settings.size(), 54);
    for (const auto &[name, value] : settings)
        QTest::newRow(name) << QString::fromLatin1(name) << value;
}

void TestPdfPublisher::settingsTakeTheirValues()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    HostFixture host;
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    QVERIFY(settings->setProperty(name, value));
    // The document keeps its settings: a new handle reads the value back.
    const AutomationHandle again = query(host.document.get(), "PDFSettings()");
    const QVariant read = again->dynamicCall(name);
    QCOMPARE(read.userType(),
        value.userType() == QMetaType::QString ? int(QMetaType::QString) : value.userType());
    QCOMPARE(read, value);
}

void TestPdfPublisher::settingsRefuseUnknownNamesAndWrongTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("other case") << "PdfVersion" << QVariant(6);
    QTest::newRow("unknown") << "Watermark" << QVariant(true);
    QTest::newRow("number as words") << "SubsetPct" << QVariant(QStringLiteral("eighty"));
    QTest::newRow("number not whole") << "Bleed" << QVariant(0.5);
    QTest::newRow("flag as text") << "EmbedFonts" << QVariant(QStringLiteral("yes"));
    QTest::newRow("text as list") << "Author" << QVariant(QStringList{ "a", "b" });
}

void TestPdfPublisher::settingsRefuseUnknownNamesAndWrongTypes()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    HostFixture host;
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    QVERIFY(!settings->setProperty(name, value));
}

void TestPdfPublisher::publishWritesAPdfOfThePage()
{
    HostFixture host;
    const AutomationHandle marks = host.createLayer(QStringLiteral("标记层"));
    line(marks.get(), 0.3, 0.3, 0.7, 0.3);
    const AutomationHandle settings = query(host.document.get(), "PDFSettings()");
    settings->setProperty(QStringLiteral("Author"), QStringLiteral("Administrator"));
    settings->setProperty(QStringLiteral("Keywords"), QStringLiteral("cut <&> print"));

    const QString path = m_folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool());
    const QByteArray pdf = readBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("Administrator"));
    QVERIFY(pdf.contains("cut &lt;&amp;&gt; print"));
    // A4 in points.
    QVERIFY2(pdf.contains("/MediaBox [0 0 595"), pdf.left(2000).constData());
}

void TestPdfPublisher::publishRefuses_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("empty path") << QString() << QString() << QVariant();
    QTest::newRow("missing folder") << "missing/sheet.pdf" << QString() << QVariant();
    QTest::newRow("open password") << "open.pdf"
                                   << "OpenPassword" << QVariant("secret");
    QTest::newRow("permission password") << "permission.pdf"
                                         << "PermissionPassword" << QVariant("secret");
    QTest::newRow("encryption") << "encrypted.pdf"
                                << "EncryptType" << QVariant(1);
}

void TestPdfPublisher::publishRefuses()
{
    QFETCH(QString, fileName);
    QFETCH(QString, setting);
    QFETCH(QVariant, value);
    HostFixture host;
    if (!setting.isEmpty())
        QVERIFY(query(host.document.get(), "PDFSettings()")->setProperty(setting, value));
    const QString path = fileName.isEmpty() ? QString() : m_folder.filePath(fileName);
    QCOMPARE(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool(), false);
    QVERIFY(path.isEmpty() || !QFile::exists(path));
}

void TestPdfPublisher::onlyPrintableLayersArePainted()
{
    HostFixture host;
    call(host.page.get(), "SetSize(double,double)", { 2.0, 1.0 });
    const AutomationHandle shown = host.createLayer(QStringLiteral("标记层"));
    const AutomationHandle hidden = host.createLayer(QStringLiteral("辅助层"));
    const AutomationHandle left = rectangle(shown.get(), 0.25, 0.75, 0.75, 0.25);
    call(query(query(left.get(), "Fill()").get(), "UniformColor()").get(),
        "CMYKAssign(int,int,int,int)", { 0, 0, 0, 100 });
    const AutomationHandle right = rectangle(hidden.get(), 1.25, 0.75, 1.75, 0.25);
    call(query(query(right.get(), "Fill()").get(), "UniformColor()").get(),
        "CMYKAssign(int,int,int,int)", { 0, 0, 0, 100 });
    call(hidden.get(), "SetPrintable(bool)", { false });

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPrintableLayers(painter, *DrawingHost::instance().activeDocument()->activePage(), 100);
    painter.end();
    QCOMPARE(QColor(image.pixel(50, 50)).lightness(), 0);
    QCOMPARE(QColor(image.pixel(150, 50)).lightness(), 255);
    // y grows upwards on the page, downwards on the image.
    call(hidden.get(), "SetPrintable(bool)", { true });
    call(right.get(), "Stretch(double)", { 0.5 });
    call(host.document.get(), "SetReferencePoint(enum)", { 5 });
    image.fill(Qt::white);
    painter.begin(&image);
    paintPrintableLayers(painter, *DrawingHost::instance().activeDocument()->activePage(), 100);
    painter.end();
    QCOMPARE(QColor(image.pixel(150, 45)).lightness(), 0);
}

void TestPdfPublisher::fullDiskKeepsTheOldPdf()
{
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    HostFixture host;
    const QString path = disk.path() + QStringLiteral("/sheet.pdf");
    QVERIFY(writeBytes(path, "%PDF- an earlier sheet"));
    QVERIFY(disk.fill());
    QCOMPARE(call(host.document.get(), "PublishToPDF(QString)", { path }).toBool(), false);
    QCOMPARE(readBytes(path), QByteArray("%PDF- an earlier sheet"));
}

QTEST_MAIN(TestPdfPublisher)
#include "tst_pdfpublisher.moc"
