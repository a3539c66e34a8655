#pragma once

// One job of the CUPS backend: the job's bytes, read whole, go unchanged to the cutter its
// device URI names, through the same platform layer, stall timeout and cutter lock as the
// window and cutjob send. What happens is told to the scheduler on standard error in its own
// form (INFO:, ERROR:, STATE: and ATTR: lines); the result is one of CUPS's backend codes.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace cupsbackend {

// CUPS's backend exit codes (cups/backend.h).
enum ExitCode
{
    kOk = 0,
    kFailed = 1,
    kHold = 3,
    kStop = 4,
    kCancel = 5,
    kRetry = 6,
};

struct JobRequest
{
    std::string deviceUri;
    std::string jobFile; // empty: the job comes on standard input
    std::string title;
    std::string options; // the job's options as CUPS passes them: "name=value name=value"
};

// The job option "stall-timeout=SECONDS" (lp -o stall-timeout=60): how long the cutter may
// take no data before the job fails; the window's and cutjob's 30 s without it. Nothing for
// a value that is no number of seconds from 1 to a day.
std::optional<std::chrono::milliseconds> stallTimeout(const std::string &options);

// Sends the job; `cancel` is set by the SIGTERM CUPS sends to cancel the job, and ends the
// write at its instruction with the job's closing.
int runJob(const JobRequest &request, const std::atomic<bool> &cancel);

// The listing without arguments: every attached cutter as a direct device, on standard output.
int listDevices();

} // namespace cupsbackend
