#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/jobwriter.h"

#include <QString>

// The processor that a job command uses: reads PLT, transforms, sorts, compensates and
// writes cut paths. Stateless apart from pi; every operation is a pure function.
class CutProcessor
{
public:
    CutProcessor();

    double pi() const { return m_pi; }

    CutPathList readPlt(const QString &text) const;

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

private:
    double m_pi;
};
