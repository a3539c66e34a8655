#pragma once

#include <QStringList>

// The window's five commands on an SVG document, through the same controller operations and
// job pipeline, with the document opened in the embedded drawing host and written back by it
// as the window's commands write it. The settings are those of the window's config.ini (or
// --settings FILE), the form's defaults without it; options override them for one run and
// are never written. Every refusal is one line on standard error in the words of the window's
// status line; a command that did its work prints the status line alone. Exit codes: 0 done,
// 1 the job, PDF or print could not be written, 2 bad arguments or a job that cannot be right,
// 3 and 4 as for sending a job file, 5 the document could not be read or written back.
int runMarks(const QStringList &arguments);
int runCutLayer(const QStringList &arguments);
int runPrint(const QStringList &arguments);
int runSave(const QStringList &arguments);
// "cutjob calibration-sheet DOC.svg": writes the calibration sheet, then draws its marks.
int runCalibrationSheet(const QStringList &arguments);
// "cutjob send DOC.svg" composes the job as the window's send does and sends it as
// "cutjob send JOB.plt" sends a file; its help describes both forms.
int runDocumentSend(const QStringList &arguments);
