// The walk, and the table that finds the reader of each kind of element.
#include "host/svg/reader/walker.h"

#include "host/svg/css/csstransform.h"

namespace svgreader {

bool Walker::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

std::optional<QTransform> Walker::ownTransform(const Node &node)
{
    // The attribute, when there is one, wins over the CSS property, as librsvg has it; a
    // property it cannot read leaves the element untransformed, as librsvg draws it.
    if (!node.attributes.hasAttribute(QStringLiteral("transform"))) {
        const QString property = node.declared.value(QStringLiteral("transform"));
        return property.isEmpty() ? QTransform()
                                  : css::parseTransformProperty(property).value_or(QTransform());
    }
    // One it cannot read, librsvg leaves aside whole: the element is drawn untransformed.
    const std::optional<QTransform> transform
        = parseSvgTransform(node.attribute(QStringLiteral("transform")));
    if (transform)
        return transform;
    const QPair<const Node *, QString> key{ &node, QStringLiteral("transform") };
    if (!m_faultsCounted.contains(key)) {
        m_faultsCounted.insert(key);
        ++m_readPast[SvgReader::Result::TransformNotGiven];
    }
    return QTransform();
}

QString Walker::writtenTransform(const Node &node)
{
    if (node.attributes.hasAttribute(QStringLiteral("transform")))
        return node.attribute(QStringLiteral("transform"));
    const std::optional<QTransform> transform = ownTransform(node);
    if (!transform || transform->isIdentity())
        return QString();
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(number(transform->m11()), number(transform->m12()), number(transform->m21()),
            number(transform->m22()), number(transform->dx()), number(transform->dy()));
}

std::optional<SvgReader::Result> Walker::run(QString *error)
{
    if (m_tree.build(m_limits.nesting, &m_error, &m_source.asciiMarkup)) {
        for (int sheet = 0; sheet < m_tree.externalStyleSheets(); ++sheet)
            skip(tr("style sheet of another file"));
        Context root;
        root.isRoot = true;
        if (readRoot(m_nodes.first(), root) && addRootClips(root))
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
    m_source.rootStartTagEnd = root.startTagEnd;
    m_source.rootEndTag = root.endTagBegin;
    m_source.rootIsEmptyElement = root.emptyElement;
    m_source.text = m_text;
    result.source = m_source;
    result.skipped = m_skipped;
    result.readPast = m_readPast;
    result.refusedImages = m_images.refusals();
    result.repeatedPrefixLine = m_tree.repeatedPrefixLine();
    result.repeatedPrefix = m_tree.repeatedPrefix();
    return result;
}

QHash<QString, QString> Walker::declarations(const Node &node) const
{
    return node.declared;
}

void Walker::applyStyle(Style &style, const Node &node, const QHash<QString, QString> &declared,
    const QSizeF &viewport) const
{
    // Most elements declare nothing and give few presentation attributes: the look-up
    // builds no string for what is not there.
    const auto property = [&](const char *name) {
        const QLatin1String key(name);
        const auto inherited = [](const QString &value) {
            // "inherit" keeps what the parent gave, which the style already holds.
            return value == QLatin1String("inherit") ? QString() : value;
        };
        if (declared.size() > 8) {
            const auto found = declared.constFind(QString(key));
            if (found != declared.constEnd())
                return inherited(found.value());
        } else {
            for (auto it = declared.constBegin(); it != declared.constEnd(); ++it) {
                if (it.key() == key)
                    return inherited(it.value());
            }
        }
        return inherited(node.attributes.value(QString(), key).trimmed().toString());
    };
    cascadeStyle(style, property, node.attributes.value(QStringLiteral("xml:space")), viewport);
}

bool Walker::walkChildren(int index, const Context &context)
{
    const QVector<int> children = m_nodes.at(index).children;
    for (const int child : children) {
        if (!walk(child, context))
            return false;
    }
    return true;
}

bool Walker::walk(int index, const Context &parent)
{
    const Node &node = m_nodes.at(index);
    // Elements of other vocabularies draw nothing, and nor does what they hold.
    if (node.isText() || node.namespaceUri != m_rootNamespace)
        return true;
    if (parent.instantiated && !m_budget.takeElement()) {
        cutShort(m_markersBeingDrawn.isEmpty() ? tr("clone") : tr("marker"));
        return true;
    }
    const auto property = [&](const char *name) { return node.property(QLatin1String(name)); };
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

    // librsvg places a symbol by its clone alone: the symbol's own transform is left aside.
    const std::optional<QTransform> transform
        = node.name == QLatin1String("symbol") ? QTransform() : ownTransform(node);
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

    // Nothing under an element of no opacity shows, whatever its children say; but the
    // children of a clip path clip by their geometry alone.
    const std::optional<double> opacity = fraction(property("opacity"));
    if (!parent.clipContent || parent.maskContent) {
        if (opacity && *opacity <= 0.0)
            return true;
        context.maskOpacity *= std::clamp(opacity.value_or(1.0), 0.0, 1.0);
    }

    bool shows = true;
    if (!addClips(index, node, context, &parent, &shows))
        return false;
    return !shows || readElement(index, node, context, parent);
}

// The reader of each kind of element; what is not named here is read as a basic shape.
bool Walker::readElement(int index, const Node &node, const Context &context, const Context &parent)
{
    static const QHash<QString, ElementReader> readers{
        { QStringLiteral("g"), &Walker::readGroup },
        { QStringLiteral("a"), &Walker::readGroup },
        { QStringLiteral("switch"), &Walker::readSwitch },
        { QStringLiteral("svg"), &Walker::readNestedSvg },
        { QStringLiteral("symbol"), &Walker::readSymbol },
        { QStringLiteral("use"), &Walker::readUse },
        { QStringLiteral("text"), &Walker::readTextElement },
        { QStringLiteral("image"), &Walker::readImageElement },
        { QStringLiteral("flowRoot"), &Walker::readFlowRoot },
        { QStringLiteral("foreignObject"), &Walker::skipForeignObject },
    };
    const ElementReader reader = readers.value(node.name, &Walker::readBasicShape);
    return (this->*reader)(index, node, context, parent);
}

bool Walker::readGroup(int index, const Node &, const Context &context, const Context &)
{
    return walkChildren(index, context);
}

// The first child element whose conditions hold, as librsvg chooses it: of any vocabulary,
// hidden or not (such a choice shows nothing).
bool Walker::readSwitch(int, const Node &node, const Context &context, const Context &)
{
    for (const int child : node.children) {
        if (!m_nodes.at(child).isText() && conditionsHold(m_nodes.at(child), m_languages))
            return walk(child, context);
    }
    return true;
}

bool Walker::readNestedSvg(
    int index, const Node &node, const Context &context, const Context &parent)
{
    Context content = context;
    return readViewport(node, content, parent.cloneViewport) && walkChildren(index, content);
}

// A symbol shows only through a clone.
bool Walker::readSymbol(int index, const Node &node, const Context &context, const Context &parent)
{
    if (parent.clones.isEmpty() || parent.clones.last() != index)
        return true;
    return readNestedSvg(index, node, context, parent);
}

bool Walker::readUse(int index, const Node &node, const Context &context, const Context &)
{
    return readClone(index, node, context);
}

bool Walker::readTextElement(int index, const Node &node, const Context &context, const Context &)
{
    return readText(index, node, context);
}

bool Walker::readImageElement(int index, const Node &node, const Context &context, const Context &)
{
    return readImage(index, node, context);
}

bool Walker::skipForeignObject(int, const Node &, const Context &, const Context &)
{
    skip(tr("foreign object"));
    return true;
}

bool Walker::readBasicShape(int, const Node &node, const Context &context, const Context &)
{
    return readShape(node, context);
}

} // namespace svgreader
