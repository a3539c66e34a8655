// The committed translation sources: lupdate run over the code finds every text translated and
// none that the code no longer has, and each translation keeps its source's place markers.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads the Qt Linguist files listed in TS_FILES and checks them without changing them.
// readMessages() turns a file into a list of these records, which the tests then filter. The
// completeness test works on what lupdate makes of a temporary copy, while the others read the
// files in place. Tests collect the offending messages and fail once at the end, so that one run
// shows the full list.
struct Message
{
    QString context;
    QString source;
    QString type; // of the translation: empty when finished
    QStringList translations; // one, or one per plural form
};

QStringList tsFiles()
{
    return QString::fromUtf8(TS_FILES).split(QLatin1Char('|'));
}

// Walks the file as a stream and carries the last context name and source text along until a
// translation element completes a record. The error string is written on failure only, so pass an
// empty one and check it before trusting the list: after a parse error the messages read so far
// are still returned.
QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            Message message{ context, source,
                xml.attributes().value(QLatin1String("type")).toString(), {} };
            // A plural translation holds one element per form, a plain one its text.
            QString text;
            // Reads up to the closing translation tag. With plural forms, the white space between
            // them also lands in the plain text, which is dropped because the list of forms is not
            // empty then.
            while (!xml.atEnd()
                && !(xml.readNext() == QXmlStreamReader::EndElement
                    && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            // An empty translation still yields one entry, an empty string, so the marker test has
            // something to reject.
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The place markers a text uses, %1 to %99 and %n, sorted and without repeats.
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // Sorting makes word order irrelevant: "%2 of %1" and "%1: %2, %1" both give %1, %2.
    found.removeDuplicates();
    found.sort();
    return found;
}

// One UTF-16 unit from 4E00 to 9FFF is enough. Chinese punctuation lies outside this range and
// does not count.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

QString describe(const Message &message)
{
    // The arg() overload with several strings fills the places in one pass. Chained calls would
    // replace a %1 that is part of the source text itself.
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(message.context, message.source, message.type.isEmpty() ? "finished" : message.type);
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void translationsKeepMarkers_data();
    void translationsKeepMarkers();
    void englishHoldsNoChinese();
    void bothFilesHoldTheSameTexts();
};

void TestTranslationFiles::complete_data()
{
    QTest::addColumn<QString>("tsFile");
    // One row per file, named after it, so a failure tells which translation is concerned.
    for (const QString &path : tsFiles())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// lupdate over a copy, so that the committed file stays as it is. Without -no-obsolete, so
// that a text the code no longer has shows as vanished instead of going unnoticed.
void TestTranslationFiles::complete()
{
    QFETCH(QString, tsFile);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, copy));
    // The copy takes over the permissions of its source, and lupdate has to write to it even when
    // the source tree is read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QStringList arguments{ QStringLiteral("-I"), QStringLiteral(SOURCE_ROOT),
        QStringLiteral("-locations"), QStringLiteral("none") };
    arguments << QString::fromUtf8(SOURCE_DIRS).split(QLatin1Char('|'));
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SOURCE_ROOT));
    lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
    // False both when lupdate could not be started and when it ran longer than a minute.
    QVERIFY2(lupdate.waitForFinished(60000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        lupdate.readAllStandardError().constData());

    QString error;
    const QList<Message> messages = readMessages(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would pass the loop below without having checked a thing.
    QVERIFY(!messages.isEmpty());
    QStringList open;
    for (const Message &message : messages) {
        // lupdate marks a new text as unfinished and one that is gone from the code as vanished. A
        // finished one has no type, so a type that is not empty means work is left.
        if (!message.type.isEmpty())
            open << describe(message);
    }
    QVERIFY2(open.isEmpty(),
        qPrintable(QStringLiteral("run the target cutcompanion_lupdate and translate:\n")
            + open.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::translationsKeepMarkers_data()
{
    // The same rows as for complete(), but here the test reads the files themselves instead of an
    // updated copy.
    complete_data();
}

// A translation that drops or invents a %1 shows the wrong value or a bare marker.
void TestTranslationFiles::translationsKeepMarkers()
{
    QFETCH(QString, tsFile);
    QString error;
    const QList<Message> messages = readMessages(tsFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wrong;
    for (const Message &message : messages) {
        // Plural forms are checked one by one: for the source "%n file(s)" the form "one file"
        // fails, as it has no %n.
        for (const QString &form : message.translations) {
            // The check for empty text is needed on its own, since an empty translation of a
            // source without markers would compare equal. In the message, arg() applies to the
            // literal alone, so a %1 in the described source stays untouched.
            if (form.isEmpty() || markers(form) != markers(message.source))
                wrong << describe(message) + QStringLiteral(" → \"%1\"").arg(form);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::englishHoldsNoChinese()
{
    const QStringList files = tsFiles().filter(QStringLiteral("_en.ts"));
    // Also guards files.first() below, which needs a list that is not empty.
    QCOMPARE(files.size(), 1);
    QString error;
    QStringList chinese;
    for (const Message &message : readMessages(files.first(), &error)) {
        // Joining the plural forms lets one look cover them together.
        if (hasChinese(message.translations.join(QString())))
            chinese << describe(message);
    }
    // The error was filled in when the loop fetched its list, so it can be checked after the loop.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::bothFilesHoldTheSameTexts()
{
    QSet<QString> seen[2];
    const QStringList files = tsFiles();
    // The array has two sets and the loop reads two entries, so another number of files has to
    // stop here.
    QCOMPARE(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QString error;
        for (const Message &message : readMessages(files.at(i), &error))
            seen[i].insert(message.context + QLatin1Char('\t') + message.source);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // Sets ignore the order of the messages, so the two files may list them differently.
    QCOMPARE(seen[0], seen[1]);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
