// "cutjob convert": reads the PLT texts, runs the blank-cut or registered-cut pipeline,
// composes the job and writes it exactly, with no line end. Every input is checked
// before anything is written, so a refused call leaves no output behind.
#include "tools/cutjob/convertcommand.h"

#include "cutdata/cutprocessor.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/markorder.h"
#include "cutdata/units.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr int kUsageError = 2;
constexpr int kOutputError = 1;
constexpr double kMaxKnifeOffsetMm = 1.5;
constexpr double kMaxCloseOffsetMm = 3.0;
constexpr int kMaxCopies = 500;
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
    std::optional<int> copies;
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

// Millimetres to plotter units; 0 switches the offset off.
std::optional<double> parseOffset(const QString &text, double maxMm)
{
    bool ok = false;
    const double mm = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mm) || mm < 0 || mm > maxMm)
        return std::nullopt;
    return mm * kUnitsPerMm;
}

std::optional<QString> readText(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString());
        return std::nullopt;
    }
    // Only the Latin-1 value of each character counts to the reader.
    return QString::fromLatin1(bytes);
}

bool writeOutput(const QString &fileName, const QByteArray &job, QString *error)
{
    if (fileName.isEmpty()) {
        const bool ok
            = std::fwrite(job.constData(), 1, job.size(), stdout) == static_cast<size_t>(job.size())
            && std::fflush(stdout) == 0;
        if (!ok)
            *error = QStringLiteral("cannot write the job to standard output");
        return ok;
    }
    // Written beside the target and renamed, so a failure leaves any old file intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(job) != job.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Turns a cut layer exported as PLT into the cutter job text.\n"
                       "Without --marks: blank cut, placed by the page (header H, W, 3).\n"
                       "With --marks: registered cut, placed by the first mark (header dy, dx, "
                       "orientation), with the crease section before the cut section.\n"
                       "The job is written exactly, with no line end."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("CUT.plt"), QStringLiteral("PLT export of the cut paths."));
    parser.addOptions({
        { QStringLiteral("page-size"),
            QStringLiteral("Page width and height in plotter units (1/40 mm); the height is "
                           "the flip height. Required."),
            QStringLiteral("W,H") },
        { QStringLiteral("marks"),
            QStringLiteral("Registration mark centres in plotter units, in any order, as "
                           "X,Y;X,Y;... (at most four)."),
            QStringLiteral("MARKS") },
        { QStringLiteral("orientation"),
            QStringLiteral("Orientation code of a registered cut: 0, 1 or 2 (default 0)."),
            QStringLiteral("N") },
        { QStringLiteral("crease"),
            QStringLiteral("PLT export of the crease layer of a registered cut (none: a bare "
                           "crease section)."),
            QStringLiteral("CREASE.plt") },
        { QStringLiteral("sort"), QStringLiteral("Sort the cut paths in rows.") },
        { QStringLiteral("knife-offset"),
            QStringLiteral("Knife offset in millimetres, 0 to 1.5; 0 or absent: off."),
            QStringLiteral("MM") },
        { QStringLiteral("close-offset"),
            QStringLiteral("Closing overcut in millimetres, 0 to 3; 0 or absent: off."),
            QStringLiteral("MM") },
        { QStringLiteral("copies"),
            QStringLiteral("Continuous-send count, 0 to 500, written as when sending with "
                           "continuous send on."),
            QStringLiteral("N") },
        { { QStringLiteral("o"), QStringLiteral("output") },
            QStringLiteral("Write the job to OUT instead of standard output."),
            QStringLiteral("OUT") },
    });
}

