#pragma once

#include "app/settingsvalues.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

// How the command line tells a command on a drawing from the others. cutjob decides with it
// which program runs the command, the drawing helper which application the command needs, so
// it uses Qt Core alone and works before any application exists.

// "From A to B" millimetres, as the document commands' help gives a setting's range.
QString mmRange(const SettingsValues::Range &range);

// The options of the two job commands on a drawing, save and send DOC.svg: mode, sort,
// offsets and the ways past the checks.
void addJobOptions(QCommandLineParser &parser);

// Whether the command line (the program and the command first) names a command on a
// drawing: marks, cut-layer, print, save, or send with a drawing or asking for the help of
// both forms of send.
bool isDocumentCommand(const QStringList &arguments);
// Whether "cutjob send" with these arguments names a document rather than a job file, or
// asks for the help of both.
bool sendsDocument(const QStringList &arguments);
// Whether the command line runs a command on a document: the drawing host then needs a
// QGuiApplication, for text outlines, printing and PDF. Help is printed without one.
bool runsOnDocument(const QStringList &arguments);
