#include "app/statusline.h"

#include <QFont>
#include <QMouseEvent>

StatusLine::StatusLine(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("statusLine"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setMargin(1);
    setIndent(4);
    // Two lines of this size fit above the button row.
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void StatusLine::report(const QString &text, Kind kind, const QString &detail)
{
    m_kind = kind;
    setText(text);
    setToolTip(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
    setStyleSheet(kind == Kind::Done
            ? QStringLiteral("QLabel { background: #fdf6d3; color: #303030;"
                             " border: 1px solid #d8c27a; border-radius: 3px; }")
            : QStringLiteral("QLabel { background: #fde2df; color: #8a1010;"
                             " border: 1px solid #d88a80; border-radius: 3px; }"));
    show();
    raise();
    m_hideTimer.start(kind == Kind::Done ? kDoneMs : kFailedMs);
}

void StatusLine::mousePressEvent(QMouseEvent *event)
{
    // A right click is the window's menu; the line stays for it.
    if (event->button() == Qt::LeftButton) {
        m_hideTimer.stop();
        hide();
    }
    // The window sees the press too: its top rows are the title bar.
    event->ignore();
}