// Checks every option; on failure returns nothing and sets the one-line message.
std::optional<ConvertRequest> requestFrom(const QCommandLineParser &parser, QString *error)
{
    ConvertRequest request;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? QStringLiteral("no CUT.plt given")
                                      : QStringLiteral("exactly one CUT.plt expected");
        return std::nullopt;
    }
    request.cutFile = positional.first();

    if (!parser.isSet(QStringLiteral("page-size"))) {
        *error = QStringLiteral("--page-size W,H is required");
        return std::nullopt;
    }
    const std::optional<QPoint> size = parsePair(parser.value(QStringLiteral("page-size")));
    if (!size || size->x() <= 0 || size->y() <= 0) {
        *error = QStringLiteral("--page-size takes two positive whole numbers W,H");
        return std::nullopt;
    }
    request.pageWidth = size->x();
    request.pageHeight = size->y();

    if (parser.isSet(QStringLiteral("marks"))) {
        request.marks = parseMarks(parser.value(QStringLiteral("marks")));
        if (!request.marks) {
            *error = QStringLiteral("--marks takes whole-number pairs X,Y;X,Y;...");
            return std::nullopt;
        }
        if (!isRegistration(*request.marks)) {
            *error = QStringLiteral("%1 registration marks given; a registered cut takes at "
                                    "most four")
                         .arg(request.marks->size());
            return std::nullopt;
        }
    } else if (parser.isSet(QStringLiteral("orientation"))
        || parser.isSet(QStringLiteral("crease"))) {
        *error = QStringLiteral("--orientation and --crease need --marks (a registered cut)");
        return std::nullopt;
    }

    if (parser.isSet(QStringLiteral("orientation"))) {
        const std::optional<int> code = parseInt(parser.value(QStringLiteral("orientation")));
        if (!code || *code < 0 || *code > 2) {
            *error = QStringLiteral("--orientation takes 0, 1 or 2");
            return std::nullopt;
        }
        request.orientation = *code;
    }
    request.creaseFile = parser.value(QStringLiteral("crease"));
    request.finish.sort = parser.isSet(QStringLiteral("sort"));

    if (parser.isSet(QStringLiteral("knife-offset"))) {
        const std::optional<double> distance
            = parseOffset(parser.value(QStringLiteral("knife-offset")), kMaxKnifeOffsetMm);
        if (!distance) {
            *error = QStringLiteral("--knife-offset takes millimetres from 0 to 1.5");
            return std::nullopt;
        }
        request.finish.knifeOffset = *distance;
    }
    if (parser.isSet(QStringLiteral("close-offset"))) {
        const std::optional<double> distance
            = parseOffset(parser.value(QStringLiteral("close-offset")), kMaxCloseOffsetMm);
        if (!distance) {
            *error = QStringLiteral("--close-offset takes millimetres from 0 to 3");
            return std::nullopt;
        }
        request.finish.closeOffset = *distance;
    }
    if (parser.isSet(QStringLiteral("copies"))) {
        request.copies = parseInt(parser.value(QStringLiteral("copies")));
        if (!request.copies || *request.copies < 0 || *request.copies > kMaxCopies) {
            *error = QStringLiteral("--copies takes a whole number from 0 to 500");
            return std::nullopt;
        }
    }
    request.outputFile = parser.value(QStringLiteral("output"));
    return request;
}

} // namespace

int runConvert(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }

    QString error;
    const std::optional<ConvertRequest> request = requestFrom(parser, &error);
    if (!request)
        return fail(error);

    const std::optional<QString> cutText = readText(request->cutFile, &error);
    if (!cutText)
        return fail(error);

    const CutProcessor processor;
    QString job;
    if (!request->marks) {
        const CutPathList cut
            = processor.blankCutPaths(*cutText, request->pageHeight, request->finish);
        job = processor.composeBlankCutJob(
            request->pageHeight, request->pageWidth, request->copies, cut);
    } else {
        std::optional<QString> creaseText = QString();
        if (!request->creaseFile.isEmpty())
            creaseText = readText(request->creaseFile, &error);
        if (!creaseText)
            return fail(error);
        const QVector<QPoint> marks = sortMarkCentres(*request->marks);
        const QPoint first = marks.first();
        const CutPathList crease = processor.creasePaths(*creaseText, request->pageHeight, first);
        const CutPathList cut
            = processor.registeredCutPaths(*cutText, request->pageHeight, first, request->finish);
        job = processor.composeRegisteredCutJob(
            marks, request->orientation, request->copies, crease, cut);
    }

    if (!writeOutput(request->outputFile, job.toLatin1(), &error))
        return fail(error, kOutputError);
    return 0;
}
