// The images of a drawing: read through the checked reader, traced and printed alike, refused
// with a message that names them, within the limits a desktop survives.
#include "host/drawinghost.h"
#include "host/output/svgpagerenderer.h"
#include "host/svg/svgimages.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"
#include "tests/host/drawingprobes.h"
#include "tests/host/hostfixture.h"
#include "tests/host/output/pagepictures.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

// A PNG of a few bytes whose header claims width x height pixels (of RGB, or with colour type
// 6 of RGBA); its data is cut short.
QByteArray headerOnlyPng(quint32 width, quint32 height, char colourType = 2)
{
    const auto chunk = [](const QByteArray &kind, const QByteArray &data) {
        return bigEndian(quint32(data.size())) + kind + data + bigEndian(crc32(kind + data));
    };
    const QByteArray header
        = bigEndian(width) + bigEndian(height) + '\x08' + colourType + QByteArray(3, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", "x\x9c")
        + chunk("IEND", QByteArray());
}

QByteArray pngBytes(const QByteArray &dataUri)
{
    return QByteArray::fromBase64(dataUri.mid(dataUri.indexOf(',') + 1));
}

// A 100 mm page with one image of 40 mm at (10, 10) mm; more elements may follow it.
QByteArray drawingWith(const QString &href, const QByteArray &more = QByteArray())
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='100mm' height='100mm' viewBox='0 0 100 100'>"
           "<image x='10' y='10' width='40' height='40' xlink:href='"
        + href.toUtf8() + "'/>" + more + "</svg>";
}

int shapeCount(const HostDocument &document)
{
    int count = 0;
    for (const std::shared_ptr<HostLayer> &layer : document.activePage()->layers())
        count += layer->shapes().size();
    return count;
}

} // namespace

class TestSvgImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachImageIsTakenOrNamed_data();
    void eachImageIsTakenOrNamed();
    void printShowsTheImagesTheCutFollows();
    void printCopyOfChangedLayersStaysWhole();
    void drawingLimitsCountEachImage();
    void finePatternsAreTracedCoarser();
    void printStartTagNamesOneHref_data();
    void printStartTagNamesOneHref();

private:
    QTemporaryDir m_root;
    QString m_drawings; // the drawings' folder; the pictures are in a sibling folder
};

void TestSvgImages::initTestCase()
{
    setApplicationFactory(createHostApplication);
    QVERIFY(m_root.isValid());
    QDir root(m_root.path());
    QVERIFY(root.mkdir(QStringLiteral("drawings")) && root.mkdir(QStringLiteral("pictures")));
    m_drawings = root.filePath(QStringLiteral("drawings"));
    QVERIFY(
        writeBytes(root.filePath(QStringLiteral("pictures/disc.png")), pngBytes(discPng(100, 40))));
    const QDir drawings(m_drawings);
    QVERIFY(writeBytes(drawings.filePath(QStringLiteral("huge.png")), headerOnlyPng(30000, 30000)));
    QVERIFY(writeBytes(drawings.filePath(QStringLiteral("notes.png")), "just some words\n"));
    QVERIFY(writeBytes(drawings.filePath(QStringLiteral("locked.png")), pngBytes(discPng(10, 4))));
    QVERIFY(::chmod(QFile::encodeName(drawings.filePath(QStringLiteral("locked.png"))), 0) == 0);
    QVERIFY(::mkfifo(QFile::encodeName(drawings.filePath(QStringLiteral("fifo.png"))), 0600) == 0);
}

