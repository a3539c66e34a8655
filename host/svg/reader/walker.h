#pragma once

#include "host/model/pathtools.h"
#include "host/svg/glyphoutlines.h"
#include "host/svg/reader/basicshapes.h"
#include "host/svg/reader/clips.h"
#include "host/svg/reader/conditions.h"
#include "host/svg/reader/documentbuilder.h"
#include "host/svg/reader/elementtree.h"
#include "host/svg/reader/flowtext.h"
#include "host/svg/reader/lengths.h"
#include "host/svg/reader/markers.h"
#include "host/svg/reader/paintservers.h"
#include "host/svg/reader/printoutlines.h"
#include "host/svg/reader/readcontext.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/reader/stylecascade.h"
#include "host/svg/reader/textlayout.h"
#include "host/svg/reader/viewport.h"
#include "host/svg/svgimages.h"
#include "host/svg/svgreader.h"
#include "host/svg/svgvalues.h"
#include "host/svg/textonpath.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>
#include <functional>

// The second pass of the reader: walks the element tree from the outermost element and turns
// what a renderer draws into shapes; clones walk the element they refer to with the clone's
// style and transform, so that elements may refer forward, and their shapes belong to the
// clone's place in the file. The walker finds each element's reader in a table by name; its
// members are defined by concern in the walker*.cpp files.
namespace svgreader {

inline const double pxPerInch = 96.0;
// How much a transform scales lengths, on average over both axes.
inline double lengthScale(const QTransform &transform)
{
    return std::sqrt(std::abs(transform.determinant()));
}

class Walker
{
    Q_DECLARE_TR_FUNCTIONS(SvgReader)

public:
    // `utf8`: the bytes the text was decoded from (ElementTree).
    Walker(const QString &text, const QByteArray &utf8, QString baseDirectory,
        const SvgReadLimits &limits)
        : m_text(text)
        , m_limits(limits)
        , m_tree(text, utf8)
        , m_baseDirectory(std::move(baseDirectory))
        , m_budget(limits)
        , m_images(m_baseDirectory, !limits.shownAsImage)
    { }

    std::optional<SvgReader::Result> run(QString *error);

private:
    // The second pass.
    bool walk(int index, const Context &parent);
    bool walkChildren(int index, const Context &context);
    // Clip paths and masks (walkerclips.cpp).
    bool addClips(
        int index, const Node &node, Context &context, const Context *parent, bool *shows);
    bool addRootClips(Context &root);
    std::optional<QRectF> objectBox(
        int index, const Node &node, const Context &context, const Context &parent);
    std::optional<std::shared_ptr<const ShapeClip>> readClipPath(
        int index, const Node &node, const Context &clip);
    std::optional<std::shared_ptr<const ShapeClip>> readMask(int index, const Node &node,
        const Context &element, Context &content, const std::optional<QRectF> &objectBox,
        const std::function<std::optional<QRectF>()> &box);
    std::optional<QRectF> maskRegion(const Node &node, const QSizeF &viewport, double fontSize,
        const std::optional<QRectF> &objectBox);
    void paintMask(const QPainterPath &path, const ShapeStyle &style, const Context &context);
    // The readers of the kinds of element, by the element, the context of its content and
    // that of its parent.
    using ElementReader = bool (Walker::*)(int, const Node &, const Context &, const Context &);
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
    bool skipForeignObject(
        int index, const Node &node, const Context &context, const Context &parent);
    bool readBasicShape(int index, const Node &node, const Context &context, const Context &parent);
    bool readRoot(const Node &node, Context &context);
    bool readViewport(const Node &node, Context &context, const QSizeF &size);
    bool readClone(int index, const Node &node, const Context &context);
    bool readShape(const Node &node, const Context &context);
    bool drawMarkers(const Node &node, const Context &context, const QPainterPath &geometry);
    bool drawMarker(
        int marker, const Context &context, const QPointF &at, double angle, bool atStart);
    bool readText(int index, const Node &node, const Context &context);
    bool readTextChunk(
        const Node &node, const Context &context, const TextChunk &chunk, QPointF &pen);
    bool setVerticalChunk(const Node &node, const Context &context, const TextChunk &chunk,
        const QVector<GlyphRun> &glyphs, QPointF &pen);
    bool readTextOnPath(const Node &node, const Context &context, const TextChunk &chunk);
    bool addTextRun(const Node &node, const Context &context, const Style &style,
        const QPainterPath &outline, bool outlineForPrint);
    void addPrintOutline(const Context &context, const QPainterPath &userPath);
    int textPathTarget(const Node &textPath) const;
    bool addShifts(const Node &node, const QSizeF &viewport, double fontSize, TextCursor &cursor);
    void collectReferencedText(const Node &tref, const Style &style, TextCursor &cursor);
    bool readFlowRoot(int index, const Node &node, const Context &context, const Context &parent);
    bool collectFlowRegion(
        const Node &region, const Context &context, QVector<QPainterPath> &regions);
    void collectFlowParagraph(int index, const Context &context, const FlowSetting &root,
        QVector<FlowParagraph> &paragraphs);
    void collectFlowSpan(int index, const Style &style, const QSizeF &viewport, bool *lastWasSpace,
        QVector<FlowFragment> &fragments);
    void collectText(
        int index, const Style &style, const QSizeF &viewport, TextCursor &cursor, bool top);
    std::optional<QVector<double>> lengths(const Node &node, const QString &name,
        SvgLengthAxis axis, const QSizeF &viewport, double fontSize);
    bool readImage(int index, const Node &node, const Context &context);
    // The box an image is placed in from its x, y, width and height, its own size standing
    // for a width or height not given: false when `length` gives no value for one; an empty
    // box when the image shows nothing.
    bool imageBox(const Node &node, const Context &context, const QSizeF &ownSize, QRectF *box);
    // An image that is a drawing (walkerimages.cpp): its shapes placed in the image's box.
    bool readDrawingImage(const Node &node, const Context &context, const QString &reference,
        const QByteArray &drawing);
    const SvgReader::Result *drawingOf(
        const QString &reference, const QByteArray &drawing, const Context &context);
    bool addDrawingShape(
        const Node &node, const Context &content, const HostShape &shape, double widthScale);
    // Every image of the file, drawn or not, as the print copy is to have it.
    void settlePrintImages();
    enum class ClipKind
    {
        ClipPath,
        Mask
    };
    // The clip path or mask of that id in the user space of the element it clips, whose box
    // `box` gives (none when it has none): a null clip for one that lets nothing show, no
    // value for a reference to nothing (which clips nothing).
    std::optional<std::shared_ptr<const ShapeClip>> clipOf(const QString &id,
        const Context &context, ClipKind kind, const std::function<std::optional<QRectF>()> &box);
    std::optional<QPainterPath> shapeGeometry(const Node &node, const Context &context);
    bool addShape(const Node &node, const Context &context, const QPainterPath &userPath,
        const ShapeStyle &style);
    std::optional<ShapeStyle> paintedStyle(const Context &context) const;
    void addDashes(ShapeStyle &shape, const Context &context) const;

