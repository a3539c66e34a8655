// The file is read in two passes. The first builds a tree of its elements with where each
// lies in the text (the writer splices untouched elements back from those positions) and
// the elements by id. The second walks the tree from the outermost element and turns what
// a renderer draws into shapes; clones walk the element they refer to with the clone's
// style and transform, so that elements may refer forward, and their shapes belong to the
// clone's place in the file.
#include "host/svg/svgreader.h"

#include "host/model/pathtools.h"
#include "host/svg/glyphoutlines.h"
#include "host/svg/reader/basicshapes.h"
#include "host/svg/reader/clips.h"
#include "host/svg/reader/documentbuilder.h"
#include "host/svg/reader/elementtree.h"
#include "host/svg/reader/lengths.h"
#include "host/svg/reader/markers.h"
#include "host/svg/reader/printoutlines.h"
#include "host/svg/reader/readcontext.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/reader/stylecascade.h"
#include "host/svg/reader/textlayout.h"
#include "host/svg/reader/viewport.h"
#include "host/svg/svgimages.h"
#include "host/svg/svgvalues.h"
#include "host/svg/textonpath.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>
#include <tuple>

using namespace svgreader;

namespace {

const double pxPerInch = 96.0;
// A shape further than 100 m from the page's corner is no drawing a cutter could take; its
// contour would only overflow whatever is computed from it.
constexpr double kMaxDrawingInches = 100000.0 / 25.4;

bool withinDrawingSize(double pageCoordinate)
{
    return std::isfinite(pageCoordinate) && std::fabs(pageCoordinate) <= kMaxDrawingInches;
}

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)
};

// How much a transform scales lengths, on average over both axes.
double lengthScale(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

class Parser
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)

public:
    Parser(const QString &text, QString baseDirectory, const SvgReadLimits &limits)
        : m_text(text)
        , m_limits(limits)
        , m_tree(text)
        , m_baseDirectory(std::move(baseDirectory))
        , m_budget(limits)
        , m_images(m_baseDirectory)
    { }

    std::optional<SvgReader::Result> run(QString *error);

private:
    // The second pass.
    bool walk(int index, const Context &parent);
    bool walkChildren(int index, const Context &context);
    bool addClips(const Node &node, Context &context, bool *shows);
    // The readers of the kinds of element, by the element, the context of its content and
    // that of its parent.
    using ElementReader = bool (Parser::*)(int, const Node &, const Context &, const Context &);
    bool readElement(int index, const Node &node, const Context &context, const Context &parent);
    bool readGroup(int index, const Node &node, const Context &context, const Context &parent);
    bool readSwitch(int index, const Node &node, const Context &context, const Context &parent);
    bool readNestedSvg(int index, const Node &node, const Context &context, const Context &parent);
    bool readSymbol(int index, const Node &node, const Context &context, const Context &parent);
    bool readUse(int index, const Node &node, const Context &context, const Context &parent);
    bool readTextElement(
        int index, const Node &node, const Context &context, const Context &parent);
    bool readImageElement(
        int index, const Node &node, const Context &context, const Context &parent);
    bool skipFlowedText(int index, const Node &node, const Context &context, const Context &parent);
    bool skipForeignObject(
        int index, const Node &node, const Context &context, const Context &parent);
    bool readBasicShape(int index, const Node &node, const Context &context, const Context &parent);
    bool readRoot(const Node &node, Context &context);
    bool readViewport(const Node &node, Context &context, const QSizeF &size);
    bool readClone(int index, const Node &node, const Context &context);
    bool readShape(const Node &node, const Context &context);
    bool drawMarkers(const Node &node, const Context &context, const QPainterPath &geometry);
    bool drawMarker(int marker, const Context &context, const QPointF &at, double angle,
        bool atStart);
    bool readText(int index, const Node &node, const Context &context);
    bool readTextOnPath(const Node &node, const Context &context, const TextChunk &chunk);
    bool addTextRun(const Node &node, const Context &context, const Style &style,
        const QPainterPath &outline, bool outlineForPrint);
    void addPrintOutline(const Context &context, const QPainterPath &userPath);
    int textPathTarget(const Node &textPath) const;
    void collectText(int index, const Style &style, const QSizeF &viewport, TextShifts shifts,
        TextCursor &cursor, bool top);
    std::optional<QVector<double>> lengths(
        const Node &node, const QString &name, SvgLengthAxis axis, const QSizeF &viewport);
    bool readImage(int index, const Node &node, const Context &context);
    // Every image of the file, drawn or not, as the print copy is to have it.
    void settlePrintImages();
    enum class ClipKind
    {
        ClipPath,
        Mask
    };
    std::optional<std::shared_ptr<const ShapeClip>> clipOf(
        const QString &id, const Context &context, ClipKind kind = ClipKind::ClipPath);
    std::optional<QPainterPath> shapeGeometry(const Node &node, const Context &context);
    bool addShape(const Node &node, const Context &context, const QPainterPath &userPath,
        const ShapeStyle &style);
    std::optional<ShapeStyle> paintedStyle(const Context &context) const;

    QHash<QString, QString> declarations(const Node &node) const;
    void applyStyle(Style &style, const Node &node, const QHash<QString, QString> &declared,
        const QSizeF &viewport) const;
    std::optional<double> length(const Node &node, const QString &name, SvgLengthAxis axis,
        const QSizeF &viewport, double fallback = 0.0);
    bool fail(const QString &message);
    // The element's transform attribute; no value, with the reader failed, when unreadable.
    std::optional<QTransform> ownTransform(const Node &node);
    void skip(const QString &kind) { ++m_skipped[kind]; }
    // Left out past a budget: what is printed would not match what is cut.
    void cutShort(const QString &kind)
    {
        skip(kind);
        m_source.repeatsCutShort = true;
    }

    const QString &m_text;
    const SvgReadLimits m_limits;
    ElementTree m_tree;
    const QVector<Node> &m_nodes = m_tree.nodes();
    const QString m_baseDirectory;
    DocumentBuilder m_builder;
    SvgSource m_source;
    QString m_rootNamespace;
    QSizeF m_pageSize;
    QString m_error;
    QMap<QString, int> m_skipped;
    RepeatBudget m_budget;
    // The outline a textPath follows, by the element and the viewport its lengths refer to.
    QHash<QString, std::shared_ptr<const MeasuredPath>> m_measuredPaths;
    QHash<QString, std::shared_ptr<const ShapeClip>> m_clips;
    QVector<int> m_clipsBeingRead;
    QVector<int> m_markersBeingDrawn;
    SvgImages m_images;
    ClipArea *m_clipArea = nullptr; // where a clip path's children go
};

