#include "app/widgetdialogs.h"

#include "app/calibrationdialog.h"
#include "app/dialogplacement.h"

#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <vector>

namespace {

// A dialog asks the operator for something: while it is up, the cursor is the ordinary one
// even where a command that works on a large sheet has set the wait cursor, which comes
// back when the dialog closes.
class OrdinaryCursor
{
public:
    OrdinaryCursor()
    {
        while (const QCursor *cursor = QGuiApplication::overrideCursor()) {
            m_lifted.push_back(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~OrdinaryCursor()
    {
        for (auto cursor = m_lifted.rbegin(); cursor != m_lifted.rend(); ++cursor)
            QGuiApplication::setOverrideCursor(*cursor);
    }
    OrdinaryCursor(const OrdinaryCursor &) = delete;
    OrdinaryCursor &operator=(const OrdinaryCursor &) = delete;

private:
    std::vector<QCursor> m_lifted;
};

// Room for a window manager's title bar, whose height is known only once the dialog shows.
constexpr int kTitleBarAllowance = 32;

// A dialog that opens beside its parent's window instead of over the middle of it, so that
// the preview it asks about stays in view. Placed once its own size is known, before it
// first appears.
template <typename Dialog> class BesideParent : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent *event) override
    {
        Dialog::showEvent(event);
        const QWidget *parent = this->parentWidget();
        const QWidget *window = parent ? parent->window() : nullptr;
        if (!window || !window->isVisible() || !window->screen())
            return;
        const QSize size = this->frameGeometry().size() + QSize(0, kTitleBarAllowance);
        this->move(
            besidePosition(window->frameGeometry(), size, window->screen()->availableGeometry()));
    }
};

int showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons)
{
    BesideParent<QMessageBox> box(icon, title, text, buttons, parent);
    const OrdinaryCursor cursor;
    return box.exec();
}

} // namespace

void WidgetDialogs::warning(QWidget *parent, const QString &title, const QString &text)
{
    showMessage(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void WidgetDialogs::information(QWidget *parent, const QString &title, const QString &text)
{
    showMessage(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

bool WidgetDialogs::confirm(QWidget *parent, const QString &title, const QString &text)
{
    return showMessage(
               parent, QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

int WidgetDialogs::choose(QWidget *parent, const QString &title, const QString &text,
    const QStringList &choices, QuestionUpdates *updates)
{
    if (updates && updates->isOver())
        return -1;
    BesideParent<QMessageBox> box(
        QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size();
        buttons << box.addButton(
            choices.at(i), last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (buttons.isEmpty())
        return -1;
    const OrdinaryCursor cursor;
    // The last choice is the one that changes nothing: Enter, Escape and closing take it.
    box.setDefaultButton(buttons.last());
    box.setEscapeButton(buttons.last());
    bool over = false;
    if (updates) {
        QObject::connect(updates, &QuestionUpdates::textChanged, &box, &QMessageBox::setText);
        QObject::connect(updates, &QuestionUpdates::over, &box, [&box, &over] {
            over = true;
            box.reject();
        });
    }
    box.exec();
    if (over)
        return -1;
    return buttons.indexOf(static_cast<QPushButton *>(box.clickedButton()));
}

QString WidgetDialogs::saveFileName(
    QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
{
    BesideParent<QFileDialog> dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The first filter's extension goes on a name typed without one, and the question
    // whether to replace a file is then asked for the name actually written.
    const QRegularExpressionMatch extension
        = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    if (extension.hasMatch())
        dialog.setDefaultSuffix(extension.captured(1));
    const OrdinaryCursor cursor;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString WidgetDialogs::openFileName(
    QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    BesideParent<QFileDialog> dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const OrdinaryCursor cursor;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

Dialogs::CalibrationChoice WidgetDialogs::editCalibration(QWidget *parent, CalibrationEntry *entry)
{
    CalibrationDialog dialog(*entry, parent);
    const int result = dialog.exec();
    if (result == CalibrationDialog::MakeSheet)
        return CalibrationChoice::MakeSheet;
    if (result != QDialog::Accepted)
        return CalibrationChoice::Cancel;
    *entry = dialog.entry();
    return CalibrationChoice::Apply;
}
