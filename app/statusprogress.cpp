/*
 * Puts a passing text on the status line and, when the object goes, takes it back unless another
 * text has replaced it.
 */
#include "app/statusprogress.h"

#include <QCoreApplication>

// The old failure is read in the initialisers because show() then overwrites the line's text, kind
// and detail.
StatusProgress::StatusProgress(StatusLine &line, const QString &text)
    : m_line(line)
    , m_text(text)
    , m_failureShown(!line.isHidden() && line.kind() == StatusLine::Kind::Failed)
    , m_shownFailure(m_failureShown ? line.text() : QString())
    , m_shownDetail(m_failureShown ? line.detail() : QString())
{
    show(line, text);
}

StatusProgress::~StatusProgress()
{
    if (m_line.text() != m_text)
        return;
    if (m_failureShown)
        m_line.showQuietly(m_shownFailure, StatusLine::Kind::Failed, m_shownDetail);
    else
        m_line.hide();
}

void StatusProgress::show(StatusLine &line, const QString &text)
{
    line.showQuietly(text, StatusLine::Kind::Done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
