/*
 * Keeps timed texts in memory, oldest first, signals each new one and formats them as plain lines.
 */
#include "app/messagelog.h"

#include <QStringList>

MessageLog::MessageLog(QObject *parent)
    : QObject(parent)
{ }

void MessageLog::add(const QString &text, const QString &detail, const QDateTime &time)
{
    // Room is made before appending: a full log goes from 10000 to 9999 entries and back, never
    // past the limit.
    while (m_entries.size() >= kMaxEntries)
        m_entries.removeFirst();
    m_entries.append(Entry{ time, text, detail });
    emit added(m_entries.last());
}

QString MessageLog::line(const Entry &entry)
{
    const QString time = entry.time.toString(QStringLiteral("HH:mm:ss"));
    // Eight characters of time and two spaces: further lines are indented by 10, under the first
    // line's text.
    const QString indent(time.size() + 2, QLatin1Char(' '));
    QStringList lines = entry.text.split(QLatin1Char('\n'));
    if (!entry.detail.isEmpty())
        lines << entry.detail.split(QLatin1Char('\n'));
    // An empty text still splits into one empty part, so takeFirst() has something to take.
    QString shown = time + QStringLiteral("  ") + lines.takeFirst();
    for (const QString &more : lines)
        shown += QLatin1Char('\n') + indent + more;
    return shown;
}

QString MessageLog::text() const
{
    QStringList lines;
    for (const Entry &entry : m_entries)
        lines << line(entry);
    return lines.join(QLatin1Char('\n'));
}
