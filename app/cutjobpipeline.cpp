#include "app/cutjobpipeline.h"

#include "corel/cdrcontrol.h"
#include "cutdata/jobpipeline.h"
#include "cutdata/jobwriter.h"

#include <QFile>

namespace {

constexpr int kMaxMarks = 4;
constexpr int kBlankCutModeNumber = 3;

} // namespace

CutJobPipeline::CutJobPipeline(
    CdrControl &control, QString scratchPath, const JobSettings &settings)
    : m_control(control)
    , m_scratchPath(std::move(scratchPath))
    , m_settings(settings)
{ }

bool CutJobPipeline::run()
{
    const CutFinish finish{ m_settings.autoSort, m_settings.knifeOffset, m_settings.closeOffset };
    if (m_settings.blankCut) {
        m_control.exportForBlankCut(m_scratchPath);
        const QString cutText = readScratch();
        m_cutPaths = blankCutPaths(cutText, m_control.pageHeightUnits(), finish);
        return true;
    }

    m_marks = m_control.readMarkCentres();
    if (m_marks.isEmpty())
        return false;
    const QPoint firstMark = m_marks.first();

    m_control.exportCreaseLayer(m_scratchPath);
    const QString creaseText = readScratch();
    m_creasePaths = ::creasePaths(creaseText, m_control.pageHeightUnits(), firstMark);

    m_control.exportCutLayer(m_scratchPath);
    const QString cutText = readScratch();
    m_cutPaths = registeredCutPaths(cutText, m_control.pageHeightUnits(), firstMark, finish);
    return true;
}

bool CutJobPipeline::hasValidRegistration() const
{
    return m_settings.blankCut || m_marks.size() <= kMaxMarks;
}

QString CutJobPipeline::composeJob(std::optional<int> continuousSendCount) const
{
    if (m_settings.blankCut) {
        const int height = m_control.pageHeightUnits();
        const int width = m_control.pageWidthUnits();
        return ::composeJob(CutMode::BlankCut, height, width, kBlankCutModeNumber,
            continuousSendCount, QString(), writeCutSection(m_cutPaths));
    }
    const MarkSpacing spacing = markSpacing(m_marks);
    const int orientation = m_control.readOrientationCode();
    return ::composeJob(CutMode::RegisteredCut, spacing.dy, spacing.dx, orientation,
        continuousSendCount, writeCreaseSection(m_creasePaths), writeCutSection(m_cutPaths));
}

CutPathList CutJobPipeline::previewPaths() const
{
    return m_creasePaths + m_cutPaths;
}

QString CutJobPipeline::readScratch() const
{
    // An export that failed leaves no file: that is an empty text, hence no paths.
    QFile file(m_scratchPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromLatin1(file.readAll());
}
