#pragma once

#include "cutdata/cutpath.h"
#include "cutdata/parallelpaths.h"

#include <QDebug>
#include <QMetaType>
#include <QStringList>

#include <initializer_list>

Q_DECLARE_METATYPE(CutPath)

// A path through the given points, one segment between each neighbouring pair.
inline CutPath chain(std::initializer_list<QPointF> points, int pen = 0)
{
    CutPath path;
    path.pen = pen;
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (previous)
            path.segments.append(QLineF(*previous, point));
        previous = &point;
    }
    return path;
}

// The axis-aligned square from (left, top) with the given side, closed, clockwise on a
// y-down sheet.
inline CutPath square(double left, double top, double side)
{
    return chain({ { left, top }, { left + side, top }, { left + side, top + side },
        { left, top + side }, { left, top } });
}

// "x1,y1>x2,y2 ..." for readable comparisons of whole segment lists.
inline QString describe(const QVector<QLineF> &segments)
{
    QStringList parts;
    for (const QLineF &s : segments)
        parts << QStringLiteral("%1,%2>%3,%4").arg(s.x1()).arg(s.y1()).arg(s.x2()).arg(s.y2());
    return parts.join(QLatin1Char(' '));
}

inline QString describe(const CutPathList &paths)
{
    QStringList parts;
    for (const CutPath &path : paths)
        parts << QStringLiteral("[%1]").arg(describe(path.segments));
    return parts.join(QLatin1Char(' '));
}

// The worker threads set to `count` for as long as it lives, then the hardware's again.
struct Threads
{
    explicit Threads(int count) { setWorkerThreadCount(count); }
    ~Threads() { setWorkerThreadCount(0); }
    Threads(const Threads &) = delete;
    Threads &operator=(const Threads &) = delete;
};
