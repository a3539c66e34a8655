// Documents on disk: an SVG file opened in the embedded host goes through the commands and
// is written back, keeping what the host did not create and the file as it was opened; a
// second open reads what was written; layer flags in the file; the cut export of an opened
// file and the boundary traced on the example sheet; files that cannot be read or written;
// links at the backup and at the drawing; a drawing another program has locked.
#include "corel/cdrcontrol.h"
#include "cutdata/pltreader.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/model/pathtools.h"
#include "host/svg/compressedsvg.h"
#include "tests/host/drawingprobes.h"
#include "tests/support/smalldisk.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString progId = QStringLiteral("CorelDraw.Application.17");

// An Inkscape-style sheet, 200 x 300 mm: a loose rectangle, a comment, an artwork layer with
// a transform, a text and a nested group, and a hidden layer.
const QByteArray sheet = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<svg width="200mm" height="300mm" viewBox="0 0 200 300" xmlns="http://www.w3.org/2000/svg"
   xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
   xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">
  <sodipodi:namedview id="view" inkscape:document-units="mm"/>
  <rect id="backdrop" x="150" y="250" width="10" height="10" fill="#cccccc"/>
  <g inkscape:groupmode="layer" inkscape:label="Artwork" id="layer1" transform="translate(0,10)">
    <g id="badge" transform="translate(40 50) scale(2)">
      <circle cx="10" cy="10" r="10" style="fill:#ff8800;stroke:#000000;stroke-width:0.5"/>
    </g>
    <text x="5" y="5">Label</text>
    <path id="wave" d="m 100,100 c 10,-10 20,10 30,0 v 30 h -30 z" fill="none" stroke="blue"/>
  </g>
  <g inkscape:groupmode="layer" inkscape:label="Notes" style="display:none" id="layer2">
    <rect x="0" y="0" width="5" height="5"/>
  </g>
</svg>
)svg";

// A command's changes reach the drawing once control returns to the event loop, as it does
// in the window after each command.
void commandsAreOver()
{
    QCoreApplication::processEvents();
}

// The file once the commands so far are over.
QByteArray readBytes(const QString &path)
{
    commandsAreOver();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every layer of the active document: name, the flags the file keeps (editable, visible),
// and each shape's box and style, rounded so that what went through the file's text
// compares equal.
QStringList describeDocument()
{
    const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
    if (!document)
        return { QStringLiteral("no document") };
    const auto round = [](double value) { return QString::number(qRound64(value * 1e4) / 1e4); };
    QStringList lines;
    for (const std::shared_ptr<HostLayer> &layer : document->activePage()->layers()) {
        lines << QStringLiteral("layer %1 %2%3")
                     .arg(layer->name(), layer->isEditable() ? "e" : "-",
                         layer->isVisible() ? "v" : "-");
        for (const std::shared_ptr<HostShape> &shape : layer->shapes()) {
            const QRectF box = shape->bounds();
            const ShapeStyle &style = shape->style();
            lines << QStringLiteral("  %1,%2 %3x%4 fill %5 outline %6 %7,%8,%9,%10")
                         .arg(round(box.x()), round(box.y()), round(box.width()),
                             round(box.height()),
                             style.filled ? style.fillColor.toQColor().name() : "none",
                             round(style.outlineWidth))
                         .arg(style.outlineColor.cyan)
                         .arg(style.outlineColor.magenta)
                         .arg(style.outlineColor.yellow)
                         .arg(style.outlineColor.black);
        }
    }
    return lines;
}

// The top-level layer groups of a file as "label insensitive display".
QStringList inkscapeLayers(const QByteArray &bytes)
{
    const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
    const QString sodipodi = QStringLiteral("http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd");
    QXmlStreamReader xml(bytes);
    QStringList layers;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (depth == 2 && attributes.value(inkscape, "groupmode") == QLatin1String("layer"))
                layers << QStringLiteral("%1 %2 %3")
                              .arg(attributes.value(inkscape, "label").toString(),
                                  attributes.value(sodipodi, "insensitive").toString(),
                                  attributes.value("style").toString());
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return xml.hasError() ? QStringList{ xml.errorString() } : layers;
}

void drawVerticalMarks(CdrControl &control)
{
    const double mm = 1 / 25.4;
    control.drawMarksVertical(
        22.5 * mm, 8.5 * mm, 8.5 * mm, 38.5 * mm, 5 * mm, 5 * mm, 0.5 * mm, 0, 0, 0, 100);
}

// The box of PLT paths in plotter units.
QRectF pltBounds(const CutPathList &paths)
{
    QRectF box;
    bool first = true;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments) {
            for (const QPointF &point : { segment.p1(), segment.p2() }) {
                if (std::exchange(first, false))
                    box = QRectF(point, QSizeF(0, 0));
                box.setLeft(std::min(box.left(), point.x()));
                box.setRight(std::max(box.right(), point.x()));
                box.setTop(std::min(box.top(), point.y()));
                box.setBottom(std::max(box.bottom(), point.y()));
            }
        }
    }
    return box;
}

