#pragma once

#include <QString>

#include <memory>

class HostDocument;
class QPrinter;

// A document's print settings: the printer and its options, chosen in the print dialog
// and kept for the next print.
class HostPrintSettings
{
public:
    // Longest wait for the print server to answer one request: 30 s, or the seconds that
    // CUTCOMPANION_PRINT_TIMEOUT gives.
    static int printServerTimeoutMs();

    HostPrintSettings();
    ~HostPrintSettings();

    // The operator's answer to the print dialog (through the host's dialog seam), its file
    // output starting beside the document's file; false without a GUI application.
    bool showDialog(const HostDocument &document);
    // Prints the document's page as it prints (the PDF a publication writes) on the chosen
    // printer through CUPS, or into the file the dialog chose for printing to a file; then
    // each layer is visible exactly when it was printed. A page range that leaves the one page
    // out prints nothing and changes nothing. False with the reason in `error` when the page
    // could not be rendered or the printer or file did not take it, and without a GUI
    // application.
    bool printOut(HostDocument &document, QString *error = nullptr);
    // The file the last print went into when it printed to a file; empty when it went to a
    // printer, printed nothing or failed.
    const QString &printedFile() const { return m_printedFile; }

private:
    QPrinter *printer();

    std::unique_ptr<QPrinter> m_printer;
    QString m_printedFile;
};
