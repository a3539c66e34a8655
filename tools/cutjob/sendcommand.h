#pragma once

#include "usb/cutterport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>

class QCommandLineParser;

// "cutjob send [--device ID] [--timeout SECONDS] [--no-wait] JOB.plt": writes the file's
// bytes to a cutter (the first one listed without --device) and waits until they are out.
// It first waits for any other program sending to that cutter, or with --no-wait fails as
// "cutter busy". Exit codes: 0 sent, 2 bad arguments or unreadable file, 3 no such cutter
// attached, 4 the cutter could not be opened, was busy, stopped taking data for the timeout
// or the transfer failed, 130 stopped by Ctrl-C (saying how many bytes went out). On a
// terminal, standard error shows the progress while the bytes go out. Returns the process
// exit code.
int runSend(const QStringList &arguments);

// How a job goes to the cutter, from the command line: the same for a job file and for the
// job composed from a document.
struct SendOptions
{
    std::optional<std::string> device; // none: the first cutter that can be opened
    std::chrono::milliseconds stallTimeout = cutterport::kDefaultStallTimeout;
    bool waitWhileBusy = true;
    // --queue: the job goes to this CUPS queue (a name or a URI) instead of a cutter, titled
    // with the document's name; --no-wait then returns as soon as the queue has it.
    std::optional<QString> queue;
    QString title;
};

// --device, --queue, --timeout and --no-wait.
void addSendOptions(QCommandLineParser &parser);
// Takes them from the parsed command line; 0, or the exit code after the message.
int readSendOptions(const QCommandLineParser &parser, SendOptions *send);
// The cutter a job composed from a drawing goes to, settled before the drawing is opened, as
// the window refuses a send with no cutter listed before any work: the one listed under
// --device, or the first one that can be opened. 0, or the exit code after the message that
// sendJob would give.
int chooseCutter(SendOptions *send);
// Sends the job as runSend sends a file's bytes: progress, the busy lock, Ctrl-C, one line
// on standard error for the outcome. Returns the exit code.
// With `sent`, the cutter's id and the write's result are left there for the job history.
struct SentJob
{
    std::string cutter;
    cutterport::WriteResult result;
};
int sendJob(const QByteArray &job, const SendOptions &send, SentJob *sent = nullptr);
