#include "host/svg/svgreader.h"

#include "host/svg/svgvalues.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const double pxPerInch = 96.0;
// A shape further than 100 m from the page's corner is no drawing a cutter could take; its
// contour would only overflow whatever is computed from it.
constexpr double kMaxDrawingInches = 100000.0 / 25.4;

bool withinDrawingSize(double pageCoordinate)
{
    return std::isfinite(pageCoordinate) && std::fabs(pageCoordinate) <= kMaxDrawingInches;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("SvgReader", text);
}

QString looseLayerName()
{
    return QStringLiteral("图层 1");
}

// The paint properties that groups hand down to their children.
struct InheritedStyle
{
    SvgPaint fill{ SvgPaint::Color, QColor(Qt::black) };
    SvgPaint stroke{ SvgPaint::None, QColor() };
    double strokeWidth = 1.0; // user units of the element that set it
    QColor color = QColor(Qt::black);
};

struct ReadShape
{
    QPainterPath path;
    ShapeStyle style;
    int item = -1;
};

struct ReadLayer
{
    QString name;
    bool editable = true;
    bool printable = true;
    QVector<ReadShape> shapes;
    SvgSourceLayer source;
};

CmykColor toCmyk(const QColor &color)
{
    const QColor cmyk = color.toCmyk();
    return CmykColor{ qRound(cmyk.cyanF() * 100), qRound(cmyk.magentaF() * 100),
        qRound(cmyk.yellowF() * 100), qRound(cmyk.blackF() * 100) };
}

// How much a transform scales lengths, on average over both axes.
double lengthScale(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

bool isTrue(const QStringRef &value)
{
    return value == QLatin1String("true") || value == QLatin1String("1");
}

// Elements whose content never paints where it stands, or that give no shapes.
bool givesNoShapes(const QStringRef &name)
{
    static const QStringList names{ QStringLiteral("defs"), QStringLiteral("symbol"),
        QStringLiteral("clipPath"), QStringLiteral("mask"), QStringLiteral("marker"),
        QStringLiteral("pattern"), QStringLiteral("linearGradient"),
        QStringLiteral("radialGradient"), QStringLiteral("filter"), QStringLiteral("style"),
        QStringLiteral("script"), QStringLiteral("title"), QStringLiteral("desc"),
        QStringLiteral("metadata"), QStringLiteral("text"), QStringLiteral("image"),
        QStringLiteral("use"), QStringLiteral("foreignObject"), QStringLiteral("svg") };
    return names.contains(name.toString());
}

class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
        , m_xml(text)
    { }

    std::optional<SvgReader::Result> run(QString *error);

private:
    enum class Kind
    {
        Root,
        Layer,
        Content,
        Skipped
    };
    struct Frame
    {
        Kind kind = Kind::Skipped;
        QTransform toPage;
        InheritedStyle style;
        QSizeF viewport;
        int layer = -1;
        int item = -1;
        int begin = 0;
        int startTagEnd = 0;
    };

    bool startElement();
    int startTagEnd(int begin) const;
    int lastTagEnd() const;
    void endElement();
    bool readRoot(Frame &frame);
    bool readShape(const Frame &frame);
    std::optional<QPainterPath> shapeGeometry(const Frame &frame);
    std::optional<double> length(
        const QString &name, SvgLengthAxis axis, const Frame &frame, double fallback = 0.0);
    QString property(const QString &name) const;
    void applyStyle(InheritedStyle &style) const;
    int looseLayer();
    bool fail(const QString &message);

    const QString &m_text;
    QXmlStreamReader m_xml;
    QVector<Frame> m_frames;
    QHash<QString, QString> m_style; // the style declarations of the current element
    QVector<ReadLayer> m_layers;
    int m_looseLayer = -1;
    SvgSource m_source;
    QString m_rootNamespace;
    QSizeF m_pageSize;
    QString m_error;
};

bool Parser::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