// The distinct points of the paths, sorted.
QStringList corners(const CutPathList &paths)
{
    QStringList points;
    for (const CutPath &path : paths) {
        for (const QLineF &segment : path.segments)
            points << QStringLiteral("%1,%2").arg(segment.x1()).arg(segment.y1());
    }
    points.removeDuplicates();
    points.sort();
    return points;
}

// Page inches (y up) to the example's millimetres (y down on an A4 portrait page).
QPointF exampleMm(const QPointF &inches)
{
    return QPointF(inches.x() * 25.4, 297 - inches.y() * 25.4);
}

double distanceToOutline(const QPointF &point, const QPolygonF &outline)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < outline.size(); ++i)
        best = std::min(
            best, distanceToSegment(point, outline.at(i), outline.at((i + 1) % outline.size())));
    return best;
}

QPolygonF arc(const QPointF &centre, double radius, double from, double to)
{
    QPolygonF polygon;
    for (int i = 0; i <= 1000; ++i) {
        const double angle = from + (to - from) * i / 1000;
        polygon << centre + radius * QPointF(std::cos(angle), std::sin(angle));
    }
    return polygon;
}

QPointF cubic(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The printed edges of the example's four stickers, worked out from the markup by hand, in
// millimetres from the page's top-left corner.
QVector<QPair<QString, QPolygonF>> exampleStickerEdges()
{
    QVector<QPair<QString, QPolygonF>> edges;
    // The sun: a circle of 22 mm with a 1.5 mm outline.
    edges.append({ QStringLiteral("sun"), arc({ 60, 75 }, 22.75, 0, 2 * M_PI) });
    // The label card: 70 x 40 mm at (100, 52), corners of 6 mm, no outline; its text lies
    // within it.
    QPolygonF card;
    card << arc({ 164, 58 }, 6, -M_PI / 2, 0) << arc({ 164, 86 }, 6, 0, M_PI / 2)
         << arc({ 106, 86 }, 6, M_PI / 2, M_PI) << arc({ 106, 58 }, 6, M_PI, 3 * M_PI / 2);
    edges.append({ QStringLiteral("label"), card });
    // The star: its polygon with a 1 mm outline, mitred at every point (the sharpest has a
    // miter of 3.05 widths, within the limit of 4), so its edge is the polygon moved out by
    // 0.5 mm along every side.
    const QPolygonF star(QVector<QPointF>{ { 0, -26 }, { 6.1, -8.4 }, { 24.7, -8 }, { 9.9, 3.2 },
        { 15.3, 21 }, { 0, 10.5 }, { -15.3, 21 }, { -9.9, 3.2 }, { -24.7, -8 }, { -6.1, -8.4 } });
    QPolygonF starEdge;
    const int n = star.size();
    const auto offsetLine = [&](int i) {
        const QPointF a = star.at(i), b = star.at((i + 1) % n);
        const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y());
        QPointF normal(d.y(), -d.x());
        if (star.containsPoint((a + b) / 2 + 0.01 * normal, Qt::OddEvenFill))
            normal = -normal;
        return QLineF(a + 0.5 * normal, b + 0.5 * normal);
    };
    QTransform starPlace;
    starPlace.translate(60, 160);
    starPlace.rotate(-10);
    for (int i = 0; i < n; ++i) {
        QPointF corner;
        offsetLine((i + n - 1) % n).intersects(offsetLine(i), &corner);
        starEdge << starPlace.map(corner);
    }
    edges.append({ QStringLiteral("star"), starEdge });
    // The heart: four cubic pieces, filled, no outline.
    const QVector<QPointF> heart{ { 0, 12 }, { -8, -2 }, { -30, 4 }, { -30, 20 }, { -30, 34 },
        { -12, 44 }, { 0, 56 }, { 12, 44 }, { 30, 34 }, { 30, 20 }, { 30, 4 }, { 8, -2 },
        { 0, 12 } };
    QTransform heartPlace;
    heartPlace.translate(135, 150);
    heartPlace.scale(0.8, 0.8);
    QPolygonF heartEdge;
    for (int piece = 0; piece < 4; ++piece) {
        for (int i = 0; i < 1000; ++i)
            heartEdge << heartPlace.map(cubic(heart.at(3 * piece), heart.at(3 * piece + 1),
                heart.at(3 * piece + 2), heart.at(3 * piece + 3), i / 1000.0));
    }
    edges.append({ QStringLiteral("heart"), heartEdge });
    return edges;
}

} // namespace

class TestSvgDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void marksRoundTripThroughTheFile();
    void secondRunReplacesTheHostLayers();
    void commandThatChangesNothingLeavesTheFile();
    void commandWritesItsDrawingOnceAtItsEnd();
    void elementsOutsideLayersTakeNewShapesInALayer();
    void cutExportOfAnOpenedDocument();
    void exampleSheetOpensAndExports();
    void exampleSheetIsTracedAlongThePrintedEdge();
    void layerFlagsAreWrittenWhenOnlyTheyChange();
    void fileIsKeptAsItWasOpened();
    void compressedFileIsWrittenBackCompressed();
    void failedBackupStopsTheSave();
    void backupIsNeverWrittenThroughALink_data();
    void backupIsNeverWrittenThroughALink();
    void drawingOpenedThroughALink();
    void fileLockedByAnotherProgram();
    void reopenedFileReplacesItsDocument();
    void unreadableFileStaysAsItWas_data();
    void unreadableFileStaysAsItWas();
    void unwritableTargetIsReported();
    void fileChangedOnDiskIsNotOverwritten();
    void readOnlyFileIsReported();
    void fullDiskKeepsTheFile();
    void namedPipeIsRefused();

private:
    QString writeSheet(const QByteArray &bytes, const QString &name = QStringLiteral("sheet.svg"));

    std::unique_ptr<QTemporaryDir> m_dir;
    // What failed to be written once the commands so far are over.
    const QStringList &saveFailures()
    {
        commandsAreOver();
        return m_saveFailures;
    }

    QStringList m_saveFailures;
};

void TestSvgDocumentFile::init()
{
    setApplicationFactory(createHostApplication);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_saveFailures.clear();
    DrawingHost::instance().reset();
    DrawingHost::instance().setSaveFailureHandler(
        [this](const QString &message) { m_saveFailures << message; });
}

void TestSvgDocumentFile::cleanup()
{
    DrawingHost::instance().setSaveFailureHandler({});
    DrawingHost::instance().reset();
}

QString TestSvgDocumentFile::writeSheet(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestSvgDocumentFile::marksRoundTripThroughTheFile()
{
    const QString path = writeSheet(sheet);
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    QCOMPARE(DrawingHost::instance().filePathOf(DrawingHost::instance().activeDocument()),
        QFileInfo(path).absoluteFilePath());

    CdrControl control(progId);
    QVERIFY(control.connected);
    drawVerticalMarks(control);
    control.createCutBoundary();
    QVERIFY(saveFailures().isEmpty());
    const QStringList inMemory = describeDocument();

    const QByteArray saved = readBytes(path);
    QVERIFY(saved != sheet);
    // What the host did not create is there byte for byte: everything up to the end of the
    // hidden layer, and the closing tag.
    const int untouched = sheet.indexOf("</svg>");
    QVERIFY(saved.startsWith(sheet.left(untouched)));
    QVERIFY(saved.endsWith("</svg>\n"));
    // The guide layer does not print, but nothing has hidden it yet: display:none is the
    // user's (and the print step's) visibility, not the printable state.
    const QStringList expectedLayers{ QStringLiteral("Artwork  "),
        QStringLiteral("Notes  display:none"), QStringLiteral("辅助层 true "),
        QStringLiteral("标记层 true "), QStringLiteral("附加层 true "),
        QStringLiteral("切割层 true ") };
    QCOMPARE(inkscapeLayers(saved), expectedLayers);
    const auto guide = [] {
        return DrawingHost::instance().activeDocument()->activePage()->findLayer("辅助层");
    };
    QVERIFY(!guide()->isPrintable());

    // A second open reads the same layers and shapes; a layer read from a file prints when
    // it shows.
    DrawingHost::instance().reset();
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    QCOMPARE(describeDocument(), inMemory);
    QVERIFY(guide()->isPrintable());
    QVERIFY(inMemory.contains(QStringLiteral("layer 图层 1 ev")));
    QVERIFY(inMemory.contains(QStringLiteral("layer Notes e-")));
    QCOMPARE(inMemory.filter(QStringLiteral("layer ")).size(), 7);
}

void TestSvgDocumentFile::secondRunReplacesTheHostLayers()
{
    const QString path = writeSheet(sheet);
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    {
        CdrControl control(progId);
        drawVerticalMarks(control);
        control.createCutBoundary();
    }
    const QByteArray first = readBytes(path);
    const QStringList firstDocument = describeDocument();

    // Reopened, the same commands again redraw the layers read from the file instead of
    // adding to them: the file comes out the same.
    DrawingHost::instance().reset();
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    {
        CdrControl control(progId);
        drawVerticalMarks(control);
        control.createCutBoundary();
    }
    QVERIFY(saveFailures().isEmpty());
    QCOMPARE(describeDocument(), firstDocument);
    const QByteArray second = readBytes(path);
    QCOMPARE(inkscapeLayers(second), inkscapeLayers(first));
    QCOMPARE(second.count("<path"), first.count("<path"));
    QVERIFY(second.startsWith(sheet.left(sheet.indexOf("</svg>"))));
}

void TestSvgDocumentFile::commandThatChangesNothingLeavesTheFile()
{
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    CdrControl control(progId);
    QCOMPARE(control.pageWidthUnits(), 8000);
    QCOMPARE(control.readMarkCentres().size(), 0);
    QCOMPARE(readBytes(path), sheet);
}

void TestSvgDocumentFile::commandWritesItsDrawingOnceAtItsEnd()
{
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const int before = DrawingHost::instance().filesWritten();
    CdrControl control(progId);
    // Drawing the marks refreshes after each of its layers; the file waits for its end.
    drawVerticalMarks(control);
    QCOMPARE(DrawingHost::instance().filesWritten(), before);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), sheet);
    commandsAreOver();
    QCOMPARE(DrawingHost::instance().filesWritten(), before + 1);
    QVERIFY(readBytes(path).contains("标记层"));
    QCOMPARE(readBytes(path + QStringLiteral(".orig")), sheet);
    // The same command again makes the same bytes: nothing is written.
    drawVerticalMarks(control);
    commandsAreOver();
    QCOMPARE(DrawingHost::instance().filesWritten(), before + 1);
    // Closing the documents writes what a command left unwritten.
    control.createCutBoundary();
    DrawingHost::instance().reset();
    QCOMPARE(DrawingHost::instance().filesWritten(), before + 2);
    QVERIFY(saveFailures().isEmpty());
}

