// Images: the outline of their opaque pixels, and what the print copy has of them.
#include "host/svg/reader/walker.h"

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

bool Walker::readImage(int index, const Node &node, const Context &context)
{
    if (!context.style.visible || (context.clipContent && !context.maskContent))
        return true;
    const SvgImages::Picture *image = m_images.picture(index, hrefOf(node), true);
    if (!image)
        return true;
    const QSizeF &viewport = context.viewport;
    const double fontSize = context.style.font.size;
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, viewport, fontSize);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, viewport, fontSize);
    // Without a width and height the image takes its own size in pixels.
    const auto width = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, viewport,
        fontSize, image->size.width());
    const auto height = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, viewport,
        fontSize, image->size.height());
    if (!x || !y || !width || !height)
        return false;
    if (!(*width > 0.0) || !(*height > 0.0))
        return true;
    const QRectF placement(*x, *y, *width, *height);
    const SvgAspectRatio aspectRatio = aspectRatioOf(node);
    const QTransform toViewport = svgViewBoxTransform(
        QRectF(0, 0, image->size.width(), image->size.height()), placement, aspectRatio);
    const QPainterPath &outline = image->outline;
    if (outline.isEmpty())
        return true;
    Context imageContext = context;
    if (aspectRatio.slice && !aspectRatio.none)
        imageContext.clips.append(areaClip(placement, context.toPage));
    ShapeStyle style;
    style.filled = true;
    style.fillRule = Qt::OddEvenFill;
    style.outlineWidth = 0.0;
    return addShape(node, imageContext, toViewport.map(outline), style);
}

} // namespace svgreader
