// "cutjob convert": reads the PLT files, runs the blank-cut or registered-cut pipeline,
// and writes the job exactly, with no line end. Every input is checked before anything
// is written, so a refused call leaves no output behind, and an output file is replaced
// only by a whole job. To keep memory near the size of the paths, each file's bytes go
// once they are read into paths, and the job is written out in pieces as it is composed,
// each cut path compensated on the way and let go of once written.
#include "tools/cutjob/convertcommand.h"

#include "app/commandreport.h"
#include "app/settingsvalues.h"
#include "cutdata/calibration.h"
#include "cutdata/cutprocessor.h"
#include "cutdata/jobcheck.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/markorder.h"
#include "cutdata/parallelpaths.h"
#include "cutdata/units.h"
#include "cutdata/weedborder.h"
#include "fileio/inputfile.h"
#include "fileio/savefile.h"
#include "fileio/shownname.h"
#include "tools/cutjob/commandhelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <optional>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ConvertCommand)
};

constexpr int kUsageError = 2;
constexpr int kOutputError = 1;
// A larger export is no sheet of stickers, and its paths would not fit the memory of the
// machines the shops use.
constexpr qint64 kMaxInputBytes = 512LL * 1024 * 1024;
constexpr double kMaxKnifeOffsetMm = 1.5;
constexpr double kMaxCloseOffsetMm = 3.0;
constexpr double kMaxWeedMarginMm = 100.0;
constexpr int kMaxCopies = 500;
constexpr int kMaxThreads = 256;
// Mark coordinates beyond this (25 km) are not a page; the bound keeps the spacing an int.
constexpr int kMaxMarkCoordinate = 1000000000;

int fail(const QString &message, int code = kUsageError)
{
    std::fprintf(stderr, "cutjob convert: %s\n", message.toLocal8Bit().constData());
    return code;
}

struct ConvertRequest
{
    int pageWidth = 0;
    int pageHeight = 0;
    std::optional<QVector<QPoint>> marks;
    int orientation = 0;
    QString creaseFile;
    QString cutFile;
    QString outputFile;
    CutFinish finish;
    CalibrationCorrection calibration;
    WeedBorder weed; // its sheet set once the paths are placed
    std::optional<int> copies;
    int threads = 0; // 0: the hardware's
    bool allowOffPage = false;
    bool ignoreUnsupported = false;
};

std::optional<int> parseInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QPoint> parsePair(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> x = parseInt(parts[0]);
    const std::optional<int> y = parseInt(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

std::optional<QVector<QPoint>> parseMarks(const QString &text)
{
    QStringList entries = text.split(QLatin1Char(';'));
    if (!entries.isEmpty() && entries.last().trimmed().isEmpty())
        entries.removeLast();
    QVector<QPoint> marks;
    for (const QString &entry : entries) {
        const std::optional<QPoint> mark = parsePair(entry);
        if (!mark || std::abs(mark->x()) > kMaxMarkCoordinate
            || std::abs(mark->y()) > kMaxMarkCoordinate)
            return std::nullopt;
        marks.append(*mark);
    }
    if (marks.isEmpty())
        return std::nullopt;
    return marks;
}

// Two numbers "A,B" within the range.
std::optional<QPointF> parseNumberPair(const QString &text, const SettingsValues::Range &range)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okA = false;
    bool okB = false;
    const double a = parts[0].trimmed().toDouble(&okA);
    const double b = parts[1].trimmed().toDouble(&okB);
    const auto within = [&range](double v) {
        return std::isfinite(v) && v >= range.minimum && v <= range.maximum;
    };
    if (!okA || !okB || !within(a) || !within(b))
        return std::nullopt;
    return QPointF(a, b);
}

// Millimetres to plotter units; 0 switches the offset off.
std::optional<double> parseOffset(const QString &text, double maxMm)
{
    bool ok = false;
    const double mm = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mm) || mm < 0 || mm > maxMm)
        return std::nullopt;
    return mm * kUnitsPerMm;
}

