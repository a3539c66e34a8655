// libFuzzer target for the cut-data library. The first two bytes choose the options
// (mode, sort, offsets, continuous send, page height, first mark); the rest is read as
// Latin-1 PLT text: the cut layer, and in a registered cut, after the first NUL byte,
// the crease layer. Both are run through the reader, the transforms, the row sort, the
// compensation and the job writer three ways: step by step on the processor, through
// the processor's pipelines and job composition, which the job commands use, and from
// the bytes through the layouts and the job written in pieces, which cutjob uses. The
// whole input is read as bytes too, NULs and all, against its Latin-1 text. The run
// aborts when a coordinate stops being finite, when the routes disagree, or when the job
// text holds anything a cutter job cannot hold.
#include "cutdata/cutprocessor.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/units.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The values here stand until optionsFrom replaces them. Only copies has a state of its own for
// "not given": it stays empty unless its flag bit is set, which differs from a count of zero.
struct Options
{
    bool registered = false;
    bool sort = false;
    double knifeOffset = 0.0;
    double closeOffset = 0.0;
    std::optional<int> copies;
    int pageHeight = 0;
    QPoint firstMark;
    QPoint lastMark;
};

// Every pair of bytes gives a valid choice, so no input is turned away. For example, flags 0x47
// sets registered and sort, picks knife offset index 1 (12.0) and close offset index 0 (0.0), and
// turns copies on; extra 0x06 then gives 6 copies, page height index 2 (1) and first mark index 1
// (0, 0).
Options optionsFrom(std::uint8_t flags, std::uint8_t extra)
{
    // Each table has exactly four entries because its index is masked to two bits. A fifth entry
    // would never be picked without a wider mask, and reordering entries changes what stored
    // inputs mean.
    static const double knifeOffsets[] = { 0.0, 12.0, 0.4, 60.0 };
    static const double closeOffsets[] = { 0.0, 20.0, 120.0, 0.01 };
    static const int pageHeights[] = { 10160, 0, 1, -4000 };
    static const QPoint firstMarks[] = { { 340, 900 }, { 0, 0 }, { -100, 5000 }, { 7788, 8600 } };

    Options options;
    options.registered = flags & 0x01;
    options.sort = flags & 0x02;
    options.knifeOffset = knifeOffsets[(flags >> 2) & 3];
    options.closeOffset = closeOffsets[(flags >> 4) & 3];
    // The count is the whole second byte, 0 to 255, whose low four bits also choose the page
    // height and the first mark. A count of 5 therefore comes with height index 1 and mark index
    // 1.
    if (flags & 0x40)
        options.copies = extra;
    options.pageHeight = pageHeights[extra & 3];
    options.firstMark = firstMarks[(extra >> 2) & 3];
    // The last mark moves with the first, so the spacing is the same for every choice: (-100,
    // 5000) leads to (7348, 12700).
    options.lastMark = options.firstMark + QPoint(7448, 7700);
    return options;
}

// Aborting, rather than returning an error, is what makes libFuzzer report the input and keep it.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_cutdata: %s\n", what);
    std::abort();
}

// Called after the individual steps, so that the message names the first one that let a NaN or an
// infinity through.
void requireFinite(const CutPathList &paths, const char *step)
{
    for (const CutPath &path : paths) {
        if (!std::isfinite(path.patternLength))
            fail(step);
        for (const QLineF &s : path.segments) {
            if (!std::isfinite(s.x1()) || !std::isfinite(s.y1()) || !std::isfinite(s.x2())
                || !std::isfinite(s.y2()))
                fail(step);
        }
    }
}

