#include "app/settingsfile.h"

#include "fileio/shownname.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// The messages' translation context, declared where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

// What Qt prints while it decodes a value in QVariant's own form that names a type it does
// not know or cannot load.
bool isVariantDecodingWarning(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && (message.startsWith(QLatin1String("QVariant::load: "))
            || message.startsWith(
                QLatin1String("Trying to construct an instance of an invalid type")));
}

QtMessageHandler previousHandler = nullptr;

void withoutVariantWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isVariantDecodingWarning(type, text))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
    else
        qt_message_output(type, context, text);
}

// Holds the warnings back while it lives; every other message goes on as before.
class VariantWarningsHeld
{
public:
    VariantWarningsHeld()
        : m_previous(qInstallMessageHandler(withoutVariantWarnings))
        , m_outer(previousHandler)
    {
        // Held already by an outer holder: that one knows where the messages go on to.
        if (m_previous != withoutVariantWarnings)
            previousHandler = m_previous;
    }
    ~VariantWarningsHeld()
    {
        previousHandler = m_outer;
        qInstallMessageHandler(m_previous);
    }
    VariantWarningsHeld(const VariantWarningsHeld &) = delete;
    VariantWarningsHeld &operator=(const VariantWarningsHeld &) = delete;

private:
    QtMessageHandler m_previous;
    QtMessageHandler m_outer;
};

} // namespace

namespace SettingsFile {

bool isNotPlainFile(const QString &configPath)
{
    const QFileInfo info(configPath);
    return info.exists() && !info.isFile();
}

QString notPlainFileMessage(const QString &configPath)
{
    return Text::tr("%1 is not a plain file; the defaults are used").arg(shownName(configPath));
}

QString notPlainFileWindowMessage(const QString &configPath)
{
    return Text::tr("%1 is not a plain file; the defaults are used and the settings are not "
                    "saved")
        .arg(shownName(configPath));
}

bool use(const QString &configPath, const std::function<bool(QSettings &)> &use)
{
    if (isNotPlainFile(configPath))
        return false;
    const VariantWarningsHeld held;
    QSettings settings(configPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return use(settings);
}

QVariant value(const QSettings &settings, const QString &key, const QVariant &fallback)
{
    // Text and lists of text as the file holds them, and what this program writes, as a
    // settings object that wrote the file keeps it; anything else came in QVariant's own form.
    const QVariant found = settings.value(key, fallback);
    switch (found.userType()) {
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
        return found;
    default:
        return fallback;
    }
}

} // namespace SettingsFile
