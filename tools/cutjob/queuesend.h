#pragma once

#include <QByteArray>
#include <QString>

// "cutjob send --queue NAME|URI": the job goes to a CUPS cutter queue as one raw document
// titled with the document's name, and, unless `wait` is false, is followed until it ends,
// told in the words of a send over USB and with its exit codes: 0 sent, 3 no such queue or
// its print server cannot be reached, 4 the queue did not take the job or the job failed
// (with the backend's reason) or was cancelled elsewhere, 130 stopped by Ctrl-C (the job is
// cancelled in CUPS, which ends it at its instruction with its closing).
int sendToQueue(const QByteArray &job, const QString &queue, const QString &title, bool wait);

// Whether the queue exists, before a drawing is opened for it: 0, or the exit code after
// the message sendToQueue would give.
int checkQueue(const QString &queue);
