// What the host writes back into an SVG file and hands to the print renderer: well-formed
// XML that reads back, through every command of the workflow, whatever namespaces the file
// declares and where; the file's own line ends; nothing written that would not read back.
#include "corel/cdrcontrol.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/output/svgpagerenderer.h"
#include "host/svg/readback.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgwriter.h"
#include "tests/host/hostfixture.h"

#include <QTemporaryDir>
#include <QtTest>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

namespace {

const QByteArray inkscapeUri = "http://www.inkscape.org/namespaces/inkscape";
const QByteArray sodipodiUri = "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";

// A 100 mm square sheet: the root's start tag (without its closing '>') and its content.
QByteArray drawing(const QByteArray &root, const QByteArray &content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root
        + " width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">\n" + content + "</svg>\n";
}

const QByteArray svgRoot = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
const QByteArray artwork = "  <rect x=\"20\" y=\"20\" width=\"30\" height=\"20\" fill=\"#f80\"/>\n";

// Drawings from other editors and from Inkscape, with the namespaces declared on the root,
// not at all, on the layers, under other prefixes, or with a prefix bound elsewhere.
QVector<QPair<const char *, QByteArray>> drawings()
{
    const QByteArray layers = "  <g inkscape:groupmode=\"layer\" inkscape:label=\"Artwork\">\n  "
        + artwork
        + "  </g>\n"
          "  <g inkscape:groupmode=\"layer\" inkscape:label=\"切割层\" "
          "sodipodi:insensitive=\"true\">\n"
          "    <path d=\"M 18,18 H 52 V 42 H 18 Z\" fill=\"none\" stroke=\"#000\"/>\n"
          "  </g>\n";
    QByteArray otherPrefixes = layers;
    otherPrefixes.replace("inkscape:", "ink:").replace("sodipodi:", "sodi:");
    QByteArray onTheLayers = layers;
    onTheLayers.replace(
        "<g ", "<g xmlns:inkscape=\"" + inkscapeUri + "\" xmlns:sodipodi=\"" + sodipodiUri + "\" ");
    QByteArray olderVersion = onTheLayers;
    olderVersion.replace(
        "sodipodi:insensitive", "xmlns:sodipodi=\"" + sodipodiUri + "\" sodipodi:insensitive");
    QByteArray prefixed = layers;
    prefixed.replace("<g ", "<svg:g ").replace("</g>", "</svg:g>").replace("<rect", "<svg:rect");
    prefixed.replace("<path", "<svg:path");
    const QByteArray both = svgRoot + " xmlns:inkscape=\"" + inkscapeUri + "\" xmlns:sodipodi=\""
        + sodipodiUri + "\"";
    return {
        { "no namespaces", drawing(svgRoot, artwork) },
        { "inkscape only",
            drawing(svgRoot + " xmlns:inkscape=\"" + inkscapeUri + "\"",
                "  <g inkscape:groupmode=\"layer\" inkscape:label=\"Artwork\">\n  " + artwork
                    + "  </g>\n") },
        { "sodipodi only",
            drawing(svgRoot + " xmlns:sodipodi=\"" + sodipodiUri + "\"",
                "  <sodipodi:namedview id=\"view\"/>\n" + artwork) },
        { "both on the root", drawing(both, layers) },
        { "other prefixes",
            drawing(
                svgRoot + " xmlns:ink=\"" + inkscapeUri + "\" xmlns:sodi=\"" + sodipodiUri + "\"",
                otherPrefixes) },
        { "sodipodi prefix bound elsewhere",
            drawing(svgRoot + " xmlns:inkscape=\"" + inkscapeUri
                    + "\" xmlns:sodipodi=\"http://example.org/notes\"",
                QByteArray(layers).replace(
                    "sodipodi:insensitive=\"true\"", "sodipodi:note=\"keep\"")) },
        { "declared on the layers", drawing(svgRoot, onTheLayers) },
        { "broken by an older version", drawing(svgRoot, olderVersion) },
        { "prefixed svg elements",
            drawing("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\""
                    + inkscapeUri + "\" xmlns:sodipodi=\"" + sodipodiUri + "\"",
                prefixed)
                .replace("</svg>", "</svg:svg>") },
    };
}

QByteArray drawingNamed(const char *name)
{
    for (const auto &[candidate, bytes] : drawings()) {
        if (qstrcmp(candidate, name) == 0)
            return bytes;
    }
    qFatal("no drawing %s", name);
}

void drawMarks(CdrControl &control)
{
    const double mm = 1 / 25.4;
    control.drawMarksVertical(
        10 * mm, 8 * mm, 8 * mm, 10 * mm, 5 * mm, 5 * mm, 0.5 * mm, 0, 0, 0, 100);
}

// What is wrong with a text as the user's drawing; empty when it is well-formed XML and
// reads back.
QString faultOf(const QByteArray &bytes)
{
    QString reason;
    return readsBack(bytes, &reason) ? QString() : reason;
}

// What librsvg, which parses with libxml2 as Inkscape does, finds wrong with a text; empty
// when it reads it. A check apart from the program's own, which is built on Qt's reader.
QString librsvgFaultOf(const QByteArray &bytes)
{
    GError *error = nullptr;
    RsvgHandle *handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8 *>(bytes.constData()), gsize(bytes.size()), &error);
    QString fault;
    if (!handle)
        fault = error ? QString::fromUtf8(error->message) : QStringLiteral("not read");
    if (error)
        g_error_free(error);
    if (handle)
        g_object_unref(handle);
    return fault;
}

} // namespace

class TestSvgWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void strictCheckFindsWhatQtLetsThrough_data();
    void strictCheckFindsWhatQtLetsThrough();
    void workflowWritesWellFormedFiles_data();
    void workflowWritesWellFormedFiles();
    void sodipodiPrefixBoundElsewhereKeepsItsMeaning();
    void addedLinesUseTheFileLineEnd_data();
    void addedLinesUseTheFileLineEnd();
    void layerNameXmlCannotCarryIsReplaced();
    void brokenTextIsNeverWritten_data();
    void brokenTextIsNeverWritten();
    void shapesOutOfReachAreCounted_data();
    void shapesOutOfReachAreCounted();
    void utf8IsTheTextEncoded_data();
    void utf8IsTheTextEncoded();
    void fileBrokenAsOpenedIsMendedAndNotKept();

private:
    QString writeSheet(const QByteArray &bytes);
    // Runs a command on the file as cutjob does (opened anew) or as the window does (on
    // the open document); false when it could not be opened.
    bool run(const QString &command, const QString &path, bool reopen);

    std::unique_ptr<QTemporaryDir> m_dir;
    // What failed to be written once the commands so far are over.
    const QStringList &saveFailures()
    {
        commandsAreOver();
        return m_saveFailures;
    }

    QStringList m_saveFailures;
};

void TestSvgWriter::init()
{
    setApplicationFactory(createHostApplication);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_saveFailures.clear();
    DrawingHost::instance().reset();
    DrawingHost::instance().setSaveFailureHandler(
        [this](const QString &message) { m_saveFailures << message; });
}

void TestSvgWriter::cleanup()
{
    DrawingHost::instance().setSaveFailureHandler({});
    DrawingHost::instance().reset();
}

