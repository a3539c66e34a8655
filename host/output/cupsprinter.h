#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// One print job for a CUPS destination.
struct CupsJob
{
    QString destination; // a queue of the scheduler; an instance ("name/instance") prints on it
    QString title;
    int copies = 1;
    QString media; // the paper chosen in the print dialog; empty for the printer's default
};

// Hands the PDF to the CUPS scheduler that the client configuration names (CUPS_SERVER,
// client.conf, or the local one) as one job, printed at true size: the registration marks
// must keep their spacing. Every exchange with the scheduler gives up after `timeoutMs`, so a
// scheduler that stops answering cannot hold the program; a printer that never takes the job
// is the scheduler's business once the job is queued. Returns the job's id, or 0 with the
// reason in `error`.
int printPdfWithCups(const QByteArray &pdf, const CupsJob &job, int timeoutMs, QString *error);
// The same for a PDF read from `pdf` (a file of `size` bytes from its start), sent as it is
// read.
int printPdfWithCups(
    QIODevice &pdf, qint64 size, const CupsJob &job, int timeoutMs, QString *error);

// What the CUPS scheduler said when asked for a queue.
enum class CupsQueue
{
    Found,
    Missing, // the scheduler has no queue of that name
    Unreachable, // nothing takes the connection
    Silent // the connection is taken and the question never answered
};

// Asks the scheduler of the client configuration for the destination's queue over a
// connection of its own, giving up after `timeoutMs` in all, connecting included. Meant to be
// asked before anything else talks to the scheduler: the CUPS library's own lookups (Qt's print
// support makes them as a printer is chosen) wait minutes for a scheduler that takes
// connections and never answers. Unreachable and Silent come with the reason in `error`.
CupsQueue findCupsQueue(const QString &destination, int timeoutMs, QString *error);
// "The print server … did not answer within … s.", naming the scheduler asked.
QString silentPrintServer(int timeoutMs);
