#include "app/cutjobpipeline.h"

#include "corel/cdrcontrol.h"
#include "cutdata/jobcomposition.h"
#include "cutdata/jobpipeline.h"

#include <QFile>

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
        m_cutPaths = m_processor.blankCutPaths(cutText, m_control.pageHeightUnits(), finish);
        return true;
    }

    m_marks = m_control.readMarkCentres();
    if (m_marks.isEmpty())
        return false;
    const QPoint firstMark = m_marks.first();

    m_control.exportCreaseLayer(m_scratchPath);
    const QString creaseText = readScratch();
    m_creasePaths = m_processor.creasePaths(creaseText, m_control.pageHeightUnits(), firstMark);

    m_control.exportCutLayer(m_scratchPath);
    const QString cutText = readScratch();
    m_cutPaths
        = m_processor.registeredCutPaths(cutText, m_control.pageHeightUnits(), firstMark, finish);
    return true;
}

bool CutJobPipeline::hasValidRegistration() const
{
    return m_settings.blankCut || isRegistration(m_marks);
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

QString CutJobPipeline::readScratch() const
{
    // An export that failed leaves no file: that is an empty text, hence no paths.
    QFile file(m_scratchPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // With the size: a NUL byte in the file must not end the text early.
    const QByteArray bytes = file.readAll();
    return QString::fromLatin1(bytes.constData(), bytes.size());
}