// The bytes of a PLT file; a pipe, a device, a folder or a file over the limit is refused
// before anything is read.
std::optional<QByteArray> readExport(const QString &fileName, QString *error)
{
    InputFile input = readInputFile(fileName, kMaxInputBytes);
    if (!input.bytes)
        *error = Text::tr("cannot read %1: %2").arg(shownName(fileName), input.error);
    return std::move(input.bytes);
}

// Symbolic links and other spellings of a path lead to the same canonical path; a file
// that does not exist yet is no input.
bool isSameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Writes the job through `compose`, to standard output or whole-or-nothing to the file.
bool writeOutput(const QString &fileName, const std::function<bool(const JobTextSink &)> &compose,
    QString *error)
{
    if (fileName.isEmpty()) {
        int reason = 0;
        bool ok = compose([&reason](const char *text, qsizetype size) {
            if (std::fwrite(text, 1, size_t(size), stdout) == size_t(size))
                return true;
            reason = errno;
            return false;
        });
        if (ok && std::fflush(stdout) != 0) {
            reason = errno;
            ok = false;
        }
        if (!ok)
            *error = Text::tr("cannot write the job to standard output: %1.")
                         .arg(QString::fromLocal8Bit(std::strerror(reason)));
        return ok;
    }
    bool outOfMemory = false;
    const QString reason = saveFile(fileName, [&](QIODevice &device) {
        // The saving must see the failure to put the old file back; nothing is thrown
        // through it.
        try {
            return compose([&device](const char *text, qsizetype size) {
                return device.write(text, size) == size;
            });
        } catch (const std::bad_alloc &) {
            outOfMemory = true;
            return false;
        }
    });
    if (reason.isEmpty())
        return true;
    *error = Text::tr("cannot write %1: %2")
                 .arg(shownName(fileName),
                     outOfMemory ? Text::tr("There is not enough memory for the job.") : reason);
    return false;
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        Text::tr("Turns a cut layer exported as PLT into the cutter job text.\n"
                 "Without --marks: blank cut, placed by the page (header H, W, 3).\n"
                 "With --marks: registered cut, placed by the first mark (header dy, dx, "
                 "orientation), with the crease section before the cut section.\n"
                 "The job is written exactly, with no line end."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("CUT.plt"),
        Text::tr("PLT export of the cut paths (a plain file of at most %1).")
            .arg(shownSize(kMaxInputBytes)));
    parser.addOptions({
        { QStringLiteral("page-size"),
            Text::tr("Page width and height in plotter units (1/40 mm); the height is "
                     "the flip height. Required."),
            QStringLiteral("W,H") },
        { QStringLiteral("marks"),
            Text::tr("Registration mark centres in plotter units, in any order, as "
                     "X,Y;X,Y;... (at most four, spanning an area)."),
            QStringLiteral("MARKS") },
        { QStringLiteral("orientation"),
            Text::tr("Orientation code of a registered cut: 0, 1 or 2 (default 0)."),
            QStringLiteral("N") },
        { QStringLiteral("crease"),
            Text::tr("PLT export of the crease layer of a registered cut (none: a bare "
                     "crease section)."),
            QStringLiteral("CREASE.plt") },
        { QStringLiteral("sort"), Text::tr("Sort the cut paths in rows.") },
        { QStringLiteral("inside-first"),
            Text::tr("With --sort, cut every path that lies inside a closed path before it.") },
        { QStringLiteral("knife-offset"),
            Text::tr("Knife offset in millimetres, 0 to 1.5; 0 or absent: off."),
            QStringLiteral("MM") },
        { QStringLiteral("close-offset"),
            Text::tr("Closing overcut in millimetres, 0 to 3; 0 or absent: off."),
            QStringLiteral("MM") },
        { QStringLiteral("calibration"),
            Text::tr("Calibration correction: the cut moved X mm right and Y mm down, each from "
                     "-5 to 5, after placement and before the compensation."),
            QStringLiteral("X,Y") },
        { QStringLiteral("calibration-scale"),
            Text::tr("Calibration correction: the cut scaled by SX across and SY down about the "
                     "first mark (the page's corner for a blank cut), each from 0.95 to 1.05."),
            QStringLiteral("SX,SY") },
        { QStringLiteral("weed-border"),
            Text::tr("Cut a rectangle this many millimetres (up to 100) around all cut paths, "
                     "last."),
            QStringLiteral("MM") },
        { QStringLiteral("weed-lines"),
            Text::tr("With --weed-border, cut lines from the border to the sheet's edges "
                     "between the rows.") },
        { QStringLiteral("copies"),
            Text::tr("Continuous-send count, 0 to 500, written as when sending with "
                     "continuous send on."),
            QStringLiteral("N") },
        { QStringLiteral("threads"),
            Text::tr("Threads that read, check, sort, compensate and write the paths, 1 to 256 "
                     "(default: one per hardware thread). The job is the same for any number."),
            QStringLiteral("N") },
        { { QStringLiteral("o"), QStringLiteral("output") },
            Text::tr("Write the job to OUT instead of standard output."), QStringLiteral("OUT") },
        { QStringLiteral("allow-off-page"),
            Text::tr("Write a job that reaches more than 10 mm beyond the page all the "
                     "same.") },
        { QStringLiteral("ignore-unsupported"),
            Text::tr("Go on when a PLT file holds instructions the reader skips or "
                     "misreads (relative moves, arcs, labels, decimals...).") },
    });
}

