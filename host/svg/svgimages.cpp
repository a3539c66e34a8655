#include "host/svg/svgimages.h"

#include "fileio/inputfile.h"
#include "fileio/shownname.h"
#include "host/svg/compressedsvg.h"
#include "host/svg/reader/imageoutline.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QUrl>

#include <limits>
#include <optional>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgImages)
};

// What marks a linked file's place in the print copy: a character that no XML text holds,
// so nothing of the drawing's own can be taken for it.
constexpr char kMarker = '\x01';

ImageFile refused(const QString &reason)
{
    ImageFile image;
    image.error = reason;
    return image;
}

// The base64 characters decoded for a picture's header: a JPEG's size may follow some tens of
// kilobytes of camera data.
constexpr int kHeaderCharacters = 256 * 1024;

std::optional<QByteArray> dataUriBytes(const QString &uri, int characters = -1)
{
    const int comma = uri.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QStringRef header = uri.midRef(5, comma - 5);
    const QByteArray data = uri.midRef(comma + 1, characters).toLatin1();
    if (!header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromPercentEncoding(data);
    // The decoder passes over the blanks and line breaks an editor may have put in.
    return QByteArray::fromBase64(data);
}

// The file an href names; empty with the reason when it names none of this computer.
QString linkedPath(const QString &reference, const QString &baseDirectory, QString *error)
{
    const QUrl url(reference);
    // A drive letter ("C:/...") reads as a scheme of one letter.
    if (url.scheme().size() > 1 && !url.isLocalFile()) {
        *error = Text::tr("It names no file of this computer.");
        return QString();
    }
    QString path
        = url.isLocalFile() ? url.toLocalFile() : QUrl::fromPercentEncoding(reference.toUtf8());
    if (path.isEmpty()) {
        *error = Text::tr("It names no file.");
        return QString();
    }
    if (QFileInfo(path).isRelative()) {
        if (baseDirectory.isEmpty()) {
            *error = Text::tr("It is named relative to a folder the drawing does not have.");
            return QString();
        }
        path = QDir(baseDirectory).filePath(path);
    }
    return QFileInfo(path).absoluteFilePath();
}

// Whether a JPEG or PNG file ends as its format ends: a picture cut short or damaged at its end
// may print blank, and only its decoding tells what it shows.
bool endsWhole(const QByteArray &head, QByteArray tail)
{
    while (!tail.isEmpty() && (tail.endsWith('\0') || tail.endsWith('\n') || tail.endsWith('\r')))
        tail.chop(1);
    if (head.startsWith("\xFF\xD8"))
        return tail.endsWith("\xFF\xD9");
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return tail.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8));
    return false;
}

// The last bytes of an embedded picture's base64 text.
QByteArray base64Tail(const QString &uri)
{
    QByteArray tail;
    for (int i = uri.size() - 1; i >= 0 && tail.size() < 64; --i) {
        const QChar c = uri.at(i);
        if (!c.isSpace())
            tail.prepend(char(c.toLatin1()));
    }
    return QByteArray::fromBase64(tail.right(tail.size() - tail.size() % 4));
}

// The picture's size from its header, so that nothing too large is ever decoded.
void checkHeader(ImageFile &image)
{
    QBuffer buffer(&image.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) {
        image.error = Text::tr("It is no image the program can read.");
        return;
    }
    image.size = reader.size();
    const QImage::Format format = reader.imageFormat();
    // Indexed and one-bit pictures may hold alpha in their colour tables.
    image.opaque = format != QImage::Format_Invalid && format != QImage::Format_Mono
        && format != QImage::Format_MonoLSB && format != QImage::Format_Indexed8
        && QPixelFormat(QImage::toPixelFormat(format)).alphaUsage() == QPixelFormat::IgnoresAlpha;
    if (!image.size.isValid() || image.size.isEmpty()) {
        image.error = Text::tr("Its size in pixels cannot be read.");
        return;
    }
    if (qint64(image.size.width()) * image.size.height() > SvgImageLimits::kMaxImagePixels)
        image.error = Text::tr("It has %1 x %2 pixels; an image may have %3 million at most.")
                          .arg(image.size.width())
                          .arg(image.size.height())
                          .arg(SvgImageLimits::kMaxImagePixels / 1000000);
}

QImage decoded(const QByteArray &bytes, QString *error)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        *error = Text::tr("It cannot be decoded: %1.").arg(reader.errorString());
    return image;
}

QString shownReference(const QString &reference)
{
    const QString trimmed = reference.trimmed();
    if (trimmed.isEmpty())
        return Text::tr("An image with no link");
    return trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)
        ? Text::tr("An embedded image")
        : shownName(trimmed);
}

