#pragma once

#include "corel/automationobject.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

struct FakeNode;
using FakeNodePtr = std::shared_ptr<FakeNode>;

// One scripted automation object: it answers calls and queries from its tables.
// - "Item(int)" yields items[index - 1], "Find(QString)" the first item whose "Name()" is
//   the text, "Count()" the number of items unless values holds a count;
// - any other query yields children[member], any other call values[member];
// - a call "SetX(...)" with one argument stores it as values["X()"], so that tests can
//   read the state a run left ("SetPrintable(bool)" -> "Printable()");
// - onQuery and onCall, when set, are asked first (an empty answer falls through).
struct FakeNode
{
    QString label;
    QHash<QString, QVariant> values;
    QHash<QString, FakeNodePtr> children;
    QVector<FakeNodePtr> items;
    std::function<FakeNodePtr(const QString &member, const QVariantList &arguments)> onQuery;
    std::function<QVariant(const QString &member, const QVariantList &arguments)> onCall;
    QVariantMap properties;
    QStringList propertyOrder;
};

FakeNodePtr makeNode(const QString &label);

// The handle a fake node is reached through; many handles may share one node.
class FakeObject : public AutomationObject
{
public:
    explicit FakeObject(FakeNodePtr node);

    QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) override;
    AutomationHandle querySubObject(
        const QString &member, const QVariantList &arguments = {}) override;
    bool setProperty(const QString &name, const QVariant &value) override;

    const FakeNodePtr &node() const { return m_node; }

private:
    FakeNodePtr m_node;
};

// Wraps an object so that every query of one member yields no object, on it and on
// every object reached from it.
class FailingObject : public AutomationObject
{
public:
    FailingObject(AutomationHandle inner, QString failingMember);

    QVariant dynamicCall(const QString &member, const QVariantList &arguments = {}) override;
    AutomationHandle querySubObject(
        const QString &member, const QVariantList &arguments = {}) override;
    bool setProperty(const QString &name, const QVariant &value) override;

    AutomationObject *inner() const { return m_inner.get(); }

private:
    AutomationHandle m_inner;
    QString m_failingMember;
};
