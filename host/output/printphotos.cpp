#include "host/output/printphotos.h"

#include "host/svg/svgsource.h"
#include "host/svg/svgvalues.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

// Smaller pictures stay with librsvg: they cost little, and their print stays as it was.
constexpr qint64 kMinimumPhotoPixels = 1000 * 1000;
const QByteArray kStandIn = QByteArrayLiteral("data:,cutcompanion-photo-");
const QByteArray kJpegUri = QByteArrayLiteral("data:image/jpeg;base64,");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");

int byteAt(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? quint8(bytes.at(index)) : -1;
}

// What a property does to a group or an image as librsvg draws it.
enum class Effect
{
    None, // nothing a photo drawn apart would show differently
    Hidden, // display:none: nothing inside is drawn
    Changes, // opacity, a clip, a mask, a filter, a condition: librsvg must draw it
};

// Where a group or an image draws: its user space on the page, and whether images in it are
// interpolated.
struct Frame
{
    QTransform toPage;
    bool smooth = true;
    QStringList ids; // of the element and its groups, which a clone or a reference may name
};

bool startsWithAny(const QString &name, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

Effect propertyEffect(const QString &name, const QString &rawValue, Frame &frame)
{
    const QString value = rawValue.trimmed().remove(QLatin1String("!important")).trimmed();
    if (name == QLatin1String("display"))
        return value == QLatin1String("none") ? Effect::Hidden : Effect::None;
    if (name == QLatin1String("opacity")) {
        bool ok = false;
        return value.toDouble(&ok) == 1.0 && ok ? Effect::None : Effect::Changes;
    }
    if (name == QLatin1String("visibility"))
        return value == QLatin1String("visible") ? Effect::None : Effect::Changes;
    if (name == QLatin1String("image-rendering")) {
        if (value == QLatin1String("optimizeSpeed") || value == QLatin1String("pixelated")
            || value == QLatin1String("crisp-edges"))
            frame.smooth = false;
        else if (value != QLatin1String("inherit"))
            frame.smooth = true;
        return Effect::None;
    }
    if (name == QLatin1String("clip-path") || name == QLatin1String("mask")
        || name == QLatin1String("filter"))
        return value == QLatin1String("none") ? Effect::None : Effect::Changes;
    if (name == QLatin1String("mix-blend-mode"))
        return value == QLatin1String("normal") ? Effect::None : Effect::Changes;
    if (name == QLatin1String("isolation"))
        return value == QLatin1String("auto") ? Effect::None : Effect::Changes;
    // Paint, text and marker properties only reach shapes and text.
    const bool harmless = startsWithAny(name,
        { "fill", "stroke", "font", "marker", "text-", "-inkscape", "stop-", "flood-", "solid-",
            "color", "letter-spacing", "word-spacing", "line-height", "writing-mode", "direction",
            "baseline-shift", "dominant-baseline", "alignment-baseline", "shape-", "paint-order",
            "vector-effect", "enable-background", "lighting-color", "unicode-bidi", "white-space",
            "inline-size", "overflow", "clip-rule" });
    return harmless ? Effect::None : Effect::Changes;
}

Effect styleEffect(const QString &style, Frame &frame)
{
    Effect effect = Effect::None;
    for (const QString &declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            if (!declaration.trimmed().isEmpty())
                return Effect::Changes;
            continue;
        }
        const Effect one
            = propertyEffect(declaration.left(colon).trimmed(), declaration.mid(colon + 1), frame);
        if (one == Effect::Changes)
            return one;
        if (one == Effect::Hidden)
            effect = one;
    }
    return effect;
}

// What the attributes of a group, the outermost svg or an image do, other than those of
// `geometry`, which the caller reads; the frame takes their transform and image rendering.
Effect attributesEffect(
    const QXmlStreamAttributes &attributes, const QStringList &geometry, Frame &frame)
{
    Effect effect = Effect::None;
    QString style;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.name().toString();
        Effect one = Effect::None;
        if (!attribute.namespaceUri().isEmpty() || geometry.contains(name)
            || name == QLatin1String("class")) {
            continue;
        } else if (name == QLatin1String("id")) {
            frame.ids.append(attribute.value().toString());
        } else if (name == QLatin1String("transform")) {
            const std::optional<QTransform> transform
                = parseSvgTransform(attribute.value().toString());
            if (!transform)
                return Effect::Changes;
            frame.toPage = *transform * frame.toPage;
        } else if (name == QLatin1String("style")) {
            style = attribute.value().toString(); // weighs over presentation attributes
        } else {
            one = propertyEffect(name, attribute.value().toString(), frame);
        }
        if (one == Effect::Changes)
            return one;
        if (one == Effect::Hidden)
            effect = one;
    }
    const Effect styled = styleEffect(style, frame);
    return styled == Effect::None ? effect : styled;
}

