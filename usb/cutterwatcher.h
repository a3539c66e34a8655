#pragma once

#include <QObject>

// Reports, on the thread that created it, that cutters were plugged in or out.
class CutterWatcher : public QObject
{
    Q_OBJECT
public:
    explicit CutterWatcher(QObject *parent = nullptr);

signals:
    void changed();
};
