#pragma once

#include "host/model/hostlayer.h"

#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>
#include <QXmlStreamAttributes>
#include <QXmlStreamNamespaceDeclarations>

#include <memory>

// What an SVG file held when it was opened, so that writing it back can keep every element
// the host did not create as it was: the text and where each layer and each element that
// gave shapes lies in it. Positions count UTF-16 units of the decoded text.

// An element that gave shapes: a child of a layer group, or an element outside every layer.
// The shapes of a clone (use) belong to the clone, not to the element it repeats.
struct SvgSourceItem
{
    int begin = 0;
    int end = 0;
    QVector<std::weak_ptr<HostShape>> shapes;
};

// A layer as read. A group layer keeps its tags; the elements outside every layer make one
// layer of their own with no group.
struct SvgSourceLayer
{
    std::weak_ptr<HostLayer> layer;
    bool outsideLayers = false;
    int begin = 0; // the group's start tag
    int startTagEnd = 0;
    int endTagBegin = 0; // equals end for an empty-element tag
    int end = 0;
    QString qualifiedName;
    QXmlStreamNamespaceDeclarations namespaceDeclarations;
    QXmlStreamAttributes attributes;
    QTransform toPage; // the group's content coordinates to page inches
    bool visible = true; // as the file had it: not display:none
    bool editable = true; // as the file had it: not sodipodi:insensitive
    QVector<std::weak_ptr<HostShape>> shapes; // in the order they were read
    QVector<SvgSourceItem> items;
};

// Glyph outlines of text set along a path, for printing: the renderer that prints leaves
// such text out, so the outlines are put in just after the element that holds the text (the
// text itself, or the clone that shows it), in that element's user space.
struct SvgPrintOutline
{
    int after = 0; // the end of the element they follow
    QString transform; // that element's transform attribute, as written
    QXmlStreamAttributes effects; // its opacity, clip path, mask and filter, as written
    QTransform toPage; // that element's user units to page inches
    QPainterPath path; // in page inches
    QString style; // how the text is painted, as the declarations of a style attribute
};

// An image element as the print copy has it: the range of the text that changes and what
// takes its place (the start tag naming the linked file by printImageReference, or nothing
// for an image the reader refused).
struct SvgPrintImage
{
    int begin = 0;
    int end = 0;
    QString text;
};

struct SvgSource
{
    QString text;
    bool byteOrderMark = false;
    // The XML declaration names an encoding other than UTF-8 (its text is plain ASCII):
    // what the host writes spells other characters as character references.
    bool asciiMarkup = false;
    QString elementPrefix; // "svg:" when the outermost element is written with a prefix
    QTransform rootToPage; // user units of the outermost element to page inches
    QString rootQualifiedName;
    int rootStartTagEnd = 0; // just past the outermost element's start tag
    int rootEndTag = 0; // where the outermost element's end tag starts
    bool rootIsEmptyElement = false; // written as <svg .../>: rootEndTag is just past "/>"
    QVector<SvgSourceLayer> layers;
    QVector<SvgPrintOutline> printOutlines; // in the order of the file
    // Clones or markers were left out past the reader's depth or repeat budget.
    bool repeatsCutShort = false;
    QVector<SvgPrintImage> printImages; // in the order of the file
    QStringList printImageFiles; // the linked files the print copy's image references name
};

namespace SvgNamespace {
inline const QString svg = QStringLiteral("http://www.w3.org/2000/svg");
inline const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
inline const QString sodipodi
    = QStringLiteral("http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd");
} // namespace SvgNamespace