QString TestSvgWriter::writeSheet(const QByteArray &bytes)
{
    const QString path = m_dir->filePath(QStringLiteral("sheet.svg"));
    if (!writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool TestSvgWriter::run(const QString &command, const QString &path, bool reopen)
{
    if (reopen || !DrawingHost::instance().activeDocument()) {
        DrawingHost::instance().reset();
        QString error;
        if (!DrawingHost::instance().openDocument(path, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
    }
    CdrControl control(progId);
    if (command == QLatin1String("marks"))
        drawMarks(control);
    else if (command == QLatin1String("cut-layer"))
        control.addCutLayer();
    else if (command == QLatin1String("trace"))
        control.createCutBoundary();
    else if (command == QLatin1String("print"))
        control.publishPdf(m_dir->filePath(QStringLiteral("sheet.pdf")));
    else if (command == QLatin1String("save"))
        control.exportCutLayer(m_dir->filePath(QStringLiteral("sheet.plt")));
    else
        qFatal("no command %s", qPrintable(command));
    return true;
}

void TestSvgWriter::strictCheckFindsWhatQtLetsThrough_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    const QByteArray ns = "xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"";
    QTest::newRow("fine") << "<svg " + ns + " xmlns:s=\"u\"><g s:a=\"1\"/></svg>" << QString();
    QTest::newRow("prefix declared twice")
        << "<svg " + ns + "><g xmlns:s=\"u\" xmlns:s=\"u\"/></svg>"
        << "On line 1 the prefix s is declared twice in one start tag.";
    QTest::newRow("default namespace declared twice")
        << "<svg " + ns + " xmlns=\"http://www.w3.org/2000/svg\"/>"
        << "the default namespace is declared twice";
    QTest::newRow("same prefix on nested elements")
        << "<svg " + ns + " xmlns:s=\"u\"><g xmlns:s=\"u\"/></svg>" << QString();
    QTest::newRow("undeclared prefix")
        << "<svg " + ns + ">\n<g s:a=\"1\"/></svg>"
        << "not well-formed XML on line 2: Namespace prefix 's' not declared";
    QTest::newRow("one attribute through two prefixes")
        << "<svg " + ns + " xmlns:a=\"u\" xmlns:b=\"u\"><g a:x=\"1\" b:x=\"2\"/></svg>"
        << "redefined";
    QTest::newRow("not SVG") << QByteArray("<html/>") << "not an SVG document";
    QTest::newRow("the first of two repeats, after a byte order mark")
        << "\xEF\xBB\xBF<svg " + ns
            + ">\n<g/>\n<g xmlns:s=\"u\" xmlns:s=\"u\"/>\n"
              "<g xmlns=\"u\" xmlns=\"u\"/></svg>"
        << "On line 3 the prefix s is declared twice in one start tag.";
    QTest::newRow("another encoding declared than the bytes hold")
        << "<?xml version=\"1.0\" encoding=\"UTF-16\"?><svg " + ns + "/>"
        << "not well-formed XML on line 1";
}

void TestSvgWriter::strictCheckFindsWhatQtLetsThrough()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    const QString found = faultOf(text);
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(fault), qPrintable(found));
    // The renderer and Inkscape's parser judge the text alike.
    const QString renderer = librsvgFaultOf(text);
    QVERIFY2(renderer.isEmpty() == fault.isEmpty(), qPrintable(renderer));
}

void TestSvgWriter::workflowWritesWellFormedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("reopen");
    // As cutjob runs them (each command opens the file anew), and as the window does.
    const QVector<std::tuple<const char *, QStringList, bool>> workflows{
        { "marks", { "marks" }, true },
        { "marks, print", { "marks", "print" }, true },
        { "marks, cut layer, print", { "marks", "cut-layer", "print" }, true },
        { "marks, trace, print, save", { "marks", "trace", "print", "save" }, true },
        { "print twice", { "print", "print" }, true },
        { "the workflow twice", { "marks", "trace", "print", "marks", "trace", "print" }, true },
        { "window: marks, trace, print, save", { "marks", "trace", "print", "save" }, false },
    };
    for (const auto &[drawingName, bytes] : drawings()) {
        for (const auto &[workflowName, commands, reopen] : workflows)
            QTest::addRow("%s: %s", drawingName, workflowName) << bytes << commands << reopen;
    }
}