void TestSvgImages::eachImageIsTakenOrNamed_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("refusal"); // empty: traced and printed
    const QString pictures = QDir(m_root.path()).filePath(QStringLiteral("pictures"));
    const QString notPlain
        = QStringLiteral("It is not a plain file (a pipe or a device, for instance).");
    QTest::newRow("sibling folder") << "../pictures/disc.png" << QString();
    QTest::newRow("absolute path") << pictures + "/disc.png" << QString();
    QTest::newRow("file URL") << "file://" + pictures + "/disc.png" << QString();
    QTest::newRow("embedded") << QString::fromLatin1(discPng(20, 8)) << QString();
    QString lines = QString::fromLatin1(discPng(20, 8));
    for (int i = lines.indexOf(',') + 1; i < lines.size(); i += 61)
        lines.insert(i, QStringLiteral("\n  "));
    QTest::newRow("embedded in lines") << lines << QString();
    // A picture without alpha that ends whole is cut as its rectangle from its header alone:
    // its pixels are decoded by the print only. One cut short, which may print blank, and one
    // with alpha are decoded for their outlines.
    QTest::newRow("without alpha, pixels never decoded")
        << "data:image/png;base64," + QString::fromLatin1(headerOnlyPng(3000, 2000).toBase64())
        << QString();
    QTest::newRow("without alpha, cut short")
        << "data:image/png;base64,"
            + QString::fromLatin1(headerOnlyPng(3000, 2000).chopped(12).toBase64())
        << "An embedded image: It cannot be decoded: Unable to read image data.";
    QTest::newRow("with alpha, pixels cut short")
        << "data:image/png;base64," + QString::fromLatin1(headerOnlyPng(300, 200, 6).toBase64())
        << "An embedded image: It cannot be decoded: Unable to read image data.";
    // Past the start that is read for its header, the whole is decoded for the outline.
    QImage noise(400, 400, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xff000000u);
    }
    noise.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
    QVERIFY(png.size() > 256 * 1024);
    QTest::newRow("with alpha, larger than its header's part")
        << "data:image/png;base64," + QString::fromLatin1(png.toBase64()) << QString();
    QImage opaqueNoise = noise.convertToFormat(QImage::Format_RGB32);
    QByteArray opaquePng;
    QBuffer opaqueBuffer(&opaquePng);
    QVERIFY(opaqueBuffer.open(QIODevice::WriteOnly) && opaqueNoise.save(&opaqueBuffer, "PNG"));
    QVERIFY(opaquePng.size() > 256 * 1024);
    QTest::newRow("without alpha, larger than its header's part")
        << "data:image/png;base64," + QString::fromLatin1(opaquePng.toBase64()) << QString();
    opaquePng.chop(100);
    QTest::newRow("without alpha, larger than its header's part, cut short")
        << "data:image/png;base64," + QString::fromLatin1(opaquePng.toBase64())
        << "An embedded image: It cannot be decoded: Unable to read image data.";
    QTest::newRow("named pipe") << "fifo.png"
                                << "fifo.png: " + notPlain;
    QTest::newRow("device") << "/dev/zero"
                            << "/dev/zero: " + notPlain;
    QTest::newRow("folder") << "../pictures"
                            << "../pictures: It is a folder, not a file.";
    QTest::newRow("missing") << "gone.png"
                             << "gone.png: There is no such file.";
    QTest::newRow("no image") << "notes.png"
                              << "notes.png: It is no image the program can read.";
    const QString tooLarge
        = QStringLiteral("It has 30000 x 30000 pixels; an image may have 100 million at most.");
    QTest::newRow("30000 px square in a tiny file") << "huge.png"
                                                    << "huge.png: " + tooLarge;
    QTest::newRow("30000 px square embedded")
        << "data:image/png;base64," + QString::fromLatin1(headerOnlyPng(30000, 30000).toBase64())
        << "An embedded image: " + tooLarge;
    QTest::newRow("web address")
        << "https://example.com/disc.png"
        << "https://example.com/disc.png: It names no file of this computer.";
    QTest::newRow("empty") << ""
                           << "An image with no link: It names no file.";
    // Root reads every file: the row means something for other users only.
    QTest::newRow("unreadable") << "locked.png"
                                << "locked.png: Permission denied.";
}

