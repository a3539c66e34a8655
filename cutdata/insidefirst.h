#pragma once

#include "cutdata/cutpath.h"

// Moves every path that lies inside a closed path to before it, so that nothing around a
// hole, a counter or a sticker in a frame is cut loose before its inside is cut. A path
// lies inside a closed path when its bounding box lies within the other's (a smaller one,
// or an equal one later in the list) and its first point lies inside the other's polygon.
// The list is walked in order; each path goes out after what lies directly inside it and is
// not out yet, that in list order and each with its own insides first. A list in which no
// path lies inside a later one comes out as it was.
CutPathList insideFirst(CutPathList paths);
