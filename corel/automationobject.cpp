#include "automationobject.h"

namespace {

ApplicationFactory &overridingFactory()
{
    static ApplicationFactory factory;
    return factory;
}

} // namespace

AutomationHandle createApplication(const QString &progId)
{
    const ApplicationFactory &factory = overridingFactory();
    return factory ? factory(progId) : createPlatformApplication(progId);
}

void setApplicationFactory(ApplicationFactory factory)
{
    overridingFactory() = std::move(factory);
}

QVariant objectArgument(AutomationObject *object)
{
    return QVariant::fromValue(object);
}

AutomationObject *argumentObject(const QVariant &argument)
{
    return argument.userType() == qMetaTypeId<AutomationObject *>()
        ? argument.value<AutomationObject *>()
        : nullptr;
}
