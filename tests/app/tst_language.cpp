// The window's language: the choice kept in config.ini, what it stands for on a system, the
// window in English and in Chinese with no label cut off, and a switch from the menu.
#include "tests/app/windowfixture.h"

#include "app/languagesetting.h"
#include "corel/cdrcontrol.h"
#include "preview/rolllabel.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using LanguageSetting::Choice;
using Translations::Language;

// Q_DECLARE_METATYPE lets these enums be stored in a QVariant, as the test data columns need. It
// specialises a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(LanguageSetting::Choice)
Q_DECLARE_METATYPE(Translations::Language)

namespace {

// Looks for one UTF-16 unit in the range U+4E00 to U+9FFF, the common Chinese characters.
// Punctuation does not count: "Open…" gives false, "绘图程序:" gives true on its first character. An
// empty text gives false.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// A window that installs translations as the program does, on the fixture's data folder.
std::unique_ptr<PluginMW> translatedWindow(WindowFixture &fixture)
{
    // Callers declare the fixture before the window, so the window is destroyed first.
    PluginMW::Services services = fixture.services();
    services.installLanguage = Translations::install;
    return std::make_unique<PluginMW>(services);
}

// The bytes of a whole settings file with this one key; the value goes in as given, so a test can
// also pass an empty or unknown one.
QByteArray configWithLanguage(const QString &value)
{
    return "[cutcompanion]\nlanguage=" + value.toUtf8() + "\n";
}

// The window in a language, showing its settings panel as an operator reads it.
std::unique_ptr<PluginMW> windowIn(WindowFixture &fixture, Language language)
{
    // The file has to be there before the window is built, since the window picks its language at
    // the start. QVERIFY returns without a value and cannot be used in this function, so a failed
    // write gives a null pointer that callers check.
    if (!fixture.writeConfig(configWithLanguage(language == Language::Chinese ? "zh_CN" : "en")))
        return nullptr;
    auto window = translatedWindow(fixture);
    window->show();
    // textRoom() reads real widget sizes, so the window is shown and the panel opened before
    // anything is measured.
    child<QPushButton>(*window, "configCenter")->click();
    return window;
}

// The widgets whose text the form or the window sets; the banner scrolls by design and the
// status line wraps its own text.
QList<QWidget *> textWidgets(const QWidget &window)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // These two are ruled out before the casts below, so they stay out even where they would
        // also match as a label.
        if (qobject_cast<RollLabel *>(widget) || qobject_cast<StatusLine *>(widget))
            continue;
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
            || qobject_cast<QComboBox *>(widget))
            widgets << widget;
    }
    return widgets;
}

// A combo box or any other kind of widget gives an empty string here; callers that need a combo
// box's items read them with itemText().
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// How wide the widget's text may be and how wide it is, in pixels; for a combo box, its
// widest item. Zero and zero when the widget shows no text.
QPair<int, int> textRoom(QWidget *widget)
{
    // The metrics come from the widget's own font, so a widget with a different font is measured
    // correctly.
    const QFontMetrics metrics = widget->fontMetrics();
    // The style decides how much of a check box is left for text beside the indicator, so it is
    // asked rather than guessed. The option must carry the widget's size and state, which
    // initFrom() copies.
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents
            = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return { contents.width(), metrics.horizontalAdvance(box->text()) };
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // QLabel reports a negative indent when none was set; that counts as zero here. The margin
        // lies on both sides, the indent on one: a contents width of 100 with margin 2 and no
        // indent leaves 96.
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const int room = label->contentsRect().width() - 2 * label->margin() - indent;
        return { room, metrics.horizontalAdvance(label->text()) };
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        // The edit field is the part of the box without the arrow, so this is the width in which
        // the chosen item is drawn.
        const QRect field = combo->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Any item may become the chosen one, so the longest decides, not the current one. An
        // empty box needs 0 pixels.
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
        return { field.width(), widest };
    }
    return { 0, 0 };
}

} // namespace