void TestSvgImages::eachImageIsTakenOrNamed()
{
    QFETCH(QString, href);
    QFETCH(QString, refusal);
    if (QTest::currentDataTag() == QByteArray("unreadable") && ::geteuid() == 0)
        QSKIP("root can read a file of no permissions");
    QString error;
    const std::optional<SvgReader::Result> read
        = SvgReader::read(drawingWith(href), &error, m_drawings);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(shapeCount(*read->document), refusal.isEmpty() ? 1 : 0);
    QCOMPARE(read->refusedImages, refusal.isEmpty() ? QStringList() : QStringList{ refusal });

    // The print takes what the tracer took, linked files as the bytes the reader checked.
    const QByteArray printed
        = embedPrintImages(SvgWriter::writeForPrint(*read->document, read->source).toUtf8(),
            read->source.printImageFiles);
    if (refusal.isEmpty()) {
        QVERIFY2(printed.contains("href=\"data:image/png;base64,")
                || printed.contains("href='data:image/png;base64,"),
            printed.constData());
        QCOMPARE(printed.count("<image"), 1);
    } else {
        QVERIFY2(!printed.contains("<image"), printed.constData());
    }
}

void TestSvgImages::printShowsTheImagesTheCutFollows()
{
    freshApplication();
    // The photo of the sibling folder at the top left, the pipe at the top right.
    const QString path = QDir(m_drawings).filePath(QStringLiteral("sheet.svg"));
    QVERIFY(writeBytes(path,
        drawingWith("../pictures/disc.png",
            "<image x='50' y='10' width='40' height='40' xlink:href='fifo.png'/>")));
    QString error;
    const std::shared_ptr<HostDocument> document
        = DrawingHost::instance().openDocument(path, &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(shapeCount(*document), 1);

    const auto printedPage = [&]() {
        const QByteArray pdf = renderPrintedPdf(*document, PdfMetadata(), &error);
        const QString pdfPath = m_root.filePath(QStringLiteral("sheet.pdf"));
        return !pdf.isEmpty() && writeBytes(pdfPath, pdf)
            ? PagePictures::fromPdf(pdfPath, 50, &error)
            : QImage();
    };
    // At 50 dpi the disc's middle, at 30 mm, is pixel 59; the disc is 32 mm across.
    QImage page = printedPage();
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(PagePictures::countNear(page, QRect(54, 54, 10, 10), Qt::red, 40), 100);
    QCOMPARE(PagePictures::countNear(page, page.rect(), Qt::red, 40),
        PagePictures::countNear(page, QRect(20, 20, 80, 80), Qt::red, 40));

    // A photo turned into a pipe after the drawing was read is left out at once.
    const QString photo = QDir(m_root.path()).filePath(QStringLiteral("pictures/disc.png"));
    const QString kept = photo + QStringLiteral(".kept");
    QVERIFY(QFile::rename(photo, kept));
    QVERIFY(::mkfifo(QFile::encodeName(photo), 0600) == 0);
    page = printedPage();
    QFile::remove(photo);
    QVERIFY(QFile::rename(kept, photo));
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(PagePictures::countNear(page, page.rect(), Qt::red, 40), 0);
}

// The images' changes in the print copy go with the layers' own: a layer the command drew on
// is written anew, one that does not print is hidden, and the text still reads as SVG.
void TestSvgImages::printCopyOfChangedLayersStaysWhole()
{
    const QByteArray layer = "<g inkscape:groupmode='layer' inkscape:label='%1'>"
                             "<image width='20' height='20' xlink:href='../pictures/disc.png'/>"
                             "<image width='20' height='20' xlink:href='gone.png'/>"
                             "<rect x='50' width='5' height='5'/></g>";
    const QByteArray svg
        = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
          "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' width='100mm' "
          "height='100mm' viewBox='0 0 100 100'>"
        + QByteArray(layer).replace("%1", "drawn") + QByteArray(layer).replace("%1", "kept")
        + "</svg>";
    const std::optional<SvgReader::Result> read = SvgReader::read(svg, nullptr, m_drawings);
    QVERIFY(read);
    const QVector<std::shared_ptr<HostLayer>> layers = read->document->activePage()->layers();
    QCOMPARE(layers.size(), 2);
    layers.first()->addShape(QPainterPath(QPointF(1, 1)));
    layers.last()->setPrintable(false);
    const QByteArray printed
        = embedPrintImages(SvgWriter::writeForPrint(*read->document, read->source).toUtf8(),
            read->source.printImageFiles);
    QXmlStreamReader xml(printed);
    int images = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("image")) {
            ++images;
            QVERIFY(xml.attributes()
                        .value(QStringLiteral("href"))
                        .startsWith(QLatin1String("data:image/png;base64,")));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(images, 2);
    QCOMPARE(printed.count("<rect"), 2);
    QCOMPARE(printed.count("display:none"), 1);
}

void TestSvgImages::drawingLimitsCountEachImage()
{
    // 81 million pixels an element, in definitions: checked by their headers, never decoded.
    // The renderer decodes every element's picture, so the same picture counts each time.
    const QByteArray picture = "<image width='10' height='10' href='data:image/png;base64,"
        + headerOnlyPng(9000, 9000).toBase64() + "'/>";
    const auto read = [&](int elements) {
        return SvgReader::read("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                               "<defs>"
                + picture.repeated(elements) + "</defs></svg>",
            nullptr);
    };
    const std::optional<SvgReader::Result> four = read(4);
    QVERIFY(four);
    QCOMPARE(four->refusedImages, QStringList());
    const std::optional<SvgReader::Result> five = read(5);
    QVERIFY(five);
    QCOMPARE(five->refusedImages,
        QStringList{ "An embedded image: With it the drawing's images would have more than 400 "
                     "million pixels." });
    // The print leaves out the one beyond the limit.
    QCOMPARE(SvgWriter::writeForPrint(*five->document, five->source).count("<image"), 4);
}

void TestSvgImages::finePatternsAreTracedCoarser()
{
    // 90,000 separate dots in a file of a few kilobytes: traced one by one they would take
    // potrace gigabytes; an outline that fine is traced at a lower resolution.
    QImage dots(600, 600, QImage::Format_ARGB32);
    dots.fill(Qt::transparent);
    for (int y = 0; y < dots.height(); y += 2) {
        for (int x = 0; x < dots.width(); x += 2)
            dots.setPixel(x, y, qRgba(255, 0, 0, 255));
    }
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && dots.save(&buffer, "PNG"));
    const std::optional<SvgReader::Result> read
        = SvgReader::read(drawingWith("data:image/png;base64," + png.toBase64()), nullptr);
    QVERIFY(read);
    int subpaths = 0;
    for (const std::shared_ptr<HostLayer> &layer : read->document->activePage()->layers()) {
        for (const std::shared_ptr<HostShape> &shape : layer->shapes()) {
            for (int i = 0; i < shape->path().elementCount(); ++i)
                subpaths += shape->path().elementAt(i).isMoveTo() ? 1 : 0;
        }
    }
    QVERIFY2(subpaths <= 50000, qPrintable(QString::number(subpaths)));
}

void TestSvgImages::printStartTagNamesOneHref_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("hrefs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("xlink") << "<image x='1' xlink:href=\"a.png\" y=\"2\"/>"
                           << QStringList{ "xlink:href" } << "<image href=\"R\" x='1' y=\"2\"/>";
    QTest::newRow("both, spaced, other prefix")
        << "<svg:image\n  l:href = 'a.png' href='b.png'>" << QStringList{ "l:href", "href" }
        << "<svg:image href=\"R\">";
    QTest::newRow("others kept") << "<image inkscape:href='x' width='5' xlink:href='a>b.png' >"
                                 << QStringList{ "xlink:href" }
                                 << "<image href=\"R\" inkscape:href='x' width='5' >";
}

void TestSvgImages::printStartTagNamesOneHref()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, hrefs);
    QFETCH(QString, expected);
    QCOMPARE(startTagWithHref(tag, hrefs, QStringLiteral("R")), expected);
}

QTEST_MAIN(TestSvgImages)
#include "tst_svgimages.moc"
