#pragma once

#include "cutdata/cutpath.h"

#include <QString>

// Parses the HPGL text of a PLT export into cut paths: PA/PD/PU coordinate pairs,
// SP pen selection and LT line types; every other instruction and stray character is
// skipped. Never fails: an empty or unrecognised text gives an empty list.
CutPathList readPlt(const QString &text);