// Checks every option; on failure returns nothing and sets the one-line message.
std::optional<ConvertRequest> requestFrom(const QCommandLineParser &parser, QString *error)
{
    ConvertRequest request;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? Text::tr("no CUT.plt given")
                                      : Text::tr("exactly one CUT.plt expected");
        return std::nullopt;
    }
    request.cutFile = positional.first();

    if (!parser.isSet(QStringLiteral("page-size"))) {
        *error = Text::tr("--page-size W,H is required");
        return std::nullopt;
    }
    const std::optional<QPoint> size = parsePair(parser.value(QStringLiteral("page-size")));
    if (!size || size->x() <= 0 || size->y() <= 0) {
        *error = Text::tr("--page-size takes two positive whole numbers W,H");
        return std::nullopt;
    }
    request.pageWidth = size->x();
    request.pageHeight = size->y();

    if (parser.isSet(QStringLiteral("marks"))) {
        request.marks = parseMarks(parser.value(QStringLiteral("marks")));
        if (!request.marks) {
            *error = Text::tr("--marks takes whole-number pairs X,Y;X,Y;...");
            return std::nullopt;
        }
        if (!isRegistration(*request.marks)) {
            *error = Text::tr("%1 registration marks given; a registered cut takes at "
                              "most four")
                         .arg(request.marks->size());
            return std::nullopt;
        }
        if (const std::optional<MarkProblem> problem = findMarkProblem(*request.marks)) {
            *error = CommandReport::markProblem(*problem);
            return std::nullopt;
        }
    } else if (parser.isSet(QStringLiteral("orientation"))
        || parser.isSet(QStringLiteral("crease"))) {
        *error = Text::tr("--orientation and --crease need --marks (a registered cut)");
        return std::nullopt;
    }

    if (parser.isSet(QStringLiteral("orientation"))) {
        const std::optional<int> code = parseInt(parser.value(QStringLiteral("orientation")));
        if (!code || *code < 0 || *code > 2) {
            *error = Text::tr("--orientation takes 0, 1 or 2");
            return std::nullopt;
        }
        request.orientation = *code;
    }
    request.creaseFile = parser.value(QStringLiteral("crease"));
    request.finish.sort = parser.isSet(QStringLiteral("sort"));
    request.finish.insideFirst = parser.isSet(QStringLiteral("inside-first"));
    if (request.finish.insideFirst && !request.finish.sort) {
        *error = Text::tr("--inside-first needs --sort");
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("weed-border"))) {
        const std::optional<double> margin
            = parseOffset(parser.value(QStringLiteral("weed-border")), kMaxWeedMarginMm);
        if (!margin) {
            *error = Text::tr("--weed-border takes millimetres from 0 to 100");
            return std::nullopt;
        }
        request.weed.margin = *margin;
    }
    request.weed.lines = parser.isSet(QStringLiteral("weed-lines"));
    if (request.weed.lines && !(request.weed.margin > 0)) {
        *error = Text::tr("--weed-lines needs --weed-border");
        return std::nullopt;
    }

    if (parser.isSet(QStringLiteral("knife-offset"))) {
        const std::optional<double> distance
            = parseOffset(parser.value(QStringLiteral("knife-offset")), kMaxKnifeOffsetMm);
        if (!distance) {
            *error = Text::tr("--knife-offset takes millimetres from 0 to 1.5");
            return std::nullopt;
        }
        request.finish.knifeOffset = *distance;
    }
    if (parser.isSet(QStringLiteral("close-offset"))) {
        const std::optional<double> distance
            = parseOffset(parser.value(QStringLiteral("close-offset")), kMaxCloseOffsetMm);
        if (!distance) {
            *error = Text::tr("--close-offset takes millimetres from 0 to 3");
            return std::nullopt;
        }
        request.finish.closeOffset = *distance;
    }
    if (parser.isSet(QStringLiteral("calibration"))) {
        const std::optional<QPointF> move = parseNumberPair(
            parser.value(QStringLiteral("calibration")), SettingsValues::kCalibrationShiftRange);
        if (!move) {
            *error = Text::tr("--calibration takes millimetres X,Y, each from -5 to 5");
            return std::nullopt;
        }
        request.calibration.dx = move->x() * kUnitsPerMm;
        request.calibration.dy = move->y() * kUnitsPerMm;
    }
    if (parser.isSet(QStringLiteral("calibration-scale"))) {
        const std::optional<QPointF> scale
            = parseNumberPair(parser.value(QStringLiteral("calibration-scale")),
                SettingsValues::kCalibrationScaleRange);
        if (!scale) {
            *error = Text::tr("--calibration-scale takes factors SX,SY, each from 0.95 to 1.05");
            return std::nullopt;
        }
        request.calibration.scaleX = scale->x();
        request.calibration.scaleY = scale->y();
    }
    if (parser.isSet(QStringLiteral("copies"))) {
        request.copies = parseInt(parser.value(QStringLiteral("copies")));
        if (!request.copies || *request.copies < 0 || *request.copies > kMaxCopies) {
            *error = Text::tr("--copies takes a whole number from 0 to 500");
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("threads"))) {
        const std::optional<int> threads = parseInt(parser.value(QStringLiteral("threads")));
        if (!threads || *threads < 1 || *threads > kMaxThreads) {
            *error = Text::tr("--threads takes a whole number from 1 to 256");
            return std::nullopt;
        }
        request.threads = *threads;
    }
    request.allowOffPage = parser.isSet(QStringLiteral("allow-off-page"));
    request.ignoreUnsupported = parser.isSet(QStringLiteral("ignore-unsupported"));
    request.outputFile = parser.value(QStringLiteral("output"));
    // The job would take the place of the file it is made from.
    const QPair<QString, const char *> inputs[]
        = { { request.cutFile, QT_TRANSLATE_NOOP("ConvertCommand", "cut") },
              { request.creaseFile, QT_TRANSLATE_NOOP("ConvertCommand", "crease") } };
    for (const auto &input : inputs) {
        if (!request.outputFile.isEmpty() && isSameFile(request.outputFile, input.first)) {
            *error = Text::tr("-o %1 names the %2 file; the job would replace its own input")
                         .arg(shownName(request.outputFile), Text::tr(input.second));
            return std::nullopt;
        }
    }
    return request;
}

