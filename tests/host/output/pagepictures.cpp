/*
 * Runs the poppler and librsvg command-line tools to turn pages into images and to read facts
 * about a PDF, and counts pixels in the resulting images. Each external call goes through run(),
 * which blocks until the tool ends. The two renderers have the tool write a PNG into a temporary
 * folder and load it before that folder goes away; the listing functions capture standard output
 * and mostly cut it into columns with tableColumn(). Renderers pass on the reason for a failure,
 * while the listing functions return an empty result. Two further functions prepare test input: a
 * JPEG photo and an SVG with chosen layers hidden.
 */
#include "tests/host/output/pagepictures.h"

#include <QBuffer>
#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace PagePictures {
namespace {

const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

// Runs a tool of a Debian package to its end; its standard output, or nothing with the reason.
bool run(const QString &tool, const char *package, const QStringList &arguments, QString *error,
    QByteArray *output = nullptr)
{
    // Looking the tool up first lets the message name the package to install, where a failed start
    // could not.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 is missing: install the Debian package %2")
                         .arg(tool, QString::fromLatin1(package));
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    // False from waitForFinished() covers both a tool that did not start and one still running
    // after 60 seconds. The exit status comes before the exit code because the code means
    // something only after a normal exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 %2 failed: %3")
                         .arg(tool, arguments.join(QLatin1Char(' ')),
                             QString::fromLocal8Bit(process.readAllStandardError()));
        // After a timeout the tool is still running; it is killed and waited for so that the
        // QProcess is not destroyed around a live child.
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Written on success only, so a caller's empty array stays empty after a failure.
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// A null image stays null through the conversion, so callers can test the result with isNull().
// RGB32 gives both renderers' pictures the same opaque pixel layout.
QImage loaded(const QString &path, QString *error)
{
    QImage image(path);
    if (image.isNull() && error)
        *error = QStringLiteral("%1 cannot be read as an image").arg(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

// `column` counts from zero. simplified() shrinks the padding between columns to single spaces, so
// splitting at a space gives one field per word. A row too short for the column adds no value, so
// callers that pair two columns by index need rows that reach the larger one.
QStringList tableColumn(const QByteArray &table, int column)
{
    QStringList values;
    const QList<QByteArray> lines = table.split('\n');
    // Two heading lines: the names and a rule.
    for (int i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() > column)
            values << QString::fromUtf8(fields.at(column));
    }
    return values;
}

} // namespace

QImage fromPdf(const QString &pdfPath, int dpi, QString *error)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes one page without a page number and appends ".png" to the
    // prefix itself, which is why the prefix has no extension here and gains one for loading.
    if (!run(QStringLiteral("pdftoppm"), "poppler-utils",
            { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdfPath, prefix },
            error))
        return QImage();
    return loaded(prefix + QStringLiteral(".png"), error);
}

QImage fromSvg(const QString &svgPath, int dpi, QString *error)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("page.png"));
    // -d and -p set the horizontal and vertical resolution; equal values keep pixels square.
    // Without the white background, unpainted areas would come out transparent instead of like
    // paper.
    if (!run(QStringLiteral("rsvg-convert"), "librsvg2-bin",
            { QStringLiteral("-d"), QString::number(dpi), QStringLiteral("-p"),
                QString::number(dpi), QStringLiteral("-b"), QStringLiteral("white"),
                QStringLiteral("-o"), png, svgPath },
            error))
        return QImage();
    return loaded(png, error);
}

