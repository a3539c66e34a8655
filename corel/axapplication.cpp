// The drawing program reached over COM with ActiveQt (Windows only).
#include "corel/axapplication.h"

#include <ActiveQt/QAxObject>
#include <QRegularExpression>

AxApplication::AxApplication(std::unique_ptr<QAxObject> object)
    : m_object(std::move(object))
{ }

// Defined here because the header only forward-declares QAxObject, and deleting it needs the
// complete type.
AxApplication::~AxApplication() = default;

QVariant AxApplication::dynamicCall(const QString &member, const QVariantList &arguments)
{
    // A named copy, as QAxObject takes the list by non-const reference and may write results back
    // into it; the caller's list stays unchanged.
    QVariantList values = comArguments(arguments);
    return m_object->dynamicCall(member.toLatin1().constData(), values);
}

AutomationHandle AxApplication::querySubObject(const QString &member, const QVariantList &arguments)
{
    QVariantList values = comArguments(arguments);
    std::unique_ptr<QAxObject> object(
        m_object->querySubObject(member.toLatin1().constData(), values));
    if (!object || object->isNull())
        return nullptr;
    // ActiveQt makes the sub-object a child of m_object. Left attached, it would be deleted with
    // that parent while the new handle still owns it.
    object->setParent(nullptr);
    return std::make_unique<AxApplication>(std::move(object));
}

bool AxApplication::setProperty(const QString &name, const QVariant &value)
{
    return m_object->setProperty(name.toLatin1().constData(), value);
}

QVariantList AxApplication::comArguments(const QVariantList &arguments)
{
    QVariantList values;
    for (const QVariant &argument : arguments) {
        if (argument.userType() != qMetaTypeId<AutomationObject *>()) {
            values << argument;
            continue;
        }
        const auto *object = dynamic_cast<const AxApplication *>(argumentObject(argument));
        // A null pointer or another implementation's object becomes an invalid QVariant, so later
        // arguments keep their positions.
        values << (object ? object->m_object->asVariant() : QVariant());
    }
    return values;
}

namespace {

// Only the drawing program's own ProgIDs are accepted: setControl() would also start any
// other registered class, or open a file, named by the text.
bool isDrawingProgramProgId(const QString &progId)
{
    // Accepts 14 to 21: "CorelDraw.Application.21" matches, while endings 13, 22 or 14.1 do not.
    static const QRegularExpression pattern(
        QStringLiteral("^CorelDraw\\.Application\\.(1[4-9]|2[01])$"));
    return pattern.match(progId).hasMatch();
}

} // namespace

AutomationHandle createAxApplication(const QString &progId)
{
    // Must come before setControl(), which would already act on the text.
    if (!isDrawingProgramProgId(progId))
        return nullptr;
    auto object = std::make_unique<QAxObject>();
    if (!object->setControl(progId) || object->isNull())
        return nullptr;
    return std::make_unique<AxApplication>(std::move(object));
}