bool Parser::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

std::optional<QTransform> Parser::ownTransform(const Node &node)
{
    const std::optional<QTransform> transform
        = parseSvgTransform(node.attribute(QStringLiteral("transform")));
    if (!transform)
        fail(tr("The transform of the <%1> element on line %2 cannot be read.")
                 .arg(node.qualifiedName)
                 .arg(node.line));
    return transform;
}

std::optional<SvgReader::Result> Parser::run(QString *error)
{
    if (m_tree.build(m_limits.nesting, &m_error, &m_source.asciiMarkup)) {
        Context root;
        root.isRoot = true;
        if (readRoot(m_nodes.first(), root))
            walkChildren(0, root);
        if (m_error.isEmpty())
            settlePrintImages();
    }
    if (!m_error.isEmpty()) {
        if (error)
            *error = m_error;
        return std::nullopt;
    }

    SvgReader::Result result;
    result.document = m_builder.build(m_pageSize, m_source);
    const Node &root = m_nodes.first();
    m_source.rootQualifiedName = root.qualifiedName;
    m_source.rootEndTag = root.endTagBegin;
    m_source.rootIsEmptyElement = root.emptyElement;
    m_source.text = m_text;
    result.source = m_source;
    result.skipped = m_skipped;
    result.refusedImages = m_images.refusals();
    return result;
}

QHash<QString, QString> Parser::declarations(const Node &node) const
{
    return node.declared;
}

void Parser::applyStyle(Style &style, const Node &node, const QHash<QString, QString> &declared,
    const QSizeF &viewport) const
{
    const auto property = [&](const char *name) {
        const QString key = QString::fromLatin1(name);
        const auto found = declared.constFind(key);
        const QString value
            = found != declared.constEnd() ? found.value() : node.attribute(key).trimmed();
        // "inherit" keeps what the parent gave, which the style already holds.
        return value == QLatin1String("inherit") ? QString() : value;
    };
    cascadeStyle(style, property, declared.value(QStringLiteral("marker")).trimmed(),
        node.attributes.value(QStringLiteral("xml:space")), viewport);
}

bool Parser::walkChildren(int index, const Context &context)
{
    const QVector<int> children = m_nodes.at(index).children;
    for (const int child : children) {
        if (!walk(child, context))
            return false;
    }
    return true;
}

bool Parser::walk(int index, const Context &parent)
{
    const Node &node = m_nodes.at(index);
    // Elements of other vocabularies draw nothing, and nor does what they hold.
    if (node.isText() || node.namespaceUri != m_rootNamespace)
        return true;
    if (parent.instantiated && !m_budget.takeElement()) {
        cutShort(m_markersBeingDrawn.isEmpty() ? tr("clone") : tr("marker"));
        return true;
    }
    const auto property
        = [&](const char *name) { return node.property(QString::fromLatin1(name)); };
    const bool isLayer = parent.isRoot && !parent.instantiated && node.name == QLatin1String("g")
        && node.attributes.value(SvgNamespace::inkscape, QStringLiteral("groupmode"))
            == QLatin1String("layer");
    const bool hidden = property("display") == QLatin1String("none");
    if (hidden && !isLayer)
        return true;

    Context context = parent;
    context.isRoot = false;
    context.isLayer = false;
    context.depth = parent.depth + 1;
    context.cloneViewport = QSizeF();
    if ((parent.isRoot || parent.isLayer) && !parent.instantiated && !isLayer)
        context.itemNode = index;

    const std::optional<QTransform> transform = ownTransform(node);
    if (!transform)
        return false;
    context.toPage = *transform * parent.toPage;
    // A switch shows one child only: what is put in after its child must follow the switch.
    if (!parent.instantiated
        && !(node.parent >= 0 && m_nodes.at(node.parent).name == QLatin1String("switch"))) {
        context.fileElement = index;
        context.fileElementToPage = context.toPage;
    }
    applyStyle(context.style, node, node.declared, parent.viewport);

    if (isLayer) {
        context.layer = m_builder.addLayer(node, context.toPage, !hidden);
        context.isLayer = true;
        context.itemNode = -1;
    }

    // Nothing under an element of no opacity shows, whatever its children say.
    const std::optional<double> opacity = fraction(property("opacity"));
    if (opacity && *opacity <= 0.0)
        return true;

    bool shows = true;
    if (!addClips(node, context, &shows))
        return false;
    return !shows || readElement(index, node, context, parent);
}

