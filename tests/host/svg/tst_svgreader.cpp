// Reading SVG markup into the host's document model: page size and units, layers and their
// flags, the shapes of each element with their transforms and styles, and the messages for
// input that cannot be read.
#include "host/model/hostdocument.h"
#include "host/svg/svgreader.h"

#include <QtTest>

namespace {

const QByteArray svgOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                           "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" ";

// A 100 mm square page whose user unit is one millimetre.
QByteArray squareSheet(const QByteArray &content)
{
    return svgOpen + "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">" + content
        + "</svg>";
}

std::shared_ptr<HostDocument> readDocument(const QByteArray &bytes, QString *error = nullptr)
{
    const std::optional<SvgReader::Result> result = SvgReader::read(bytes, error);
    return result ? result->document : nullptr;
}

ShapeList allShapes(const HostDocument &document)
{
    ShapeList shapes;
    for (const std::shared_ptr<HostLayer> &layer : document.activePage()->layers())
        shapes += layer->shapes();
    return shapes;
}

// A box in page millimetres, y up: "left,bottom right,top" rounded to 0.01 mm.
QString boxMm(const QRectF &inches)
{
    const auto mm = [](double value) { return QString::number(qRound(value * 2540) / 100.0); };
    return QStringLiteral("%1,%2 %3,%4")
        .arg(mm(inches.left()), mm(inches.top()), mm(inches.right()), mm(inches.bottom()));
}

QString cmyk(const CmykColor &color)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(color.cyan)
        .arg(color.magenta)
        .arg(color.yellow)
        .arg(color.black);
}

} // namespace

class TestSvgReader : public QObject
{
    Q_OBJECT

private slots:
    void pageSizeFromUnitsAndViewBox_data();
    void pageSizeFromUnitsAndViewBox();
    void shapeGeometry_data();
    void shapeGeometry();
    void shapeStyle_data();
    void shapeStyle();
    void layersAndTheirFlags();
    void elementsWithoutShapes();
    void unreadableInputIsRefused_data();
    void unreadableInputIsRefused();
};

void TestSvgReader::pageSizeFromUnitsAndViewBox_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QSizeF>("inches");
    QTest::newRow("mm") << QByteArray("width=\"210mm\" height=\"297mm\"")
                        << QSizeF(210 / 25.4, 297 / 25.4);
    QTest::newRow("cm") << QByteArray("width=\"21cm\" height=\"29.7cm\"")
                        << QSizeF(210 / 25.4, 297 / 25.4);
    QTest::newRow("in") << QByteArray("width=\"8.5in\" height=\"11in\"") << QSizeF(8.5, 11);
    QTest::newRow("pt") << QByteArray("width=\"612pt\" height=\"792pt\"") << QSizeF(8.5, 11);
    QTest::newRow("px") << QByteArray("width=\"816px\" height=\"1056px\"") << QSizeF(8.5, 11);
    QTest::newRow("unitless is px") << QByteArray("width=\"96\" height=\"48\"") << QSizeF(1, 0.5);
    QTest::newRow("viewBox alone, px") << QByteArray("viewBox=\"0 0 192 96\"") << QSizeF(2, 1);
    QTest::newRow("percent falls back to viewBox")
        << QByteArray("width=\"100%\" height=\"100%\" viewBox=\"10 10 96 288\"") << QSizeF(1, 3);
    QTest::newRow("width and viewBox ratio")
        << QByteArray("width=\"4in\" viewBox=\"0 0 100 50\"") << QSizeF(4, 2);
}

void TestSvgReader::pageSizeFromUnitsAndViewBox()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QSizeF, inches);
    QString error;
    const auto document = readDocument(svgOpen + attributes + "/>", &error);
    QVERIFY2(document, qPrintable(error));
    const QSizeF size = document->activePage()->size();
    QVERIFY2(qAbs(size.width() - inches.width()) < 1e-9, qPrintable(QString::number(size.width())));
    QVERIFY2(
        qAbs(size.height() - inches.height()) < 1e-9, qPrintable(QString::number(size.height())));
}