// Only the characters of the header, the instructions, digits, "-", "," and ";".
void requireJobText(const QString &job)
{
    static const char allowed[] = "0123456789-,;!ABCDGIMNPSU";
    // toLatin1 replaces characters it cannot represent, so only the comparison with the text
    // converted back shows that nothing was lost.
    const QByteArray bytes = job.toLatin1();
    if (QString::fromLatin1(bytes) != job)
        fail("job text is not Latin-1");
    for (const char c : bytes) {
        // strchr also finds the terminating NUL of the allowed set, so a NUL byte has to be tested
        // for separately.
        if (c == '\0' || !std::strchr(allowed, c))
            fail("job text holds a character a job cannot hold");
    }
    // The capitals N and A are both allowed characters, so NAN would get past the loop above.
    const QByteArray lower = bytes.toLower();
    if (lower.contains("nan") || lower.contains("inf"))
        fail("job text holds nan or inf");
    if (!bytes.startsWith("SD;MD0,0,") || !bytes.endsWith("PU;!PG;;"))
        fail("job text is not framed as a job");
}

// The order of steps has to match the processor's pipelines, because the resulting text is
// compared with theirs character for character.
QString stepByStep(const CutProcessor &processor, const Options &options, const QString &cut,
    const QString &crease)
{
    const double height = options.pageHeight;
    CutPathList cutPaths = processor.readPlt(cut);
    requireFinite(cutPaths, "readPlt");
    // Taken before any transform, as the number the sort has to preserve.
    const int pathCount = cutPaths.size();
    cutPaths = processor.scaleDown(std::move(cutPaths), kExportScale);
    requireFinite(cutPaths, "scaleDown");
    cutPaths = processor.flipY(std::move(cutPaths), height);
    requireFinite(cutPaths, "flipY");
    if (options.registered) {
        cutPaths = processor.translate(
            std::move(cutPaths), options.firstMark.x(), options.firstMark.y());
        requireFinite(cutPaths, "translate");
    }
    if (options.sort) {
        cutPaths = processor.sortPaths(std::move(cutPaths));
        if (cutPaths.size() != pathCount)
            fail("sortPaths lost or added paths");
    }
    // The uncompensated paths are kept, since the loop below compares both lists index by index;
    // compensation must therefore keep the order as well as the number.
    const CutPathList compensated
        = processor.compensate(cutPaths, options.knifeOffset, options.closeOffset);
    requireFinite(compensated, "compensate");
    if (compensated.size() != cutPaths.size())
        fail("compensate lost or added paths");
    for (int i = 0; i < compensated.size(); ++i) {
        if (compensated[i].pen != cutPaths[i].pen || compensated[i].lineType != cutPaths[i].lineType
            || compensated[i].lineTypeMode != cutPaths[i].lineTypeMode)
            fail("compensate changed a path's attributes");
    }
    const QString cutSection = processor.writeCutSection(compensated);

    // A blank cut ignores the crease text and passes an empty crease section.
    if (!options.registered)
        return processor.composeJob(CutMode::BlankCut, options.pageHeight, 8128,
            kBlankCutModeNumber, options.copies, QString(), cutSection);

    // Crease paths are not scaled by kExportScale, sorted or compensated, unlike the cut paths.
    CutPathList creasePaths = processor.readPlt(crease);
    creasePaths = processor.flipY(std::move(creasePaths), height);
    creasePaths
        = processor.translate(std::move(creasePaths), options.firstMark.x(), options.firstMark.y());
    requireFinite(creasePaths, "crease paths");
    // The y distance is passed first, where a blank cut passes its page height: 7700, then 7448.
    const QPoint spacing = options.lastMark - options.firstMark;
    return processor.composeJob(CutMode::RegisteredCut, spacing.y(), spacing.x(), 1, options.copies,
        processor.writeCreaseSection(creasePaths), cutSection);
}

