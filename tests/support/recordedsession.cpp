/*
 * Swaps the application factory for a recording one during a session's lifetime, and builds the
 * log lines that tests expect around an operation. The constructor stacks the wrappers, the log
 * collects calls while the session lives, and the destructor puts the former factory back. Nested
 * sessions must therefore end in reverse order.
 */
#include "tests/support/recordedsession.h"

RecordedSession::RecordedSession(const FakeDrawing &drawing, const QString &failingMember)
    : RecordedSession(drawing.factory(kProgId), failingMember)
{ }

RecordedSession::RecordedSession(ApplicationFactory fake, const QString &failingMember)
{
    // The failing wrapper goes inside the recorder, so a query made to fail still appears in the
    // log.
    if (!failingMember.isEmpty()) {
        // The lambda needs its own copy of the factory: captured by reference, it would call
        // itself after this assignment.
        fake = [fake, failingMember](const QString &progId) -> AutomationHandle {
            AutomationHandle application = fake(progId);
            if (!application)
                return nullptr;
            return std::make_unique<FailingObject>(std::move(application), failingMember);
        };
    }
    // m_previousFactory was read by its member initializer before this body began, so it holds the
    // factory being replaced.
    setApplicationFactory(recordingFactory(log, fake));
}

RecordedSession::~RecordedSession()
{
    setApplicationFactory(m_previousFactory);
}

QStringList RecordedSession::lines() const
{
    QStringList result = log->lines();
    result.removeAll(QStringLiteral("app SetVisible(bool) true"));
    return result;
}

QVector<RecordedCall> RecordedSession::callsOf(const QString &member) const
{
    QVector<RecordedCall> result;
    for (const RecordedCall &call : log->calls()) {
        if (call.member == member)
            result << call;
    }
    return result;
}

QStringList frameEndLines()
{
    return { QStringLiteral("app SetOptimization(bool) false"), QStringLiteral("app Refresh()"),
        QStringLiteral("app Windows() -> object"), QStringLiteral("Windows() Refresh()") };
}

QStringList restoreAndFrameEndLines(const QString &layer)
{
    return QStringList{ QStringLiteral("Layers() Find(QString) %1 -> object").arg(layer),
        QStringLiteral("Find(QString)[%1] Activate()").arg(layer) }
    + frameEndLines();
}

QStringList frameStartLines(OperationFrame::ActiveLayer activeLayer)
{
    QStringList lines{ QStringLiteral("app SetOptimization(bool) true"),
        QStringLiteral("app ActiveDocument() -> object"),
        QStringLiteral("ActiveDocument() ActivePage() -> object") };
    if (activeLayer != OperationFrame::ActiveLayer::Ignore)
        lines << QStringLiteral("ActiveDocument() ActiveLayer() -> object");
    // Only Restore reads the name, which the closing lines need to find the layer again.
    if (activeLayer == OperationFrame::ActiveLayer::Restore)
        lines << QStringLiteral("ActiveLayer() Name()");
    return lines;
}