// Translations belong to the whole application while settings belong to a fixture. So each test
// that needs settings or a window makes its own WindowFixture, and cleanup() takes the
// translations away in between. The first group of tests checks the stored choice by itself, the
// second its effect on real windows.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void storedChoice_data();
    void storedChoice();
    void savedChoiceReadsBack_data();
    void savedChoiceReadsBack();
    void savingKeepsTheOtherSettings();
    void choiceOnASystem_data();
    void choiceOnASystem();

    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
    void englishWindowHasNoChinese();
    void chineseWindowShowsTheForm();
    void noTextCutOff_data();
    void noTextCutOff();
    void drawingProgramLabel_data();
    void drawingProgramLabel();
    void menuSwitchesAtOnce();
    void menuOffersLanguagesOnlyWithTranslations();
    void qtOwnTextsFollow();
};

// Qt Test calls this once before the first test, so the font is in place before any window is
// built or measured.
void TestLanguage::initTestCase()
{
    // The offscreen platform's default font is 12 pt; the window sets the 9 pt its form is
    // laid out for, and the status line and menus are measured at the same size.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
}

// Runs after each test and each data row, also when a check failed and the test returned early, so
// a language left installed cannot reach the next one.
void TestLanguage::cleanup()
{
    Translations::uninstall();
}

void TestLanguage::storedChoice_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<Choice>("choice");
    QTest::newRow("no key") << QByteArray("[TK_Plugin]\nautoSort=true\n") << Choice::System;
    QTest::newRow("system") << configWithLanguage("system") << Choice::System;
    QTest::newRow("English") << configWithLanguage("en") << Choice::English;
    QTest::newRow("Chinese") << configWithLanguage("zh_CN") << Choice::Chinese;
    // Case and surrounding blanks do not matter.
    QTest::newRow("edited by hand") << configWithLanguage(" ZH_cn ") << Choice::Chinese;
    // A value that names no known language falls back to the system's language, just like a
    // missing or empty one.
    QTest::newRow("unknown language") << configWithLanguage("fr") << Choice::System;
    QTest::newRow("empty") << configWithLanguage("") << Choice::System;
    // The other section's key of the same name is not the window's.
    QTest::newRow("other section") << QByteArray("[TK_Plugin]\nlanguage=en\n") << Choice::System;
}

void TestLanguage::storedChoice()
{
    QFETCH(QByteArray, config);
    QFETCH(Choice, choice);
    WindowFixture fixture;
    QCOMPARE(LanguageSetting::load(fixture.configPath()), Choice::System); // no file yet
    QVERIFY(fixture.writeConfig(config));
    QCOMPARE(LanguageSetting::load(fixture.configPath()), choice);
}

void TestLanguage::savedChoiceReadsBack_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("stored");
    // Qt Test turns a plain string literal into a QString, which matches the column's type.
    QTest::newRow("system") << Choice::System << "system";
    QTest::newRow("English") << Choice::English << "en";
    QTest::newRow("Chinese") << Choice::Chinese << "zh_CN";
}

void TestLanguage::savedChoiceReadsBack()
{
    QFETCH(Choice, choice);
    QFETCH(QString, stored);
    WindowFixture fixture;
    // No window has run on this fixture, so the folder for the file is made here.
    QVERIFY(QDir().mkpath(fixture.dataDir()));
    QVERIFY(LanguageSetting::save(fixture.configPath(), choice));
    QCOMPARE(LanguageSetting::load(fixture.configPath()), choice);
    // Reads the file through QSettings directly: load() and save() could agree with each other and
    // still use the wrong key or spelling.
    QSettings settings(fixture.configPath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("cutcompanion/language")).toString(), stored);
    // Saving into a new file must create no other section.
    QCOMPARE(settings.childGroups(), QStringList{ QStringLiteral("cutcompanion") });
}