// The element's clip path and mask onto what it clips; `shows` false when they let nothing
// show. False when they cannot be read.
bool Parser::addClips(const Node &node, Context &context, bool *shows)
{
    for (const auto &[name, kind] :
        { std::pair{ "clip-path", ClipKind::ClipPath }, std::pair{ "mask", ClipKind::Mask } }) {
        const QString reference = node.property(QString::fromLatin1(name));
        if (reference.isEmpty() || reference == QLatin1String("none"))
            continue;
        const std::optional<std::shared_ptr<const ShapeClip>> clip
            = clipOf(referencedId(reference), context, kind);
        if (!m_error.isEmpty())
            return false;
        if (clip) {
            if (!*clip) {
                *shows = false; // a clip path or mask with nothing in it lets nothing show
                return true;
            }
            context.clips.append(*clip);
        }
    }
    return true;
}

// The reader of each kind of element; what is not named here is read as a basic shape.
bool Parser::readElement(int index, const Node &node, const Context &context, const Context &parent)
{
    static const QHash<QString, ElementReader> readers{
        { QStringLiteral("g"), &Parser::readGroup },
        { QStringLiteral("a"), &Parser::readGroup },
        { QStringLiteral("switch"), &Parser::readSwitch },
        { QStringLiteral("svg"), &Parser::readNestedSvg },
        { QStringLiteral("symbol"), &Parser::readSymbol },
        { QStringLiteral("use"), &Parser::readUse },
        { QStringLiteral("text"), &Parser::readTextElement },
        { QStringLiteral("image"), &Parser::readImageElement },
        { QStringLiteral("flowRoot"), &Parser::skipFlowedText },
        { QStringLiteral("foreignObject"), &Parser::skipForeignObject },
    };
    const ElementReader reader = readers.value(node.name, &Parser::readBasicShape);
    return (this->*reader)(index, node, context, parent);
}

bool Parser::readGroup(int index, const Node &, const Context &context, const Context &)
{
    return walkChildren(index, context);
}

// The first child a renderer would choose: conditions are taken as met.
bool Parser::readSwitch(int, const Node &node, const Context &context, const Context &)
{
    for (const int child : node.children) {
        if (!m_nodes.at(child).isText() && m_nodes.at(child).namespaceUri == m_rootNamespace)
            return walk(child, context);
    }
    return true;
}

bool Parser::readNestedSvg(
    int index, const Node &node, const Context &context, const Context &parent)
{
    Context content = context;
    return readViewport(node, content, parent.cloneViewport) && walkChildren(index, content);
}

// A symbol shows only through a clone.
bool Parser::readSymbol(int index, const Node &node, const Context &context, const Context &parent)
{
    if (parent.clones.isEmpty() || parent.clones.last() != index)
        return true;
    return readNestedSvg(index, node, context, parent);
}

bool Parser::readUse(int index, const Node &node, const Context &context, const Context &)
{
    return readClone(index, node, context);
}

bool Parser::readTextElement(int index, const Node &node, const Context &context, const Context &)
{
    return readText(index, node, context);
}

bool Parser::readImageElement(int index, const Node &node, const Context &context, const Context &)
{
    return readImage(index, node, context);
}

bool Parser::skipFlowedText(int, const Node &, const Context &, const Context &)
{
    skip(tr("flowed text"));
    return true;
}

bool Parser::skipForeignObject(int, const Node &, const Context &, const Context &)
{
    skip(tr("foreign object"));
    return true;
}

bool Parser::readBasicShape(int, const Node &node, const Context &context, const Context &)
{
    return readShape(node, context);
}

