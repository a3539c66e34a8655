#include "host/svg/readback.h"

#include "host/svg/svgreader.h"

#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamReader>

namespace {

QString repeatedPrefixError(qint64 line, const QString &prefix)
{
    return prefix.isEmpty() ? QCoreApplication::translate("SvgReadBack",
               "On line %1 the default namespace is declared twice in one start tag.")
                                  .arg(line)
                            : QCoreApplication::translate("SvgReadBack",
                                "On line %1 the prefix %2 is declared twice in one start tag.")
                                  .arg(line)
                                  .arg(prefix);
}

} // namespace

QString xmlWellFormednessError(const QByteArray &bytes)
{
    // Qt's reader reports everything a strict parser does but a namespace prefix declared
    // twice on one element; that is looked for here.
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamNamespaceDeclarations declarations = xml.namespaceDeclarations();
        QSet<QString> prefixes;
        for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
            const QString prefix = declaration.prefix().toString();
            if (prefixes.contains(prefix))
                return repeatedPrefixError(xml.lineNumber(), prefix);
            prefixes.insert(prefix);
        }
    }
    if (xml.hasError()) {
        QString what = xml.errorString();
        if (what.endsWith(QLatin1Char('.')))
            what.chop(1);
        return QCoreApplication::translate(
            "SvgReadBack", "It is not well-formed XML on line %1: %2.")
            .arg(xml.lineNumber())
            .arg(what);
    }
    return QString();
}

namespace {

// The verdict on a text the reader took (`taken`) or refused with `error`: a UTF-8 text it
// took has been through Qt's XML reader already, so only a prefix declared twice remains to
// be looked for. Any other text is checked apart, and what the strict check finds is the
// reason given.
bool wellFormedAsRead(const QByteArray &bytes, bool taken, const SvgReader::Markup &markup,
    QString error, QString *reason)
{
    if (taken && !markup.asciiMarkup) {
        if (markup.repeatedPrefixLine == 0)
            return true;
        error = repeatedPrefixError(markup.repeatedPrefixLine, markup.repeatedPrefix);
    } else {
        const QString malformed = xmlWellFormednessError(bytes);
        if (malformed.isEmpty() && taken)
            return true;
        if (!malformed.isEmpty())
            error = malformed;
    }
    if (reason)
        *reason = error;
    return false;
}

} // namespace

bool readsBack(const QByteArray &bytes, QString *reason, const QString &baseDirectory)
{
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(bytes, &error, baseDirectory);
    SvgReader::Markup markup;
    if (read)
        markup = { read->source.asciiMarkup, read->repeatedPrefixLine, read->repeatedPrefix };
    return wellFormedAsRead(bytes, read.has_value(), markup, error, reason);
}

bool parsesBack(const QByteArray &bytes, QString *reason)
{
    QString error;
    const std::optional<SvgReader::Markup> markup = SvgReader::readMarkup(bytes, &error);
    return wellFormedAsRead(
        bytes, markup.has_value(), markup.value_or(SvgReader::Markup()), error, reason);
}
