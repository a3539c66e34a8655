/*
 * Declares modal dialogs that give the operator's answer back as a return value.
 */
#pragma once

#include "app/dialogs.h"

// The real dialogs: QMessageBox and QFileDialog, placed beside the parent's window
// (besidePosition).
class WidgetDialogs : public Dialogs
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    void information(QWidget *parent, const QString &title, const QString &text) override;
    bool confirm(QWidget *parent, const QString &title, const QString &text) override;
    // Gives the index in `choices`, or -1 when there are none or `updates` ends the question
    // first.
    int choose(QWidget *parent, const QString &title, const QString &text,
        const QStringList &choices, QuestionUpdates *updates = nullptr) override;
    // Empty when the operator cancels, as for openFileName().
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
        const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
        const QString &filter) override;
    // `entry` is written only for Apply; after Cancel or MakeSheet it is as it was.
    CalibrationChoice editCalibration(QWidget *parent, CalibrationEntry *entry) override;
};