// The nineteen keys are the settings file other installations read; the choice goes beside
// them, as the recent documents do.
void TestLanguage::savingKeepsTheOtherSettings()
{
    WindowFixture fixture;
    {
        // The window closes and is destroyed within this block, so it cannot write to the file
        // once the comparison has begun.
        auto window = fixture.makeWindow();
        child<QCheckBox>(*window, "autoSort")->setChecked(true);
        QVERIFY(window->close());
    }
    QVERIFY(QFile::exists(fixture.configPath()));
    QSettings before(fixture.configPath(), QSettings::IniFormat);
    before.setValue(QStringLiteral("cutcompanion/recentDocuments"), QStringList{ "/a.svg" });
    // Puts the added key on disk before save() works on the same file.
    before.sync();
    QVariantMap tkPlugin;
    // The values are copied now, as the state to compare with after save(). The group has to be
    // ended again, or later keys would be looked up inside TK_Plugin.
    before.beginGroup(QStringLiteral("TK_Plugin"));
    for (const QString &key : before.childKeys())
        tkPlugin.insert(key, before.value(key));
    before.endGroup();
    QCOMPARE(tkPlugin.size(), 19);

    QVERIFY(LanguageSetting::save(fixture.configPath(), Choice::Chinese));

    QSettings after(fixture.configPath(), QSettings::IniFormat);
    after.beginGroup(QStringLiteral("TK_Plugin"));
    // The count shows that no key was added or lost, the loop that no value changed; either check
    // alone would miss the other case.
    QCOMPARE(after.childKeys().size(), 19);
    for (const QString &key : tkPlugin.keys())
        QCOMPARE(after.value(key), tkPlugin.value(key));
    after.endGroup();
    QCOMPARE(after.value(QStringLiteral("cutcompanion/recentDocuments")).toStringList(),
        QStringList{ "/a.svg" });
    QCOMPARE(
        after.value(QStringLiteral("cutcompanion/language")).toString(), QStringLiteral("zh_CN"));
}

// Under the System choice each zh locale gives Chinese and the other locales listed give English.
// An explicit choice wins over the locale, as the last two rows show.
void TestLanguage::choiceOnASystem_data()
{
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("language");
    QTest::newRow("system, Simplified Chinese") << Choice::System << "zh_CN" << Language::Chinese;
    QTest::newRow("system, Traditional Chinese") << Choice::System << "zh_TW" << Language::Chinese;
    QTest::newRow("system, Hong Kong") << Choice::System << "zh_HK" << Language::Chinese;
    QTest::newRow("system, US English") << Choice::System << "en_US" << Language::English;
    QTest::newRow("system, German") << Choice::System << "de_DE" << Language::English;
    QTest::newRow("system, Japanese") << Choice::System << "ja_JP" << Language::English;
    QTest::newRow("system, C") << Choice::System << "C" << Language::English;
    QTest::newRow("English on a Chinese system") << Choice::English << "zh_CN" << Language::English;
    QTest::newRow("Chinese on an English system")
        << Choice::Chinese << "en_US" << Language::Chinese;
}

void TestLanguage::choiceOnASystem()
{
    QFETCH(Choice, choice);
    QFETCH(QString, locale);
    QFETCH(Language, language);
    // The locale is passed in, so the result does not depend on the machine that runs the test.
    QCOMPARE(LanguageSetting::resolve(choice, QLocale(locale)), language);
}

void TestLanguage::startsInTheStoredLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("blankCut");
    QTest::addColumn<QString>("warningTitle");
    // The object name of the menu entry expected to carry the check mark; object names stay the
    // same in both languages.
    QTest::addColumn<QString>("menuChecked");
    QTest::newRow("English") << "en"
                             << "Blank cut"
                             << "Warning"
                             << "languageEnglishAction";
    QTest::newRow("Chinese") << "zh_CN"
                             << "空白切割"
                             << "警告"
                             << "languageChineseAction";
}

void TestLanguage::startsInTheStoredLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, blankCut);
    QFETCH(QString, warningTitle);
    QFETCH(QString, menuChecked);
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig(configWithLanguage(stored)));
    auto window = translatedWindow(fixture);
    QCOMPARE(child<QCheckBox>(*window, "blankCut")->text(), blankCut);
    QCOMPARE(window->findChild<QAction *>(menuChecked)->isChecked(), true);

    // Texts set in the code follow as well: the warning of an unreachable drawing program.
    PluginMW::Services services = fixture.services();
    services.installLanguage = Translations::install;
    // A controller function that returns null plays the drawing program that cannot be reached, so
    // the click below has to end in a warning.
    services.controller = [](const QString &) { return std::unique_ptr<CdrControl>(); };
    // This second window reads the same settings file and so starts in the same language.
    PluginMW unreachable(services);
    child<QPushButton>(unreachable, "generateMark")->click();
    QCOMPARE(fixture.dialogs->warnings.size(), 1);
    QCOMPARE(fixture.dialogs->warnings.first().title, warningTitle);
    // For "en" the text must hold no Chinese, for "zh_CN" it must hold some; the exact wording is
    // left open.
    QCOMPARE(hasChinese(fixture.dialogs->warnings.first().text), stored != "en");
    QCOMPARE(hasChinese(statusText(unreachable)), stored != "en");
}

