/*
 * Answers automation calls from tables held in shared nodes, so a test can script the replies
 * beforehand and read the state left behind afterwards. A handle holds nothing but a pointer to
 * its node, hence a value stored through one handle shows through the others on the same node. A
 * second wrapper passes calls on to another object but returns null for one chosen member, and it
 * wraps the objects it hands out so that the failure follows them.
 */
#include "tests/support/fakeobject.h"

FakeNodePtr makeNode(const QString &label)
{
    auto node = std::make_shared<FakeNode>();
    node->label = label;
    return node;
}

FakeObject::FakeObject(FakeNodePtr node)
    : m_node(std::move(node))
{ }

QVariant FakeObject::dynamicCall(const QString &member, const QVariantList &arguments)
{
    // A hook may just observe a call: an invalid QVariant lets the tables answer.
    if (m_node->onCall) {
        const QVariant answer = m_node->onCall(member, arguments);
        if (answer.isValid())
            return answer;
    }
    if (member.startsWith(QLatin1String("Set")) && arguments.size() == 1) {
        // For "SetPrintable(bool)" the bracket is at 12, so mid(3, 9) gives "Printable", stored as
        // "Printable()".
        const QString state = member.mid(3, member.indexOf(QLatin1Char('(')) - 3);
        m_node->values.insert(state + QStringLiteral("()"), arguments.first());
        return {};
    }
    if (member == QLatin1String("Count()") && !m_node->values.contains(member))
        return m_node->items.size();
    return m_node->values.value(member);
}

AutomationHandle FakeObject::querySubObject(const QString &member, const QVariantList &arguments)
{
    FakeNodePtr result;
    if (m_node->onQuery)
        result = m_node->onQuery(member, arguments);
    if (!result && member == QLatin1String("Item(int)")) {
        // Indexes start at 1; a missing argument converts to 0 and finds nothing.
        const int index = arguments.value(0).toInt();
        if (index >= 1 && index <= m_node->items.size())
            result = m_node->items.at(index - 1);
    } else if (!result && member == QLatin1String("Find(QString)")) {
        for (const FakeNodePtr &item : qAsConst(m_node->items)) {
            if (item->values.value(QStringLiteral("Name()")).toString() == arguments.value(0)) {
                result = item;
                break;
            }
        }
    } else if (!result) {
        result = m_node->children.value(member);
    }
    return result ? std::make_unique<FakeObject>(result) : nullptr;
}

bool FakeObject::setProperty(const QString &name, const QVariant &value)
{
    m_node->properties.insert(name, value);
    m_node->propertyOrder << name;
    return true;
}

FailingObject::FailingObject(AutomationHandle inner, QString failingMember)
    : m_inner(std::move(inner))
    , m_failingMember(std::move(failingMember))
{ }

namespace {

QVariantList unwrappedArguments(const QVariantList &arguments)
{
    QVariantList result;
    for (const QVariant &argument : arguments) {
        const auto *object = dynamic_cast<const FailingObject *>(argumentObject(argument));
        result << (object ? objectArgument(object->inner()) : argument);
    }
    return result;
}

} // namespace

QVariant FailingObject::dynamicCall(const QString &member, const QVariantList &arguments)
{
    return m_inner->dynamicCall(member, unwrappedArguments(arguments));
}

AutomationHandle FailingObject::querySubObject(const QString &member, const QVariantList &arguments)
{
    // Tested before forwarding, so the wrapped object never sees the failing query. A dynamicCall
    // of the same member still goes through.
    if (member == m_failingMember)
        return nullptr;
    AutomationHandle result = m_inner->querySubObject(member, unwrappedArguments(arguments));
    return result ? std::make_unique<FailingObject>(std::move(result), m_failingMember) : nullptr;
}

bool FailingObject::setProperty(const QString &name, const QVariant &value)
{
    return m_inner->setProperty(name, value);
}
