/*
 * Connects one command run to the drawing host singleton. The constructor registers the
 * application factory and a handler that collects save failures, open() loads the document, and
 * saveFailures() writes back what is left before it returns the collected reasons. The destructor
 * detaches the session from the host.
 */
#include "tools/cutjob/documentsession.h"

#include "app/commandreport.h"
#include "corel/automationobject.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"

#include <QFileInfo>

DocumentSession::DocumentSession()
{
    setApplicationFactory(createHostApplication);
    DrawingHost::instance().setSaveFailureHandler([this](const QString &message) {
        if (!m_failures.contains(message))
            m_failures << message;
    });
}

DocumentSession::~DocumentSession()
{
    DrawingHost &host = DrawingHost::instance();
    // The handler captures this session and writes to its list, so it is removed before the reset.
    host.setSaveFailureHandler({});
    host.setPrintDialogAnswer({});
    host.reset();
}

bool DocumentSession::open(const QString &path, QString *message, const QString &imageFolder)
{
    QString reason;
    if (DrawingHost::instance().openDocument(path, &reason, imageFolder))
        return true;
    *message = CommandReport::notOpened(QFileInfo(path).fileName()) + QStringLiteral(": ") + reason;
    return false;
}

QStringList DocumentSession::saveFailures()
{
    DrawingHost::instance().saveChangedDocuments();
    return m_failures;
}
