#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

// A handle on one object of the drawing program's automation model, in the idiom of an
// ActiveX container: members are named with their argument types, exactly as the
// drawing program's type library spells them ("CreateLayer(QString)", "Item(int)").
class AutomationObject
{
public:
    virtual ~AutomationObject() = default;

    // Calls a method or reads a property; an invalid QVariant when there is no result.
    virtual QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) = 0;
    // Calls a member that yields an object; null when it yields none.
    virtual std::unique_ptr<AutomationObject> querySubObject(
        const QString &member, const QVariantList &arguments = {})
        = 0;
    // Sets a property; false when the object has no such property or refuses the value.
    virtual bool setProperty(const QString &name, const QVariant &value) = 0;
};

using AutomationHandle = std::unique_ptr<AutomationObject>;

Q_DECLARE_METATYPE(AutomationObject *)

// Objects passed on as arguments ("ExportEx(..., QVariant, QVariant)" takes two option
// structures) travel as a QVariant holding the handle's pointer; each implementation
// turns it back into its own kind of object. The caller keeps the handle alive for the call.
QVariant objectArgument(AutomationObject *object);
// The object an argument holds; null when it holds none.
AutomationObject *argumentObject(const QVariant &argument);

// Creates the application object for a ProgID ("CorelDraw.Application.14" ...) through the
// installed factory; null when no such application can be reached or none is installed.
AutomationHandle createApplication(const QString &progId);

// Installs the way createApplication creates objects: the program installs its drawing
// program's factory at start-up (the embedded host's or the COM adapter's); tests wrap or
// replace it. An empty factory leaves no drawing program to reach.
using ApplicationFactory = std::function<AutomationHandle(const QString &progId)>;
void setApplicationFactory(ApplicationFactory factory);
// The factory installed now; empty when none is.
ApplicationFactory applicationFactory();