void TestSvgDocumentFile::elementsOutsideLayersTakeNewShapesInALayer()
{
    const QByteArray plain = "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' "
                             "height='100mm' viewBox='0 0 100 100'><rect x='10' y='10' "
                             "width='20' height='20'/></svg>";
    const QString path = writeSheet(plain);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostLayer> layer
        = DrawingHost::instance().activeDocument()->activePage()->findLayer("图层 1");
    QVERIFY(layer);
    QPainterPath line(QPointF(0, 0));
    line.lineTo(1, 1);
    QVERIFY(layer->addShape(line));
    QVERIFY(DrawingHost::instance().saveChangedDocuments());

    const QByteArray saved = readBytes(path);
    QVERIFY2(saved.startsWith(plain.left(plain.indexOf("</svg>"))), saved.constData());
    // The file did not bind the Inkscape prefixes: the new group binds them itself.
    QVERIFY2(saved.contains("<g xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""),
        saved.constData());
    QCOMPARE(inkscapeLayers(saved), QStringList{ QStringLiteral("图层 1  ") });
    QVERIFY2(saved.contains("d=\"M0,100 L25.4,74.6\""), saved.constData());

    DrawingHost::instance().reset();
    QVERIFY(DrawingHost::instance().openDocument(path));
    QCOMPARE(DrawingHost::instance().activeDocument()->activePage()->layers().size(), 2);
}

void TestSvgDocumentFile::cutExportOfAnOpenedDocument()
{
    // A 30 x 40 mm contour whose lower-left corner is 10 mm from the left and 20 mm from the
    // bottom of a 100 mm square page, drawn in a layer with its own transform.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' "
                           "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                           "width='100mm' height='100mm' viewBox='0 0 1000 1000'>"
                           "<g inkscape:groupmode='layer' inkscape:label='切割层' "
                           "transform='scale(10)'><rect x='10' y='40' width='30' height='40' "
                           "fill='none' stroke='#000'/></g></svg>";
    const QString path = writeSheet(svg);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const QString plt = m_dir->filePath(QStringLiteral("cut.plt"));
    {
        CdrControl control(progId);
        control.exportCutLayer(plt);
    }
    const CutPathList opened = readPlt(QString::fromLatin1(readBytes(plt)));
    QCOMPARE(opened.size(), 1);
    // Enlarged five times about its own lower-left corner: 1 mm is 40 units.
    QCOMPARE(pltBounds(opened), QRectF(QPointF(400, 800), QPointF(400 + 6000, 800 + 8000)));

    // The same rectangle drawn in a new document exports the same corners (an SVG
    // rectangle starts at its top-left corner, a drawn one at its lower-left).
    DrawingHost::instance().reset();
    const AutomationHandle application = createApplication(progId);
    const AutomationHandle document = application->querySubObject("CreateDocument()");
    const AutomationHandle page = document->querySubObject("ActivePage()");
    page->dynamicCall("SetSize(double,double)", { 100 / 25.4, 100 / 25.4 });
    const AutomationHandle layer = page->querySubObject("CreateLayer(QString)", { "切割层" });
    QVERIFY(layer->querySubObject("CreateRectangle(double,double,double,double)",
        { 10 / 25.4, 60 / 25.4, 40 / 25.4, 20 / 25.4 }));
    const QString native = m_dir->filePath(QStringLiteral("native.plt"));
    {
        CdrControl control(progId);
        control.exportCutLayer(native);
    }
    QCOMPARE(corners(readPlt(QString::fromLatin1(readBytes(native)))), corners(opened));
}

void TestSvgDocumentFile::exampleSheetOpensAndExports()
{
    const QString example = QStringLiteral(CUTCOMPANION_EXAMPLES_DIR "/stickers.svg");
    const QString path = writeSheet(readBytes(example));
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    QCOMPARE(page->layers().size(), 2);
    // Four stickers and the label's text.
    QCOMPARE(page->findLayer("Artwork")->shapes().size(), 5);
    const std::shared_ptr<HostLayer> cut = page->findLayer("切割层");
    QCOMPARE(cut->shapes().size(), 4);
    QVERIFY(!cut->isEditable());

    const QString plt = m_dir->filePath(QStringLiteral("cut.plt"));
    CdrControl control(progId);
    drawVerticalMarks(control);
    control.addCutLayer();
    control.exportCutLayer(plt);
    QCOMPARE(readPlt(QString::fromLatin1(readBytes(plt))).size(), 4);
    QCOMPARE(control.readMarkCentres().size(), 4);
    QVERIFY(saveFailures().isEmpty());
}

void TestSvgDocumentFile::exampleSheetIsTracedAlongThePrintedEdge()
{
    const QString path = writeSheet(
        readBytes(QStringLiteral(CUTCOMPANION_EXAMPLES_DIR "/stickers.svg")), "stickers.svg");
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    {
        CdrControl control(progId);
        control.createCutBoundary();
    }
    QVERIFY(saveFailures().isEmpty());
    const std::shared_ptr<HostLayer> cut
        = DrawingHost::instance().activeDocument()->activePage()->findLayer("切割层");
    QVERIFY(cut);

    const QVector<QPair<QString, QPolygonF>> stickers = exampleStickerEdges();
    QMap<QString, QPolygonF> cutOf;
    for (const std::shared_ptr<HostShape> &shape : cut->shapes()) {
        const QVector<QPolygonF> parts = flattenSubpaths(shape->path(), 1e-6);
        QCOMPARE(parts.size(), 1);
        QPolygonF curve;
        for (const QPointF &point : parts.first())
            curve << exampleMm(point);
        // The sticker this curve goes around, and the farthest it strays from its edge.
        int nearest = 0;
        for (int i = 1; i < stickers.size(); ++i) {
            if (distanceToOutline(curve.first(), stickers.at(i).second)
                < distanceToOutline(curve.first(), stickers.at(nearest).second))
                nearest = i;
        }
        const QString &name = stickers.at(nearest).first;
        double farthest = 0;
        for (const QPointF &point : curve)
            farthest = std::max(farthest, distanceToOutline(point, stickers.at(nearest).second));
        QVERIFY2(farthest <= 0.05,
            qPrintable(QStringLiteral("%1: cut points up to %2 mm off").arg(name).arg(farthest)));
        QVERIFY2(!cutOf.contains(name), qPrintable(name));
        cutOf.insert(name, curve);
    }
    // Every sticker has its cut line, all the way round.
    for (const auto &[name, edge] : stickers) {
        QVERIFY2(cutOf.contains(name), qPrintable(name));
        double farthest = 0;
        for (const QPointF &point : edge)
            farthest = std::max(farthest, distanceToOutline(point, cutOf.value(name)));
        QVERIFY2(farthest <= 0.05,
            qPrintable(QStringLiteral("%1: the edge is up to %2 mm from "
                                      "its cut")
                           .arg(name)
                           .arg(farthest)));
    }
}

void TestSvgDocumentFile::layerFlagsAreWrittenWhenOnlyTheyChange()
{
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();

    // The printable state alone (as the exports change it) never reaches the file.
    page->findLayer("Artwork")->setPrintable(false);
    page->findLayer("Notes")->setPrintable(true);
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QCOMPARE(readBytes(path), sheet);

    // Shown, and locked: the start tags change, nothing else does.
    page->findLayer("Notes")->setVisible(true);
    page->findLayer("Artwork")->setEditable(false);
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    const QByteArray saved = readBytes(path);
    QCOMPARE(inkscapeLayers(saved),
        QStringList({ QStringLiteral("Artwork true "), QStringLiteral("Notes  ") }));
    QByteArray expected = sheet;
    expected.replace(R"tag(id="layer1" transform="translate(0,10)">)tag",
        R"tag(id="layer1" transform="translate(0,10)" sodipodi:insensitive="true">)tag");
    expected.replace(R"( style="display:none" id="layer2">)", R"( id="layer2">)");
    QCOMPARE(QString::fromUtf8(saved), QString::fromUtf8(expected));

    // Hidden again, it reads back hidden and not printable.
    page->findLayer("Notes")->setVisible(false);
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostLayer> notes
        = DrawingHost::instance().activeDocument()->activePage()->findLayer("Notes");
    QVERIFY(!notes->isVisible() && !notes->isPrintable());
}

void TestSvgDocumentFile::fileIsKeptAsItWasOpened()
{
    const QString path = writeSheet(sheet);
    const QString backup = path + QStringLiteral(".orig");
    QVERIFY(DrawingHost::instance().openDocument(path));
    {
        CdrControl control(progId);
        // Reading changes nothing and keeps no copy.
        QCOMPARE(control.readMarkCentres().size(), 0);
        QVERIFY(!QFile::exists(backup));
        drawVerticalMarks(control);
    }
    QCOMPARE(readBytes(backup), sheet);
    const QByteArray marked = readBytes(path);
    {
        CdrControl control(progId);
        control.createCutBoundary();
    }
    // Later saves of the same opening leave the copy alone.
    QVERIFY(readBytes(path) != marked);
    QCOMPARE(readBytes(backup), sheet);

    // The next opening keeps the file as that opening found it, at its first change.
    QVERIFY(DrawingHost::instance().openDocument(path));
    const QByteArray traced = readBytes(path);
    DrawingHost::instance().activeDocument()->activePage()->findLayer("Notes")->setVisible(true);
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QCOMPARE(readBytes(backup), traced);
}

// A drawing Inkscape saved compressed (.svgz) reads as its text and goes back compressed,
// its untouched part byte for byte; the copy as opened is the compressed file.
void TestSvgDocumentFile::compressedFileIsWrittenBackCompressed()
{
    const std::optional<QByteArray> packed = packGzip(sheet);
    QVERIFY(packed && isGzipped(*packed));
    const QString path = writeSheet(*packed, QStringLiteral("sheet.svgz"));
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    {
        CdrControl control(progId);
        drawVerticalMarks(control);
    }
    QVERIFY(saveFailures().isEmpty());
    const QByteArray saved = readBytes(path);
    QVERIFY(isGzipped(saved));
    const std::optional<QByteArray> text = unpackGzip(saved, 1 << 20, &error);
    QVERIFY2(text, qPrintable(error));
    QVERIFY(text->startsWith(sheet.left(sheet.indexOf("</svg>"))));
    QCOMPARE(inkscapeLayers(*text).size(), 5);
    QCOMPARE(readBytes(path + QStringLiteral(".orig")), *packed);

    // It opens again as it was saved; a second member, as gzip may append, is read on.
    const QStringList marked = describeDocument();
    DrawingHost::instance().reset();
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    QCOMPARE(describeDocument(), marked);
    const int half = text->size() / 2;
    QVERIFY(writeBytes(path, *packGzip(text->left(half)) + *packGzip(text->mid(half))));
    DrawingHost::instance().reset();
    QVERIFY2(DrawingHost::instance().openDocument(path, &error), qPrintable(error));
    QCOMPARE(describeDocument(), marked);
}

void TestSvgDocumentFile::failedBackupStopsTheSave()
{
    const QString path = writeSheet(sheet);
    // A folder where the copy would go: it cannot be written.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sheet.svg.orig")));
    QVERIFY(DrawingHost::instance().openDocument(path));
    CdrControl control(progId);
    drawVerticalMarks(control);
    QCOMPARE(readBytes(path), sheet);
    QCOMPARE(saveFailures().size(), 1);
    QVERIFY2(saveFailures().first().contains(QStringLiteral("sheet.svg.orig"))
            && saveFailures().first().contains(QStringLiteral("left as it is")),
        qPrintable(saveFailures().first()));

    // Once the copy can be made, the save goes through.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("sheet.svg.orig"))).removeRecursively());
    m_saveFailures.clear();
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QCOMPARE(readBytes(path + QStringLiteral(".orig")), sheet);
    QVERIFY(readBytes(path).contains("标记层"));
}

void TestSvgDocumentFile::backupIsNeverWrittenThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    // Another user's link in a shared folder, at a private file of the user's.
    QTest::newRow("link to a private file") << "link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("named pipe") << "fifo";
}

