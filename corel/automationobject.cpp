/*
 * Keeps one process-wide factory behind createApplication and carries object pointers through
 * QVariant.
 */
#include "corel/automationobject.h"

namespace {

ApplicationFactory &installedFactory()
{
    // Built on first use, so it is ready even when another static initialiser installs a factory.
    static ApplicationFactory factory;
    return factory;
}

} // namespace

AutomationHandle createApplication(const QString &progId)
{
    const ApplicationFactory &factory = installedFactory();
    return factory ? factory(progId) : nullptr;
}

void setApplicationFactory(ApplicationFactory factory)
{
    installedFactory() = std::move(factory);
}

ApplicationFactory applicationFactory()
{
    return installedFactory();
}

QVariant objectArgument(AutomationObject *object)
{
    return QVariant::fromValue(object);
}

AutomationObject *argumentObject(const QVariant &argument)
{
    // Only this exact pointer type is unpacked; an invalid QVariant gives null.
    return argument.userType() == qMetaTypeId<AutomationObject *>()
        ? argument.value<AutomationObject *>()
        : nullptr;
}