bool Parser::readRoot(const Node &node, Context &context)
{
    m_rootNamespace = node.namespaceUri;
    const QString &qualifiedName = node.qualifiedName;
    const int colon = qualifiedName.indexOf(QLatin1Char(':'));
    m_source.elementPrefix = colon > 0 ? qualifiedName.left(colon + 1) : QString();
    for (const QXmlStreamNamespaceDeclaration &declaration : node.namespaceDeclarations) {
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
        const QString text = node.attribute(name).trimmed();
        if (text.isEmpty() || text.endsWith(QLatin1Char('%')))
            continue;
        *target = parseSvgLengthInches(text);
        if (!*target || !(**target > 0.0))
            return fail(tr("The %1 of the <svg> element (\"%2\") is not a length it can use.")
                            .arg(name, text));
    }
    bool readable = true;
    std::optional<QRectF> viewBox = viewBoxOf(node, &readable);
    if (!readable)
        return fail(tr("The viewBox of the <svg> element (\"%1\") cannot be read.")
                        .arg(node.attribute(QStringLiteral("viewBox"))));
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
    const SvgAspectRatio aspectRatio = aspectRatioOf(node);
    m_pageSize = QSizeF(*width, *height);
    // User units onto the page in inches, y down from the top; then y up from the bottom.
    m_source.rootToPage = svgViewBoxTransform(*viewBox, QRectF(0, 0, *width, *height), aspectRatio)
        * QTransform(1, 0, 0, -1, 0, *height);
    context.toPage = m_source.rootToPage;
    m_builder.setRootToPage(m_source.rootToPage);
    context.viewport = viewBox->size();
    applyStyle(context.style, node, declarations(node), context.viewport);
    return true;
}

// A nested svg element, or the symbol or svg a clone shows: a viewport of its own with its
// view box, whose content shows only within it.
bool Parser::readViewport(const Node &node, Context &context, const QSizeF &cloneSize)
{
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, context.viewport);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, context.viewport);
    auto width
        = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, context.viewport, -1.0);
    auto height
        = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, context.viewport, -1.0);
    if (!x || !y || !width || !height)
        return false;
    // A clone's own width and height win; 100 % is the default.
    if (cloneSize.width() > 0.0)
        width = cloneSize.width();
    if (cloneSize.height() > 0.0)
        height = cloneSize.height();
    if (*width < 0.0)
        width = context.viewport.width();
    if (*height < 0.0)
        height = context.viewport.height();
    const bool isSymbol = node.name == QLatin1String("symbol");
    // A symbol is placed by its clone, which moved to its x and y already.
    const QRectF viewport(isSymbol ? 0.0 : *x, isSymbol ? 0.0 : *y, *width, *height);
    if (!(viewport.width() > 0.0) || !(viewport.height() > 0.0)) {
        context.clips.append(std::make_shared<ShapeClip>()); // shows nothing
        return true;
    }
    if (const std::shared_ptr<ShapeClip> clip = overflowClip(node, viewport, context.toPage))
        context.clips.append(clip);
    const ViewportContent content = viewportContent(node, viewBoxOf(node), viewport);
    context.toPage = content.toViewport * context.toPage;
    context.viewport = content.size;
    return true;
}

bool Parser::readClone(int index, const Node &node, const Context &context)
{
    const int target = m_tree.indexOf(referencedId(hrefOf(node)));
    if (target < 0) {
        skip(tr("clone"));
        return true;
    }
    // A clone that shows itself, directly or through others, is refused.
    bool cycle = context.clones.contains(target);
    for (int ancestor = index; ancestor >= 0 && !cycle; ancestor = m_nodes.at(ancestor).parent)
        cycle = ancestor == target;
    if (cycle || !m_budget.withinDepth(context.clones.size())) {
        if (cycle)
            skip(tr("clone"));
        else
            cutShort(tr("clone"));
        return true;
    }
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, context.viewport);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, context.viewport);
    const auto width
        = length(node, QStringLiteral("width"), SvgLengthAxis::Horizontal, context.viewport);
    const auto height
        = length(node, QStringLiteral("height"), SvgLengthAxis::Vertical, context.viewport);
    if (!x || !y || !width || !height)
        return false;
    Context clone = context;
    clone.toPage = QTransform::fromTranslate(*x, *y) * context.toPage;
    clone.instantiated = true;
    clone.clones.append(target);
    clone.cloneViewport = QSizeF(*width, *height);
    return walk(target, clone);
}

std::optional<double> Parser::length(const Node &node, const QString &name, SvgLengthAxis axis,
    const QSizeF &viewport, double fallback)
{
    QString error;
    const std::optional<double> value = lengthOf(node, name, axis, viewport, fallback, &error);
    if (!value)
        fail(error);
    return value;
}

std::optional<QVector<double>> Parser::lengths(
    const Node &node, const QString &name, SvgLengthAxis axis, const QSizeF &viewport)
{
    QString error;
    const std::optional<QVector<double>> values = lengthsOf(node, name, axis, viewport, &error);
    if (!values)
        fail(error);
    return values;
}

std::optional<QPainterPath> Parser::shapeGeometry(const Node &node, const Context &context)
{
    QString error;
    const std::optional<QPainterPath> path = basicShapeGeometry(node, context.viewport, &error);
    if (!path)
        fail(error);
    return path;
}

std::optional<ShapeStyle> Parser::paintedStyle(const Context &context) const
{
    return shapeStyleOf(
        context.style, lengthScale(context.toPage), context.clipContent, context.maskContent);
}

bool Parser::readShape(const Node &node, const Context &context)
{
    const std::optional<QPainterPath> geometry = shapeGeometry(node, context);
    if (!geometry)
        return false;
    if (geometry->isEmpty())
        return true;
    if (const std::optional<ShapeStyle> style = paintedStyle(context)) {
        if (!addShape(node, context, *geometry, *style))
            return false;
    }
    return drawMarkers(node, context, *geometry);
}