std::optional<SvgReader::Result> Parser::run(QString *error)
{
    bool seenRoot = false;
    while (!m_xml.atEnd() && m_error.isEmpty()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            const QStringRef encoding = m_xml.documentEncoding();
            m_source.asciiMarkup = !encoding.isEmpty()
                && encoding.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0;
        } else if (token == QXmlStreamReader::StartElement) {
            if (!seenRoot) {
                seenRoot = true;
                if (m_xml.name() != QLatin1String("svg")
                    || (!m_xml.namespaceUri().isEmpty()
                        && m_xml.namespaceUri() != SvgNamespace::svg)) {
                    fail(tr("It is not an SVG document: its outermost element is <%1>.")
                             .arg(m_xml.qualifiedName().toString()));
                    break;
                }
            }
            if (!startElement())
                break;
        } else if (token == QXmlStreamReader::EndElement) {
            endElement();
        }
    }
    if (m_error.isEmpty() && m_xml.hasError()) {
        const QString reason = m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? tr("the file ends before the document does")
            : m_xml.errorString();
        fail(tr("It cannot be read as SVG: %1 (line %2, column %3).")
                 .arg(reason)
                 .arg(m_xml.lineNumber())
                 .arg(m_xml.columnNumber()));
    }
    if (m_error.isEmpty() && !seenRoot)
        fail(tr("It is not an SVG document: it holds no elements."));
    if (!m_error.isEmpty()) {
        if (error)
            *error = m_error;
        return std::nullopt;
    }

    if (m_layers.isEmpty())
        looseLayer();
    SvgReader::Result result;
    result.document = HostDocument::create(m_pageSize, m_layers.first().name);
    const std::shared_ptr<HostPage> page = result.document->activePage();
    for (int index = 0; index < m_layers.size(); ++index) {
        ReadLayer &read = m_layers[index];
        const std::shared_ptr<HostLayer> layer
            = index == 0 ? page->layers().first() : page->createLayer(read.name);
        read.source.layer = layer;
        for (const ReadShape &shape : read.shapes) {
            const std::shared_ptr<HostShape> added = layer->addShape(shape.path, shape.style);
            read.source.shapes.append(added);
            if (shape.item >= 0)
                read.source.items[shape.item].shapes.append(added);
        }
        layer->setEditable(read.editable);
        layer->setPrintable(read.printable);
        layer->setVisible(read.printable);
        m_source.layers.append(read.source);
    }
    result.document->selection().clear();
    m_source.text = m_text;
    result.source = m_source;
    return result;
}

QString Parser::property(const QString &name) const
{
    const auto declared = m_style.constFind(name);
    if (declared != m_style.constEnd())
        return declared.value().trimmed();
    return m_xml.attributes().value(QString(), name).toString().trimmed();
}

void Parser::applyStyle(InheritedStyle &style) const
{
    const QString color = property(QStringLiteral("color"));
    if (!color.isEmpty()) {
        const std::optional<SvgPaint> paint = parseSvgPaint(color);
        if (paint && paint->kind == SvgPaint::Color)
            style.color = paint->color;
    }
    // A paint that cannot be read is left out, as an SVG viewer does: the inherited one stays.
    for (const auto &[name, target] :
        { std::pair<QString, SvgPaint *>{ QStringLiteral("fill"), &style.fill },
            std::pair<QString, SvgPaint *>{ QStringLiteral("stroke"), &style.stroke } }) {
        const QString value = property(name);
        if (value.isEmpty())
            continue;
        const std::optional<SvgPaint> paint = parseSvgPaint(value);
        if (!paint || paint->kind == SvgPaint::Inherit)
            continue;
        *target = *paint;
        if (paint->kind == SvgPaint::CurrentColor) {
            target->kind = SvgPaint::Color;
            target->color = style.color;
        }
    }
    const QString width = property(QStringLiteral("stroke-width"));
    if (!width.isEmpty()) {
        const std::optional<double> value = parseSvgLength(width, SvgLengthAxis::Other,
            m_frames.isEmpty() ? QSizeF(100, 100) : m_frames.last().viewport);
        if (value && *value >= 0.0)
            style.strokeWidth = *value;
    }
}

