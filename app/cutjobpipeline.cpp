/*
 * Turns the drawing program's page into crease and cut paths and then into a job text. run() comes
 * first: it has each layer exported to the same scratch path, reads it back before the next
 * export, and keeps marks and finished paths in members. refusal(), the previews and composeJob()
 * work from those members, asking the drawing program again just for page size and orientation.
 * composeJob() makes no checks of its own, so a caller asks refusal() before using its text.
 */
#include "app/cutjobpipeline.h"

#include "app/cutoptions.h"
#include "app/settingsvalues.h"
#include "corel/cdrcontrol.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/jobmeasure.h"
#include "cutdata/jobpipeline.h"
#include "cutdata/weedborder.h"

#include <QFile>

JobSettings JobSettings::from(const SettingsValues &values)
{
    // allowOffPage and ignoreUnsupported are not in the settings and stay false here. A caller
    // that wants them sets them before constructing the pipeline, which keeps its own copy.
    JobSettings settings;
    settings.blankCut = values.blankCut;
    settings.autoSort = values.autoSort;
    settings.knifeOffset = values.knifeOffsetUnits();
    settings.closeOffset = values.closeOffsetUnits();
    settings.calibration = values.calibration();
    return settings;
}

JobSettings JobSettings::from(const SettingsValues &values, const CutOptions &options)
{
    JobSettings settings = from(values);
    settings.insideFirst = options.insideFirst;
    settings.weedMargin = options.weedMarginUnits();
    settings.weedLines = options.weedLines;
    return settings;
}

// The control is held by reference and must outlive the pipeline, since the const readers call it
// too.
CutJobPipeline::CutJobPipeline(
    CdrControl &control, QString scratchPath, const JobSettings &settings)
    : m_control(control)
    , m_scratchPath(std::move(scratchPath))
    , m_settings(settings)
{ }

bool CutJobPipeline::run()
{
    // The exports are read as bytes, as cutjob convert reads them: no text copy of a large
    // export is made.
    // The weed border goes round the cut paths as laid out and is compensated with them.
    // The sheet is read only for its lines: without them the drawing program is asked
    // nothing more.
    const auto compensated = [this](CutPathList paths) {
        // The order matters: the weed border is measured round the corrected paths, so it is not
        // calibrated itself, and it joins the paths before the knife compensation, so it is
        // compensated like them. In a registered cut previewSheet() works from m_marks, which must
        // be filled before this runs.
        paths = applyCalibration(std::move(paths), m_settings.calibration);
        if (m_settings.weedMargin > 0) {
            const bool lines = m_settings.weedLines;
            WeedBorder border{ m_settings.weedMargin, lines, lines ? previewSheet() : QRectF() };
            paths += weedBorderPaths(paths, border);
        }
        return m_processor.compensate(
            std::move(paths), m_settings.knifeOffset, m_settings.closeOffset);
    };
    CutFinish order;
    order.sort = m_settings.autoSort;
    order.insideFirst = m_settings.insideFirst;
    // A blank cut reads no marks and exports no crease layer, so m_marks and m_creasePaths stay
    // empty and the layout needs no first mark.
    if (m_settings.blankCut) {
        m_control.exportForBlankCut(m_scratchPath);
        const QByteArray cutBytes = readScratch();
        m_cutPaths
            = compensated(m_processor.blankCutLayout(cutBytes, m_control.pageHeightUnits(), order));
        m_ran = true;
        return true;
    }

    m_marks = m_control.readMarkCentres();
    // m_ran is still false at this return, which is how refusal() later knows to answer NoMarks.
    if (m_marks.isEmpty())
        return false;
    m_ran = true;
    const QPoint firstMark = m_marks.first();

    m_control.exportCreaseLayer(m_scratchPath);
    const QByteArray creaseBytes = readScratch();
    // Creases get the same calibration as the cuts, so the two stay aligned, but neither weed
    // border nor knife compensation.
    m_creasePaths = applyCalibration(
        m_processor.creasePaths(creaseBytes, m_control.pageHeightUnits(), firstMark),
        m_settings.calibration);

    m_control.exportCutLayer(m_scratchPath);
    const QByteArray cutBytes = readScratch();
    m_cutPaths = compensated(
        m_processor.registeredCutLayout(cutBytes, m_control.pageHeightUnits(), firstMark, order));
    return true;
}

