#pragma once

#include <QStringList>

// "cutjob devices": the instance ids of the attached cutters, one per line on standard
// output, in the order the window lists them. Returns the process exit code.
int runDevices(const QStringList &arguments);