    QHash<QString, QString> declarations(const Node &node) const;
    void applyStyle(Style &style, const Node &node, const QHash<QString, QString> &declared,
        const QSizeF &viewport) const;
    std::optional<double> length(const Node &node, const QString &name, SvgLengthAxis axis,
        const QSizeF &viewport, double fontSize, double fallback = 0.0);
    bool fail(const QString &message);
    // The element's transform attribute, or else its CSS transform; no value, with the reader
    // failed, when the attribute is unreadable.
    std::optional<QTransform> ownTransform(const Node &node);
    // The transform to write on what is put in beside the element: its attribute, or its CSS
    // transform as one.
    QString writtenTransform(const Node &node);
    void skip(const QString &kind) { ++m_skipped[kind]; }
    // What reading the element read past, into the counts of the message.
    void countFaults(
        const Node &node, const ReadFaults &faults, const QString &attribute = QString());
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
    QMap<SvgReader::Result::ReadPast, int> m_readPast;
    QSet<QPair<const Node *, QString>> m_faultsCounted;
    RepeatBudget m_budget;
    // The outline a textPath follows, by the element and the viewport its lengths refer to.
    QHash<QString, std::shared_ptr<const MeasuredPath>> m_measuredPaths;
    QHash<QString, std::shared_ptr<const ShapeClip>> m_clips;
    QVector<int> m_clipsBeingRead;
    QVector<int> m_markersBeingDrawn;
    SvgImages m_images;
    ClipArea *m_clipArea = nullptr; // where a clip path's children go
    // Where the shapes go while the box of an element is measured.
    struct BoxOfShapes
    {
        QTransform pageToElement;
        QRectF box;
        bool empty = true;
        // A shape's box in its user units, as a box in the element's.
        void add(const QPainterPath &userPath, const QTransform &toPage)
        {
            const QRectF mapped = (toPage * pageToElement).mapRect(userPath.boundingRect());
            box = empty ? mapped : box.united(mapped);
            empty = false;
        }
    };
    BoxOfShapes *m_box = nullptr;
    // The drawings images show, read once each by reference; null for those refused.
    QHash<QString, std::shared_ptr<const SvgReader::Result>> m_drawings;
    const QStringList m_languages = userLanguages(); // what systemLanguage is matched against
    qint64 m_referencedCharacters = 0; // what trefs have repeated so far
};

} // namespace svgreader
