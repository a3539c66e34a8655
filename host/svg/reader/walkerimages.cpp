// Images: the outline of their opaque pixels or the drawing they show, and what the print
// copy has of them.
#include "host/svg/reader/walker.h"

#include "host/model/hostlayer.h"
#include "host/model/hostpage.h"

namespace svgreader {

void Walker::settlePrintImages()
{
    QHash<QString, int> files; // their places in printImageFiles
    for (int index = 0; index < m_nodes.size(); ++index) {
        const Node &node = m_nodes.at(index);
        if ((node.name != QLatin1String("image") && node.name != QLatin1String("feImage"))
            || node.namespaceUri != m_rootNamespace)
            continue;
        const QString reference = hrefOf(node);
        // A filter's image of an element of the drawing is no picture.
        if (node.name == QLatin1String("feImage") && reference.trimmed().startsWith('#'))
            continue;
        // Images the walk did not meet (in patterns, filters, hidden parts) print as the
        // renderer reaches them, from what the checked reader takes.
        if (!m_images.isKnown(index))
            m_images.picture(index, reference, false);
        if (!m_images.isTaken(index)) {
            m_source.printImages.append(SvgPrintImage{ node.begin, node.end, QString() });
            continue;
        }
        const QString file = m_images.linkedFile(index);
        if (file.isEmpty())
            continue;
        const auto known = files.constFind(file);
        const int number = known != files.constEnd() ? known.value() : files.size();
        if (known == files.constEnd()) {
            files.insert(file, number);
            m_source.printImageFiles << file;
        }
        QStringList hrefs;
        for (const QXmlStreamAttribute &attribute : node.attributes) {
            if (attribute.name() == QLatin1String("href")
                && (attribute.namespaceUri().isEmpty()
                    || attribute.namespaceUri() == xlinkNamespace))
                hrefs << attribute.qualifiedName().toString();
        }
        m_source.printImages.append(SvgPrintImage{ node.begin, node.startTagEnd,
            startTagWithHref(m_text.mid(node.begin, node.startTagEnd - node.begin), hrefs,
                printImageReference(number)) });
    }
}

bool Walker::imageBox(const Node &node, const Context &context, const QSizeF &ownSize, QRectF *box)
{
    const QSizeF &viewport = context.viewport;
    const double fontSize = context.style.font.size;
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, viewport, fontSize);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, viewport, fontSize);
    // Without a width and height the image takes its own size in pixels.
    const auto width = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, viewport,
        fontSize, ownSize.width());
    const auto height = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, viewport,
        fontSize, ownSize.height());
    if (!x || !y || !width || !height)
        return false;
    *box = *width > 0.0 && *height > 0.0 ? QRectF(*x, *y, *width, *height) : QRectF();
    return true;
}

bool Walker::readImage(int index, const Node &node, const Context &context)
{
    if (!context.style.visible || (context.clipContent && !context.maskContent))
        return true;
    const QString reference = hrefOf(node);
    const SvgImages::Picture *image = m_images.picture(index, reference, true);
    if (!image)
        return true;
    if (!image->drawing.isEmpty())
        return readDrawingImage(node, context, reference, image->drawing);
    QRectF placement;
    if (!imageBox(node, context, image->size, &placement))
        return false;
    if (placement.isEmpty())
        return true;
    const SvgAspectRatio aspectRatio = aspectRatioOf(node);
    const QTransform toViewport = svgViewBoxTransform(
        QRectF(0, 0, image->size.width(), image->size.height()), placement, aspectRatio);
    const QPainterPath &outline = image->outline;
    if (outline.isEmpty())
        return true;
    Context imageContext = context;
    // In a mask, a picture's opaque pixels count as white: their shades are not followed.
    imageContext.style.fill = SvgPaint{ SvgPaint::None, QColor(), QString() };
    imageContext.style.fillOpacity = 1.0;
    if (aspectRatio.slice && !aspectRatio.none)
        imageContext.clips.append(areaClip(placement, context.toPage));
    ShapeStyle style;
    style.filled = true;
    style.fillRule = Qt::OddEvenFill;
    style.outlineWidth = 0.0;
    return addShape(node, imageContext, toViewport.map(outline), style);
}

