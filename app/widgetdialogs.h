#pragma once

#include "app/dialogs.h"

// The real dialogs: QMessageBox and QFileDialog.
class WidgetDialogs : public Dialogs
{
public:
    void warning(QWidget *parent, const QString &title, const QString &text) override;
    bool confirm(QWidget *parent, const QString &title, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
        const QString &filter) override;
};