void TestSvgDocumentFile::backupIsNeverWrittenThroughALink()
{
    QFETCH(QString, kind);
    const QString path = writeSheet(sheet);
    const QString backup = path + QStringLiteral(".orig");
    const QString target = m_dir->filePath(QStringLiteral("private.txt"));
    if (kind == QLatin1String("link")) {
        QVERIFY(writeBytes(target, "private notes"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(backup).constData(), 0600) == 0);
    else
        QVERIFY(QFile::link(target, backup));
    QVERIFY(DrawingHost::instance().openDocument(path));
    CdrControl control(progId);
    drawVerticalMarks(control);

    QCOMPARE(readBytes(path), sheet);
    QCOMPARE(readBytes(target), QByteArray(kind == QLatin1String("link") ? "private notes" : ""));
    QCOMPARE(QFileInfo::exists(target), kind == QLatin1String("link"));
    QCOMPARE(saveFailures().size(), 1);
    QVERIFY2(saveFailures().first().contains(QStringLiteral("sheet.svg.orig"))
            && saveFailures().first().contains(QStringLiteral("left as it is")),
        qPrintable(saveFailures().first()));
}

// A drawing opened through a link (from a shared folder, say) is saved at the link's target,
// the link stays, and the copy as opened is kept beside the target.
void TestSvgDocumentFile::drawingOpenedThroughALink()
{
    const QString drawing = writeSheet(sheet);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("shared")));
    const QString link = m_dir->filePath(QStringLiteral("shared/sheet.svg"));
    QVERIFY(QFile::link(drawing, link));
    QString error;
    QVERIFY2(DrawingHost::instance().openDocument(link, &error), qPrintable(error));
    CdrControl control(progId);
    drawVerticalMarks(control);

    QVERIFY2(saveFailures().isEmpty(), qPrintable(saveFailures().join('\n')));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(readBytes(drawing).contains("标记层"));
    QCOMPARE(readBytes(drawing + QStringLiteral(".orig")), sheet);
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("shared")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{ QStringLiteral("sheet.svg") });
}