// The markers of a path, line, polyline or polygon, drawn as renderers draw them: at the
// first vertex, at every vertex between, and at the last. Their shapes belong to the shape.
bool Parser::drawMarkers(const Node &node, const Context &context, const QPainterPath &geometry)
{
    const Style &style = context.style;
    // A shape that is not drawn shows no markers either.
    if (!style.visible)
        return true;
    static const QStringList marked{ QStringLiteral("path"), QStringLiteral("line"),
        QStringLiteral("polyline"), QStringLiteral("polygon") };
    if ((style.markerStart.isEmpty() && style.markerMid.isEmpty() && style.markerEnd.isEmpty())
        || context.clipContent || !marked.contains(node.name))
        return true;
    const auto markerOf = [this](const QString &id) {
        const int index = m_tree.elementNamed(m_rootNamespace, id, { QStringLiteral("marker") });
        return m_markersBeingDrawn.contains(index) ? -1 : index;
    };
    const int start = markerOf(style.markerStart);
    const int mid = markerOf(style.markerMid);
    const int end = markerOf(style.markerEnd);
    const QVector<MarkerVertex> vertices = markerVertices(geometry);
    for (int i = 0; i < vertices.size(); ++i) {
        const bool first = i == 0;
        const bool last = i == vertices.size() - 1;
        const int marker = first ? start : last ? end : mid;
        if (marker >= 0
            && !drawMarker(marker, context, vertices.at(i).at, bisector(vertices.at(i)), first))
            return false;
        if (first && last && end >= 0
            && !drawMarker(end, context, vertices.at(i).at, bisector(vertices.at(i)), false))
            return false;
    }
    return true;
}

bool Parser::drawMarker(
    int marker, const Context &context, const QPointF &at, double angle, bool atStart)
{
    const Node &node = m_nodes.at(marker);
    if (!m_budget.takeElement()) {
        cutShort(tr("marker"));
        return true;
    }
    const QSizeF &viewport = context.viewport;
    const auto width = length(node, QStringLiteral("markerWidth"), SvgLengthAxis::Horizontal,
        viewport, 3.0);
    const auto height = length(node, QStringLiteral("markerHeight"), SvgLengthAxis::Vertical,
        viewport, 3.0);
    const auto refX = length(node, QStringLiteral("refX"), SvgLengthAxis::Horizontal, viewport);
    const auto refY = length(node, QStringLiteral("refY"), SvgLengthAxis::Vertical, viewport);
    if (!width || !height || !refX || !refY)
        return false;
    if (!(*width > 0.0) || !(*height > 0.0))
        return true;
    angle = markerAngle(node, angle, atStart);
    const QRectF markerViewport(0, 0, *width, *height);
    bool readable = true;
    const std::optional<QRectF> viewBox = viewBoxOf(node, &readable);
    if (!readable || (viewBox && (!(viewBox->width() > 0.0) || !(viewBox->height() > 0.0))))
        return true; // a marker with an unusable view box is not drawn
    const ViewportContent mapping = viewportContent(node, viewBox, markerViewport);
    const QTransform &toViewport = mapping.toViewport;
    const QSizeF &contentViewport = mapping.size;
    const QPointF reference = toViewport.map(QPointF(*refX, *refY));
    const QTransform viewportToPage
        = markerPlacement(at, angle, markerScale(node, context.style.strokeWidth), reference)
        * context.toPage;

    Context content = context;
    content.toPage = toViewport * viewportToPage;
    content.viewport = contentViewport;
    content.instantiated = true;
    content.depth = context.depth + 1;
    // What a marker draws takes its properties from where the marker is, not from the shape.
    content.style = Style();
    content.style.contextFill = context.style.fill;
    content.style.contextStroke = context.style.stroke;
    applyStyle(content.style, node, declarations(node), contentViewport);
    if (const std::shared_ptr<ShapeClip> clip = overflowClip(node, markerViewport, viewportToPage))
        content.clips.append(clip);
    // Markers drawn by markers end where clones of clones end.
    if (!m_budget.withinDepth(m_markersBeingDrawn.size())) {
        cutShort(tr("marker"));
        return true;
    }
    m_markersBeingDrawn.append(marker);
    const bool read = walkChildren(marker, content);
    m_markersBeingDrawn.removeLast();
    return read;
}

bool Parser::addShape(
    const Node &node, const Context &context, const QPainterPath &userPath, const ShapeStyle &style)
{
    DocumentBuilder::Shape shape;
    shape.path = context.toPage.map(userPath);
    const QRectF bounds = shape.path.controlPointRect();
    if (!withinDrawingSize(bounds.left()) || !withinDrawingSize(bounds.right())
        || !withinDrawingSize(bounds.top()) || !withinDrawingSize(bounds.bottom())
        || !std::isfinite(lengthScale(context.toPage)))
        return fail(tr("The <%1> element on line %2 lies out of any page.")
                        .arg(node.qualifiedName)
                        .arg(node.line));
    if (context.instantiated)
        m_budget.addPathElements(userPath.elementCount());
    if (m_clipArea) {
        m_clipArea->add(shape.path, style, context.maskContent);
        return true;
    }
    shape.style = style;
    shape.clips = context.clips;
    m_builder.addShape(context.layer,
        context.itemNode >= 0 ? &m_nodes.at(context.itemNode) : nullptr, context.itemNode, shape);
    return true;
}

