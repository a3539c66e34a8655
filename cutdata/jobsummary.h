#pragma once

#include <QString>

#include <optional>

// What a cutter job cuts, in the figures the operator is told before and after a send.
struct JobSummary
{
    int cutPaths = 0; // pen-down runs of the cut section (pen 2), as the cutter counts them
    int creasePaths = 0; // pen-down runs of the crease section (pen 1)
    double cutLength = 0.0; // plotter units: every cut segment's length summed
    std::optional<int> copies; // the header's continuous-send count (";CB<n>")
    // The distances the cut paths were compensated by, in plotter units (0: off). The text
    // holds the compensated paths, not the distances, so the caller gives them.
    double knifeOffset = 0.0;
    double closeOffset = 0.0;

    bool operator==(const JobSummary &other) const
    {
        return cutPaths == other.cutPaths && creasePaths == other.creasePaths
            && cutLength == other.cutLength && copies == other.copies
            && knifeOffset == other.knifeOffset && closeOffset == other.closeOffset;
    }
};

// The summary of a job text as composeJob writes it ("SD;MD...[;CB<n>];", the sections,
// ";"), read back from the text that goes to the cutter, so that what is said is what is
// cut: pen 1 draws the creases, every other pen cuts.
JobSummary readJobSummary(
    const QString &jobText, double knifeOffset = 0.0, double closeOffset = 0.0);