int Parser::looseLayer()
{
    if (m_looseLayer < 0) {
        ReadLayer layer;
        layer.name = looseLayerName();
        layer.source.outsideLayers = true;
        layer.source.toPage = m_source.rootToPage;
        m_layers.append(layer);
        m_looseLayer = m_layers.size() - 1;
    }
    return m_looseLayer;
}

// Where the start tag that opens at `begin` ends: past the first '>' outside quotes.
int Parser::startTagEnd(int begin) const
{
    QChar quote;
    for (int i = begin; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return int(m_text.size());
}

// The '>' of the tag just read: the reader's offset lies on it or a character beyond.
int Parser::lastTagEnd() const
{
    int position = int(std::min<qint64>(m_xml.characterOffset(), m_text.size())) - 1;
    while (position > 0 && m_text.at(position) != QLatin1Char('>'))
        --position;
    return std::max(position, 0);
}

bool Parser::startElement()
{
    // A start tag holds no '<' but its first.
    const int begin = std::max(0, int(m_text.lastIndexOf(QLatin1Char('<'), lastTagEnd())));
    Frame frame;
    frame.begin = begin;
    frame.startTagEnd = startTagEnd(begin);
    const Frame *parent = m_frames.isEmpty() ? nullptr : &m_frames.last();

    m_style.clear();
    for (const auto &[name, value] :
        parseSvgStyle(m_xml.attributes().value(QStringLiteral("style")).toString()))
        m_style.insert(name, value);

    if (!parent) {
        frame.kind = Kind::Root;
        if (!readRoot(frame))
            return false;
        m_frames.append(frame);
        return true;
    }

    frame.style = parent->style;
    frame.viewport = parent->viewport;
    frame.layer = parent->layer;
    frame.item = parent->item;
    const bool inSvg = m_xml.namespaceUri() == m_rootNamespace;
    const bool hidden = property(QStringLiteral("display")) == QLatin1String("none");
    const bool isLayer = parent->kind == Kind::Root && inSvg && m_xml.name() == QLatin1String("g")
        && m_xml.attributes().value(SvgNamespace::inkscape, QStringLiteral("groupmode"))
            == QLatin1String("layer");

    if (parent->kind == Kind::Skipped || (!inSvg && !isLayer)
        || (!isLayer && (hidden || givesNoShapes(m_xml.name())))) {
        frame.kind = Kind::Skipped;
        m_frames.append(frame);
        return true;
    }

    const std::optional<QTransform> transform
        = parseSvgTransform(m_xml.attributes().value(QStringLiteral("transform")).toString());
    if (!transform)
        return fail(tr("The transform of the <%1> element on line %2 cannot be read.")
                        .arg(m_xml.qualifiedName().toString())
                        .arg(m_xml.lineNumber()));
    frame.toPage = *transform * parent->toPage;
    applyStyle(frame.style);

    if (isLayer) {
        frame.kind = Kind::Layer;
        ReadLayer layer;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        layer.name = attributes.value(SvgNamespace::inkscape, QStringLiteral("label")).toString();
        if (layer.name.trimmed().isEmpty())
            layer.name = attributes.value(QStringLiteral("id")).toString();
        if (layer.name.trimmed().isEmpty())
            layer.name = QStringLiteral("Layer %1").arg(m_layers.size() + 1);
        layer.editable
            = !isTrue(attributes.value(SvgNamespace::sodipodi, QStringLiteral("insensitive")));
        layer.printable = !hidden;
        layer.source.begin = begin;
        layer.source.startTagEnd = frame.startTagEnd;
        layer.source.qualifiedName = m_xml.qualifiedName().toString();
        layer.source.namespaceDeclarations = m_xml.namespaceDeclarations();
        layer.source.attributes = attributes;
        layer.source.toPage = frame.toPage;
        m_layers.append(layer);
        frame.layer = m_layers.size() - 1;
        frame.item = -1;
        m_frames.append(frame);
        return true;
    }

    frame.kind = Kind::Content;
    if (parent->kind == Kind::Root || parent->kind == Kind::Layer) {
        if (parent->kind == Kind::Root)
            frame.layer = looseLayer();
        SvgSourceItem item;
        item.begin = begin;
        m_layers[frame.layer].source.items.append(item);
        frame.item = m_layers[frame.layer].source.items.size() - 1;
    }
    m_frames.append(frame);
    return readShape(m_frames.last());
}

void Parser::endElement()
{
    if (m_frames.isEmpty())
        return;
    const Frame frame = m_frames.takeLast();
    // An empty-element tag has no end tag; otherwise the end tag is the last "</" read.
    const bool emptyElement
        = m_text.midRef(frame.begin, frame.startTagEnd - frame.begin).endsWith(QLatin1String("/>"));
    const int endTagBegin = emptyElement
        ? frame.startTagEnd
        : std::max(frame.startTagEnd, int(m_text.lastIndexOf(QLatin1String("</"), lastTagEnd())));
    const int close = m_text.indexOf(QLatin1Char('>'), endTagBegin);
    const int end = emptyElement ? frame.startTagEnd : (close < 0 ? int(m_text.size()) : close + 1);
    if (frame.kind == Kind::Root) {
        m_source.rootEndTag = endTagBegin;
        m_source.rootIsEmptyElement = emptyElement;
    } else if (frame.kind == Kind::Layer) {
        SvgSourceLayer &source = m_layers[frame.layer].source;
        source.endTagBegin = endTagBegin;
        source.end = end;
    } else if (frame.kind == Kind::Content && !m_frames.isEmpty()
        && (m_frames.last().kind == Kind::Root || m_frames.last().kind == Kind::Layer)) {
        m_layers[frame.layer].source.items[frame.item].end = end;
    }
}

bool Parser::readRoot(Frame &frame)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString qualifiedName = m_xml.qualifiedName().toString();
    m_source.rootQualifiedName = qualifiedName;
    m_rootNamespace = m_xml.namespaceUri().toString();
    const int colon = qualifiedName.indexOf(QLatin1Char(':'));
    m_source.elementPrefix = colon > 0 ? qualifiedName.left(colon + 1) : QString();
    for (const QXmlStreamNamespaceDeclaration &declaration : m_xml.namespaceDeclarations()) {
        if (declaration.prefix() == QLatin1String("inkscape")
            && declaration.namespaceUri() == SvgNamespace::inkscape)
            m_source.declaresInkscape = true;
        if (declaration.prefix() == QLatin1String("sodipodi")
            && declaration.namespaceUri() == SvgNamespace::sodipodi)
            m_source.declaresSodipodi = true;
    }

    std::optional<double> width;
    std::optional<double> height;
    for (const auto &[name, target] :
        { std::pair<QString, std::optional<double> *>{ QStringLiteral("width"), &width },
            std::pair<QString, std::optional<double> *>{ QStringLiteral("height"), &height } }) {
        const QString text = attributes.value(name).toString().trimmed();
        if (text.isEmpty() || text.endsWith(QLatin1Char('%')))
            continue;
        *target = parseSvgLengthInches(text);
        if (!*target || !(**target > 0.0))
            return fail(tr("The %1 of the <svg> element (\"%2\") is not a length it can use.")
                            .arg(name, text));
    }
    std::optional<QRectF> viewBox;
    const QString viewBoxText = attributes.value(QStringLiteral("viewBox")).toString();
    if (!viewBoxText.trimmed().isEmpty()) {
        viewBox = parseSvgViewBox(viewBoxText);
        if (!viewBox)
            return fail(
                tr("The viewBox of the <svg> element (\"%1\") cannot be read.").arg(viewBoxText));
    }
    if (viewBox) {
        if (!width && !height) {
            width = viewBox->width() / pxPerInch;
            height = viewBox->height() / pxPerInch;
        } else if (!width) {
            width = *height * viewBox->width() / viewBox->height();
        } else if (!height) {
            height = *width * viewBox->height() / viewBox->width();
        }
    } else {
        if (!width || !height)
            return fail(tr("It has no page size: the <svg> element needs a width and a height "
                           "or a viewBox."));
        viewBox = QRectF(0, 0, *width * pxPerInch, *height * pxPerInch);
    }
    if (!withinDrawingSize(*width) || !withinDrawingSize(*height))
        return fail(tr("Its page (%1 x %2 mm) is larger than any sheet a cutter can take.")
                        .arg(*width * 25.4, 0, 'g', 4)
                        .arg(*height * 25.4, 0, 'g', 4));
    m_pageSize = QSizeF(*width, *height);
    const double scaleX = *width / viewBox->width();
    const double scaleY = *height / viewBox->height();
    // User units (y down from the view box's top) to page inches (y up from the bottom).
    m_source.rootToPage = QTransform(
        scaleX, 0, 0, -scaleY, -viewBox->x() * scaleX, *height + viewBox->y() * scaleY);
    frame.toPage = m_source.rootToPage;
    frame.viewport = viewBox->size();
    applyStyle(frame.style);
    return true;
}

