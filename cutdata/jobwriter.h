#pragma once

#include "cutdata/cutpath.h"

#include <QString>

#include <functional>
#include <optional>

enum class CutMode
{
    BlankCut,
    RegisteredCut,
};

// The last bytes of every job: the cut section's closing "PU;!PG;" and the job's ";". A
// job stopped part way is ended with them too, so that the knife lifts and the cutter
// takes the next job as a new one.
inline constexpr char kJobClosing[] = "PU;!PG;;";

// "IN;PA;SP1;", the path texts, "PU;".
QString writeCreaseSection(const CutPathList &paths);
// "SP2;", the path texts, "PU;!PG;".
QString writeCutSection(const CutPathList &paths);

// The whole job text: header "SD;MD0,0,<first>,<second>,<mode>", the optional
// ";CB<count>", ";", the crease section (registered cut only), the cut section, ";".
QString composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const QString &creaseSection,
    const QString &cutSection);

// Takes a job text piece by piece as it is written; returns false when it cannot take a
// piece (a failed write, for instance).
using JobTextSink = std::function<bool(const char *text, qsizetype size)>;

// The job text of composeJob with the sections written from their paths, the cut paths
// compensated as compensate() does on the way (knife and closing offsets in the paths'
// units), handed to `sink` in pieces of a few hundred kilobytes. Neither the compensated
// paths nor the whole text exist at once, so a job of any size needs little more memory
// than its paths. Returns false when the sink refused a piece; it gets nothing after that.
bool writeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths,
    const CutPathList &cutPaths, double knifeOffset, double closeOffset, const JobTextSink &sink);
// The same, the cut paths handed over: each path's segments go as soon as it is written, so
// that the paths' memory is let go of by the threads that write them, while the job is written.
bool writeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
    std::optional<int> continuousSendCount, const CutPathList &creasePaths, CutPathList &&cutPaths,
    double knifeOffset, double closeOffset, const JobTextSink &sink);
