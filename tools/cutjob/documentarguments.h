#pragma once

#include "app/settingsvalues.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// How the command line tells a command on a drawing from the others. cutjob decides with it
// which program runs the command, the drawing helper which application the command needs, so
// it uses Qt Core alone and works before any application exists.

// "From A to B" millimetres, as the document commands' help gives a setting's range.
QString mmRange(const SettingsValues::Range &range);

// The options of the two job commands on a drawing, save and send DOC.svg: mode, sort,
// offsets and the ways past the checks.
void addJobOptions(QCommandLineParser &parser);

// The option of every command on a drawing that says where images linked by a relative name
// are, for a drawing copied away from its folder (as Inkscape's effects run on a copy).
void addImageFolderOption(QCommandLineParser &parser);
// That folder, absolute; empty when not given; no value, with the message, when it names
// no folder.
std::optional<QString> imageFolder(const QCommandLineParser &parser, QString *error);

// Whether the command line (the program and the command first) names a command on a
// drawing: marks, cut-layer, print, save, or send with a drawing or asking for the help of
// both forms of send.
// Also the commands that talk to the print server (queue, send --queue): the helper holds
// the CUPS library, which cutjob's other commands do without.
bool isDocumentCommand(const QStringList &arguments);
// Whether the command line is "cutjob queue …" or "cutjob send --queue …".
bool usesPrintServer(const QStringList &arguments);
// Whether "cutjob send" with these arguments names a document rather than a job file, or
// asks for the help of both.
bool sendsDocument(const QStringList &arguments);
// Whether the command line runs a command on a document: the drawing host then needs a
// QGuiApplication, for text outlines, printing and PDF. Help is printed without one.
bool runsOnDocument(const QStringList &arguments);
