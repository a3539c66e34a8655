#pragma once

#include "host/model/hostshape.h"

// Edits on a set of shapes, as the drawing program's commands make them. Shapes on locked
// layers and deleted shapes are left out of every edit.

ShapeList editableShapes(const ShapeList &shapes);
// The united bounding box of the shapes; empty for none.
QRectF unitedBounds(const ShapeList &shapes);

// Scales the editable shapes together by the factor about the reference point of their
// united bounding box. Refuses a factor of 0 and shapes without extent.
bool stretchShapes(const ShapeList &shapes, double factor, int referencePoint);

// Joins the editable shapes into one curve that takes the place, layer and style of the
// first of them; the others are deleted. The curve becomes the selection.
std::shared_ptr<HostShape> combineShapes(const ShapeList &shapes);

// Splits an editable curve into one shape per subpath, in its place and with its style;
// the parts become the selection. A single-part shape is given back as it is.
ShapeList breakApart(const std::shared_ptr<HostShape> &shape);

// Deletes the editable shapes; gives how many were deleted.
int deleteShapes(const ShapeList &shapes);

// Traces the outline around the shapes (see boundarytracer.h), offset outwards by dx
// horizontally and dy vertically (negative: inwards; see contouroffset.h), as a new curve on
// the document's active layer: at the top of its stacking order or at the bottom. Optionally
// deletes the source shapes. Null when nothing is left to trace, the offsets differ in sign
// or the active layer is locked. `vanished`, when given, receives how many contours the
// inward offset dropped.
std::shared_ptr<HostShape> createBoundary(const ShapeList &shapes, double dx, double dy,
    bool placeOnTop, bool deleteSource, int *vanished = nullptr);