std::optional<double> Parser::length(
    const QString &name, SvgLengthAxis axis, const Frame &frame, double fallback)
{
    const QString text = m_xml.attributes().value(name).toString();
    if (text.trimmed().isEmpty())
        return fallback;
    const std::optional<double> value = parseSvgLength(text, axis, frame.viewport);
    if (!value)
        fail(tr("The %1 of the <%2> element on line %3 (\"%4\") cannot be read.")
                 .arg(name, m_xml.qualifiedName().toString())
                 .arg(m_xml.lineNumber())
                 .arg(text));
    return value;
}

std::optional<QPainterPath> Parser::shapeGeometry(const Frame &frame)
{
    const QStringRef name = m_xml.name();
    const auto horizontal = SvgLengthAxis::Horizontal;
    const auto vertical = SvgLengthAxis::Vertical;
    QPainterPath path;
    if (name == QLatin1String("path")) {
        const QString data = m_xml.attributes().value(QStringLiteral("d")).toString();
        const std::optional<QPainterPath> parsed = parseSvgPathData(data);
        if (!parsed) {
            fail(tr("The path data of the <%1> element on line %2 cannot be read.")
                     .arg(m_xml.qualifiedName().toString())
                     .arg(m_xml.lineNumber()));
            return std::nullopt;
        }
        return parsed;
    }
    if (name == QLatin1String("rect")) {
        const auto x = length(QStringLiteral("x"), horizontal, frame);
        const auto y = length(QStringLiteral("y"), vertical, frame);
        const auto w = length(QStringLiteral("width"), horizontal, frame);
        const auto h = length(QStringLiteral("height"), vertical, frame);
        auto rx = length(QStringLiteral("rx"), horizontal, frame, -1.0);
        auto ry = length(QStringLiteral("ry"), vertical, frame, -1.0);
        if (!x || !y || !w || !h || !rx || !ry)
            return std::nullopt;
        if (*rx < 0.0)
            rx = *ry < 0.0 ? 0.0 : *ry;
        if (*ry < 0.0)
            ry = *rx;
        if (*w > 0.0 && *h > 0.0) {
            if (*rx > 0.0 && *ry > 0.0)
                path.addRoundedRect(
                    QRectF(*x, *y, *w, *h), std::min(*rx, *w / 2), std::min(*ry, *h / 2));
            else
                path.addRect(QRectF(*x, *y, *w, *h));
        }
        return path;
    }
    if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
        const bool circle = name == QLatin1String("circle");
        const auto cx = length(QStringLiteral("cx"), horizontal, frame);
        const auto cy = length(QStringLiteral("cy"), vertical, frame);
        const auto rx = circle ? length(QStringLiteral("r"), SvgLengthAxis::Other, frame)
                               : length(QStringLiteral("rx"), horizontal, frame);
        const auto ry = circle ? rx : length(QStringLiteral("ry"), vertical, frame);
        if (!cx || !cy || !rx || !ry)
            return std::nullopt;
        if (*rx > 0.0 && *ry > 0.0)
            path.addEllipse(QPointF(*cx, *cy), *rx, *ry);
        return path;
    }
    if (name == QLatin1String("line")) {
        const auto x1 = length(QStringLiteral("x1"), horizontal, frame);
        const auto y1 = length(QStringLiteral("y1"), vertical, frame);
        const auto x2 = length(QStringLiteral("x2"), horizontal, frame);
        const auto y2 = length(QStringLiteral("y2"), vertical, frame);
        if (!x1 || !y1 || !x2 || !y2)
            return std::nullopt;
        path.moveTo(*x1, *y1);
        path.lineTo(*x2, *y2);
        return path;
    }
    if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
        const std::optional<QPolygonF> points
            = parseSvgPoints(m_xml.attributes().value(QStringLiteral("points")).toString());
        if (!points) {
            fail(tr("The points of the <%1> element on line %2 cannot be read.")
                     .arg(m_xml.qualifiedName().toString())
                     .arg(m_xml.lineNumber()));
            return std::nullopt;
        }
        if (points->size() >= 2) {
            path.addPolygon(*points);
            if (name == QLatin1String("polygon"))
                path.closeSubpath();
        }
        return path;
    }
    return path; // a group or another container: its children give the shapes
}

