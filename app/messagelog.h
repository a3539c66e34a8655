#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QList>

// What the status line said since the window opened, each text with the time it was said:
// the list the window's "Messages" entry shows. The oldest texts go beyond kMaxEntries, so
// that a window left open for weeks does not grow without end.
class MessageLog : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QDateTime time;
        QString text;
        QString detail; // a system message the text came with; empty when none
    };

    explicit MessageLog(QObject *parent = nullptr);

    void add(const QString &text, const QString &detail = QString(),
        const QDateTime &time = QDateTime::currentDateTime());
    const QList<Entry> &entries() const { return m_entries; }

    // "20:31:05  4 marks drawn"; a detail follows on lines of its own, indented.
    static QString line(const Entry &entry);
    // Every entry's line, oldest first, one after the other.
    QString text() const;

    static constexpr int kMaxEntries = 10000;

signals:
    void added(const MessageLog::Entry &entry);

private:
    QList<Entry> m_entries;
};