// The header of an embedded picture from the start of its base64 text; none when the start
// does not tell it all (a drawing, a packed file, a header that runs on), or is all there is.
std::optional<ImageFile> embeddedHeader(const QString &uri)
{
    const int comma = uri.indexOf(QLatin1Char(','));
    if (comma < 0 || uri.size() - comma - 1 <= kHeaderCharacters
        || !uri.midRef(5, comma - 5).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return std::nullopt;
    ImageFile image;
    image.bytes = *dataUriBytes(uri, kHeaderCharacters);
    image.headerOnly = true;
    if (isGzipped(image.bytes)
        || QMimeDatabase().mimeTypeForData(image.bytes).inherits(QStringLiteral("image/svg+xml")))
        return std::nullopt;
    checkHeader(image);
    if (!image.error.isEmpty())
        return std::nullopt;
    image.opaque = image.opaque && endsWhole(image.bytes, base64Tail(uri));
    return image;
}

} // namespace

ImageFile readImageFile(const QString &reference, const QString &baseDirectory, bool headerOnly)
{
    const QString trimmed = reference.trimmed();
    ImageFile image;
    if (trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        if (headerOnly) {
            if (std::optional<ImageFile> header = embeddedHeader(trimmed))
                return std::move(*header);
        }
        std::optional<QByteArray> bytes = dataUriBytes(trimmed);
        if (!bytes)
            return refused(Text::tr("Its data: address holds no data."));
        image.bytes = std::move(*bytes);
    } else {
        QString error;
        image.path = linkedPath(trimmed, baseDirectory, &error);
        if (image.path.isEmpty())
            return refused(error);
        InputFile input = readInputFile(image.path, SvgImageLimits::kMaxFileBytes);
        if (!input.bytes) {
            image.error = input.error;
            return image;
        }
        image.bytes = std::move(*input.bytes);
    }
    if (std::optional<QByteArray> drawing = svgDrawingText(image.bytes)) {
        image.drawing = std::move(*drawing);
        return image;
    }
    checkHeader(image);
    image.opaque = image.opaque && endsWhole(image.bytes, image.bytes.right(64));
    return image;
}

std::optional<QByteArray> svgDrawingText(const QByteArray &bytes)
{
    QByteArray text = bytes;
    if (isGzipped(bytes)) {
        QString error;
        std::optional<QByteArray> unpacked
            = unpackGzip(bytes, SvgImageLimits::kMaxFileBytes, &error);
        if (!unpacked)
            return std::nullopt;
        text = std::move(*unpacked);
    }
    if (!QMimeDatabase().mimeTypeForData(text).inherits(QStringLiteral("image/svg+xml")))
        return std::nullopt;
    return text;
}

