/*
 * Keeps one QPrinter per settings object, lets the print dialog change it, and prints the document
 * according to it. Printing renders the page to PDF, then either leaves it in the chosen file or
 * passes it through a temporary file to CUPS. Layer visibility is changed last, once the output
 * has succeeded. Without a GUI application no printer is created, and both operations return
 * false.
 */
#include "host/output/hostprintsettings.h"

#include "corel/automationmembers.h"
#include "host/drawinghost.h"
#include "host/model/hostdocument.h"
#include "host/model/propertytable.h"
#include "host/output/cupsprinter.h"
#include "host/output/printdialogsetup.h"
#include "host/output/svgpagerenderer.h"
#include "host/svg/svgdocumentfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// The cast also gives null when no application object exists, so that case counts as having no
// GUI.
bool hasGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

bool failed(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

PdfMetadata metadataOf(const HostDocument &document)
{
    PdfMetadata metadata;
    const SvgDocumentFile *file = DrawingHost::instance().fileOf(document);
    // The title is the file name without its last suffix, so "sheet.v2.svg" gives "sheet.v2"; a
    // document with no file gets the fixed name. It also serves as the CUPS job title.
    metadata.title
        = file ? QFileInfo(file->path()).completeBaseName() : QStringLiteral("cutcompanion");
    const PropertyTable &settings = *document.pdfSettings();
    metadata.author = settings.value(Member::PdfSettings::Author).toString();
    metadata.subject = settings.value(Member::PdfSettings::Subject).toString();
    metadata.keywords = settings.value(Member::PdfSettings::Keywords).toString();
    return metadata;
}

} // namespace

// An unset, unreadable, zero, negative or oversized value falls back to 30000 ms. Writing the test
// as !(seconds > 0) rejects NaN too. For example, 2.5 gives 2500, and 0.0004 would truncate to 0
// but is raised to 1 ms.
int HostPrintSettings::printServerTimeoutMs()
{
    constexpr int standardMs = 30000;
    bool ok = false;
    const double seconds = qEnvironmentVariable("CUTCOMPANION_PRINT_TIMEOUT").toDouble(&ok);
    // A day at most, as for a cutter's stall.
    if (!ok || !(seconds > 0) || seconds > 24 * 3600)
        return standardMs;
    return std::max(1, int(seconds * 1000));
}

// Defined here, where QPrinter is a complete type, because the unique_ptr member must be able to
// delete it.
HostPrintSettings::HostPrintSettings() = default;
HostPrintSettings::~HostPrintSettings() = default;

bool HostPrintSettings::showDialog(const HostDocument &document)
{
    QPrinter *current = printer();
    if (!current)
        return false;
    const SvgDocumentFile *file = DrawingHost::instance().fileOf(document);
    // A document without a file passes an empty starting path to the dialog.
    return DrawingHost::instance().answerPrintDialog(
        *current, file ? printFileStart(file->path()) : QString());
}

bool HostPrintSettings::printOut(HostDocument &document, QString *error)
{
    // Cleared before any return, so a failed or skipped print cannot report the previous print's
    // file.
    m_printedFile.clear();
    QPrinter *current = printer();
    if (!current)
        return failed(error,
            QCoreApplication::translate(
                "HostPrintSettings", "Printing needs the program's window system."));
    // The document has one page: a range of 2 to 3 misses it and succeeds without output, while 1
    // to 3 prints it.
    if (current->printRange() == QPrinter::PageRange && current->fromPage() > 1)
        return true;

    const PdfMetadata metadata = metadataOf(document);
    // PDF output format stands for printing to a file; any other format goes to a named printer.
    if (current->outputFormat() == QPrinter::PdfFormat) {
        if (current->outputFileName().isEmpty())
            return failed(error,
                QCoreApplication::translate(
                    "HostPrintSettings", "No file was chosen to print to."));
        if (!savePrintedPdf(document, metadata, current->outputFileName(), error))
            return false;
        m_printedFile = current->outputFileName();
    } else {
        // The PDF goes to the printer from a file of its own, as it was written.
        QTemporaryFile pdf;
        // Captures the file by reference, so the error text is the one current at the moment of
        // failure.
        const auto notWritten = [&] {
            return failed(error,
                QCoreApplication::translate("SvgPageRenderer", "The PDF cannot be written: %1.")
                    .arg(pdf.errorString()));
        };
        if (!pdf.open())
            return notWritten();
        if (!renderPrintedPdf(document, metadata, pdf, error))
            return false;
        // Flushing brings out write errors before the job is sent. Rewinding is needed because
        // rendering leaves the position at the end and the sender reads from the current position.
        if (!pdf.flush() || !pdf.seek(0))
            return notWritten();
        CupsJob job;
        job.destination = current->printerName();
        job.title = metadata.title;
        job.copies = current->copyCount();
        // The key is the page size's PPD-style name, such as "A4", which CUPS understands as a
        // media choice.
        job.media = current->pageLayout().pageSize().key();
        if (!printPdfWithCups(pdf, pdf.size(), job, printServerTimeoutMs(), error))
            return false;
    }
    // Reached only after success; each earlier return leaves the layers as they were.
    showOnlyPrintedLayers(*document.activePage());
    return true;
}

// Created on first use and then reused, which is how choices made in the dialog reach the next
// print. It returns null for as long as there is no GUI application.
QPrinter *HostPrintSettings::printer()
{
    if (!m_printer && hasGuiApplication())
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}