void TestLanguage::englishWindowHasNoChinese()
{
    WindowFixture fixture;
    auto window = windowIn(fixture, Language::English);
    QVERIFY(window);
    // Offending texts are collected and reported together, so one run names them all instead of
    // stopping at the first.
    QStringList chinese;
    // Goes through all child widgets, not just textWidgets(), because a tooltip can sit on any
    // widget.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        QStringList texts{ shownText(widget), widget->toolTip() };
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        for (const QString &text : texts) {
            if (hasChinese(text))
                chinese << widget->objectName() + QStringLiteral(": ") + text;
        }
    }
    // The menu names each language in itself, so that its readers find it.
    auto *menu = child<QMenu>(*window, "windowMenu");
    // The menu sends this signal before it opens. Sending it by hand brings the entries up to date
    // without opening a popup.
    emit menu->aboutToShow();
    for (const QMenu *shown : { menu, child<QMenu>(*window, "languageMenu") }) {
        for (const QAction *action : shown->actions()) {
            if (action->objectName() != QLatin1String("languageChineseAction")
                && hasChinese(action->text()))
                chinese << action->text();
        }
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    QCOMPARE(child<QAction>(*window, "languageChineseAction")->text(), QStringLiteral("中文"));
}

// In Chinese the form reads exactly as designed; only the version box's label names the
// embedded drawing host rather than CorelDraw.
void TestLanguage::chineseWindowShowsTheForm()
{
    WindowFixture designedFixture;
    // Built before windowIn() installs Chinese, because an installed translation serves every
    // window of the application.
    auto designed = designedFixture.makeWindow(); // no translation: the form's own texts
    WindowFixture fixture;
    auto window = windowIn(fixture, Language::Chinese);
    QVERIFY(window);
    int compared = 0;
    for (QWidget *widget : textWidgets(*designed)) {
        const QString name = widget->objectName();
        // Widgets are paired by object name, so those without one cannot be compared.
        if (name.isEmpty() || name == QLatin1String("cdrVersionLbl"))
            continue;
        QWidget *shown = window->findChild<QWidget *>(name);
        QVERIFY2(shown, qPrintable(name));
        QCOMPARE(shownText(shown), shownText(widget));
        // Push buttons show icons only, so the tooltip is the text an operator reads on them.
        if (qobject_cast<QPushButton *>(widget))
            QCOMPARE(shown->toolTip(), widget->toolTip());
        ++compared;
    }
    // A lower bound, so that the test cannot pass by comparing next to nothing, for example after
    // object names were lost.
    QVERIFY(compared >= 30);
    // The explanations the window adds are Chinese too.
    for (const char *name : { "knifeOffsetChx", "closeOffsetChx", "conSend", "horizontalMark" })
        QVERIFY2(hasChinese(child<QWidget>(*window, name)->toolTip()), name);
}

// The rows come from a real window, so a widget added to the form is covered without a change
// here. Each name gives two rows, such as "en cdrVersionLbl" and "zh cdrVersionLbl". Only names
// are stored, since this window is gone by the time the rows run.
void TestLanguage::noTextCutOff_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("widget");
    WindowFixture fixture;
    auto window = fixture.makeWindow();
    for (const QWidget *widget : textWidgets(*window)) {
        // The buttons carry icons only.
        if (widget->objectName().isEmpty() || qobject_cast<const QPushButton *>(widget))
            continue;
        for (const Language language : { Language::English, Language::Chinese }) {
            const QString row = QStringLiteral("%1 %2").arg(
                language == Language::English ? "en" : "zh", widget->objectName());
            QTest::newRow(qPrintable(row)) << language << widget->objectName();
        }
    }
}