void TestSvgWriter::workflowWritesWellFormedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, commands);
    QFETCH(bool, reopen);
    const QString path = writeSheet(bytes);
    for (const QString &command : commands) {
        QVERIFY(run(command, path, reopen));
        QVERIFY2(saveFailures().isEmpty(), qPrintable(saveFailures().join('\n')));
        const QByteArray saved = readBytes(path);
        QString fault = faultOf(saved) + librsvgFaultOf(saved);
        QVERIFY2(fault.isEmpty(), qPrintable(command + ": " + fault + '\n' + saved));
        const PrintedSvg printed = printedSvg(*DrawingHost::instance().activeDocument());
        fault = faultOf(printed.text) + librsvgFaultOf(printed.text);
        QVERIFY2(
            fault.isEmpty(), qPrintable(command + ", print copy: " + fault + '\n' + printed.text));
    }
    // The copy as opened is never a file that does not read.
    if (QFile::exists(path + QStringLiteral(".orig"))) {
        const QByteArray kept = readBytes(path + QStringLiteral(".orig"));
        QVERIFY(faultOf(kept).isEmpty());
        QVERIFY2(librsvgFaultOf(kept).isEmpty(), qPrintable(librsvgFaultOf(kept)));
    }

    // What the commands drew is there when the file is opened again.
    DrawingHost::instance().reset();
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    if (commands.contains(QStringLiteral("marks")))
        QCOMPARE(page->findLayer(QStringLiteral("标记层"))->shapes().size(), 4);
    if (commands.contains(QStringLiteral("trace")))
        QCOMPARE(page->findLayer(QStringLiteral("切割层"))->shapes().size(), 1);
}

// A prefix the file binds to a namespace of its own keeps that meaning; the lock goes in
// under another prefix.
void TestSvgWriter::sodipodiPrefixBoundElsewhereKeepsItsMeaning()
{
    const QByteArray bytes = drawing(svgRoot + " xmlns:inkscape=\"" + inkscapeUri
            + "\" xmlns:sodipodi=\"http://example.org/notes\"",
        "  <g inkscape:groupmode=\"layer\" inkscape:label=\"切割层\" sodipodi:note=\"keep\">\n"
        "    <path d=\"M 18,18 H 52 V 42 H 18 Z\" fill=\"none\" stroke=\"#000\"/>\n"
        "  </g>\n"
            + artwork);
    const QString path = writeSheet(bytes);
    QVERIFY(run(QStringLiteral("marks"), path, true));
    QVERIFY(run(QStringLiteral("trace"), path, true));
    const QByteArray saved = readBytes(path);
    QVERIFY2(faultOf(saved).isEmpty(), saved.constData());
    QVERIFY2(
        saved.contains("sodipodi:note=\"keep\" sodipodi1:insensitive=\"true\""), saved.constData());
    QVERIFY2(saved.contains("xmlns:sodipodi1=\"" + sodipodiUri + "\""), saved.constData());
    DrawingHost::instance().reset();
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    QVERIFY(!page->findLayer(QStringLiteral("切割层"))->isEditable());
    QVERIFY(!page->findLayer(QStringLiteral("标记层"))->isEditable());
}

void TestSvgWriter::addedLinesUseTheFileLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("crlf");
    const QByteArray inkscape = drawing(
        svgRoot + " xmlns:inkscape=\"" + inkscapeUri + "\" xmlns:sodipodi=\"" + sodipodiUri + "\"",
        "  <g inkscape:groupmode=\"layer\" inkscape:label=\"切割层\">\n"
        "    <path d=\"M 18,18 H 52 V 42 H 18 Z\" fill=\"none\" stroke=\"#000\"/>\n"
        "  </g>\n"
            + artwork);
    QTest::newRow("CRLF") << QByteArray(inkscape).replace("\n", "\r\n") << true;
    QTest::newRow("LF") << inkscape << false;
    QTest::newRow("CRLF, no namespaces") << drawing(svgRoot, artwork).replace("\n", "\r\n") << true;
    QTest::newRow("one line") << drawing(svgRoot, artwork).replace("\n", "") << false;
}

void TestSvgWriter::addedLinesUseTheFileLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, crlf);
    const QString path = writeSheet(bytes);
    for (const char *command : { "marks", "trace", "cut-layer", "print" }) {
        QVERIFY(run(QString::fromLatin1(command), path, true));
        const QByteArray printed = printedSvg(*DrawingHost::instance().activeDocument()).text;
        for (const QByteArray &text : { readBytes(path), printed }) {
            QVERIFY2(text.count('\n') > 5, text.constData());
            QCOMPARE(text.count("\r\n"), crlf ? text.count('\n') : 0);
            QCOMPARE(text.count('\r'), text.count("\r\n"));
        }
    }
    QVERIFY(readBytes(path).startsWith(bytes.left(bytes.indexOf("<g"))));
}