bool Parser::readShape(const Frame &frame)
{
    const std::optional<QPainterPath> geometry = shapeGeometry(frame);
    if (!geometry)
        return false;
    if (geometry->isEmpty())
        return true;
    ReadShape shape;
    shape.path = frame.toPage.map(*geometry);
    const QRectF bounds = shape.path.controlPointRect();
    if (!withinDrawingSize(bounds.left()) || !withinDrawingSize(bounds.right())
        || !withinDrawingSize(bounds.top()) || !withinDrawingSize(bounds.bottom())
        || !std::isfinite(lengthScale(frame.toPage)))
        return fail(tr("The <%1> element on line %2 lies out of any page.")
                        .arg(m_xml.qualifiedName().toString())
                        .arg(m_xml.lineNumber()));
    shape.item = frame.item;
    const InheritedStyle &style = frame.style;
    shape.style.filled = style.fill.kind != SvgPaint::None;
    if (style.fill.kind == SvgPaint::Color)
        shape.style.fillColor = toCmyk(style.fill.color);
    shape.style.outlineWidth
        = style.stroke.kind == SvgPaint::None ? 0.0 : style.strokeWidth * lengthScale(frame.toPage);
    if (style.stroke.kind == SvgPaint::Color)
        shape.style.outlineColor = toCmyk(style.stroke.color);
    m_layers[frame.layer].shapes.append(shape);
    return true;
}

} // namespace

std::optional<SvgReader::Result> SvgReader::read(const QByteArray &bytes, QString *error)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const bool hasByteOrderMark = bytes.startsWith(byteOrderMark);
    const QByteArray body = hasByteOrderMark ? bytes.mid(byteOrderMark.size()) : bytes;
    if (body.trimmed().isEmpty()) {
        if (error)
            *error = tr("It is empty.");
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(body);
    // Only text that decodes and encodes back to the same bytes can be written back with
    // the untouched parts exactly as they were.
    if (text.toUtf8() != body) {
        if (error)
            *error = tr("It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.");
        return std::nullopt;
    }
    Parser parser(text);
    std::optional<Result> result = parser.run(error);
    if (result)
        result->source.byteOrderMark = hasByteOrderMark;
    return result;
}