void TestSvgReader::shapeGeometry_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("box");
    QTest::newRow("rect") << squareSheet("<rect x='10' y='20' width='30' height='40'/>")
                          << "10,40 40,80";
    QTest::newRow("rect in mm on a px sheet") << (svgOpen
        + "width='400' height='400'><rect x='10mm' y='0' width='1in' height='96'/></svg>")
                                              << "10,80.43 35.4,105.83";
    QTest::newRow("circle") << squareSheet("<circle cx='50' cy='50' r='10'/>") << "40,40 60,60";
    QTest::newRow("ellipse") << squareSheet("<ellipse cx='50' cy='30' rx='20' ry='10'/>")
                             << "30,60 70,80";
    QTest::newRow("line") << squareSheet("<line x1='0' y1='0' x2='10' y2='10'/>") << "0,90 10,100";
    QTest::newRow("polyline") << squareSheet("<polyline points='10,10 20,30 30,10'/>")
                              << "10,70 30,90";
    QTest::newRow("polygon") << squareSheet("<polygon points='10,10 20,30 30,10'/>")
                             << "10,70 30,90";
    QTest::newRow("path, relative")
        << squareSheet("<path d='M10 10 h20 v20 h-20 z'/>") << "10,70 30,90";
    QTest::newRow("path, quadratic")
        << squareSheet("<path d='M0 0 Q 50 100 100 0'/>") << "0,50 100,100";
    QTest::newRow("path, arc") << squareSheet("<path d='M40 50 A 10 10 0 0 0 60 50'/>")
                               << "40,40 60,50";
    QTest::newRow("nested transforms")
        << squareSheet("<g transform='translate(10,10)'><g transform='scale(2)'>"
                       "<rect width='5' height='5'/></g></g>")
        << "10,80 20,90";
    QTest::newRow("layer transform") << squareSheet(
        "<g inkscape:groupmode='layer' inkscape:label='A' "
        "transform='translate(0,-10)'><rect x='0' y='20' width='10' "
        "height='10'/></g>") << "0,80 10,90";
    QTest::newRow("rotation and matrix") << squareSheet(
        "<g transform='matrix(1 0 0 1 50 50)'><rect transform='rotate(90)' "
        "width='20' height='10'/></g>") << "40,30 50,50";
    QTest::newRow("viewBox scales and moves") << (svgOpen
        + "width='100mm' height='100mm' viewBox='-50 -50 200 200'>"
          "<rect x='-50' y='-50' width='100' height='100'/></svg>")
                                              << "0,50 50,100";
}

void TestSvgReader::shapeGeometry()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, box);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(boxMm(shapes.first()->bounds()), box);
}

void TestSvgReader::shapeStyle_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("fillColor");
    QTest::addColumn<double>("outlineMm");
    QTest::addColumn<QString>("outlineColor");
    QTest::newRow("SVG default: black fill, no stroke")
        << squareSheet("<rect width='5' height='5'/>") << true << "0,0,0,100" << 0.0 << "0,0,0,100";
    QTest::newRow("style attribute")
        << squareSheet("<rect width='5' height='5' "
                       "style='fill:none;stroke:#ff0000;stroke-width:2'/>")
        << false << "0,0,0,100" << 2.0 << "0,100,100,0";
    QTest::newRow("inherited from a group")
        << squareSheet("<g style='stroke:#00ffff;stroke-width:0.5' fill='none'>"
                       "<rect width='5' height='5'/></g>")
        << false << "0,0,0,100" << 0.5 << "100,0,0,0";
    QTest::newRow("style wins over attribute")
        << squareSheet("<rect width='5' height='5' fill='#00ff00' style='fill:#0000ff'/>") << true
        << "100,100,0,0" << 0.0 << "0,0,0,100";
    QTest::newRow("gradient counts as a fill")
        << squareSheet("<rect width='5' height='5' fill='url(#g)'/>") << true << "0,0,0,100" << 0.0
        << "0,0,0,100";
    QTest::newRow("stroke width scales with the transform")
        << squareSheet("<g transform='scale(2)'><rect width='5' height='5' fill='none' "
                       "stroke='black' stroke-width='0.25'/></g>")
        << false << "0,0,0,100" << 0.5 << "0,0,0,100";
    QTest::newRow("unreadable paint is left out")
        << squareSheet("<g fill='none'><rect width='5' height='5' fill='wobbly'/></g>") << false
        << "0,0,0,100" << 0.0 << "0,0,0,100";
}

void TestSvgReader::shapeStyle()
{
    QFETCH(QByteArray, svg);
    QFETCH(bool, filled);
    QFETCH(QString, fillColor);
    QFETCH(double, outlineMm);
    QFETCH(QString, outlineColor);
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 1);
    const ShapeStyle &style = shapes.first()->style();
    QCOMPARE(style.filled, filled);
    if (filled)
        QCOMPARE(cmyk(style.fillColor), fillColor);
    QVERIFY2(qAbs(style.outlineWidth * 25.4 - outlineMm) < 1e-9,
        qPrintable(QString::number(style.outlineWidth * 25.4)));
    if (outlineMm > 0)
        QCOMPARE(cmyk(style.outlineColor), outlineColor);
}