// A length in user units, as librsvg reads an absolute one; none for a percentage or a
// length relative to the font.
std::optional<double> absoluteLength(const QStringRef &text, SvgLengthAxis axis)
{
    if (text.contains(QLatin1Char('%')) || text.contains(QLatin1String("em"))
        || text.contains(QLatin1String("ex")))
        return std::nullopt;
    return parseSvgLength(text.toString(), axis, QSizeF(), kSvgDefaultFontSize);
}

// The element's preserveAspectRatio, the default where it has none; none when unreadable.
std::optional<SvgAspectRatio> aspectRatio(const QXmlStreamAttributes &attributes)
{
    const QString name = QStringLiteral("preserveAspectRatio");
    return attributes.hasAttribute(name) ? parseSvgAspectRatio(attributes.value(name).toString())
                                         : SvgAspectRatio();
}

// The outermost svg's user space in librsvg's page: its viewBox, or else its own size,
// fitted into the page as its preserveAspectRatio says.
std::optional<Frame> rootFrame(const QXmlStreamAttributes &attributes, const QSizeF &viewport)
{
    Frame frame;
    const QStringList geometry{ "x", "y", "width", "height", "viewBox", "preserveAspectRatio",
        "version", "baseProfile", "zoomAndPan" };
    // librsvg draws the outermost svg's transform (SVG 2); it is left to librsvg.
    if (attributes.hasAttribute(QStringLiteral("transform"))
        || attributesEffect(attributes, geometry, frame) != Effect::None)
        return std::nullopt;
    std::optional<QRectF> viewBox;
    if (attributes.hasAttribute(QStringLiteral("viewBox"))) {
        viewBox = parseSvgViewBox(attributes.value(QStringLiteral("viewBox")).toString());
    } else {
        const std::optional<double> width
            = absoluteLength(attributes.value(QStringLiteral("width")), SvgLengthAxis::Horizontal);
        const std::optional<double> height
            = absoluteLength(attributes.value(QStringLiteral("height")), SvgLengthAxis::Vertical);
        if (width && height)
            viewBox = QRectF(0, 0, *width, *height);
    }
    if (!viewBox || viewBox->width() <= 0 || viewBox->height() <= 0)
        return std::nullopt;
    const std::optional<SvgAspectRatio> aspect = aspectRatio(attributes);
    if (!aspect)
        return std::nullopt;
    frame.toPage = svgViewBoxTransform(*viewBox, QRectF(QPointF(), viewport), *aspect);
    return frame;
}

// The photo a stand-in href names; -1 for any other href.
int standInPhoto(const QStringRef &href)
{
    if (!href.startsWith(QLatin1String(kStandIn)))
        return -1;
    bool ok = false;
    const int photo = href.mid(kStandIn.size()).toInt(&ok);
    return ok ? photo : -1;
}

