// The Windows cutter port, built with mingw-w64 and run under wine by run_win32cutters.sh,
// which registers the instances SN0001, SN0002, SN0003 and a 194-character id, and puts a
// plain file at the device path of all but SN0002 (a cutter attached once, now unplugged).
// SN0010, SN0011 and SN0012 are named pipes: a cutter that stops taking data, one that takes
// it slowly into C:\sn0011-received, and one that takes 8 KiB and is then pulled out;
// SN0013 is /dev/full, a cutter that stays attached but fails every write. Qt-free like the
// code it tests: there is no Qt for mingw.
#include "usb/cutterlock.h"
#include "usb/cutterport.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

// A plain int is enough: the helper threads in locking() and cancelling() call no check(), so one
// thread does the counting.
int failures = 0;

// A failed check is counted and the run goes on, so code after a check must cope with its
// condition having been false.
void check(bool ok, const std::string &what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

// 6 + 188 = 194 characters; presence() and writing() append one more "X" to get an id just over
// the limit.
const std::string kLongId = "SN0004" + std::string(188, 'X'); // the longest id a path holds

// Returns what the device path of an id holds, from the first byte to the end. A path that does
// not open gives a marker text instead of an empty string, so that writing() can tell a missing
// device file from one that got no data.
std::string readBack(const std::string &id)
{
    const std::string path
        = "\\\\?\\USB#VID_0483&PID_5750#" + id + "#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
    // Widening byte by byte is right for ASCII only, which is what the ids in these tests are.
    std::wstring wide(path.begin(), path.end());
    wide[1] = L'?'; // "\??\"
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<cannot open>";
    std::string content;
    char buffer[65536];
    DWORD count = 0;
    // At the end of a file ReadFile succeeds with a count of 0, so the count has to end the loop;
    // testing success alone would spin.
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0)
        content.append(buffer, count);
    CloseHandle(file);
    return content;
}

// Builds a job whose coordinates rise along its length, so that a lost, repeated or swapped piece
// shows in a comparison. With seed 2 it starts "IN;PD2,2;PD9,2;PD16,2;".
std::string jobOfSize(std::size_t size, int seed)
{
    std::string job = "IN;";
    for (int i = 0; job.size() < size; ++i)
        job += "PD" + std::to_string(i * 7 + seed) + "," + std::to_string(seed) + ";";
    // The loop ends at or just past the wanted size, so this cut may fall inside the last command.
    // The tests compare byte counts and need the exact length, not a well-formed job.
    job.resize(size);
    return job;
}

void listing()
{
    const std::vector<std::string> ids = cutterport::listCutterIds();
    check(ids == std::vector<std::string>{ "SN0001", "SN0003", kLongId },
        "attached instances listed in registry order, unplugged one left out");

    // Starts as false so that a result which leaves SN0002 out altogether fails as well.
    bool unpluggedReported = false;
    for (const cutterport::Cutter &cutter : cutterport::findCutters()) {
        if (cutter.id == "SN0002")
            unpluggedReported
                = cutter.status == cutterport::Status::NotAttached && !cutter.message.empty();
    }
    check(unpluggedReported, "registered but unplugged instance is not attached");
}

void presence()
{
    struct Case
    {
        const char *name;
        std::string id;
        bool present;
    };
    // The last id would lead to the attached SN0001 if its ".." were resolved as a path, so the
    // false expected there shows that it is not.
    const Case cases[] = {
        { "attached", "SN0001", true },
        { "registered, no device", "SN0002", false },
        { "unknown", "SN9999", false },
        { "empty id", "", false },
        { "194 characters", kLongId, true },
        { "195 characters", kLongId + "X", false },
        { "path separator", "SN0002\\..\\SN0001", false },
    };
    for (const Case &c : cases)
        check(cutterport::isCutterPresent(c.id) == c.present, std::string("present: ") + c.name);
}

