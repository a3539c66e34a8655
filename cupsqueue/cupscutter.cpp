/*
 * Translates between a cutter's instance id and the texts CUPS knows it by: device URI, device id,
 * listing line, description and queue name. deviceUri() and idFromUri() undo each other, and
 * queueInfo() and isCutterQueue() share one prefix and suffix, so the two sides of each pair must
 * change together.
 */
#include "cupsqueue/cupscutter.h"

#include <QUrl>

namespace cupscutter {
namespace {

const char kInfoPrefix[] = "Cutter ";
const char kInfoSuffix[] = " (cutcompanion)";

// A field of the backend's listing: within double quotes, which it cannot hold itself.
std::string quoted(const QString &text)
{
    QString clean = text;
    clean.replace(QLatin1Char('"'), QLatin1Char('\''));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return '"' + clean.toStdString() + '"';
}

} // namespace

QString deviceUri(const QString &id)
{
    return scheme() + QStringLiteral("://")
        + QString::fromLatin1(QUrl::toPercentEncoding(id, "-._~"));
}

std::optional<QString> idFromUri(const QString &uri)
{
    const QString prefix = scheme() + QStringLiteral("://");
    if (!uri.startsWith(prefix))
        return std::nullopt;
    QString encoded = uri.mid(prefix.size());
    // A trailing slash or a query some set-up tools add names nothing more.
    encoded = encoded.section(QLatin1Char('?'), 0, 0);
    while (encoded.endsWith(QLatin1Char('/')))
        encoded.chop(1);
    // Decoded only after the query and slashes are cut, so such characters inside the id survive:
    // A?1 arrives as A%3F1 and comes back whole.
    const QString id = QUrl::fromPercentEncoding(encoded.toLatin1());
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

QString makeAndModel()
{
    return QStringLiteral("cutcompanion Contour Cutter");
}

QString deviceId(const QString &id)
{
    QString serial = id;
    // Semicolons and colons separate the fields of a device id, so A:1;B goes in as A_1_B.
    serial.replace(QLatin1Char(';'), QLatin1Char('_'));
    serial.replace(QLatin1Char(':'), QLatin1Char('_'));
    return QStringLiteral("MFG:cutcompanion;MDL:Contour Cutter;CMD:HPGL;CLS:PRINTER;SN:%1;")
        .arg(serial);
}

std::string deviceLine(const cutterport::Cutter &cutter)
{
    const QString id = QString::fromStdString(cutter.id);
    QString info = QStringLiteral("Contour cutter %1").arg(id);
    if (cutter.status == cutterport::Status::AccessDenied)
        info += QStringLiteral(" (no permission)");
    return "direct " + deviceUri(id).toStdString() + ' ' + quoted(makeAndModel()) + ' '
        + quoted(info) + ' ' + quoted(deviceId(id)) + ' ' + quoted(QStringLiteral("USB"));
}

QString queueInfo(const QString &id)
{
    return QLatin1String(kInfoPrefix) + id + QLatin1String(kInfoSuffix);
}

bool isCutterQueue(const QString &deviceUri, const QString &info)
{
    if (idFromUri(deviceUri))
        return true;
    // Without a device URI of this backend, both ends of the description must match.
    return info.startsWith(QLatin1String(kInfoPrefix)) && info.endsWith(QLatin1String(kInfoSuffix));
}

QString defaultQueueName(const QString &id)
{
    QString name = QStringLiteral("cutter-") + id;
    // Characters outside ASCII are replaced as well as the forbidden ones: the id "SN 01" gives
    // cutter-SN_01.
    for (QChar &c : name) {
        if (c.unicode() <= ' ' || c.unicode() >= 127 || QStringLiteral("/\\?'\"#").contains(c))
            c = QLatin1Char('_');
    }
    // The prefix takes 7 of the 127 characters, which leaves 120 for the id.
    return name.left(127);
}

bool isValidQueueName(const QString &name)
{
    if (name.isEmpty() || name.size() > 127)
        return false;
    for (const QChar c : name) {
        // Characters above 127 pass here, though defaultQueueName() replaces them.
        if (c.unicode() <= ' ' || c.unicode() == 127 || QStringLiteral("/\\?'\"#").contains(c))
            return false;
    }
    return true;
}

} // namespace cupscutter
