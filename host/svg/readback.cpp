#include "host/svg/readback.h"

#include "host/svg/svgreader.h"

#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamReader>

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
            if (prefixes.contains(prefix)) {
                return prefix.isEmpty()
                    ? QCoreApplication::translate("SvgReadBack",
                        "On line %1 the default namespace is declared twice in one start tag.")
                          .arg(xml.lineNumber())
                    : QCoreApplication::translate("SvgReadBack",
                        "On line %1 the prefix %2 is declared twice in one start tag.")
                          .arg(xml.lineNumber())
                          .arg(prefix);
            }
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
    QString error = xmlWellFormednessError(bytes);
    if (error.isEmpty() && SvgReader::read(bytes, &error, baseDirectory))
        return true;
    if (reason)
        *reason = error;
    return false;
}
