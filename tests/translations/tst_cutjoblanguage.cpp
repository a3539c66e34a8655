// cutjob speaks the language of the locale it runs in: Chinese for a Chinese locale, English
// for every other, with the English exactly as written in the code.
#include "tests/tools/cutjobprocess.h"

#include <QTest>

namespace {

// cutjob with the locale variables of the row only.
CutjobRun cutjob(const QStringList &arguments, const QStringList &locale)
{
    return runCutjob(QStringLiteral(CUTJOB_PATH), arguments, environmentInLocale(locale));
}

} // namespace

class TestCutjobLanguage : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void helpFollowsTheLocale_data();
    void helpFollowsTheLocale();
};

void TestCutjobLanguage::messages_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    const QStringList devices{ QStringLiteral("devices"), QStringLiteral("extra") };
    const QStringList send{ QStringLiteral("send") };
    const QString devicesEnglish = QStringLiteral("cutjob devices: takes no arguments\n");
    const QString devicesChinese = QStringLiteral("cutjob devices: 不接受参数\n");
    QTest::newRow("C") << QStringList{ "LC_ALL=C" } << devices << 2 << devicesEnglish;
    QTest::newRow("C.UTF-8") << QStringList() << devices << 2 << devicesEnglish;
    QTest::newRow("German") << QStringList{ "LANGUAGE=de_DE" } << devices << 2 << devicesEnglish;
    QTest::newRow("Simplified Chinese")
        << QStringList{ "LANGUAGE=zh_CN" } << devices << 2 << devicesChinese;
    QTest::newRow("Traditional Chinese")
        << QStringList{ "LANGUAGE=zh_TW:en" } << devices << 2 << devicesChinese;
    // The first language listed decides.
    QTest::newRow("German before Chinese")
        << QStringList{ "LANGUAGE=de_DE:zh_CN" } << devices << 2 << devicesEnglish;
    QTest::newRow("send, English") << QStringList() << send << 2
                                   << QStringLiteral("cutjob send: takes exactly one job file\n");
    QTest::newRow("send, Chinese") << QStringList{ "LANGUAGE=zh_CN" } << send << 2
                                   << QStringLiteral("cutjob send: 只接受一个任务文件\n");
}

void TestCutjobLanguage::messages()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const CutjobRun run = cutjob(arguments, locale);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(QString::fromUtf8(run.err), err);
}

void TestCutjobLanguage::helpFollowsTheLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("usage");
    QTest::newRow("English") << QStringList()
                             << QStringLiteral(
                                    "List the instance ids of the attached cutters, one per line.")
                             << QStringLiteral("Usage: cutjob devices [options]");
    QTest::newRow("Chinese") << QStringList{ "LANGUAGE=zh_CN" }
                             << QStringLiteral("列出已连接切割机的实例 ID，每行一个。")
                             << QStringLiteral("用法：cutjob devices [选项]");
}

void TestCutjobLanguage::helpFollowsTheLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, description);
    QFETCH(QString, usage);
    const CutjobRun run = cutjob({ QStringLiteral("devices"), QStringLiteral("--help") }, locale);
    QCOMPARE(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.contains(description), qPrintable(out));
    // The usage line names the command in the words of Qt's translation.
    QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), usage);
    // Qt's own part of the help (the help option's line) follows too, from Qt's translations.
    QCOMPARE(
        out.contains(QStringLiteral("Displays help on commandline options.")), locale.isEmpty());
}

QTEST_GUILESS_MAIN(TestCutjobLanguage)
#include "tst_cutjoblanguage.moc"