// The place of an image element that stands in for a photo, the frame taking its own id and
// transform; none when librsvg must draw it.
std::optional<PhotoPlace> imagePlace(
    const QXmlStreamAttributes &attributes, Frame &frame, const QVector<PrintPhoto> &photos)
{
    const QStringRef xlinkHref = attributes.value(kXlink, QStringLiteral("href"));
    const QStringRef href = attributes.value(QString(), QStringLiteral("href"));
    if (!xlinkHref.isEmpty() && !href.isEmpty())
        return std::nullopt;
    const int photo = standInPhoto(href.isEmpty() ? xlinkHref : href);
    if (photo < 0 || photo >= photos.size())
        return std::nullopt;
    const QStringList geometry{ "x", "y", "width", "height", "preserveAspectRatio", "href" };
    if (attributesEffect(attributes, geometry, frame) != Effect::None)
        return std::nullopt;
    const auto length = [&](const char *name, SvgLengthAxis axis) -> std::optional<double> {
        const QStringRef text = attributes.value(QLatin1String(name));
        return text.isEmpty() ? std::optional<double>(0.0) : absoluteLength(text, axis);
    };
    const std::optional<double> x = length("x", SvgLengthAxis::Horizontal);
    const std::optional<double> y = length("y", SvgLengthAxis::Vertical);
    const std::optional<double> width = length("width", SvgLengthAxis::Horizontal);
    const std::optional<double> height = length("height", SvgLengthAxis::Vertical);
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    const std::optional<SvgAspectRatio> aspect = aspectRatio(attributes);
    // A slice clips to the image's rectangle as librsvg decides: librsvg draws it.
    if (!aspect || (aspect->slice && !aspect->none))
        return std::nullopt;
    const QSize pixels = photos.at(photo).pixels;
    PhotoPlace place;
    place.photo = photo;
    place.smooth = frame.smooth;
    place.toPage = svgViewBoxTransform(QRectF(0, 0, pixels.width(), pixels.height()),
                       QRectF(*x, *y, *width, *height), *aspect)
        * frame.toPage;
    return place;
}

bool isSvgElement(const QXmlStreamReader &reader, const char *name)
{
    return reader.namespaceUri() == SvgNamespace::svg && reader.name() == QLatin1String(name);
}

// Elements that librsvg draws only where something refers to them.
bool isNeverDrawnHere(const QXmlStreamReader &reader)
{
    if (reader.namespaceUri() != SvgNamespace::svg)
        return true;
    for (const char *name : { "defs", "metadata", "title", "desc", "symbol", "clipPath", "mask",
             "marker", "pattern", "linearGradient", "radialGradient", "filter", "script" }) {
        if (reader.name() == QLatin1String(name))
            return true;
    }
    return false;
}

// Whether anything in the text names the id as a reference ("#id" in an href or url()).
bool isReferenced(const QByteArray &text, const QString &id)
{
    const QByteArray reference = '#' + id.toUtf8();
    for (int at = text.indexOf(reference); at >= 0; at = text.indexOf(reference, at + 1)) {
        const int after = byteAt(text, at + reference.size());
        if (after == '"' || after == '\'' || after == ')' || after == ' ' || after < 0)
            return true;
    }
    return false;
}

struct LeadingPhoto
{
    PhotoPlace place;
    QStringList ids; // of the image and its groups
};

