#pragma once

#include <QStringList>

// "cutjob send [--device ID] JOB.plt": writes the file's bytes to a cutter (the first one
// listed without --device) and waits until they are out. Exit codes: 0 sent, 2 bad
// arguments or unreadable file, 3 no such cutter attached, 4 the cutter could not be opened
// or the transfer failed. Returns the process exit code.
int runSend(const QStringList &arguments);