SvgImages::Entry &SvgImages::entry(const QString &reference)
{
    auto known = m_entries.find(reference);
    if (known != m_entries.end())
        return known.value();
    Entry read;
    if (!m_linkedFiles
        && !reference.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        read.file = refused(Text::tr("A drawing shown as an image links no files."));
    else
        read.file = readImageFile(reference, m_baseDirectory, true);
    return m_entries.insert(reference, read).value();
}

QString SvgImages::admit(const ImageFile &file)
{
    // The renderer decodes and the PDF holds every element's picture anew, even where two
    // elements show the same file; the tracer decodes each file once.
    const qint64 pixels
        = file.drawing.isEmpty() ? qint64(file.size.width()) * file.size.height() : 0;
    if (m_drawingPixels + pixels > SvgImageLimits::kMaxDrawingPixels)
        return Text::tr("With it the drawing's images would have more than %1 million pixels.")
            .arg(SvgImageLimits::kMaxDrawingPixels / 1000000);
    // Every element that links a file carries a copy of it in the print copy.
    const qint64 bytes = file.path.isEmpty() ? 0 : QFileInfo(file.path).size();
    if (m_linkedBytes + bytes > SvgImageLimits::kMaxLinkedBytes)
        return Text::tr("With it the drawing's linked images would take more than %1.")
            .arg(shownSize(SvgImageLimits::kMaxLinkedBytes));
    m_drawingPixels += pixels;
    m_linkedBytes += bytes;
    return QString();
}

bool SvgImages::refuse(int element, const QString &reference, const QString &reason)
{
    m_elements.insert(element, Element{ false, QString() });
    const QString refusal = shownReference(reference) + QStringLiteral(": ") + reason;
    if (!m_refusals.contains(refusal))
        m_refusals << refusal;
    return false;
}

const SvgImages::Picture *SvgImages::picture(int element, const QString &reference, bool traced)
{
    const auto known = m_elements.constFind(element);
    if (known != m_elements.constEnd() && !known->taken)
        return nullptr;
    Entry &read = entry(reference);
    if (!read.file.error.isEmpty())
        return refuse(element, reference, read.file.error), nullptr;
    if (known == m_elements.constEnd()) {
        const QString beyond = admit(read.file);
        if (!beyond.isEmpty())
            return refuse(element, reference, beyond), nullptr;
        m_elements.insert(element, Element{ true, read.file.path });
    }
    // A drawing is read as a drawing by the caller: its text is what it is.
    if (!read.file.drawing.isEmpty()) {
        read.picture.drawing = read.file.drawing;
        read.file.bytes.clear();
        return &read.picture;
    }
    // A picture without an alpha channel prints whole: its rectangle is cut, and its pixels
    // are left for the print to decode.
    if (traced && !read.traced && read.file.opaque) {
        QPainterPath rectangle;
        rectangle.addRect(QRectF(QPointF(), read.file.size));
        read.picture = Picture{ read.file.size, rectangle, QByteArray() };
        read.traced = true;
    }
    if (traced && !read.traced) {
        if (read.file.bytes.isEmpty() || read.file.headerOnly)
            read.file = readImageFile(reference, m_baseDirectory);
        QString error = read.file.error;
        const QImage image = error.isEmpty() ? decoded(read.file.bytes, &error) : QImage();
        if (image.isNull()) {
            read.file.error = error;
            return refuse(element, reference, error), nullptr;
        }
        read.picture = Picture{ image.size(), opaqueOutline(image), QByteArray() };
        read.traced = true;
    }
    if (!traced)
        read.picture.size = read.file.size;
    // The size and outline are all that is kept of it.
    read.file.bytes.clear();
    return &read.picture;
}

QString printImageReference(int file)
{
    return QLatin1Char(kMarker) + QString::number(file) + QLatin1Char(kMarker);
}

QByteArray embedPrintImages(
    const QByteArray &printText, const QStringList &files, const PhotoTaker &takePhoto)
{
    if (files.isEmpty() || !printText.contains(kMarker))
        return printText;
    qint64 expected = printText.size();
    for (const QString &file : files)
        expected += (QFileInfo(file).size() + 2) / 3 * 4 + 64;
    QByteArray embedded;
    embedded.reserve(int(std::min<qint64>(expected, std::numeric_limits<int>::max() / 2)));
    int position = 0;
    for (int marker = printText.indexOf(kMarker); marker >= 0;
         marker = printText.indexOf(kMarker, position)) {
        const int end = printText.indexOf(kMarker, marker + 1);
        if (end < 0)
            break;
        embedded += printText.mid(position, marker - position);
        position = end + 1;
        bool ok = false;
        const int index = printText.mid(marker + 1, end - marker - 1).toInt(&ok);
        if (!ok || index < 0 || index >= files.size())
            continue;
        // The file as the print finds it, through the same checks as when it was read.
        const ImageFile image = readImageFile(files.at(index), QString());
        if (!image.error.isEmpty()) {
            qWarning("%s",
                qPrintable(Text::tr("%1 is not printed: %2")
                               .arg(shownName(files.at(index)), image.error)));
            embedded += "data:,";
            continue;
        }
        if (takePhoto) {
            const QByteArray standIn = takePhoto(image.bytes);
            if (!standIn.isEmpty()) {
                embedded += standIn;
                continue;
            }
        }
        // A drawing, packed or not, goes in as one: the renderer unpacks it itself.
        const QByteArray type = !image.drawing.isEmpty()
            ? QByteArray("image/svg+xml")
            : QMimeDatabase().mimeTypeForData(image.bytes).name().toLatin1();
        embedded += "data:" + type + ";base64,";
        embedded += image.bytes.toBase64();
    }
    embedded += printText.mid(position);
    return embedded;
}

QString startTagWithHref(
    const QString &startTag, const QStringList &hrefs, const QString &reference)
{
    // The element's name runs to the first blank, '/' or '>'.
    int i = 1;
    while (i < startTag.size() && !startTag.at(i).isSpace() && startTag.at(i) != QLatin1Char('/')
        && startTag.at(i) != QLatin1Char('>'))
        ++i;
    QString tag = startTag.left(i) + QStringLiteral(" href=\"%1\"").arg(reference);
    while (i < startTag.size()) {
        int nameBegin = i;
        while (nameBegin < startTag.size() && startTag.at(nameBegin).isSpace())
            ++nameBegin;
        int nameEnd = nameBegin;
        while (nameEnd < startTag.size() && !startTag.at(nameEnd).isSpace()
            && startTag.at(nameEnd) != QLatin1Char('=') && startTag.at(nameEnd) != QLatin1Char('>')
            && startTag.at(nameEnd) != QLatin1Char('/'))
            ++nameEnd;
        const int equals = startTag.indexOf(QLatin1Char('='), nameEnd);
        const int quote = equals < 0 ? -1 : equals + 1;
        int valueBegin = quote;
        while (valueBegin >= 0 && valueBegin < startTag.size() && startTag.at(valueBegin).isSpace())
            ++valueBegin;
        if (nameEnd == nameBegin || valueBegin < 0 || valueBegin >= startTag.size()) {
            tag += startTag.midRef(i); // the tag's end: "/>" or ">"
            break;
        }
        const int valueEnd = startTag.indexOf(startTag.at(valueBegin), valueBegin + 1);
        const int attributeEnd = valueEnd < 0 ? startTag.size() : valueEnd + 1;
        if (!hrefs.contains(startTag.mid(nameBegin, nameEnd - nameBegin)))
            tag += startTag.midRef(i, attributeEnd - i);
        i = attributeEnd;
    }
    return tag;
}
