#pragma once

#include <QStringList>

// "cutjob send [--device ID] [--timeout SECONDS] [--no-wait] JOB.plt": writes the file's
// bytes to a cutter (the first one listed without --device) and waits until they are out.
// It first waits for any other program sending to that cutter, or with --no-wait fails as
// "cutter busy". Exit codes: 0 sent, 2 bad arguments or unreadable file, 3 no such cutter
// attached, 4 the cutter could not be opened, was busy, stopped taking data for the timeout
// or the transfer failed, 130 stopped by Ctrl-C (saying how many bytes went out). On a
// terminal, standard error shows the progress while the bytes go out. Returns the process
// exit code.
int runSend(const QStringList &arguments);