// While another program holds the drawing's lock, the save waits a moment, then leaves the
// file as it is and says why; the change stays in the document for the next save.
void TestSvgDocumentFile::fileLockedByAnotherProgram()
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("no flock program to hold the lock");
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    QProcess holder;
    holder.start(flock,
        { m_dir->filePath(QStringLiteral(".sheet.svg.lock")), QStringLiteral("-c"),
            QStringLiteral("echo locked; read line") });
    QVERIFY(holder.waitForReadyRead(10000));

    CdrControl control(progId);
    drawVerticalMarks(control);
    QCOMPARE(readBytes(path), sheet);
    QCOMPARE(saveFailures().size(), 1);
    QVERIFY2(saveFailures().first().contains(QStringLiteral("Another program is changing")),
        qPrintable(saveFailures().first()));

    holder.closeWriteChannel(); // the end of its input lets go of the lock
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QVERIFY(readBytes(path).contains("标记层"));
}

void TestSvgDocumentFile::reopenedFileReplacesItsDocument()
{
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const QByteArray theirs = QByteArray(sheet).replace("Label", "Edited elsewhere");
    QVERIFY(writeBytes(path, theirs));
    {
        CdrControl control(progId);
        drawVerticalMarks(control);
    }
    QCOMPARE(saveFailures().size(), 1);

    // Opened again (a drop, the command line): their version replaces the stale document,
    // and the commands save again.
    m_saveFailures.clear();
    const std::shared_ptr<HostDocument> reopened = DrawingHost::instance().openDocument(path);
    QVERIFY(reopened);
    QCOMPARE(DrawingHost::instance().documents().size(), 1);
    QCOMPARE(DrawingHost::instance().activeDocument(), reopened);
    QVERIFY(!reopened->activePage()->findLayer("标记层"));
    {
        CdrControl control(progId);
        drawVerticalMarks(control);
    }
    QVERIFY2(saveFailures().isEmpty(), qPrintable(saveFailures().join('\n')));
    const QByteArray saved = readBytes(path);
    QVERIFY(saved.contains("Edited elsewhere") && saved.contains("标记层"));
    QCOMPARE(readBytes(path + QStringLiteral(".orig")), theirs);
}