// The clip path of that id in the user space of the element it clips: a null clip for one
// that lets nothing show, no value for a reference to nothing (which clips nothing). A mask
// clips as the area its content paints does, whatever the content's shades.
std::optional<std::shared_ptr<const ShapeClip>> Parser::clipOf(
    const QString &id, const Context &context, ClipKind kind)
{
    const bool mask = kind == ClipKind::Mask;
    const int index = m_tree.elementNamed(
        m_rootNamespace, id, { mask ? QStringLiteral("mask") : QStringLiteral("clipPath") });
    if (index < 0 || m_clipsBeingRead.contains(index) || m_clipArea)
        return std::nullopt;
    const Node &node = m_nodes.at(index);
    const std::optional<QTransform> transform = ownTransform(node);
    if (!transform)
        return std::nullopt;
    const QTransform toPage = *transform * context.toPage;
    const QString key = clipKey(index, toPage);
    if (m_clips.contains(key))
        return m_clips.value(key);
    if (inObjectUnits(node, mask)) {
        skip(mask ? tr("mask in object units") : tr("clip path in object units"));
        return std::nullopt;
    }
    Context clip;
    clip.toPage = toPage;
    clip.viewport = context.viewport;
    clip.clipContent = true;
    clip.maskContent = mask;
    clip.instantiated = true;
    clip.layer = context.layer;
    clip.depth = context.depth;
    applyStyle(clip.style, node, declarations(node), context.viewport);
    ClipArea area;
    m_clipsBeingRead.append(index);
    m_clipArea = &area;
    const bool read = walkChildren(index, clip);
    m_clipArea = nullptr;
    m_clipsBeingRead.removeLast();
    if (!read)
        return std::nullopt;
    const std::shared_ptr<const ShapeClip> result = area.clip();
    m_clips.insert(key, result);
    return result;
}

// The text of a text element as runs in chunks: each absolute x or y starts a chunk, and
// white space is handled as xml:space says.
void Parser::collectText(int index, const Style &style, const QSizeF &viewport, TextShifts shifts,
    TextCursor &cursor, bool top)
{
    QVector<TextChunk> &chunks = cursor.chunks;
    const Node &node = m_nodes.at(index);
    if (node.isText()) {
        collectCharacters(node.text, style, shifts, cursor);
        return;
    }
    if (node.namespaceUri != m_rootNamespace)
        return;
    const bool onPath = !top && node.name == QLatin1String("textPath");
    if (!top && !onPath && node.name != QLatin1String("tspan") && node.name != QLatin1String("a"))
        return;
    const QHash<QString, QString> declared = declarations(node);
    if (declared.value(QStringLiteral("display"), node.attribute(QStringLiteral("display")))
            .trimmed()
        == QLatin1String("none"))
        return;
    const bool withinPath = !chunks.isEmpty() && chunks.last().textPath >= 0;
    if (onPath) {
        // A path is followed when the element it names draws an outline; text on a path
        // within text on a path is none.
        const int target = textPathTarget(node);
        if (target < 0 || withinPath) {
            skip(tr("text on a path"));
            return;
        }
        TextChunk chunk;
        chunk.textPath = index;
        chunk.pathElement = target;
        chunks.append(chunk);
    }
    Style own = style;
    if (!top)
        applyStyle(own, node, declared, viewport);
    const auto position = [&](const char *name, SvgLengthAxis axis) -> std::optional<double> {
        if (node.attribute(QString::fromLatin1(name)).trimmed().isEmpty())
            return std::nullopt;
        return length(node, QString::fromLatin1(name), axis, viewport);
    };
    if (!onPath && !withinPath) {
        const std::optional<double> x = position("x", SvgLengthAxis::Horizontal);
        const std::optional<double> y = position("y", SvgLengthAxis::Vertical);
        if (x || y || chunks.isEmpty()) {
            TextChunk chunk;
            chunk.x = x;
            chunk.y = y;
            chunks.append(chunk);
        }
    }
    // Each value of dx and dy moves one character of the element, in turn; the innermost
    // element that gives a list decides for its characters.
    if (!onPath) {
        for (const auto &[name, axis, list] :
            { std::tuple{ "dx", SvgLengthAxis::Horizontal, &shifts.dx },
                std::tuple{ "dy", SvgLengthAxis::Vertical, &shifts.dy } }) {
            if (node.attribute(QString::fromLatin1(name)).trimmed().isEmpty())
                continue;
            const std::optional<QVector<double>> values
                = lengths(node, QString::fromLatin1(name), axis, viewport);
            if (!values)
                return;
            *list = TextShifts::List{ *values, cursor.characters };
        }
    }
    for (const int child : node.children)
        collectText(child, own, viewport, shifts, cursor, false);
    if (onPath)
        chunks.append(TextChunk()); // what follows is set on from the pen, off the path
}