// The bytes that base64 text (line breaks and spaces allowed) stands for; empty for text
// that is not base64, a character reference among others.
QByteArray decodedBase64(const QStringRef &text)
{
    static const auto digits = [] {
        std::array<qint8, 128> table;
        table.fill(-1);
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            table[size_t(alphabet[i])] = qint8(i);
        return table;
    }();
    QByteArray bytes(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    char *out = bytes.data();
    quint32 bits = 0;
    int count = 0;
    const QChar *end = text.constData() + text.size();
    for (const QChar *at = text.constData(); at != end; ++at) {
        const ushort c = at->unicode();
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=')
            break;
        if (c >= 128 || digits[c] < 0)
            return QByteArray();
        bits = bits << 6 | quint32(digits[c]);
        if (++count == 4) {
            *out++ = char(bits >> 16);
            *out++ = char(bits >> 8);
            *out++ = char(bits);
            bits = 0;
            count = 0;
        }
    }
    if (count == 1)
        return QByteArray();
    if (count >= 2)
        *out++ = char(bits >> (count == 2 ? 4 : 10));
    if (count == 3)
        *out++ = char(bits >> 2);
    bytes.resize(int(out - bytes.data()));
    return bytes;
}

// Whether the print copy changes the image element at `position` already (a linked or a
// refused one): it keeps that change.
bool isChanged(const SvgSource &source, int position)
{
    const auto after = std::upper_bound(source.printImages.begin(), source.printImages.end(),
        position, [](int at, const SvgPrintImage &change) { return at < change.begin; });
    return after != source.printImages.begin() && position < (after - 1)->end;
}

// Whether the quote at `quote` opens the value of an href attribute of an image element
// (written with the document's element prefix).
bool isImageHref(const QString &text, int quote, const QString &elementPrefix)
{
    int at = quote - 1;
    while (at > 0 && text.at(at).isSpace())
        --at;
    if (at <= 0 || text.at(at) != QLatin1Char('='))
        return false;
    --at;
    while (at > 0 && text.at(at).isSpace())
        --at;
    const int nameEnd = at + 1;
    if (nameEnd < 5 || !text.midRef(0, nameEnd).endsWith(QLatin1String("href")))
        return false;
    const QChar before = text.at(nameEnd - 5);
    if (!before.isSpace() && before != QLatin1Char(':'))
        return false;
    const int tag = text.lastIndexOf(QLatin1Char('<'), quote);
    const QString name = QStringLiteral("<") + elementPrefix + QStringLiteral("image");
    return tag >= 0 && text.midRef(tag).startsWith(name) && text.at(tag + name.size()).isSpace();
}

// The stand-ins drawn before anything else, with their places: the walk stops at the
// first element that draws.
QVector<LeadingPhoto> leadingPhotos(
    const QByteArray &printText, const QVector<PrintPhoto> &photos, const QSizeF &viewport)
{
    QVector<LeadingPhoto> places;
    QXmlStreamReader reader(printText);
    QVector<Frame> frames;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::EndElement) {
            frames.removeLast();
            continue;
        }
        if (reader.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (frames.isEmpty()) {
            const std::optional<Frame> root = isSvgElement(reader, "svg")
                ? rootFrame(reader.attributes(), viewport)
                : std::nullopt;
            if (!root)
                return {};
            frames.append(*root);
            continue;
        }
        if (isNeverDrawnHere(reader)) {
            reader.skipCurrentElement();
            continue;
        }
        Frame frame = frames.last();
        if (isSvgElement(reader, "image")) {
            const std::optional<PhotoPlace> place = imagePlace(reader.attributes(), frame, photos);
            if (!place)
                break;
            places.append({ *place, frame.ids });
            reader.skipCurrentElement();
            continue;
        }
        if (!isSvgElement(reader, "g"))
            break;
        const Effect effect = attributesEffect(reader.attributes(), {}, frame);
        if (effect == Effect::Changes)
            break;
        if (effect == Effect::Hidden) {
            reader.skipCurrentElement();
            continue;
        }
        frames.append(frame);
    }
    return reader.hasError() ? QVector<LeadingPhoto>() : places;
}

} // namespace

QByteArray photoStandIn(int photo)
{
    return kStandIn + QByteArray::number(photo);
}

bool isPrintPhoto(const QByteArray &jpeg, QSize *pixels)
{
    if (byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != 0xD8 || byteAt(jpeg, jpeg.size() - 2) != 0xFF
        || byteAt(jpeg, jpeg.size() - 1) != 0xD9)
        return false;
    // Markers up to the frame header; each segment gives its length.
    int at = 2;
    while (at + 4 <= jpeg.size()) {
        if (byteAt(jpeg, at) != 0xFF)
            return false;
        const int marker = byteAt(jpeg, at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const int length = byteAt(jpeg, at + 2) << 8 | byteAt(jpeg, at + 3);
        if (length < 2)
            return false;
        // Baseline, extended or progressive Huffman frames; arithmetic coding, lossless and
        // hierarchical frames are left to librsvg.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (at + 10 > jpeg.size())
                return false;
            const QSize size(byteAt(jpeg, at + 7) << 8 | byteAt(jpeg, at + 8),
                byteAt(jpeg, at + 5) << 8 | byteAt(jpeg, at + 6));
            const int components = byteAt(jpeg, at + 9);
            if (pixels)
                *pixels = size;
            // cairo's images end at 32767 pixels a side.
            return (components == 1 || components == 3) && size.width() <= 32767
                && size.height() <= 32767
                && qint64(size.width()) * size.height() >= kMinimumPhotoPixels;
        }
        if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8) || marker == 0xDA
            || marker == 0xD9)
            return false;
        at += 2 + length;
    }
    return false;
}

