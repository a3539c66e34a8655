#pragma once

#include <QByteArray>
#include <QString>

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