bool CutJobPipeline::hasValidRegistration() const
{
    return m_settings.blankCut || isRegistration(m_marks);
}

std::optional<JobRefusal> CutJobPipeline::refusal() const
{
    // A fresh refusal already carries NoMarks, so returning it untouched is the answer before a
    // successful run(). The checks below go in a fixed order and the first that fails is the one
    // reported.
    JobRefusal refusal;
    if (!m_ran)
        return refusal;
    if (!hasValidRegistration()) {
        refusal.reason = JobRefusal::Reason::TooManyMarks;
        refusal.markCount = m_marks.size();
        return refusal;
    }
    // A blank cut has no marks to examine. For a registered cut the number of marks has passed by
    // now, and what remains is whether they span an area.
    if (!m_settings.blankCut) {
        if (const std::optional<MarkProblem> problem = findMarkProblem(m_marks)) {
            refusal.reason = JobRefusal::Reason::MarksWithoutArea;
            refusal.markProblem = *problem;
            return refusal;
        }
    }
    if (!m_unsupported.isEmpty() && !m_settings.ignoreUnsupported) {
        refusal.reason = JobRefusal::Reason::UnsupportedInstructions;
        refusal.unsupported = m_unsupported;
        return refusal;
    }
    // A job with empty sections would make the cutter move and cut nothing.
    if (m_cutPaths.isEmpty() && m_creasePaths.isEmpty()) {
        refusal.reason = JobRefusal::Reason::NothingToCut;
        return refusal;
    }
    // Leaving here also spares the page size requests to the drawing program.
    if (m_settings.allowOffPage)
        return std::nullopt;
    // Paths of a registered cut are placed from the first mark, so the page check needs that mark
    // as origin. first() is valid because m_ran is set only once a mark was found.
    const QPoint origin = m_settings.blankCut ? QPoint() : m_marks.first();
    const int width = m_control.pageWidthUnits();
    const int height = m_control.pageHeightUnits();
    // The cut paths include the weed border and the compensation, so a drawing that fits the page
    // can still be refused: contours 3 mm from the edge with a 5 mm margin put the border past it.
    std::optional<OffPage> offPage = findOffPage(m_creasePaths + m_cutPaths, width, height, origin);
    if (!offPage)
        return std::nullopt;
    refusal.reason = JobRefusal::Reason::OffPage;
    refusal.offPage = *offPage;
    return refusal;
}

QString CutJobPipeline::composeJob(std::optional<int> continuousSendCount) const
{
    if (m_settings.blankCut) {
        const int height = m_control.pageHeightUnits();
        const int width = m_control.pageWidthUnits();
        return m_processor.composeBlankCutJob(height, width, continuousSendCount, m_cutPaths);
    }
    const int orientation = m_control.readOrientationCode();
    return m_processor.composeRegisteredCutJob(
        m_marks, orientation, continuousSendCount, m_creasePaths, m_cutPaths);
}

CutPathList CutJobPipeline::previewPaths() const
{
    return m_creasePaths + m_cutPaths;
}

// compensated() calls this in the middle of run(), so it may rely on the marks but not on the
// finished cut paths.
QRectF CutJobPipeline::previewSheet() const
{
    if (m_settings.blankCut)
        return QRectF(0, 0, m_control.pageWidthUnits(), m_control.pageHeightUnits());
    return markRectangle(m_marks);
}

QByteArray CutJobPipeline::readScratch()
{
    // An export that failed leaves no file: that is an empty text, hence no paths.
    QFile file(m_scratchPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    // The list gathers over all exports of the run, each instruction once: one found in both the
    // crease and the cut layer is reported a single time.
    for (const UnsupportedInstruction &found : findUnsupportedInstructions(bytes)) {
        if (!m_unsupported.contains(found))
            m_unsupported.append(found);
    }
    return bytes;
}