SvgSource withPhotoStandIns(const SvgSource &source, QVector<PrintPhoto> *photos)
{
    const QString prefix = QString::fromLatin1(kJpegUri);
    const QString &text = source.text;
    // Each image element's href of base64 JPEG data, decoded one at a time: photos decoded on
    // threads would leave their memory in the threads' heaps.
    QVector<SvgPrintImage> standIns;
    for (int at = text.indexOf(prefix); at > 0; at = text.indexOf(prefix, at + 1)) {
        const QChar quote = text.at(at - 1);
        const int end = text.indexOf(quote, at);
        if ((quote != QLatin1Char('"') && quote != QLatin1Char('\'')) || end < 0)
            continue;
        if (!isImageHref(text, at - 1, source.elementPrefix) || isChanged(source, at))
            continue;
        const int payload = at + prefix.size();
        PrintPhoto photo;
        photo.jpeg = decodedBase64(text.midRef(payload, end - payload));
        if (isPrintPhoto(photo.jpeg, &photo.pixels)) {
            standIns.append({ at, end, QString::fromLatin1(photoStandIn(photos->size())) });
            photos->append(photo);
        }
        at = end;
    }
    if (standIns.isEmpty())
        return source;
    QVector<SvgPrintImage> changes = source.printImages + standIns;
    std::stable_sort(changes.begin(), changes.end(),
        [](const SvgPrintImage &a, const SvgPrintImage &b) { return a.begin < b.begin; });
    SvgSource lean = source;
    lean.printImages = changes;
    return lean;
}

QVector<PhotoPlace> placedPhotos(
    const QByteArray &printText, const QVector<PrintPhoto> &photos, const QSizeF &viewport)
{
    if (photos.isEmpty())
        return {};
    // A style sheet may reach any element.
    if (printText.contains("<style") || printText.contains(":style")
        || printText.contains("xml-stylesheet"))
        return {};
    // A photo drawn apart would not show in a clone of it or of its groups.
    QVector<PhotoPlace> places;
    for (const LeadingPhoto &leading : leadingPhotos(printText, photos, viewport)) {
        if (std::none_of(leading.ids.begin(), leading.ids.end(),
                [&](const QString &id) { return isReferenced(printText, id); }))
            places.append(leading.place);
    }
    return places;
}

QByteArray withPhotosPutBack(
    const QByteArray &printText, const QVector<PrintPhoto> &photos, const QVector<bool> &drawnApart)
{
    QByteArray text;
    text.reserve(printText.size());
    int position = 0;
    for (int at = printText.indexOf(kStandIn); at >= 0;
         at = printText.indexOf(kStandIn, position)) {
        int end = at + kStandIn.size();
        while (byteAt(printText, end) >= '0' && byteAt(printText, end) <= '9')
            ++end;
        bool ok = false;
        const int photo
            = printText.mid(at + kStandIn.size(), end - at - kStandIn.size()).toInt(&ok);
        text += printText.mid(position, at - position);
        if (ok && photo >= 0 && photo < photos.size() && !drawnApart.value(photo))
            text += kJpegUri + photos.at(photo).jpeg.toBase64();
        else
            text += printText.mid(at, end - at);
        position = end;
    }
    text += printText.mid(position);
    return text;
}

PhotoSurfaces drawPrintPhotos(cairo_t *context, const QVector<PrintPhoto> &photos)
{
    PhotoSurfaces surfaces;
    for (const PrintPhoto &photo : photos) {
        // Pixels never filled: cairo writes the JPEG that comes with them, and the memory
        // they would take is never touched. An image without alpha is never taken as clear.
        cairo_surface_t *surface = cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, photo.pixels.width(), photo.pixels.height());
        auto *jpeg = new QByteArray(photo.jpeg);
        cairo_surface_set_mime_data(
            surface, CAIRO_MIME_TYPE_JPEG,
            reinterpret_cast<const unsigned char *>(jpeg->constData()), jpeg->size(),
            [](void *bytes) { delete static_cast<QByteArray *>(bytes); }, jpeg);
        // As librsvg paints an image: in its pixels' space, clipped to them.
        const QTransform &t = photo.toPage;
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
        cairo_save(context);
        cairo_transform(context, &matrix);
        cairo_rectangle(context, 0, 0, photo.pixels.width(), photo.pixels.height());
        cairo_clip(context);
        cairo_pattern_t *pattern = cairo_pattern_create_for_surface(surface);
        cairo_pattern_set_filter(pattern, photo.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        cairo_set_source(context, pattern);
        cairo_paint(context);
        cairo_restore(context);
        cairo_pattern_destroy(pattern);
        surfaces.emplace_back(surface);
    }
    return surfaces;
}

void PhotoSurfaceRelease::operator()(cairo_surface_t *surface) const
{
    cairo_surface_destroy(surface);
}
