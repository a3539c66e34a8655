#pragma once

#include <QStringList>

// "cutjob convert": PLT files in, the cutter job text out, through the same pipelines as
// the window's job commands. Returns the process exit code.
int runConvert(const QStringList &arguments);