// Sorting belongs to the layout here, while both offsets go to the writer.
QByteArray fromBytes(const CutProcessor &processor, const Options &options, const QByteArray &cut,
    const QByteArray &crease)
{
    QByteArray job;
    // Pieces are appended by their given size, so they need no terminating NUL.
    const JobTextSink sink = [&job](const char *text, qsizetype size) {
        job.append(text, int(size));
        return true;
    };
    bool written = false;
    if (!options.registered) {
        const CutPathList paths = processor.blankCutLayout(cut, options.pageHeight, options.sort);
        written = processor.writeBlankCutJob(options.pageHeight, 8128, options.copies, paths,
            options.knifeOffset, options.closeOffset, sink);
    } else {
        const CutPathList paths = processor.registeredCutLayout(
            cut, options.pageHeight, options.firstMark, options.sort);
        const QVector<QPoint> marks{ options.firstMark, options.lastMark };
        written = processor.writeRegisteredCutJob(marks, 1, options.copies,
            processor.creasePaths(crease, options.pageHeight, options.firstMark), paths,
            options.knifeOffset, options.closeOffset, sink);
    }
    // The sink always returns true, so false can only come from the writer itself.
    if (!written)
        fail("the job writer refused a sink that takes every piece");
    return job;
}

// Paths are matched by position, so the same paths in another order count as different.
bool samePaths(const CutPathList &a, const CutPathList &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // Written as a negated equality, the last test makes a NaN pattern length differ even from
        // another NaN.
        if (a[i].pen != b[i].pen || a[i].lineType != b[i].lineType
            || a[i].lineTypeMode != b[i].lineTypeMode || a[i].segments != b[i].segments
            || !(a[i].patternLength == b[i].patternLength))
            return false;
    }
    return true;
}

// Nothing is checked between the stages here; a difference shows only in the finished job.
QString throughPipelines(const CutProcessor &processor, const Options &options, const QString &cut,
    const QString &crease)
{
    CutFinish finish;
    finish.sort = options.sort;
    finish.knifeOffset = options.knifeOffset;
    finish.closeOffset = options.closeOffset;
    if (!options.registered)
        return processor.composeBlankCutJob(options.pageHeight, 8128, options.copies,
            processor.blankCutPaths(cut, options.pageHeight, finish));
    const QVector<QPoint> marks{ options.firstMark, options.lastMark };
    return processor.composeRegisteredCutJob(marks, 1, options.copies,
        processor.creasePaths(crease, options.pageHeight, options.firstMark),
        processor.registeredCutPaths(cut, options.pageHeight, options.firstMark, finish));
}

} // namespace

// Missing option bytes count as zero, so an empty input still runs as an unsorted blank cut with
// page height 10160 and no text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const std::uint8_t extra = size > 1 ? data[1] : 0;
    // The minimum keeps the pointer within the input, or at its end, when there are fewer than two
    // bytes.
    const char *text = reinterpret_cast<const char *>(data) + std::min<std::size_t>(size, 2);
    const int textSize = int(size - std::min<std::size_t>(size, 2));
    const Options options = optionsFrom(flags, extra);

    const char *nul = static_cast<const char *>(std::memchr(text, '\0', textSize));
    // Only the first NUL separates the layers, and later ones stay in the crease text. Four bytes
    // "ab", NUL, "c" give a cut size of 2 and a crease size of 4 - 2 - 1 = 1.
    const int cutSize = nul ? int(nul - text) : textSize;
    const QString cut = QString::fromLatin1(text, cutSize);
    const QString crease = nul ? QString::fromLatin1(nul + 1, textSize - cutSize - 1) : QString();

    const CutProcessor processor;
    const QString job = stepByStep(processor, options, cut, crease);
    // Checking this one job is enough, as the other two must equal it.
    requireJobText(job);
    if (throughPipelines(processor, options, cut, crease) != job)
        fail("the processor and the pipelines wrote different jobs");
    const QByteArray cutBytes(text, cutSize);
    const QByteArray creaseBytes = nul ? QByteArray(nul + 1, textSize - cutSize - 1) : QByteArray();
    // The conversion loses nothing, because requireJobText has already shown the job to be
    // Latin-1.
    if (fromBytes(processor, options, cutBytes, creaseBytes) != job.toLatin1())
        fail("the job written from the bytes differs from the composed job");

    // Not split at the NUL, so both readers also have to agree on how they treat one inside the
    // text.
    const QByteArray all(text, textSize);
    if (!samePaths(processor.readPlt(all),
            processor.readPlt(QString::fromLatin1(all.constData(), all.size()))))
        fail("the bytes and their Latin-1 text read as different paths");
    return 0;
}
