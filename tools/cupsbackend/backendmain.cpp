// The CUPS backend "cutcompanion": the scheduler runs it without arguments to list the
// attached cutters, and with "job-id user title copies options [file]" and DEVICE_URI in
// the environment to send a job. It runs as the scheduler's unprivileged user.
#include "tools/cupsbackend/backendjob.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Set by SIGTERM, which the scheduler sends to cancel the job: a lock-free atomic is safe
// in a signal handler.
std::atomic<bool> cancelled{ false };
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onTerminate(int)
{
    cancelled.store(true);
}

void handleSignals()
{
    struct sigaction action
    {
    };
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char *argv[])
{
    handleSignals();
    QCoreApplication app(argc, argv);
    Translations::install(Translations::forLocale(QLocale::system()));
    if (argc == 1)
        return cupsbackend::listDevices();
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "%s",
            QCoreApplication::translate(
                "CupsBackend", "Usage: cutcompanion job-id user title copies options [file]\n")
                .toLocal8Bit()
                .constData());
        return cupsbackend::kFailed;
    }
    cupsbackend::JobRequest request;
    const char *uri = std::getenv("DEVICE_URI");
    request.deviceUri = uri ? uri : "";
    request.title = argv[3];
    request.options = argv[5];
    if (argc == 7)
        request.jobFile = argv[6];
    try {
        return cupsbackend::runJob(request, cancelled);
    } catch (const std::bad_alloc &) {
        std::fputs("ERROR: not enough memory for this job\n", stderr);
        return cupsbackend::kFailed;
    }
}
