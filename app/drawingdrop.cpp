/*
 * Judges a drop in two independent steps: fileOf() goes by the name of the single local file and
 * never opens it, and takeAsCopy() leaves the event as it was when the source does not offer a
 * copy.
 */
#include "app/drawingdrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QString DrawingDrop::fileOf(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive)
        ? path
        : QString();
}

bool DrawingDrop::takeAsCopy(QDropEvent &event)
{
    if (!(event.possibleActions() & Qt::CopyAction))
        return false;
    event.setDropAction(Qt::CopyAction);
    return true;
}
