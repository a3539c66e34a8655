#pragma once

#include <QStringList>

// "cutjob queue add [--device ID] [--name NAME] [--share]", "cutjob queue remove NAME" and
// "cutjob queue list": the cutter's raw CUPS queue, set up through the scheduler's own
// operations. Exit codes: 0 done, 1 the print server refused or cannot be reached, 2 bad
// arguments, 3 no cutter to make a queue for. Returns the process exit code.
int runQueue(const QStringList &arguments);