void writing()
{
    const std::string small = jobOfSize(10000, 1);
    cutterport::WriteResult result
        = cutterport::writeToCutter("SN0001", small.data(), small.size());
    check(result.status == cutterport::Status::Ok && result.bytesWritten == small.size(),
        "10,000-byte job written");
    // The whole file is compared, so bytes left behind the job by an earlier, longer write would
    // fail this too.
    check(readBack("SN0001") == small, "10,000-byte job arrives as exactly those bytes");

    const std::string large = jobOfSize(3 * 1024 * 1024 + 5, 2); // several pieces
    result = cutterport::writeToCutter("SN0003", large.data(), large.size());
    check(result.status == cutterport::Status::Ok && result.bytesWritten == large.size(),
        "3 MiB job written");
    check(readBack("SN0003") == large, "3 MiB job arrives intact");

    const char *refused[] = { "SN0002", "", "SN0002\\..\\SN0001" };
    for (const char *id : refused) {
        result = cutterport::writeToCutter(id, small.data(), small.size());
        check(result.status == cutterport::Status::NotAttached && result.bytesWritten == 0,
            std::string("not attached, nothing written: \"") + id + "\"");
    }
    const std::string tooLong = kLongId + "X";
    result = cutterport::writeToCutter(tooLong, small.data(), small.size());
    check(result.status == cutterport::Status::NotAttached, "too long an id is not attached");
    // readBack() opens with OPEN_EXISTING and cannot create the file itself, so success here would
    // mean that the refused write above had made one.
    check(readBack("SN0002") == "<cannot open>", "no device file appears for an unplugged id");
}

// Unlike readBack(), a file that does not open gives an empty string: the polling loop in
// stalling() then takes "not there yet" as "nothing received yet" and tries again.
std::string readPlainFile(const char *path)
{
    const HANDLE file = CreateFileA(
        path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string content;
    char buffer[65536];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0)
        content.append(buffer, count);
    CloseHandle(file);
    return content;
}

cutterport::WriteOptions shortStallTimeout()
{
    cutterport::WriteOptions options;
    options.stallTimeout = std::chrono::milliseconds(300);
    return options;
}

void stalling()
{
    const std::string job = jobOfSize(300000, 3);
    cutterport::WriteResult result
        = cutterport::writeToCutter("SN0010", job.data(), job.size(), shortStallTimeout());
    check(result.status == cutterport::Status::Stalled, "a cutter that stops taking data stalls");
    check(result.bytesWritten > 0 && result.bytesWritten < job.size(),
        "a stalled write counts what the cutter took before it stopped");
    // The text is built from the returned count, and find() == 0 below demands that the message
    // begin with it, so the message and bytesWritten must agree.
    const std::string counts = "cutter stopped accepting data after "
        + std::to_string(result.bytesWritten) + " of " + std::to_string(job.size()) + " bytes";
    check(
        result.message.find(counts) == 0, "the stall message names the counts: " + result.message);

    // More than a pipe holds, so that the rest goes out only as slowly as it is read.
    const std::string slowJob = jobOfSize(65536 + 40000, 4);
    result
        = cutterport::writeToCutter("SN0011", slowJob.data(), slowJob.size(), shortStallTimeout());
    check(result.status == cutterport::Status::Ok && result.bytesWritten == slowJob.size(),
        "a cutter that takes data slowly gets the whole job: " + result.message);
    std::string received;
    // The write can return while the reader at the other end is still draining the pipe, hence the
    // polling: at most 300 rounds of 100 ms, about 30 seconds. A file longer than the job also
    // ends the loop and then fails the comparison.
    for (int i = 0; i < 300 && received.size() < slowJob.size(); ++i) {
        Sleep(100);
        received = readPlainFile("C:\\sn0011-received");
    }
    check(received == slowJob, "the slow cutter receives exactly the job");
}

void unplugging()
{
    // 1 MiB is far more than the 8 KiB this cutter takes, so the removal falls within the write
    // and not after it.
    const std::string job = jobOfSize(1024 * 1024, 5);
    const cutterport::WriteResult result
        = cutterport::writeToCutter("SN0012", job.data(), job.size(), shortStallTimeout());
    check(result.status == cutterport::Status::Unplugged,
        "a cutter pulled out mid-job is reported unplugged: " + result.message);
    check(result.bytesWritten > 0 && result.bytesWritten < job.size(),
        "an unplugged write counts what the cutter took");
    check(result.message.find("the cutter is no longer attached, after "
              + std::to_string(result.bytesWritten) + " of " + std::to_string(job.size()))
            == 0,
        "the message says the cutter went away: " + result.message);

    // A write that fails on a cutter still attached is a failure of its own, not an unplug.
    const cutterport::WriteResult failed
        = cutterport::writeToCutter("SN0013", job.data(), job.size(), shortStallTimeout());
    check(failed.status == cutterport::Status::Failed && failed.bytesWritten == 0,
        "a failing write to an attached cutter is a failure: " + failed.message);
    check(failed.message.find("no longer attached") == std::string::npos,
        "a failing attached cutter is not said to be unplugged: " + failed.message);
}

