#pragma once

#include "host/model/hostshape.h"
#include "host/svg/reader/readlimits.h"
#include "host/svg/reader/stylecascade.h"

#include <QSizeF>
#include <QTransform>
#include <QVector>

#include <algorithm>

// Where the walk is, and the one budget of what clones and markers repeat.
namespace svgreader {

// Where the walk is: how the content's user units map to the page, what it inherits, and
// where its shapes go.
struct Context
{
    QTransform toPage;
    Style style;
    QSizeF viewport;
    ShapeClips clips;
    bool isRoot = false;
    bool isLayer = false;
    int layer = -1; // -1: outside every layer
    int itemNode = -1; // the element, child of a layer or of the root, the content is part of
    bool instantiated = false; // reached through a clone
    bool clipContent = false; // the children of a clip path: only their area counts
    bool maskContent = false; // the children of a mask: the area of what they paint counts
    double maskOpacity = 1.0; // within a mask's content, the opacity of the groups around
    QVector<int> clones; // the elements being cloned, outermost first
    QSizeF cloneViewport; // a clone's width and height for the symbol or svg it shows
    int depth = 0;
    // The element of the file that the content shows through: itself, or the outermost
    // clone it is reached by; and that element's user units to page inches.
    int fileElement = -1;
    QTransform fileElementToPage;
};

// What clones and markers may repeat before the rest of their repeats is left out.
class RepeatBudget
{
public:
    explicit RepeatBudget(const SvgReadLimits &limits)
        : m_limits(limits)
    { }

    // One more element made through a clone or a marker; false once past the budget.
    bool takeElement()
    {
        return ++m_elements <= m_limits.clonedElements
            && m_pathElements <= m_limits.repeatedPathElements;
    }
    // Path elements of a shape made through a clone or a marker.
    void addPathElements(qint64 count) { m_pathElements += count; }
    // The limits with only what is left of this budget, for a drawing read within this one.
    SvgReadLimits remaining() const
    {
        SvgReadLimits left = m_limits;
        left.clonedElements = std::max(0, m_limits.clonedElements - m_elements);
        left.repeatedPathElements
            = std::max<qint64>(0, m_limits.repeatedPathElements - m_pathElements);
        return left;
    }
    // Whether clones of clones (or markers of markers) this deep are still drawn.
    bool withinDepth(int depth) const { return depth < m_limits.cloneDepth; }

private:
    SvgReadLimits m_limits;
    int m_elements = 0;
    qint64 m_pathElements = 0;
};

} // namespace svgreader
