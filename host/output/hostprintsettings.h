#pragma once

#include <memory>

class HostPage;
class QPrinter;

// A document's print settings: the printer and its options, chosen in the print dialog
// and kept for the next print.
class HostPrintSettings
{
public:
    HostPrintSettings();
    ~HostPrintSettings();

    // The operator's answer to the print dialog (through the host's dialog seam); false
    // without a GUI application.
    bool showDialog();
    // Prints the page's printable layers at true size; false when the printer cannot
    // be opened or there is no GUI application.
    bool printOut(const HostPage &page);

private:
    QPrinter *printer();

    std::unique_ptr<QPrinter> m_printer;
};