void locking()
{
    // Whatever the earlier tests left on SN0001 is the reference; the refused write must not
    // change it.
    const std::string before = readBack("SN0001");
    std::promise<void> held;
    std::promise<void> mayRelease;
    // Holds the lock from before held is set until mayRelease is set. Waiting on held first makes
    // sure that the write below meets a taken lock rather than racing for it.
    std::thread otherProgram([&] {
        cutterport::CutterLock lock; // a mutex is per thread, so this stands for a program
        lock.acquire("SN0001", false);
        held.set_value();
        mayRelease.get_future().wait();
    });
    held.get_future().wait();

    cutterport::WriteOptions noWait;
    noWait.waitWhileBusy = false;
    const std::string job = jobOfSize(1000, 5);
    cutterport::WriteResult result
        = cutterport::writeToCutter("SN0001", job.data(), job.size(), noWait);
    check(result.status == cutterport::Status::Busy && result.bytesWritten == 0
            && result.message.find("cutter busy") == 0,
        "a write that is not to wait fails as busy");
    check(readBack("SN0001") == before, "a busy cutter gets nothing");

    bool toldWaiting = false;
    cutterport::WriteOptions wait;
    // The lock is released from inside the callback, so the write has to report waiting exactly
    // once: a second set_value() would throw, and without a first one the join below would not
    // return.
    wait.waiting = [&] {
        toldWaiting = true;
        mayRelease.set_value();
    };
    result = cutterport::writeToCutter("SN0001", job.data(), job.size(), wait);
    otherProgram.join();
    check(toldWaiting && result.status == cutterport::Status::Ok,
        "a write waits for the other program's and then goes out");
}

void cancelling()
{
    const std::string job = jobOfSize(3 * 1024 * 1024, 6);
    std::atomic<bool> stop{ false };
    std::vector<std::size_t> reported;
    cutterport::WriteOptions options;
    options.cancel = &stop;
    // The first report is 0 bytes, before any piece, so the second comes when one piece is out.
    // Setting stop there must leave bytesWritten at exactly kMaxPieceBytes.
    options.progress = [&](std::size_t sent, std::size_t) {
        reported.push_back(sent);
        if (reported.size() == 2) // the first piece is out
            stop = true;
    };
    cutterport::WriteResult result
        = cutterport::writeToCutter("SN0003", job.data(), job.size(), options);
    check(result.status == cutterport::Status::Cancelled
            && result.bytesWritten == cutterport::kMaxPieceBytes,
        "a stop request ends the write after the piece under way: " + result.message);
    // Comparing the whole vector also rules out a third report after the stop request.
    check(reported == std::vector<std::size_t>{ 0, cutterport::kMaxPieceBytes },
        "progress is reported at the start and after each piece");

    // stop is still true from the write above, and the same options are passed again; that is what
    // makes this write cancelled from its start.
    const std::string before = readBack("SN0001");
    result = cutterport::writeToCutter("SN0001", job.data(), job.size(), options);
    check(result.status == cutterport::Status::Cancelled && result.bytesWritten == 0
            && readBack("SN0001") == before,
        "a write asked to stop before it starts sends nothing");

    std::promise<void> held;
    std::promise<void> mayRelease;
    std::thread otherProgram([&] {
        cutterport::CutterLock lock;
        lock.acquire("SN0001", false);
        held.set_value();
        mayRelease.get_future().wait();
    });
    held.get_future().wait();
    // Without this reset the write would end before it came to wait for the lock, and the test
    // would repeat the previous case.
    stop = false;
    options.progress = nullptr;
    // Unlike in locking(), the callback does not release the lock. The other thread keeps it until
    // the write has returned, so the stop request is what has to end the wait.
    options.waiting = [&] { stop = true; };
    result = cutterport::writeToCutter("SN0001", job.data(), job.size(), options);
    mayRelease.set_value();
    otherProgram.join();
    check(result.status == cutterport::Status::Cancelled && readBack("SN0001") == before,
        "a stop request ends the wait for another program");
}

} // namespace

int main()
{
    listing();
    presence();
    writing();
    stalling();
    unplugging();
    locking();
    cancelling();
    std::printf("Totals: %d failed\n", failures);
    // The exit code is 0 or 1 rather than the count, which could be cut to its low bits and read
    // as success, as 256 would be.
    return failures == 0 ? 0 : 1;
}
