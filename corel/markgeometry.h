#pragma once

#include <QLineF>
#include <QVector>

// Where the registration marks and the guide outline lie on a page, in inches with the
// origin at the page's lower-left corner and y up.
struct MarkLayout
{
    double pageWidth = 0.0; // W
    double pageHeight = 0.0; // H
    double top = 0.0; // T: distance of the top cross centres from the top edge
    double left = 0.0; // L
    double right = 0.0; // R
    double bottom = 0.0; // B
    double markWidth = 0.0; // w: length of a cross's horizontal stroke
    double markHeight = 0.0; // h: length of a cross's vertical stroke
    double orientationOffset = 0.0; // e: distance of the orientation mark from the top-right cross
    double guideInset = 0.0; // g: inset of the vertical variant's outline from top and bottom
};

// The two strokes of one cross-shaped mark, in drawing order.
struct MarkStrokes
{
    QLineF first;
    QLineF second;
};

// The four registration crosses: top-left, top-right, bottom-left, bottom-right.
QVector<MarkStrokes> registrationCrosses(const MarkLayout &layout);
// The orientation mark left of the top-right cross, joined to it.
MarkStrokes horizontalOrientationMark(const MarkLayout &layout);
// The orientation mark below the top-right cross, joined to it.
MarkStrokes verticalOrientationMark(const MarkLayout &layout);
// The closed guide outline bounded by the row of marks: twelve segments in drawing order.
QVector<QLineF> horizontalGuideOutline(const MarkLayout &layout);
// The closed guide outline bounded by lines g inside the top and bottom edges: twenty
// segments in drawing order.
QVector<QLineF> verticalGuideOutline(const MarkLayout &layout);