// The element a textPath follows, or -1 when it names none that draws an outline.
int Parser::textPathTarget(const Node &textPath) const
{
    static const QStringList outlines{ QStringLiteral("path"), QStringLiteral("rect"),
        QStringLiteral("circle"), QStringLiteral("ellipse"), QStringLiteral("line"),
        QStringLiteral("polyline"), QStringLiteral("polygon") };
    return m_tree.elementNamed(m_rootNamespace, referencedId(hrefOf(textPath)), outlines);
}

bool Parser::readText(int index, const Node &node, const Context &context)
{
    TextCursor cursor;
    collectText(index, context.style, context.viewport, TextShifts(), cursor, true);
    if (!m_error.isEmpty())
        return false;
    QVector<TextChunk> &chunks = cursor.chunks;
    // Trailing white space goes too.
    if (!context.style.preserveSpace)
        dropTrailingSpace(chunks);
    if (!holdsText(chunks))
        return true;

    QPointF pen;
    for (const TextChunk &chunk : chunks) {
        if (chunk.textPath >= 0) {
            if (!readTextOnPath(node, context, chunk))
                return false;
            continue;
        }
        pen = QPointF(chunk.x.value_or(pen.x()), chunk.y.value_or(pen.y()));
        QVector<std::optional<GlyphRun>> glyphs;
        double width = 0.0;
        for (const TextRun &run : chunk.runs) {
            glyphs.append(run.text.isEmpty() ? std::optional<GlyphRun>(GlyphRun())
                                             : glyphRun(run.text, run.style.font));
            if (!glyphs.last()) {
                // Without a font database there are no glyphs to turn into shapes.
                skip(tr("text"));
                return true;
            }
            width += run.dx + glyphs.last()->advance;
        }
        if (!chunk.runs.isEmpty())
            pen.rx() -= anchorOffset(chunk.runs.first().style.anchor, width);
        for (int i = 0; i < chunk.runs.size(); ++i) {
            const TextRun &run = chunk.runs.at(i);
            pen += QPointF(run.dx, run.dy);
            const GlyphRun &glyph = *glyphs.at(i);
            if (!addTextRun(node, context, run.style, glyph.outline.translated(pen), false))
                return false;
            pen.rx() += glyph.advance;
        }
    }
    return true;
}

// The chunk's runs set along the outline of the element its textPath names, in the text's
// user space with that element's own transform, from startOffset on.
bool Parser::readTextOnPath(const Node &node, const Context &context, const TextChunk &chunk)
{
    if (chunk.runs.isEmpty())
        return true;
    // Many texts may follow one path: it is measured once for each viewport and side.
    // side="right" sets the text on the other side of the path, running the other way.
    const bool right = m_nodes.at(chunk.textPath).attribute(QStringLiteral("side")).trimmed()
        == QLatin1String("right");
    const QString key = QStringLiteral("%1 %2 %3 %4")
                            .arg(chunk.pathElement)
                            .arg(right)
                            .arg(context.viewport.width(), 0, 'g', 17)
                            .arg(context.viewport.height(), 0, 'g', 17);
    std::shared_ptr<const MeasuredPath> measured = m_measuredPaths.value(key);
    if (!measured) {
        const Node &target = m_nodes.at(chunk.pathElement);
        const std::optional<QPainterPath> geometry = shapeGeometry(target, context);
        if (!geometry)
            return false;
        const std::optional<QTransform> transform = ownTransform(target);
        if (!transform)
            return false;
        const QPainterPath placed = transform->map(*geometry);
        measured = std::make_shared<const MeasuredPath>(right ? placed.toReversed() : placed);
        m_measuredPaths.insert(key, measured);
    }
    const MeasuredPath &path = *measured;
    if (!(path.length() > 0.0))
        return true;

    // An offset that cannot be read counts as none, as renderers take it.
    const QString offsetText
        = m_nodes.at(chunk.textPath).attribute(QStringLiteral("startOffset")).trimmed();
    double start = 0.0;
    if (offsetText.endsWith(QLatin1Char('%'))) {
        bool ok = false;
        const double percent = offsetText.chopped(1).toDouble(&ok);
        if (ok && std::isfinite(percent))
            start = percent / 100.0 * path.length();
    } else if (!offsetText.isEmpty()) {
        start = parseSvgLength(offsetText, SvgLengthAxis::Other, context.viewport).value_or(0.0);
    }

    QVector<GlyphSequence> runs;
    double width = 0.0;
    for (const TextRun &run : chunk.runs) {
        const std::optional<GlyphSequence> glyphs
            = run.text.isEmpty() ? GlyphSequence() : glyphSequence(run.text, run.style.font);
        if (!glyphs) {
            skip(tr("text"));
            return true;
        }
        runs.append(*glyphs);
        width += run.dx + glyphs->advance;
    }
    double along = start - anchorOffset(chunk.runs.first().style.anchor, width);
    double across = 0.0;
    for (int i = 0; i < chunk.runs.size(); ++i) {
        const TextRun &run = chunk.runs.at(i);
        along += run.dx;
        across += run.dy;
        const QPainterPath outline = glyphsAlongPath(runs.at(i), path, along, across);
        along += runs.at(i).advance;
        // The print renderer draws no text on a path: its outlines go into the print.
        if (!addTextRun(node, context, run.style, outline, true))
            return false;
    }
    return true;
}