// The drawing an SVG image shows, read by the same reader within what is left of the
// nesting, as a drawing shown as an image: taking no linked files, as the renderer loads
// nothing further for it, so that a drawing showing itself is shown once. Null when it
// cannot be read.
const SvgReader::Result *Walker::drawingOf(
    const QString &reference, const QByteArray &drawing, const Context &context)
{
    const auto known = m_drawings.constFind(reference);
    if (known != m_drawings.constEnd())
        return known.value().get();
    // What it repeats counts against this drawing's budget.
    SvgReadLimits limits = m_budget.remaining();
    limits.nesting = m_limits.nesting - context.depth - 1;
    limits.shownAsImage = true;
    std::shared_ptr<const SvgReader::Result> result;
    if (limits.nesting > 1) {
        QString error;
        if (std::optional<SvgReader::Result> read
            = readSvgWithin(limits, drawing, &error, QString()))
            result = std::make_shared<const SvgReader::Result>(std::move(*read));
    }
    if (result) {
        if (result->source.repeatsCutShort)
            m_source.repeatsCutShort = true;
        for (const std::shared_ptr<HostLayer> &layer : result->document->activePage()->layers()) {
            for (const std::shared_ptr<HostShape> &shape : layer->shapes()) {
                m_budget.takeElement();
                m_budget.addPathElements(shape->path().elementCount());
            }
        }
    }
    m_drawings.insert(reference, result);
    return result.get();
}

// An image that is a drawing: its shapes as the renderer shows it, a picture of its page at
// its own size in pixels placed in the image's box as preserveAspectRatio says.
bool Walker::readDrawingImage(
    const Node &node, const Context &context, const QString &reference, const QByteArray &drawing)
{
    const SvgReader::Result *read = drawingOf(reference, drawing, context);
    if (!read) {
        skip(tr("drawing shown as an image"));
        return true;
    }
    for (auto it = read->skipped.constBegin(); it != read->skipped.constEnd(); ++it)
        m_skipped[it.key()] += it.value();
    const std::shared_ptr<HostPage> page = read->document->activePage();
    const QSizeF pixels = page->size() * pxPerInch;
    QRectF placement;
    if (!imageBox(node, context, pixels, &placement))
        return false;
    if (placement.isEmpty())
        return true;
    const SvgAspectRatio aspectRatio = aspectRatioOf(node);
    const QTransform pixelsToUser
        = svgViewBoxTransform(QRectF(QPointF(), pixels), placement, aspectRatio);
    Context content = context;
    content.toPage = QTransform(pxPerInch, 0, 0, -pxPerInch, 0, pixels.height()) * pixelsToUser
        * context.toPage;
    content.instantiated = true;
    content.clips.append(areaClip(QRectF(QPointF(), pixels), pixelsToUser * context.toPage));
    if (aspectRatio.slice && !aspectRatio.none)
        content.clips.append(areaClip(placement, context.toPage));
    // In a mask, its shapes count as white: their shades are not followed.
    content.style.fill = SvgPaint{ SvgPaint::None, QColor(), QString() };
    content.style.stroke = content.style.fill;
    content.style.fillOpacity = content.style.strokeOpacity = 1.0;
    const double widthScale = lengthScale(content.toPage);
    for (const std::shared_ptr<HostLayer> &layer : page->layers()) {
        if (!layer->isVisible())
            continue;
        for (const std::shared_ptr<HostShape> &shape : layer->shapes()) {
            if (!m_budget.takeElement()) {
                cutShort(tr("drawing shown as an image"));
                return true;
            }
            if (!addDrawingShape(node, content, *shape, widthScale))
                return false;
        }
    }
    return true;
}

bool Walker::addDrawingShape(
    const Node &node, const Context &content, const HostShape &shape, double widthScale)
{
    Context shapeContext = content;
    for (const std::shared_ptr<const ShapeClip> &clip : shape.clips()) {
        auto placed = std::make_shared<ShapeClip>();
        for (const QPainterPath &part : clip->parts)
            placed->parts.append(content.toPage.map(part));
        shapeContext.clips.append(placed);
    }
    ShapeStyle style = shape.style();
    style.outlineWidth *= widthScale;
    return addShape(node, shapeContext, shape.path(), style);
}

} // namespace svgreader
