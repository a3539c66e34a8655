#pragma once

#include <QString>

// A job sent again from where the cutter left it. A path is a pen-down instruction ("PD...;")
// with the pen-up move to its start just before it, as the cutter counts paths.

// The paths of the job text whose instruction, up to its ';', lies within the first
// `bytesSent` bytes: those the cutter got whole.
int wholePathsSent(const QString &jobText, qint64 bytesSent);

// The job without its first `skippedPaths` paths: the header (less its continuous-send count
// ";CB<n>": the rest of one sheet is cut once), every pen and set-up instruction, the
// remaining paths and the closing, all as they stand. Empty when no path would remain.
QString resumedJob(const QString &jobText, int skippedPaths);
