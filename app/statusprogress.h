#pragma once

#include "app/statusline.h"

#include <QString>

// What a long piece of work is doing, on the status line before it starts; the operator's
// input waits until it is done. Held over work that may end without a word of its own, it
// leaves the line as it found it: a failure the line still showed comes back, else the line
// goes; a text the work reported meanwhile stays.
class StatusProgress
{
public:
    StatusProgress(StatusLine &line, const QString &text);
    ~StatusProgress();
    StatusProgress(const StatusProgress &) = delete;
    StatusProgress &operator=(const StatusProgress &) = delete;

    // Shows the text at once, painted before the work starts; the outcome follows.
    static void show(StatusLine &line, const QString &text);

private:
    StatusLine &m_line;
    QString m_text;
    bool m_failureShown;
    QString m_shownFailure;
    QString m_shownDetail;
};