void TestSvgWriter::layerNameXmlCannotCarryIsReplaced()
{
    const QString path = writeSheet(drawing(svgRoot, artwork));
    QVERIFY(DrawingHost::instance().openDocument(path));
    const std::shared_ptr<HostPage> page = DrawingHost::instance().activeDocument()->activePage();
    QPainterPath line(QPointF(0.5, 0.5));
    line.lineTo(1, 1);
    QVERIFY(page->createLayer(QString::fromUtf8("cut\x01 \xef\xbf\xbe"))->addShape(line));
    QVERIFY(DrawingHost::instance().saveChangedDocuments());
    const QByteArray saved = readBytes(path);
    QVERIFY2(faultOf(saved).isEmpty(), qPrintable(faultOf(saved)));
    DrawingHost::instance().reset();
    QVERIFY(DrawingHost::instance().openDocument(path));
    QVERIFY(DrawingHost::instance().activeDocument()->activePage()->findLayer(
        QString::fromUtf8("cut\xef\xbf\xbd \xef\xbf\xbd")));
}

// A shape drawn farther out than the reader takes (2,500 km) would make a file that does
// not open again; a file that was no XML as opened cannot be mended outside the layers. The
// save is refused, and neither the file nor its copy changes.
void TestSvgWriter::brokenTextIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("reach");
    QTest::addColumn<QString>("message");
    QTest::newRow("out of reach") << drawing(svgRoot, artwork) << 1e8
                                  << "The program produced a broken file";
    QTest::newRow("no XML as opened") << drawing(
        svgRoot, QByteArray(artwork).replace("<rect", "<rect xmlns:a=\"urn:a\" xmlns:a=\"urn:a\""))
                                      << 1.0 << "It was not well-formed XML when it was opened";
}

void TestSvgWriter::brokenTextIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, reach);
    QFETCH(QString, message);
    const QString path = writeSheet(bytes);
    QVERIFY(DrawingHost::instance().openDocument(path));
    QPainterPath line(QPointF(0, 0));
    line.lineTo(reach, 1);
    QVERIFY(
        DrawingHost::instance().activeDocument()->activePage()->layers().first()->addShape(line));
    QStringList errors;
    QVERIFY(!DrawingHost::instance().saveChangedDocuments(&errors));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("could not be saved to"))
            && errors.first().contains(message)
            && errors.first().contains(QStringLiteral("nothing was written")),
        qPrintable(errors.first()));
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(!QFile::exists(path + QStringLiteral(".orig")));
}

// The save parses what the writer wrote without the reader's walk, so the writer counts the
// shapes it writes that the walk would refuse: exactly those that make the text not open.
void TestSvgWriter::shapesOutOfReachAreCounted_data()
{
    QTest::addColumn<QVector<double>>("reaches"); // how far each shape drawn reaches, in inches
    QTest::addColumn<bool>("newLayer");
    QTest::addColumn<int>("outOfReach");
    QTest::newRow("within") << QVector<double>{ 1.0, -3000.0 } << false << 0;
    QTest::newRow("beyond 100 m") << QVector<double>{ 1e8 } << false << 1;
    QTest::newRow("beyond 100 m, on a new layer") << QVector<double>{ 1e8 } << true << 1;
    QTest::newRow("two beyond, one within") << QVector<double>{ 1e8, 1.0, -1e9 } << true << 2;
}