void TestSvgDocumentFile::unreadableFileStaysAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated") << sheet.left(sheet.size() / 2) << "ends before the document";
    QTest::newRow("corrupted") << QByteArray(sheet).replace("</g>", "</q>")
                               << "cannot be read as SVG";
    QTest::newRow("not SVG") << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n") << "not UTF-8";
    QTest::newRow("path beyond any drawing")
        << QByteArray(sheet).replace("m 100,100 c", "m 100,100 L 1e300 0 c") << "path data";
    const QByteArray packed = packGzip(sheet).value_or(QByteArray());
    QTest::newRow("compressed, cut short")
        << packed.left(packed.size() / 2) << "ends before its data does";
    QTest::newRow("compressed, damaged")
        << QByteArray(packed).replace(20, 40, QByteArray(40, '\xff')) << "cannot be unpacked";
}

void TestSvgDocumentFile::unreadableFileStaysAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = writeSheet(bytes);
    QString error;
    QVERIFY(!DrawingHost::instance().openDocument(path, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("sheet.svg")), qPrintable(error));
    QVERIFY(DrawingHost::instance().documents().isEmpty());

    // The commands work on a new document; the file is left alone.
    CdrControl control(progId);
    drawVerticalMarks(control);
    QCOMPARE(DrawingHost::instance().documents().size(), 1);
    QCOMPARE(readBytes(path), bytes);
}

