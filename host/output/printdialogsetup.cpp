/*
 * Gives a print dialog its starting file name and an event filter that holds it on its screen. The
 * filter acts on each show and resize: it first shrinks a dialog that is too large, then moves the
 * frame with keptInside. A shrink triggers another resize event, and the move is left to that
 * second pass.
 */
#include "host/output/printdialogsetup.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

// Keeps the dialog it filters inside its screen's available area.
class KeepOnScreen final : public QObject
{
public:
    // The dialog is also the parent, so it deletes the filter and m_dialog needs no check.
    explicit KeepOnScreen(QWidget *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    { }

    // False lets the dialog handle the event itself as well.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog
            && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            keep();
        return false;
    }

private:
    void keep()
    {
        const QScreen *screen = m_dialog->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        // The frame as the window system draws it round the dialog: its title bar too.
        const QRect frame = m_dialog->frameGeometry();
        // The available area bounds the frame, but resize() takes the size without it: a border of
        // 20 by 40 leaves 1900 by 1000 of 1920 by 1040.
        const QSize border = frame.size() - m_dialog->size();
        const QSize room = available.size() - border;
        if (m_dialog->width() > room.width() || m_dialog->height() > room.height()) {
            const QSize smaller
                = m_dialog->size().boundedTo(room).expandedTo(m_dialog->minimumSizeHint());
            // A dialog already at its minimum size cannot shrink; it goes on to be moved, as no
            // further resize event would come.
            if (smaller != m_dialog->size()) {
                m_dialog->resize(smaller);
                return; // the resize comes back here
            }
        }
        const QRect kept = keptInside(frame, available);
        if (kept.topLeft() != frame.topLeft())
            m_dialog->move(kept.topLeft());
    }

    QWidget *m_dialog;
};

} // namespace

QString printFileStart(const QString &documentPath)
{
    if (documentPath.isEmpty())
        return QString();
    const QFileInfo document(documentPath);
    return QDir::cleanPath(
        document.absoluteDir().filePath(document.completeBaseName() + QStringLiteral(".pdf")));
}

QRect keptInside(const QRect &frame, const QRect &available)
{
    // Left and top come last so that they win for an oversized frame: 1200 wide at 100 in an area
    // from 0 to 999, it moves to -200, then to 0.
    QRect kept = frame;
    if (kept.right() > available.right())
        kept.moveRight(available.right());
    if (kept.bottom() > available.bottom())
        kept.moveBottom(available.bottom());
    if (kept.left() < available.left())
        kept.moveLeft(available.left());
    if (kept.top() < available.top())
        kept.moveTop(available.top());
    return kept;
}

void preparePrintDialog(QPrintDialog &dialog, const QString &startFile)
{
    const QPrinter *printer = dialog.printer();
    const bool choseAFile = printer && !printer->outputFileName().isEmpty();
    if (!startFile.isEmpty() && !choseAFile) {
        // The dialog's own start is the home folder and "print.pdf".
        if (auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            fileName->setText(startFile);
    }
    dialog.installEventFilter(new KeepOnScreen(&dialog));
}
