#pragma once

#include <QStringList>

// "cutjob history [list]": the jobs kept in the data folder, the newest first and numbered;
// "cutjob history send N" sends job N again; "cutjob history resume N" sends a stopped or
// failed job N from the first path the cutter did not get whole (the header, the paths left
// and the closing). --device, --timeout and --no-wait apply to the sends, which the history
// keeps as jobs of their own. Exit codes: those of cutjob send; 2 also for a number that
// names no job, or no job to resume. Returns the process exit code.
int runHistory(const QStringList &arguments);