void TestLanguage::noTextCutOff()
{
    QFETCH(Language, language);
    QFETCH(QString, widget);
    WindowFixture fixture;
    // A new window for each row, so its layout comes from that language alone and not from a
    // switch.
    auto window = windowIn(fixture, language);
    QVERIFY(window);
    QWidget *shown = window->findChild<QWidget *>(widget);
    QVERIFY(shown);
    // The first number is the room, the second what the text needs: a text of 52 pixels in a room
    // of 60 passes, one of 61 fails. A widget without measured text gives 0 and 0 and passes.
    const QPair<int, int> room = textRoom(shown);
    QVERIFY2(room.second <= room.first,
        qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                       .arg(shownText(shown))
                       .arg(room.second)
                       .arg(room.first)));
    // One line of the font fits the height too.
    if (qobject_cast<QLabel *>(shown) || qobject_cast<QCheckBox *>(shown))
        QVERIFY(shown->fontMetrics().height() <= shown->height());
}

void TestLanguage::drawingProgramLabel_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << Language::English << "Program:";
    QTest::newRow("Chinese") << Language::Chinese << "绘图程序:";
}

// Here the embedded drawing host answers every version: the label names no product, the
// items keep the versions a settings file holds as their data.
void TestLanguage::drawingProgramLabel()
{
    QFETCH(Language, language);
    QFETCH(QString, label);
    WindowFixture fixture;
    auto window = windowIn(fixture, language);
    QVERIFY(window);
    QCOMPARE(child<QLabel>(*window, "cdrVersionLbl")->text(), label);
    QVERIFY(!child<QLabel>(*window, "cdrVersionLbl")->toolTip().isEmpty());
    auto *versions = child<QComboBox>(*window, "cdrVersion");
    // Eight items for versions 14 to 21, so item n holds version 14 + n; the first and last are
    // checked. The data is compared rather than the visible text, because the data is what the
    // settings file holds.
    QCOMPARE(versions->count(), 8);
    QCOMPARE(versions->itemData(0).toString(), QStringLiteral("CorelDraw.Application.14"));
    QCOMPARE(versions->itemData(7).toString(), QStringLiteral("CorelDraw.Application.21"));
}

void TestLanguage::menuSwitchesAtOnce()
{
    WindowFixture fixture;
    auto window = translatedWindow(fixture);
    // The window must be on screen: isVisible() on the status line below is true only while its
    // parents are visible too.
    window->show();
    auto *blankCut = child<QCheckBox>(*window, "blankCut");
    auto *send = child<QPushButton>(*window, "sendToCutter");
    auto *versionLabel = child<QLabel>(*window, "cdrVersionLbl");
    auto *status = child<StatusLine>(*window, "statusLine");
    // No settings file exists yet, so the window follows the system. The expected language is
    // worked out here, which lets the test run on a system of any language.
    const bool systemChinese = Translations::forLocale(QLocale::system()) == Language::Chinese;
    QCOMPARE(child<QAction>(*window, "languageSystemAction")->isChecked(), true);
    QCOMPARE(hasChinese(blankCut->text()), systemChinese);

    // One menu choice and what must follow from it: the choice the window reports, the value in
    // the file, and whether the texts are then Chinese.
    struct Step
    {
        const char *action;
        Choice choice;
        const char *stored;
        bool chinese;
    };
    // The last step picks Chinese a second time, a switch that changes nothing. On an English
    // system the steps go English, Chinese, English, Chinese, Chinese, so the status line stays at
    // the first and last and goes at the three between.
    const Step steps[] = {
        { "languageEnglishAction", Choice::English, "en", false },
        { "languageChineseAction", Choice::Chinese, "zh_CN", true },
        { "languageSystemAction", Choice::System, "system", systemChinese },
        { "languageChineseAction", Choice::Chinese, "zh_CN", true },
        { "languageChineseAction", Choice::Chinese, "zh_CN", true },
    };
    bool wasChinese = systemChinese;
    for (const Step &step : steps) {
        // A fresh line for each step, since the step before may have cleared it. Whether it is
        // visible afterwards then depends on this switch alone.
        status->report(QStringLiteral("earlier"), StatusLine::Kind::Done);
        child<QAction>(*window, step.action)->trigger();
        // At once, before any event is handled.
        QCOMPARE(window->languageChoice(), step.choice);
        QCOMPARE(blankCut->text(), step.chinese ? QStringLiteral("空白切割") : "Blank cut");
        QCOMPARE(
            send->toolTip(), step.chinese ? QStringLiteral("发送至机器") : "Send to the cutter");
        QCOMPARE(versionLabel->text(), step.chinese ? QStringLiteral("绘图程序:") : "Program:");
        QCOMPARE(hasChinese(child<QCheckBox>(*window, "knifeOffsetChx")->toolTip()), step.chinese);
        // A line said in the other language goes; one in the same language stays.
        QCOMPARE(status->isVisible(), step.chinese == wasChinese);
        // Updated only after the status check, which needs the language from before the switch.
        wasChinese = step.chinese;
        QVERIFY(child<QAction>(*window, step.action)->isChecked());
        // Opened anew in each step and read while the window is still open: the choice is stored
        // with the click, not when the window closes.
        QSettings stored(fixture.configPath(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("cutcompanion/language")).toString(),
            QString::fromLatin1(step.stored));
        // The posted language change that follows leaves the same texts.
        QCoreApplication::sendPostedEvents();
        // Installing a translator posts a language change event to the windows; handling it here
        // shows that it does not undo the texts or set them differently.
        QCoreApplication::processEvents();
        QCOMPARE(blankCut->text(), step.chinese ? QStringLiteral("空白切割") : "Blank cut");
        QCOMPARE(
            send->toolTip(), step.chinese ? QStringLiteral("发送至机器") : "Send to the cutter");
    }

    // The next start takes the stored choice.
    QVERIFY(window->close());
    window.reset();
    // Takes Chinese away first, so the next window can only show it by reading the stored choice
    // and installing it again.
    Translations::uninstall();
    auto next = translatedWindow(fixture);
    QCOMPARE(next->languageChoice(), Choice::Chinese);
    QCOMPARE(child<QCheckBox>(*next, "blankCut")->text(), QStringLiteral("空白切割"));
}