void TestSvgWriter::shapesOutOfReachAreCounted()
{
    QFETCH(QVector<double>, reaches);
    QFETCH(bool, newLayer);
    QFETCH(int, outOfReach);
    QString error;
    const std::optional<SvgReader::Result> read
        = SvgReader::read(drawing(svgRoot, artwork), &error);
    QVERIFY2(read, qPrintable(error));
    const std::shared_ptr<HostPage> page = read->document->activePage();
    const std::shared_ptr<HostLayer> layer
        = newLayer ? page->createLayer(QStringLiteral("cut")) : page->layers().first();
    for (const double reach : reaches) {
        QPainterPath line(QPointF(0, 0));
        line.lineTo(reach, 1);
        QVERIFY(layer->addShape(line));
    }
    SvgWriter::Report report;
    const QString text = SvgWriter::write(*read->document, read->source, &report);
    QCOMPARE(report.outOfReach, outOfReach);
    QCOMPARE(faultOf(text.toUtf8()).isEmpty(), outOfReach == 0);
}

// The save copies what it keeps from the bytes as read: the same bytes as the text encoded,
// whatever characters stand before, between and after what it changes.
void TestSvgWriter::utf8IsTheTextEncoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("onReadLayer"); // besides on a new layer
    const QByteArray layers = "<g xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
                              "inkscape:groupmode=\"layer\" inkscape:label=\"\xe5\x88\x87\">"
                              "<!-- \xf0\x9f\x98\x80 caf\xc3\xa9 -->\n"
        + artwork + "</g>\n<!-- \xe2\x82\xac \xf0\x9f\x98\x80 -->\n";
    QTest::newRow("plain") << drawing(svgRoot, artwork) << true << true;
    QTest::newRow("two, three and four bytes around the edits")
        << drawing(svgRoot, layers) << true << true;
    QTest::newRow("new layer only, placed from the end")
        << drawing(svgRoot, layers) << true << false;
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + drawing(svgRoot, layers) << true << true;
    QTest::newRow("byte order mark, new layer only")
        << "\xef\xbb\xbf" + drawing(svgRoot, layers) << true << false;
    QTest::newRow("unchanged") << "\xef\xbb\xbf" + drawing(svgRoot, layers) << false << false;
}

void TestSvgWriter::utf8IsTheTextEncoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, drawn);
    QFETCH(bool, onReadLayer);
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(bytes, &error);
    QVERIFY2(read, qPrintable(error));
    const std::shared_ptr<HostPage> page = read->document->activePage();
    if (drawn) {
        QPainterPath line(QPointF(0.1, 0.1));
        line.lineTo(0.5, 0.5);
        if (onReadLayer)
            QVERIFY(page->layers().first()->addShape(line));
        QVERIFY(page->createLayer(QString::fromUtf8("\xe7\x82\xb9"))->addShape(line));
    }
    const QByteArray mark = bytes.startsWith("\xef\xbb\xbf") ? "\xef\xbb\xbf" : "";
    SvgWriter::Report report;
    const QByteArray written = SvgWriter::writeUtf8(*read->document, read->source, bytes, &report);
    QCOMPARE(written, mark + SvgWriter::write(*read->document, read->source).toUtf8());
    QCOMPARE(report.unchanged, !drawn);
    QCOMPARE(written == bytes, !drawn);
}

// A file an older version broke (a prefix declared twice on a layer) is mended by the next
// save; the copy as opened stays the last one that was XML.
void TestSvgWriter::fileBrokenAsOpenedIsMendedAndNotKept()
{
    const QByteArray broken = drawingNamed("broken by an older version");
    QVERIFY(!xmlWellFormednessError(broken).isEmpty());
    const QString path = writeSheet(broken);
    const QByteArray good = drawing(svgRoot, artwork);
    QVERIFY(writeBytes(path + QStringLiteral(".orig"), good));
    QVERIFY(run(QStringLiteral("print"), path, true));
    QVERIFY2(saveFailures().isEmpty(), qPrintable(saveFailures().join('\n')));
    const QByteArray saved = readBytes(path);
    QVERIFY2(faultOf(saved).isEmpty(), qPrintable(faultOf(saved)));
    QCOMPARE(readBytes(path + QStringLiteral(".orig")), good);
}

// Text is read as glyph outlines, which needs the fonts of a GUI application.
QTEST_MAIN(TestSvgWriter)
#include "tst_svgwriter.moc"
