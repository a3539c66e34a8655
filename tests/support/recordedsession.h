#pragma once

#include "tests/support/fakedrawing.h"

#include "corel/operationframe.h"
#include "tests/support/calllog.h"
#include "tests/support/recordingobject.h"

#include <QStringList>

// The ProgID the fake drawing answers to.
inline const QString kProgId = QStringLiteral("CorelDraw.Application.17");

// Makes the controller connect to `drawing` through the recording wrapper while the
// session lives, optionally with one member failing; restores the factory installed before.
class RecordedSession
{
public:
    explicit RecordedSession(const FakeDrawing &drawing, const QString &failingMember = {});
    // The same over any factory (the embedded host's, for instance).
    explicit RecordedSession(ApplicationFactory factory, const QString &failingMember = {});
    ~RecordedSession();
    RecordedSession(const RecordedSession &) = delete;
    RecordedSession &operator=(const RecordedSession &) = delete;

    // Every logged call in order, short form; without the connection's "SetVisible(bool)".
    QStringList lines() const;
    // The calls of one member, in order.
    QVector<RecordedCall> callsOf(const QString &member) const;
    // Starts the log afresh (after a set-up operation, for instance).
    void clear() { log->clear(); }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();

private:
    ApplicationFactory m_previousFactory = applicationFactory();
};

// The calls that open an operation, with or without asking for the active layer.
QStringList frameStartLines(OperationFrame::ActiveLayer activeLayer);
// The calls that close every operation.
QStringList frameEndLines();
// The same, after the remembered layer is found and activated again.
QStringList restoreAndFrameEndLines(const QString &layer);