void TestSvgDocumentFile::unwritableTargetIsReported()
{
    QVERIFY(QDir(m_dir->path()).mkdir("gone"));
    const QString path = writeSheet(sheet, QStringLiteral("gone/sheet.svg"));
    QVERIFY(DrawingHost::instance().openDocument(path));
    QVERIFY(QDir(m_dir->filePath("gone")).removeRecursively());

    CdrControl control(progId);
    drawVerticalMarks(control);
    QVERIFY(!saveFailures().isEmpty());
    QVERIFY2(saveFailures().first().contains(QStringLiteral("could not be saved")),
        qPrintable(saveFailures().first()));
    // The drawing stays in the document for another try.
    QCOMPARE(control.readMarkCentres().size(), 4);
}

void TestSvgDocumentFile::fileChangedOnDiskIsNotOverwritten()
{
    const QString path = writeSheet(sheet);
    QVERIFY(DrawingHost::instance().openDocument(path));
    const QByteArray theirs = QByteArray(sheet).replace("Label", "Edited elsewhere");
    QVERIFY(writeBytes(path, theirs));

    CdrControl control(progId);
    drawVerticalMarks(control);
    QCOMPARE(readBytes(path), theirs);
    QVERIFY(!saveFailures().isEmpty());
    QVERIFY2(saveFailures().first().contains(QStringLiteral("changed by another program")),
        qPrintable(saveFailures().first()));
}

void TestSvgDocumentFile::readOnlyFileIsReported()
{
    if (geteuid() == 0)
        QSKIP("root may write read-only files");
    const QString path = writeSheet(sheet);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QVERIFY(DrawingHost::instance().openDocument(path));
    QStringList errors;
    CdrControl control(progId);
    drawVerticalMarks(control);
    QVERIFY(!DrawingHost::instance().saveChangedDocuments(&errors));
    QVERIFY2(errors.value(0).contains(QStringLiteral("read-only")), qPrintable(errors.value(0)));
    QCOMPARE(readBytes(path), sheet);
}

void TestSvgDocumentFile::fullDiskKeepsTheFile()
{
    SmallDisk disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QByteArray example = readBytes(QStringLiteral(CUTCOMPANION_EXAMPLES_DIR "/stickers.svg"));
    const QString path = disk.path() + QStringLiteral("/stickers.svg");
    QVERIFY(writeBytes(path, example));
    QVERIFY(DrawingHost::instance().openDocument(path));
    QVERIFY(disk.fill());

    CdrControl control(progId);
    drawVerticalMarks(control);
    QCOMPARE(readBytes(path), example);
    QCOMPARE(saveFailures().size(), 1);
    QVERIFY2(saveFailures().first().contains(QStringLiteral("No space left")),
        qPrintable(saveFailures().first()));

    // Once there is room again, the next command saves the drawing: the file on disk is still
    // the one that was opened, not one "changed by another program".
    QVERIFY(QFile::remove(disk.path() + QStringLiteral("/filler")));
    m_saveFailures.clear();
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    QVERIFY(saveFailures().isEmpty());
    QVERIFY(readBytes(path).contains("标记层"));
}

void TestSvgDocumentFile::namedPipeIsRefused()
{
    const QString path = m_dir->filePath(QStringLiteral("pipe.svg"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QString error;
    QVERIFY(!DrawingHost::instance().openDocument(path, &error));
    QVERIFY2(error.contains(QStringLiteral("not a plain file")), qPrintable(error));
}

// Text is read as glyph outlines, which needs the fonts of a GUI application.
QTEST_MAIN(TestSvgDocumentFile)
#include "tst_svgdocumentfile.moc"