// One run of text as a shape in the run's style. Glyphs are filled nonzero, whatever the
// text's fill rule says, as renderers fill them.
bool Parser::addTextRun(const Node &node, const Context &context, const Style &style,
    const QPainterPath &outline, bool outlineForPrint)
{
    if (outline.isEmpty())
        return true;
    Context runContext = context;
    runContext.style = style;
    const std::optional<ShapeStyle> painted = paintedStyle(runContext);
    if (!painted)
        return true;
    ShapeStyle textStyle = *painted;
    if (!context.clipContent)
        textStyle.fillRule = Qt::WindingFill;
    if (!addShape(node, runContext, outline, textStyle))
        return false;
    if (outlineForPrint && !context.clipContent)
        addPrintOutline(runContext, outline);
    return true;
}

// Keeps the outline of text that the print renderer would leave out, to go into the
// printed file just after the element of the file it shows through.
void Parser::addPrintOutline(const Context &context, const QPainterPath &userPath)
{
    if (context.fileElement < 0)
        return;
    const Node &element = m_nodes.at(context.fileElement);
    SvgPrintOutline outline;
    outline.after = element.end;
    outline.transform = element.attribute(QStringLiteral("transform"));
    outline.effects = printOutlineEffects(element);
    outline.toPage = context.fileElementToPage;
    outline.path = context.toPage.map(userPath);

    outline.style = printOutlineStyle(
        context.style, lengthScale(context.toPage), lengthScale(context.fileElementToPage));
    m_source.printOutlines.append(outline);
}

void Parser::settlePrintImages()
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

bool Parser::readImage(int index, const Node &node, const Context &context)
{
    if (!context.style.visible || (context.clipContent && !context.maskContent))
        return true;
    const SvgImages::Picture *image = m_images.picture(index, hrefOf(node), true);
    if (!image)
        return true;
    const QSizeF &viewport = context.viewport;
    const auto x = length(node, QStringLiteral("x"), SvgLengthAxis::Horizontal, viewport);
    const auto y = length(node, QStringLiteral("y"), SvgLengthAxis::Vertical, viewport);
    // Without a width and height the image takes its own size in pixels.
    const auto width = length(
        node, QStringLiteral("width"), SvgLengthAxis::Horizontal, viewport, image->size.width());
    const auto height = length(
        node, QStringLiteral("height"), SvgLengthAxis::Vertical, viewport, image->size.height());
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

} // namespace

QString SvgReader::Result::skippedSummary() const
{
    int total = 0;
    QStringList kinds;
    for (auto it = skipped.constBegin(); it != skipped.constEnd(); ++it) {
        total += it.value();
        kinds << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    }
    if (total == 0)
        return QString();
    return (total == 1 ? Text::tr("1 element not turned into shapes: %1")
                       : Text::tr("%1 elements not turned into shapes: %2").arg(total))
        .arg(kinds.join(QStringLiteral(", ")));
}

QString SvgReader::Result::refusedImagesSummary() const
{
    // A drawing of many broken links names a few; the count says how many there are.
    const int named = 3;
    if (refusedImages.isEmpty())
        return QString();
    QString summary = refusedImages.size() == 1
        ? Text::tr("1 image not printed and not cut: %1").arg(refusedImages.first())
        : Text::tr("%1 images not printed and not cut: %2")
              .arg(refusedImages.size())
              .arg(refusedImages.mid(0, named).join(QLatin1Char(' ')));
    if (refusedImages.size() > named)
        summary += QLatin1Char(' ') + Text::tr("%1 more.").arg(refusedImages.size() - named);
    return summary;
}

std::optional<SvgReader::Result> SvgReader::read(
    const QByteArray &bytes, QString *error, const QString &baseDirectory)
{
    return readSvgWithin(SvgReadLimits(), bytes, error, baseDirectory);
}

std::optional<SvgReader::Result> readSvgWithin(const SvgReadLimits &limits, const QByteArray &bytes,
    QString *error, const QString &baseDirectory)
{
    using Result = SvgReader::Result;
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const bool hasByteOrderMark = bytes.startsWith(byteOrderMark);
    const QByteArray body = hasByteOrderMark ? bytes.mid(byteOrderMark.size()) : bytes;
    if (body.trimmed().isEmpty()) {
        if (error)
            *error = Text::tr("It is empty.");
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(body);
    // Only text that decodes and encodes back to the same bytes can be written back with
    // the untouched parts exactly as they were.
    if (text.toUtf8() != body) {
        if (error)
            *error = Text::tr("It is not UTF-8 text; save it as UTF-8 (plain SVG) and open it again.");
        return std::nullopt;
    }
    Parser parser(text, baseDirectory, limits);
    std::optional<Result> result = parser.run(error);
    if (result)
        result->source.byteOrderMark = hasByteOrderMark;
    return result;
}
