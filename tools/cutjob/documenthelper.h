#pragma once

#include <QByteArray>

#include <optional>

// cutjob's commands on a drawing run in a program of their own, the drawing helper
// cutjob-documents, which holds the embedded drawing host and the GUI libraries it needs; so
// cutjob's other commands load Qt Core and libusb alone, and start that much faster.

// The helper that could not be run: its path and the errno of the failure.
struct HelperFailure
{
    QByteArray path;
    int error = 0;
};

// When the command line names a command on a drawing, replaces this process with the helper,
// with the arguments unchanged. The helper is found by the relative path CUTJOB_DOCUMENTS_HELPER
// from the folder of this executable itself, never from argv[0] or the environment, so the
// same path holds in the build tree and where the package installs it. Returns nothing for
// any other command, the failure when the helper cannot be run. To be called before the
// application exists.
std::optional<HelperFailure> runDocumentHelper(char *argv[]);
