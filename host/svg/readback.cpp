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

bool readsBack(const QByteArray &bytes, QString *reason, const QString &baseDirectory)
{
    // A UTF-8 text the reader takes has been through Qt's XML reader already: only the
    // prefixes declared twice remain to be looked for. Any other text is checked apart, and
    // what the strict check finds is the reason given.
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(bytes, &error, baseDirectory);
    if (read && !read->source.asciiMarkup) {
        if (read->repeatedPrefixLine == 0)
            return true;
        error = repeatedPrefixError(read->repeatedPrefixLine, read->repeatedPrefix);
    } else {
        const QString malformed = xmlWellFormednessError(bytes);
        if (malformed.isEmpty() && read)
            return true;
        if (!malformed.isEmpty())
            error = malformed;
    }
    if (reason)
        *reason = error;
    return false;
}
