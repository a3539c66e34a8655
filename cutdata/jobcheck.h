#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/units.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// Checks of a job before it is written or sent. The PLT reader skips what it does not know
// and never fails, so a file from another program can give a job that cuts the wrong thing
// or sends the head far off the sheet; these say so instead. Pure functions of their inputs.

// An instruction of a PLT text that the reader skips or reads wrongly.
struct UnsupportedInstruction
{
    enum class Kind
    {
        // Drawn by the plotter but skipped by the reader: relative moves, arcs, circles,
        // wedges, rectangles, encoded polylines, labels, polygons, scaling, and every
        // mnemonic in lower case.
        NotRead,
        // PA, PD or PU with a decimal point, which the reader passes over as if the digits
        // ran on: 12.5 reads as 125.
        DecimalCoordinates,
        // PA, PD or PU whose pairs are separated by blanks only: the reader runs the y of one
        // pair and the x of the next together.
        BlankSeparatedPairs,
        // PA, PD, PU, SP or LT followed by the next instruction without a ";": the reader
        // takes that instruction's letters for stray characters and its numbers for its own.
        NotEnded,
    };

    QString mnemonic; // as written: "PR", "pd"
    Kind kind = Kind::NotRead;

    bool operator==(const UnsupportedInstruction &other) const
    {
        return mnemonic == other.mnemonic && kind == other.kind;
    }
};

// Each unsupported instruction of the text once, in the order of first appearance. The text
// of a label (LB up to its terminator) and of an encoded polyline (PE up to ";") is passed
// over, so that the letters in it are not taken for instructions. The drawing program's
// export (IN, PA, SP, PU, PD with whole numbers, each ended by ";") has none.
QVector<UnsupportedInstruction> findUnsupportedInstructions(const char *data, qsizetype size);
QVector<UnsupportedInstruction> findUnsupportedInstructions(const QByteArray &plt);
// The same for a text read as Latin-1, each character its own byte.
QVector<UnsupportedInstruction> findUnsupportedInstructions(const QString &plt);
// The same, scanned in stretches on the worker threads from each of `starts` on, and the
// findings taken in order: a stretch whose start the scan from the beginning does not
// arrive at, between two instructions with labels ended by ETX, is scanned again from
// where that scan is. The findings are those of one scan at any starts and thread count.
QVector<UnsupportedInstruction> findUnsupportedInstructionsInStretches(
    const char *data, qsizetype size, QVector<qsizetype> starts);
// The same, found on a worker thread while `work` (the layout of the same bytes, say) runs on
// the calling thread; returns when both are done (see runAlongside).
QVector<UnsupportedInstruction> findUnsupportedInstructionsBeside(
    const QByteArray &plt, const std::function<void()> &work);

// How far a job may reach beyond the page before it cannot be right: room for the knife
// offset and the overcut of a contour drawn on the page's edge, and for marks drawn with
// margins smaller than half their size.
constexpr double kOffPageTolerance = 10.0 * kUnitsPerMm;

// The coordinate of a job that lies farthest beyond the page, measured on the page in plotter
// units: x from the left edge, y down from the top edge.
struct OffPage
{
    enum class Axis
    {
        X,
        Y,
    };
    Axis axis = Axis::X;
    double reach = 0.0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// The farthest coordinate of the paths beyond the page, when one lies more than
// kOffPageTolerance outside it; nothing when every point is within that. The paths are in job
// coordinates, whose (0, 0) is the point `origin` of the page: the first mark of a registered
// cut, the page's top-left corner for a blank cut.
std::optional<OffPage> findOffPage(
    const CutPathList &paths, int pageWidth, int pageHeight, const QPoint &origin = QPoint());

// Why registration marks cannot place a registered cut. Its header carries the spacing of
// the first and the last mark in both directions, so the marks must cover an area: two marks
// on one point, or marks that all lie on one line across or down the page (a single mark
// among them), give the cutter nothing to measure the sheet by.
struct MarkProblem
{
    enum class Kind
    {
        Coincide, // two marks at `at`
        NoArea, // every mark on the line x = at.x() (Axis::X) or y = at.y() (Axis::Y)
    };
    Kind kind = Kind::Coincide;
    OffPage::Axis axis = OffPage::Axis::X;
    QPoint at;
    int count = 0; // of the marks
};

// The first problem of the marks (in plotter units, any order), nothing when they can place
// a job. Coinciding marks are told before marks on one line.
std::optional<MarkProblem> findMarkProblem(const QVector<QPoint> &marks);

// Whether the bytes are a cutter job text as the job writer makes it: they open with the
// header "SD;MD" and its first number, and hold nothing but printable ASCII and the blanks and
// line ends a hand-edited job may carry. Anything else (a drawing, a picture, an archive, a
// PLT export) would make the cutter move and cut at random.
struct JobTextProblem
{
    enum class Kind
    {
        NoHeader,
        NotText, // the byte at `offset` is no printable ASCII
    };
    Kind kind = Kind::NoHeader;
    qsizetype offset = 0;
    unsigned char byte = 0;
};
std::optional<JobTextProblem> findJobTextProblem(const QByteArray &bytes);
inline bool looksLikeJobText(const QByteArray &bytes)
{
    return !findJobTextProblem(bytes);
}