void TestSvgReader::layersAndTheirFlags()
{
    const QByteArray svg = squareSheet(
        "<rect id='loose' width='1' height='1'/>"
        "<g inkscape:groupmode='layer' inkscape:label='Artwork'><rect width='2' height='2'/>"
        "<circle r='3' cx='50' cy='50'/>"
        "<g inkscape:groupmode='layer' inkscape:label='Sublayer'><rect width='4' "
        "height='4'/></g></g>"
        "<g inkscape:groupmode='layer' inkscape:label='切割层' sodipodi:insensitive='true'>"
        "<rect width='5' height='5'/></g>"
        "<g inkscape:groupmode='layer' id='hiddenLayer' style='display:none'>"
        "<rect width='6' height='6'/></g>"
        "<rect id='loose too' width='7' height='7'/>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    QStringList layers;
    for (const std::shared_ptr<HostLayer> &layer : document->activePage()->layers()) {
        layers << QStringLiteral("%1 %2%3 %4")
                      .arg(layer->name(), layer->isEditable() ? "e" : "-",
                          layer->isPrintable() ? "p" : "-")
                      .arg(layer->shapes().size());
    }
    const QStringList expected{ QStringLiteral("图层 1 ep 2"), QStringLiteral("Artwork ep 3"),
        QStringLiteral("切割层 -p 1"), QStringLiteral("hiddenLayer e- 1") };
    QCOMPARE(layers, expected);
    QCOMPARE(document->activeLayer(), document->activePage()->layers().last());
    QVERIFY(document->selection().shapes().isEmpty());
}

void TestSvgReader::elementsWithoutShapes()
{
    const QByteArray svg = squareSheet(
        "<defs><rect id='d' width='9' height='9'/></defs>"
        "<g inkscape:groupmode='layer' inkscape:label='A'>"
        "<text x='1' y='1'>words <tspan>more</tspan></text><image width='5' height='5'/>"
        "<use href='#d'/><rect width='5' height='5' style='display:none'/>"
        "<rect width='0' height='5'/><path d=''/><circle r='0'/>"
        "<foo:bar xmlns:foo='urn:x'><rect width='3' height='3'/></foo:bar>"
        "<!-- a comment --><rect width='8' height='8'/></g>");
    QString error;
    const auto document = readDocument(svg, &error);
    QVERIFY2(document, qPrintable(error));
    const ShapeList shapes = allShapes(*document);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(boxMm(shapes.first()->bounds()), QStringLiteral("0,92 8,100"));
}

void TestSvgReader::unreadableInputIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray good = squareSheet("<rect width='5' height='5'/>");
    QTest::newRow("empty") << QByteArray("\n") << "It is empty";
    QTest::newRow("plain text") << QByteArray("just some words\n") << "cannot be read as SVG";
    QTest::newRow("not SVG") << QByteArray("<html><body/></html>") << "outermost element is <html>";
    QTest::newRow("truncated") << good.left(good.size() - 12) << "ends before the document does";
    QTest::newRow("broken markup")
        << squareSheet("<rect width='5' height='5'>") << "cannot be read as SVG";
    QTest::newRow("unreadable path")
        << squareSheet("\n<path d='M 10 10 L x'/>") << "path data of the <path> element on line 2";
    QTest::newRow("unreadable transform")
        << squareSheet("<g transform='twist(3)'><rect width='5' height='5'/></g>")
        << "transform of the <g> element";
    QTest::newRow("odd points") << squareSheet("<polygon points='1,2 3'/>")
                                << "points of the <polygon> element";
    QTest::newRow("unreadable length")
        << squareSheet("<rect width='wide' height='5'/>") << "width of the <rect> element";
    QTest::newRow("coordinates out of range") << squareSheet(
        "<g transform='scale(1e308)'><rect transform='scale(1e308)' width='5' "
        "height='5'/></g>") << "lies out of any page";
    // Arcs whose radii overflow once squared, or whose ends are not finite, would never
    // finish turning into curves.
    QTest::newRow("arc radii beyond any drawing")
        << squareSheet("<path d='M 0 0 A 1e308 1e308 0 1 1 1e308 0 A 1e308 1e308 0 1 1 -1e308 0'/>")
        << "path data of the <path> element";
    QTest::newRow("relative arcs beyond any drawing") << squareSheet(
        "<path d='M 0 0 a 1e308 1e308 0 1 1 1e-300 0 a 1e308 1e308 0 1 1 1e-300 0 "
        "a 1e308 1e308 0 1 1 1e-300 0'/>") << "path data of the <path> element";
    QTest::newRow("coordinates beyond 100 m")
        << squareSheet("<rect x='1e38' y='0' width='5' height='5'/>") << "lies out of any page";
    QTest::newRow("path beyond 100 m")
        << squareSheet("<path d='M 0 0 L 200000000 0'/>") << "lies out of any page";
    QTest::newRow("page beyond 100 m")
        << (svgOpen + "width='1e38in' height='5'/>") << "larger than any sheet";
    QTest::newRow("view box beyond 100 m")
        << (svgOpen + "viewBox='0 0 1e30 100'/>") << "larger than any sheet";
    QTest::newRow("no page size") << QByteArray(
        "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>")
                                  << "no page size";
    QTest::newRow("unknown unit") << (svgOpen + "width='3furlongs' height='5'/>") << "not a length";
    QTest::newRow("not UTF-8") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' "
                                             "width='5' height='5'><!-- caf\xe9 --></svg>")
                               << "not UTF-8";
}

void TestSvgReader::unreadableInputIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!SvgReader::read(bytes, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSvgReader)
#include "tst_svgreader.moc"
