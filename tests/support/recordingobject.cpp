/*
 * Passes each call on to a wrapped object and appends an entry with its outcome to a log shared by
 * the whole tree of objects. Objects returned by queries are wrapped in turn, with a path that
 * grows by one segment per query. Object arguments take two forms: their path goes into the log,
 * while the wrapped object receives its own inner object.
 */
#include "tests/support/recordingobject.h"

#include <utility>

// The id comes from m_log because the parameter is already moved from; m_log must stay declared
// before m_id.
RecordingObject::RecordingObject(
    AutomationHandle inner, std::shared_ptr<CallLog> log, const QString &path)
    : m_inner(std::move(inner))
    , m_log(std::move(log))
    , m_path(path)
    , m_id(m_log->nextObjectId())
{ }

QVariant RecordingObject::dynamicCall(const QString &member, const QVariantList &arguments)
{
    RecordedCall call = record(RecordedCall::Kind::Call, member, arguments);
    call.result = m_inner->dynamicCall(member, unwrapped(arguments));
    m_log->append(call);
    return call.result;
}

AutomationHandle RecordingObject::querySubObject(
    const QString &member, const QVariantList &arguments)
{
    RecordedCall call = record(RecordedCall::Kind::Query, member, arguments);
    AutomationHandle result = m_inner->querySubObject(member, unwrapped(arguments));
    // The entry is appended before the null test, so failed queries are logged too.
    call.objectReturned = result != nullptr;
    m_log->append(call);
    if (!result)
        return nullptr;

    // Finding the layer Cut from app/Layers() gives the path app/Layers()/Find(QString)[Cut]. The
    // values come from call.arguments, where objects are already replaced by text.
    QString segment = member;
    QStringList values;
    for (const QVariant &argument : call.arguments)
        values << recordedValueText(argument);
    if (!values.isEmpty())
        segment = member + QLatin1Char('[') + values.join(QStringLiteral(", ")) + QLatin1Char(']');
    return std::make_unique<RecordingObject>(
        std::move(result), m_log, m_path + QLatin1Char('/') + segment);
}

bool RecordingObject::setProperty(const QString &name, const QVariant &value)
{
    RecordedCall call = record(RecordedCall::Kind::Property, name, { value });
    const bool accepted = m_inner->setProperty(name, unwrapped({ value }).value(0));
    call.result = accepted;
    m_log->append(call);
    return accepted;
}

RecordedCall RecordingObject::record(
    RecordedCall::Kind kind, const QString &member, const QVariantList &arguments) const
{
    RecordedCall call;
    call.kind = kind;
    call.objectId = m_id;
    call.objectPath = m_path;
    call.member = member;
    for (const QVariant &argument : arguments) {
        if (argument.userType() != qMetaTypeId<AutomationObject *>()) {
            call.arguments << argument;
            continue;
        }
        // Text is kept instead of the pointer, since the object may be gone when the log is read.
        const auto *object = dynamic_cast<const RecordingObject *>(argumentObject(argument));
        call.arguments << (object ? object->path() : QStringLiteral("<null object>"));
    }
    return call;
}

QVariantList RecordingObject::unwrapped(const QVariantList &arguments)
{
    QVariantList result;
    for (const QVariant &argument : arguments) {
        // Each wrapper removes only its own layer: with a FailingObject inside, this strips the
        // recorder and that object then strips itself.
        const auto *object = dynamic_cast<const RecordingObject *>(argumentObject(argument));
        result << (object ? objectArgument(object->inner()) : argument);
    }
    return result;
}

ApplicationFactory recordingFactory(std::shared_ptr<CallLog> log, ApplicationFactory inner)
{
    return [log = std::move(log), inner = std::move(inner)](const QString &progId) {
        AutomationHandle application = inner ? inner(progId) : nullptr;
        if (!application)
            return AutomationHandle();
        return AutomationHandle(std::make_unique<RecordingObject>(std::move(application), log));
    };
}