void TestLanguage::menuOffersLanguagesOnlyWithTranslations()
{
    for (const bool translated : { false, true }) {
        WindowFixture fixture;
        auto window = translated ? translatedWindow(fixture) : fixture.makeWindow();
        auto *menu = child<QMenu>(*window, "windowMenu");
        emit menu->aboutToShow();
        QStringList entries;
        // A separator has no text and appears as an empty string, so the expected lists fix the
        // grouping as well as the order.
        for (const QAction *action : menu->actions())
            entries << action->text();
        const QStringList expected = translated
            ? QStringList{ "Open…", "", "Open data folder", "Messages", "Calibration…",
                  "Job history", "Language", "", "About cutcompanion" }
            : QStringList{ "Open…", "", "Open data folder", "Messages", "Calibration…",
                  "Job history", "", "About cutcompanion" };
        if (translated) {
            // The system's language decides how the entries read here.
            if (Translations::forLocale(QLocale::system()) == Language::English)
                QCOMPARE(entries, expected);
            // Object names do not depend on the language, so this part is checked on every system.
            QStringList languages;
            for (const QAction *action : child<QMenu>(*window, "languageMenu")->actions())
                languages << action->objectName();
            QCOMPARE(languages,
                (QStringList{
                    "languageSystemAction", "languageEnglishAction", "languageChineseAction" }));
        } else {
            QCOMPARE(entries, expected);
        }
        // cleanup() runs only after the whole function, so each pass removes its own translation.
        Translations::uninstall();
    }
}

// Qt's own texts (standard buttons, file dialogs) come from Qt's translations, installed with
// scripts/packages.txt.
void TestLanguage::qtOwnTextsFollow()
{
    // Without Qt's own Chinese translations on the machine, the checks on Qt's texts fail here
    // even when the program's translations are fine.
    QVERIFY(Translations::install(Language::Chinese));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    // Only part of the text is compared, which leaves the shortcut letter and punctuation open.
    QCOMPARE(
        QCoreApplication::translate("QFileDialog", "File &name:").contains(QStringLiteral("文件")),
        true);
    // Installing English has to replace Chinese, not add to it, or "Cancel" would still come back
    // translated.
    QVERIFY(Translations::install(Language::English));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    Translations::uninstall();
    // With no translator installed, translate() returns the source text. The window's source texts
    // are Chinese, so this shows that the English translation is gone: it would give "Blank cut".
    QCOMPARE(QCoreApplication::translate("PluginMW", "空白切割"), QStringLiteral("空白切割"));
}

// Widgets need a QApplication, which QTEST_MAIN creates. The .moc file is included below because
// the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