Difference compare(const QImage &a, const QImage &b, const QRect &region, int tolerance)
{
    Difference difference;
    // A region wholly outside either image leaves nothing to count: total stays 0 and share()
    // answers 1.0, a complete difference.
    const QRect area = region & a.rect() & b.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The worst channel decides. With a tolerance of 64, (200, 10, 10) against (200, 80,
            // 10) gives 70 and differs; a distance of exactly 64 still matches.
            const int channel = std::max({ std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
            ++difference.total;
            if (channel > tolerance)
                ++difference.differing;
        }
    }
    return difference;
}

int countNear(const QImage &image, const QRect &region, const QColor &colour, int tolerance)
{
    int count = 0;
    const QRect area = region & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - colour.red()) <= tolerance
                && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

QString pdfInfo(const QString &pdfPath, const QString &field)
{
    QByteArray report;
    if (!run(QStringLiteral("pdfinfo"), "poppler-utils", { pdfPath }, nullptr, &report))
        return QString();
    // The colon makes the whole field name match: "Page" does not find the line "Page size: ...".
    const QString prefix = field + QLatin1Char(':');
    for (const QString &line : QString::fromUtf8(report).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return QString();
}

QStringList pdfFonts(const QString &pdfPath)
{
    QByteArray table;
    // The result of run() can be ignored: a failure leaves the table empty, and tableColumn() then
    // finds no rows.
    run(QStringLiteral("pdffonts"), "poppler-utils", { pdfPath }, nullptr, &table);
    return tableColumn(table, 0);
}

QStringList pdfImageSizes(const QString &pdfPath)
{
    QByteArray table;
    run(QStringLiteral("pdfimages"), "poppler-utils", { QStringLiteral("-list"), pdfPath }, nullptr,
        &table);
    // page num type width height ...: one row per image or soft mask.
    const QStringList types = tableColumn(table, 2);
    const QStringList widths = tableColumn(table, 3);
    const QStringList heights = tableColumn(table, 4);
    QStringList sizes;
    // The three lists come from the same rows, so index i means one image throughout. Rows of
    // other types, such as soft masks, are passed over, so a picture with transparency counts
    // once.
    for (int i = 0; i < std::min({ types.size(), widths.size(), heights.size() }); ++i) {
        if (types.at(i) == QLatin1String("image"))
            sizes << widths.at(i) + QLatin1Char('x') + heights.at(i);
    }
    return sizes;
}

QByteArray quarteredPhoto(const QSize &size, QImage::Format format)
{
    QImage image(size, QImage::Format_RGB32);
    const QRgb quarters[]
        = { qRgb(220, 40, 40), qRgb(40, 180, 60), qRgb(40, 60, 220), qRgb(230, 210, 40) };
    // The fixed seed gives the same noise on each call, so equal arguments paint equal pixels.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Each half yields 0 or 1, and the lower half adds 2. In a 1200 x 900 photo, pixel
            // (700, 500) gives 1 + 2 * 1 = 3, the last colour.
            const QRgb base = quarters[(x * 2 / size.width()) + 2 * (y * 2 / size.height())];
            // Ranges from -4 to 4 and is added alike to all three channels.
            const int noise = int(random.bounded(9u)) - 4;
            image.setPixel(x, y,
                qRgb(qBound(0, qRed(base) + noise, 255), qBound(0, qGreen(base) + noise, 255),
                    qBound(0, qBlue(base) + noise, 255)));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(format).save(&buffer, "JPEG", 90);
    return bytes;
}

QStringList pdfImageEncodings(const QString &pdfPath)
{
    QByteArray table;
    run(QStringLiteral("pdfimages"), "poppler-utils", { QStringLiteral("-list"), pdfPath }, nullptr,
        &table);
    const QStringList types = tableColumn(table, 2);
    // Counted from zero, the encoding is field 8 of the pdfimages table.
    const QStringList encodings = tableColumn(table, 8);
    QStringList found;
    for (int i = 0; i < std::min(types.size(), encodings.size()); ++i) {
        if (types.at(i) == QLatin1String("image"))
            found << encodings.at(i);
    }
    return found;
}

QList<int> pdfImageResolutions(const QString &pdfPath)
{
    QByteArray table;
    run(QStringLiteral("pdfimages"), "poppler-utils", { QStringLiteral("-list"), pdfPath }, nullptr,
        &table);
    const QStringList types = tableColumn(table, 2);
    // The object ID column holds two numbers, which moves the horizontal resolution to field 12.
    const QStringList resolutions = tableColumn(table, 12);
    QList<int> values;
    for (int i = 0; i < std::min(types.size(), resolutions.size()); ++i) {
        if (types.at(i) == QLatin1String("image"))
            values << resolutions.at(i).toInt();
    }
    return values;
}

QByteArray withLayersShown(const QByteArray &svg, const QStringList &shown)
{
    QDomDocument document;
    // Namespace processing must be on, or the attributeNS() lookups below would not find
    // Inkscape's attributes. Text that does not parse gives an empty result.
    if (!document.setContent(svg, true))
        return QByteArray();
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attributeNS(inkscape, QStringLiteral("groupmode")) != QLatin1String("layer"))
            continue;
        // The style is rebuilt without its old display entry, keeping the rest in order:
        // "display:none;opacity:0.5" becomes "opacity:0.5" for a shown layer and
        // "opacity:0.5;display:none" for a hidden one.
        QStringList declarations;
        for (const QString &declaration :
            child.attribute(QStringLiteral("style")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (declaration.section(QLatin1Char(':'), 0, 0).trimmed() != QLatin1String("display"))
                declarations << declaration;
        }
        if (!shown.contains(child.attributeNS(inkscape, QStringLiteral("label"))))
            declarations << QStringLiteral("display:none");
        // The separate display attribute goes too, since it could still hide a layer whose style
        // no longer mentions display.
        child.removeAttribute(QStringLiteral("display"));
        child.setAttribute(QStringLiteral("style"), declarations.join(QLatin1Char(';')));
    }
    return document.toByteArray();
}

} // namespace PagePictures