// The worker threads take the paths' memory from heaps of their own. glibc makes a new heap's
// pages usable a few at a time as it grows, one system call each, and each call holds up the
// other threads' page faults: thousands of them for a sheet of stickers. With a pad, a heap's
// first 32 MB are made usable at once; memory not touched costs nothing.
void padThreadHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 32 << 20);
#endif
}

} // namespace

int runConvert(const QStringList &arguments)
{
    padThreadHeaps();
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (asksForHelp(parser)) {
        std::fputs(commandHelpText(parser, "convert").toLocal8Bit().constData(), stdout);
        return 0;
    }

    QString error;
    const std::optional<ConvertRequest> request = requestFrom(parser, &error);
    if (!request)
        return fail(error);

    setWorkerThreadCount(request->threads);
    const CutProcessor processor;
    const CutFinish &finish = request->finish;
    std::optional<QByteArray> cutBytes = readExport(request->cutFile, &error);
    if (!cutBytes)
        return fail(error);
    // What the reader skips makes a job that cuts something else. The bytes are scanned for it
    // on a worker thread while the paths are laid out; they go once both are done.
    QVector<UnsupportedInstruction> unsupported;
    std::function<bool(const JobTextSink &)> compose;
    CutPathList cut;
    CutPathList crease;
    QPoint origin; // of the job on the page: the first mark, or the page's corner
    if (!request->marks) {
        unsupported = findUnsupportedInstructionsBeside(*cutBytes,
            [&] { cut = processor.blankCutLayout(*cutBytes, request->pageHeight, finish); });
        cutBytes.reset();
        compose = [&](const JobTextSink &sink) {
            return processor.writeBlankCutJob(request->pageHeight, request->pageWidth,
                request->copies, std::move(cut), finish.knifeOffset, finish.closeOffset, sink);
        };
    } else {
        const QVector<QPoint> marks = sortMarkCentres(*request->marks);
        const QPoint first = marks.first();
        origin = first;
        unsupported = findUnsupportedInstructionsBeside(*cutBytes, [&] {
            cut = processor.registeredCutLayout(*cutBytes, request->pageHeight, first, finish);
        });
        cutBytes.reset();
        if (!request->creaseFile.isEmpty()) {
            const std::optional<QByteArray> creaseBytes = readExport(request->creaseFile, &error);
            if (!creaseBytes)
                return fail(error);
            const QVector<UnsupportedInstruction> inCrease = findUnsupportedInstructionsBeside(
                *creaseBytes,
                [&] { crease = processor.creasePaths(*creaseBytes, request->pageHeight, first); });
            for (const UnsupportedInstruction &found : inCrease) {
                if (!unsupported.contains(found))
                    unsupported.append(found);
            }
        }
        compose = [&, marks](const JobTextSink &sink) {
            return processor.writeRegisteredCutJob(marks, request->orientation, request->copies,
                crease, std::move(cut), finish.knifeOffset, finish.closeOffset, sink);
        };
    }

    if (request->weed.margin > 0) {
        // The lines run out to the sheet as the preview shows it: the page of a blank cut,
        // the marks' rectangle of a registered one.
        WeedBorder weed = request->weed;
        weed.sheet = request->marks ? markRectangle(sortMarkCentres(*request->marks))
                                    : QRectF(0, 0, request->pageWidth, request->pageHeight);
        cut += weedBorderPaths(cut, weed);
    }
    if (!unsupported.isEmpty() && !request->ignoreUnsupported)
        return fail(CommandReport::unsupportedInstructions(unsupported));
    cut = applyCalibration(std::move(cut), request->calibration);
    crease = applyCalibration(std::move(crease), request->calibration);
    if (cut.isEmpty())
        return fail(CommandReport::noCutPaths(shownName(request->cutFile)));
    if (!request->allowOffPage) {
        for (const CutPathList *paths : { &crease, &cut }) {
            const std::optional<OffPage> offPage
                = findOffPage(*paths, request->pageWidth, request->pageHeight, origin);
            if (offPage)
                return fail(CommandReport::offPage(*offPage));
        }
    }

    if (!writeOutput(request->outputFile, compose, &error))
        return fail(error, kOutputError);
    return 0;
}
