// What the reader makes of every drawing of the fuzz corpus and of the example sheet, one
// digest line each, against the digest file beside this test: layer names, shape counts,
// rounded bounds, what was skipped and the print outlines, or the message of a refusal. A
// change to how drawings read shows here; where it is meant, regenerate the file with
// CUTCOMPANION_WRITE_READER_DIGEST=1 and say why in the commit.
#include "host/model/hostdocument.h"
#include "host/svg/svgreader.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QString mm(double inches)
{
    return QString::number(qRound64(inches * 2540) / 100.0);
}

QString digestOf(const QByteArray &bytes)
{
    QString error;
    const std::optional<SvgReader::Result> read = SvgReader::read(bytes, &error);
    if (!read)
        return QStringLiteral("refused: ") + error;
    QStringList layers;
    int shapes = 0;
    QRectF bounds;
    for (const std::shared_ptr<HostLayer> &layer : read->document->activePage()->layers()) {
        layers << QStringLiteral("%1(%2)").arg(layer->name()).arg(layer->shapes().size());
        shapes += layer->shapes().size();
        for (const std::shared_ptr<HostShape> &shape : layer->shapes())
            bounds = bounds.united(shape->bounds());
    }
    return QStringLiteral("layers %1; %2 shapes in %3,%4 %5,%6; outlines %7; skipped '%8'%9")
        .arg(layers.join(QLatin1Char('|')))
        .arg(shapes)
        .arg(mm(bounds.left()), mm(bounds.top()), mm(bounds.right()), mm(bounds.bottom()))
        .arg(read->source.printOutlines.size())
        .arg(read->skippedSummary(),
            read->source.repeatsCutShort ? QStringLiteral("; cut short") : QString());
}

// The name in the digest and the path of every drawing it covers.
QVector<QPair<QString, QString>> drawings()
{
    QVector<QPair<QString, QString>> found;
    const QDir corpus(QStringLiteral(CUTCOMPANION_SVG_CORPUS));
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        found.append({ QStringLiteral("svgcorpus/") + name, corpus.filePath(name) });
    found.append({ QStringLiteral("examples/stickers.svg"),
        QStringLiteral(CUTCOMPANION_EXAMPLES_DIR "/stickers.svg") });
    return found;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReaderDigest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDrawingReadsAsBefore_data();
    void everyDrawingReadsAsBefore();
    void theDigestNamesNoOtherDrawing();

private:
    QMap<QString, QString> m_expected;
};

void TestReaderDigest::initTestCase()
{
    const QString digestFile = QStringLiteral(CUTCOMPANION_READER_DIGEST);
    if (qEnvironmentVariableIsSet("CUTCOMPANION_WRITE_READER_DIGEST")) {
        QFile file(digestFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto &[name, path] : drawings())
            file.write((name + QLatin1Char('\t') + digestOf(contents(path)) + '\n').toUtf8());
    }
    const QString text = QString::fromUtf8(contents(digestFile));
    QVERIFY2(!text.isEmpty(), qPrintable(digestFile));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        QVERIFY2(tab > 0, qPrintable(line));
        m_expected.insert(line.left(tab), line.mid(tab + 1));
    }
}

void TestReaderDigest::everyDrawingReadsAsBefore_data()
{
    QTest::addColumn<QString>("path");
    for (const auto &[name, path] : drawings())
        QTest::newRow(qPrintable(name)) << path;
}

void TestReaderDigest::everyDrawingReadsAsBefore()
{
    QFETCH(QString, path);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(m_expected.contains(name), "not in the digest: regenerate it");
    QCOMPARE(digestOf(contents(path)), m_expected.value(name));
}

void TestReaderDigest::theDigestNamesNoOtherDrawing()
{
    QStringList names;
    for (const auto &drawing : drawings())
        names << drawing.first;
    names.sort();
    QCOMPARE(QStringList(m_expected.keys()), names);
}

QTEST_MAIN(TestReaderDigest)
#include "tst_readerdigest.moc"
