#pragma once

#include "cutdata/cutpath.h"

// Orders paths in rows from the top of the sheet down (y grows downwards), left to
// right within a row, and lets consecutive rows run in opposite directions.
CutPathList sortPaths(CutPathList paths);
