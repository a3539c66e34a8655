#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/jobpipeline.h"
#include "cutdata/jobwriter.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

// The processor that a job command uses: reads PLT, transforms, sorts, compensates and
// writes cut paths, step by step or as the commands' whole pipelines and job texts.
// Stateless apart from pi; every operation is a pure function.
class CutProcessor
{
public:
    CutProcessor();

    double pi() const { return m_pi; }

    CutPathList readPlt(const QString &text) const;
    CutPathList readPlt(const QByteArray &bytes) const;

    QPointF minCorner(const CutPathList &paths) const;
    QPointF pathMinCorner(const CutPath &path) const;
    QPointF pathMaxCorner(const CutPath &path) const;
    CutPathList scaleDown(CutPathList paths, double factor) const;
    CutPathList flipY(CutPathList paths, double height) const;
    CutPathList translate(CutPathList paths, double dx, double dy) const;

    CutPathList sortPaths(CutPathList paths) const;
    CutPathList compensate(CutPathList paths, double knifeOffset, double closeOffset) const;
    QVector<QLineF> cornerArc(const QLineF &j, const QLineF &q, int steps) const;

    QString writeCreaseSection(const CutPathList &paths) const;
    QString writeCutSection(const CutPathList &paths) const;
    QString composeJob(CutMode mode, int firstNumber, int secondNumber, int modeNumber,
        std::optional<int> continuousSendCount, const QString &creaseSection,
        const QString &cutSection) const;

    // The commands' pipelines from an exported PLT text to finished paths.
    CutPathList blankCutPaths(
        const QString &pltText, double pageHeight, const CutFinish &finish) const;
    CutPathList creasePaths(
        const QString &pltText, double pageHeight, const QPoint &firstMark) const;
    CutPathList registeredCutPaths(const QString &pltText, double pageHeight,
        const QPoint &firstMark, const CutFinish &finish) const;
    // The same from the bytes of an export, up to the compensation that the job writers
    // below apply as they write.
    CutPathList blankCutLayout(const QByteArray &plt, double pageHeight, bool sort) const;
    CutPathList creasePaths(
        const QByteArray &plt, double pageHeight, const QPoint &firstMark) const;
    CutPathList registeredCutLayout(
        const QByteArray &plt, double pageHeight, const QPoint &firstMark, bool sort) const;
    CutPathList blankCutLayout(
        const QByteArray &plt, double pageHeight, const CutFinish &finish) const;
    CutPathList registeredCutLayout(const QByteArray &plt, double pageHeight,
        const QPoint &firstMark, const CutFinish &finish) const;

    // The whole job texts of the two modes from finished paths.
    QString composeBlankCutJob(int pageHeight, int pageWidth,
        std::optional<int> continuousSendCount, const CutPathList &cutPaths) const;
    QString composeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
        std::optional<int> continuousSendCount, const CutPathList &creasePaths,
        const CutPathList &cutPaths) const;
    // The same texts handed to a sink in pieces, the cut paths compensated on the way.
    bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
        const CutPathList &cutPaths, double knifeOffset, double closeOffset,
        const JobTextSink &sink) const;
    bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
        std::optional<int> continuousSendCount, const CutPathList &creasePaths,
        const CutPathList &cutPaths, double knifeOffset, double closeOffset,
        const JobTextSink &sink) const;
    // The same with the cut paths handed over, each let go of once written.
    bool writeBlankCutJob(int pageHeight, int pageWidth, std::optional<int> continuousSendCount,
        CutPathList &&cutPaths, double knifeOffset, double closeOffset,
        const JobTextSink &sink) const;
    bool writeRegisteredCutJob(const QVector<QPoint> &sortedMarks, int orientationCode,
        std::optional<int> continuousSendCount, const CutPathList &creasePaths,
        CutPathList &&cutPaths, double knifeOffset, double closeOffset,
        const JobTextSink &sink) const;

private:
    double m_pi;
};
