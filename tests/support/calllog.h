#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// One call made on an automation object, as the recording wrapper saw it.
struct RecordedCall
{
    enum class Kind
    {
        Call, // dynamicCall
        Query, // querySubObject
        Property // setProperty
    };

    Kind kind = Kind::Call;
    int objectId = 0; // the wrapper's id, in creation order from 1
    QString objectPath; // "app/ActiveDocument()/ActivePage()/Layers()/Item(int)[2]"
    QString member; // member string or property name
    QVariantList arguments; // objects passed on appear as the recorded object's path
    QVariant result; // Call: the value; Property: whether it was accepted
    bool objectReturned = false; // Query: whether an object came back

    // The last segment of objectPath ("Item(int)[2]"), or "app" for the application.
    QString objectName() const;
    // "<object> <member> <arguments>", for a query followed by " -> object" or " -> null",
    // for a property "<object> .<name> = <value>"; with the full path when fullPath is set.
    QString text(bool fullPath = false) const;
};

// The shared, ordered log of every call made through one tree of recording wrappers.
class CallLog
{
public:
    void append(const RecordedCall &call);
    int nextObjectId();
    void clear();

    const QVector<RecordedCall> &calls() const { return m_calls; }
    // text() of every call, in order.
    QStringList lines(bool fullPath = false) const;

private:
    QVector<RecordedCall> m_calls;
    int m_lastObjectId = 0;
};

// A value as the log shows it: text unquoted, booleans as true/false, numbers in their
// shortest exact form, an invalid value as "<none>".
QString recordedValueText(const QVariant &value);
