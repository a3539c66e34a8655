#pragma once

#include "corel/automationobject.h"
#include "host/automation/hostapplication.h"
#include "host/drawinghost.h"

#include <QFile>
#include <QTest>

// Small helpers for driving the embedded host through the automation interface only.

inline const QString progId = QStringLiteral("CorelDraw.Application.17");

// A fresh host (no documents, the real print dialog) and an application handle on it.
inline AutomationHandle freshApplication()
{
    DrawingHost::instance().reset();
    DrawingHost::instance().setPrintDialogAnswer({});
    return createHostApplication(progId);
}

// A command's changes reach the drawing once control returns to the event loop, as it does
// in the window after each command.
inline void commandsAreOver()
{
    QCoreApplication::processEvents();
}

// The file once the commands so far are over.
inline QByteArray readBytes(const QString &path)
{
    commandsAreOver();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

inline AutomationHandle query(
    AutomationObject *object, const char *member, const QVariantList &arguments = {})
{
    return object ? object->querySubObject(QString::fromLatin1(member), arguments) : nullptr;
}

inline QVariant call(
    AutomationObject *object, const char *member, const QVariantList &arguments = {})
{
    return object ? object->dynamicCall(QString::fromLatin1(member), arguments) : QVariant();
}

// The handles a test usually needs, on a new document of a fresh host.
struct HostFixture
{
    AutomationHandle application = freshApplication();
    AutomationHandle document = query(application.get(), "CreateDocument()");
    AutomationHandle page = query(document.get(), "ActivePage()");
    AutomationHandle layers = query(page.get(), "Layers()");

    AutomationHandle createLayer(const QString &name) const
    {
        return query(page.get(), "CreateLayer(QString)", { name });
    }
    AutomationHandle findLayer(const QString &name) const
    {
        return query(layers.get(), "Find(QString)", { name });
    }
    AutomationHandle selection() const { return query(application.get(), "ActiveSelection()"); }
    int count(AutomationObject *collection) const { return call(collection, "Count()").toInt(); }
};

inline AutomationHandle line(AutomationObject *layer, double x1, double y1, double x2, double y2)
{
    return query(layer, "CreateLineSegment(double,double,double,double)", { x1, y1, x2, y2 });
}

// Left, top, right, bottom in inches.
inline AutomationHandle rectangle(
    AutomationObject *layer, double left, double top, double right, double bottom)
{
    return query(
        layer, "CreateRectangle(double,double,double,double)", { left, top, right, bottom });
}

inline QPointF centreOf(AutomationObject *shape)
{
    return QPointF(call(shape, "CenterX()").toDouble(), call(shape, "CenterY()").toDouble());
}

// The box of a shape as "left,bottom right,top" rounded to 1e-6 inch.
inline QString boxOf(AutomationObject *shape)
{
    const QPointF centre = centreOf(shape);
    const double width = call(shape, "SizeWidth()").toDouble();
    const double height = call(shape, "SizeHeight()").toDouble();
    const auto round6
        = [](double value) { return QString::number(qRound64(value * 1e6) / 1e6, 'g', 12); };
    return QStringLiteral("%1,%2 %3,%4")
        .arg(round6(centre.x() - width / 2), round6(centre.y() - height / 2),
            round6(centre.x() + width / 2), round6(centre.y() + height / 2));
}
