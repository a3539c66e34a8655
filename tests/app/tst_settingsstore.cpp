// config.ini: what a start loads from it, what a change and a close write to it, what the
// window reads again after another program wrote it, and typed values beyond a range.
#include "tests/app/windowfixture.h"

#include "app/languagesetting.h"
#include "app/recentdocuments.h"
#include "app/settingsvalues.h"
#include "corel/cdrcontrol.h"
#include "preview/paperview.h"
#include "translations/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <atomic>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Checks how the settings window and its config.ini keep in step: loading at the start, writing on
// a change and on close, and reading again when the file has changed underneath. Tests share no
// state; each builds its own WindowFixture, which gives the path of the file and the services for
// a window. The order of steps decides what is tested: a file written before the window is made
// exercises the load, one written afterwards exercises the reread. Widgets are found by object
// name, and the outcome is read either from them or from the file through a separate QSettings.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void firstCloseWritesAllKeys();
    void roundTrip();
    // Qt Test runs a slot once for each row of the slot named like it with _data added, and does
    // not run the _data slot as a test of its own.
    void loadedValue_data();
    void loadedValue();
    void loadedHorizontalMarkAppliesPreset();
    void loadedCheckBoxesSetIcons();
    void unknownKeysSurviveSave();
    void unwritableConfigIsIgnored();
    void configThatIsNoPlainFile_data();
    void configThatIsNoPlainFile();
    void changeWritesItsKeyAtOnce_data();
    void changeWritesItsKeyAtOnce();
    void anotherProgramsKeysStay();
    void changedFileIsReadBeforeUse_data();
    void changedFileIsReadBeforeUse();
    void rereadKeepsWhatTheFileLacks();
    void typedValueBeyondRange_data();
    void typedValueBeyondRange();
    void calibrationOfTheFile_data();
    void calibrationOfTheFile();
};

namespace {

// The complete set of keys a close leaves in the TK_Plugin section, 19 in all. They are mostly
// widget names too, but the blankCut box is stored as directCut, so a lookup by widget name must
// not use this list blindly.
const QStringList allKeys{ "topDspbx", "leftDspbx", "bottomDspbx", "rightDspbx", "horizontalMark",
    "directCut", "markWidthDspbx", "markHeightDspbx", "markWeightDspbx", "cdrVersion",
    "knifeOffsetChx", "knifeOffsetDspbx", "closeOffsetChx", "closeOffsetDspbx", "autoSort",
    "conSend", "sendCount", "createEdge", "publishToPDF" };

// The value a settings widget shows, whatever its class.
QVariant shownValue(const QWidget &window, const QString &name)
{
    // With no widget of that name the pointer is null, every cast below gives null as well, and
    // the caller gets an invalid QVariant that fails its comparison instead of a crash.
    const QObject *widget = window.findChild<QWidget *>(name);
    if (const auto *box = qobject_cast<const QCheckBox *>(widget))
        return box->isChecked();
    if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(widget))
        return spin->value();
    if (const auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->value();
    // A combo box counts by its index here although the file holds its text, so the expected
    // values for cdrVersion are indices such as 4.
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentIndex();
    return QVariant();
}

// Lists only the keys directly in the TK_Plugin section; the program's own cutcompanion section
// does not count towards the sizes the tests compare.
QStringList storedKeys(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("TK_Plugin"));
    return settings.childKeys();
}

// Qt's warnings while it lives.
class WarningLog
{
public:
    // Only one log may live at a time: the handler is process-wide and writes through the one
    // static pointer, which a second log would redirect and then clear.
    WarningLog()
    {
        // Set before the handler is installed, since a message may arrive as soon as it is.
        log = &m_messages;
        m_previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                // Other message types are dropped, and nothing is passed on to the previous
                // handler while the log lives.
                if (type == QtWarningMsg)
                    *log << message;
            });
    }
    ~WarningLog()
    {
        // The old handler goes back first, so that this one can no longer be called once the
        // pointer is null.
        qInstallMessageHandler(m_previous);
        log = nullptr;
    }
    const QStringList &messages() const { return m_messages; }

private:
    // Static because a Qt message handler is a plain function pointer: the lambda can capture
    // nothing and has no other way to reach the log.
    static inline QStringList *log = nullptr;
    QStringList m_messages;
    QtMessageHandler m_previous;
};

// Watches a named pipe while it lives: whoever opens it to read is let through at once by a
// writer that gives it nothing, so that a program that would wait for ever on it goes on,
// and the opening is noted.
class PipeWatch
{
public:
    explicit PipeWatch(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { watch(); })
    { }
    ~PipeWatch()
    {
        // The loop sees the flag after its current sleep, so the join takes only a few
        // milliseconds. Without the join, destroying a running std::thread would end the program.
        m_done = true;
        m_thread.join();
    }
    bool opened() const { return m_opened; }

private:
    void watch()
    {
        while (!m_done) {
            // Succeeds only while a reader has the pipe open or waits for a writer.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Set from the watching thread and read from the test's, hence atomic. Closing the
                // descriptor at once gives the reader an end of file instead of data.
                m_opened = true;
                ::close(fd);
            }
            // Bounds how long a blocked reader is held up, without keeping a processor busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_done{ false };
    std::atomic<bool> m_opened{ false };
    // Declared last, because members are initialised in this order and the thread uses the path
    // and both flags as soon as it starts.
    std::thread m_thread;
};

// Returns the value as text, whatever type the window wrote, and an empty string for a key that is
// not there.
QString storedValue(const QString &path, const QString &key)
{
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QStringLiteral("TK_Plugin/") + key).toString();
}

// Sets the keys as another program would, and gives the file a modification time of its
// own, so that the change shows however quickly it follows the window's write.
void writeAsAnotherProgram(const QString &path, const QMap<QString, QString> &values)
{
    const QDateTime before = QFileInfo(path).lastModified();
    {
        // The inner scope matters: QSettings writes the file at the latest when it is destroyed,
        // and that write would replace a modification time set earlier.
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(QStringLiteral("TK_Plugin/") + it.key(), it.value());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Counted from the time before the write: a file last changed at 12:00:00 now says 12:00:05, a
    // difference that shows even where file times have a resolution of whole seconds.
    QVERIFY(file.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
}

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QIcon has no comparison of its own, so icons are rendered at one fixed size and compared pixel
// by pixel.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

} // namespace

// No file is written beforehand, so everything found in it afterwards comes from the close alone.
void TestSettingsStore::firstCloseWritesAllKeys()
{
    WindowFixture fixture;
    auto window = fixture.makeWindow();
    QVERIFY(window->close());
    QVERIFY(QFile::exists(fixture.configPath()));

    QStringList keys = storedKeys(fixture.configPath());
    // Both lists are sorted so that only the set of keys counts, not the order in which they are
    // listed.
    keys.sort();
    QStringList expected = allKeys;
    expected.sort();
    QCOMPARE(keys, expected);

    // The form defaults, as QSettings writes typed values.
    QSettings stored(fixture.configPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("TK_Plugin/topDspbx").toString(), QStringLiteral("22.5"));
    // A whole number held by a double spin box is stored without decimals.
    QCOMPARE(stored.value("TK_Plugin/markWeightDspbx").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("TK_Plugin/knifeOffsetDspbx").toString(), QStringLiteral("0.3"));
    QCOMPARE(stored.value("TK_Plugin/horizontalMark").toString(), QStringLiteral("false"));
    QCOMPARE(stored.value("TK_Plugin/sendCount").toString(), QStringLiteral("50"));
    // The combo box is stored as its text, not its index, so the texts in the form are part of the
    // file format.
    QCOMPARE(stored.value("TK_Plugin/cdrVersion").toString(),
        QStringLiteral("CorelDraw.Application.14"));
}

void TestSettingsStore::roundTrip()
{
    WindowFixture fixture;
    // Keyed by widget name, hence blankCut and not directCut. The margins are left out because
    // horizontalMark sets them itself, and cdrVersion is given as an index.
    const QMap<QString, QVariant> changed{
        { "horizontalMark", true },
        { "blankCut", true },
        { "cdrVersion", 7 },
        { "knifeOffsetChx", true },
        { "knifeOffsetDspbx", 0.7 },
        { "closeOffsetChx", true },
        { "closeOffsetDspbx", 2.4 },
        { "autoSort", true },
        { "conSend", true },
        { "sendCount", 123 },
        { "createEdge", true },
        { "publishToPDF", true },
    };
    {
        // The scope destroys the first window before the second is made, so that the values can
        // reach the second only through the file.
        auto window = fixture.makeWindow();
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            QWidget *widget = window->findChild<QWidget *>(it.key());
            if (auto *box = qobject_cast<QCheckBox *>(widget))
                box->setChecked(it.value().toBool());
            else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
                spin->setValue(it.value().toDouble());
            else if (auto *spin = qobject_cast<QSpinBox *>(widget))
                spin->setValue(it.value().toInt());
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                combo->setCurrentIndex(it.value().toInt());
        }
        QVERIFY(window->close());
    }
    QSettings stored(fixture.configPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("TK_Plugin/directCut").toString(), QStringLiteral("true"));
    // Nobody set this margin: ticking horizontalMark moved it from the form's 22.5 to the preset's
    // 8.5, and the preset was saved with the rest.
    QCOMPARE(stored.value("TK_Plugin/topDspbx").toString(), QStringLiteral("8.5"));
    QCOMPARE(stored.value("TK_Plugin/cdrVersion").toString(),
        QStringLiteral("CorelDraw.Application.21"));

    // The same fixture means the same config.ini, so this window loads what the first one saved.
    auto reloaded = fixture.makeWindow();
    for (auto it = changed.begin(); it != changed.end(); ++it)
        QCOMPARE(shownValue(*reloaded, it.key()), it.value());
}

// Each row gives the whole text of config.ini, a widget, and what that widget must show after a
// start. The type inside the QVariant matters, since loadedValue() compares doubles in a way of
// their own.
void TestSettingsStore::loadedValue_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("expected");

    // A key missing from an existing file reads as empty, not as the form default.
    const QByteArray noKeys = "[TK_Plugin]\nautoSort=true\n";
    // The result is the smallest value the box takes, 0.1, whereas a start without a file shows
    // 0.3. The same difference holds for the send count: 0 here, 50 without a file.
    QTest::newRow("missing knife offset") << noKeys << "knifeOffsetDspbx" << QVariant(0.1);
    QTest::newRow("missing closing offset") << noKeys << "closeOffsetDspbx" << QVariant(0.1);
    QTest::newRow("missing send count") << noKeys << "sendCount" << QVariant(0);
    QTest::newRow("missing version") << noKeys << "cdrVersion" << QVariant(0);
    QTest::newRow("missing check box") << noKeys << "conSend" << QVariant(false);
    // The mark width is written by a close but not read by a start, so the 12 in the file has no
    // effect.
    QTest::newRow("unread mark width keeps the form value")
        << QByteArray("[TK_Plugin]\nmarkWidthDspbx=12\n") << "markWidthDspbx" << QVariant(9.0);

    // A hand-edited value that is no finite number reads as a missing key, not as the maximum.
    for (const char *value : { "nan", "inf", "-inf", "1e999" })
        QTest::addRow("knife offset %s", value)
            << QByteArray("[TK_Plugin]\nknifeOffsetDspbx=") + value + "\n"
            << "knifeOffsetDspbx" << QVariant(0.1);
    QTest::newRow("closing offset nan")
        << QByteArray("[TK_Plugin]\ncloseOffsetDspbx=nan\n") << "closeOffsetDspbx" << QVariant(0.1);
    // Numbers beyond a range move to its nearest end: 900 becomes 500, and -3 in the next row
    // becomes 0.
    QTest::newRow("send count above range")
        << QByteArray("[TK_Plugin]\nsendCount=900\n") << "sendCount" << QVariant(500);
    QTest::newRow("send count below range")
        << QByteArray("[TK_Plugin]\nsendCount=-3\n") << "sendCount" << QVariant(0);
    QTest::newRow("send count not a number")
        << QByteArray("[TK_Plugin]\nsendCount=lots\n") << "sendCount" << QVariant(0);
    QTest::newRow("offset in range")
        << QByteArray("[TK_Plugin]\nknifeOffsetDspbx=0.8\n") << "knifeOffsetDspbx" << QVariant(0.8);
    QTest::newRow("offset above range")
        << QByteArray("[TK_Plugin]\ncloseOffsetDspbx=7\n") << "closeOffsetDspbx" << QVariant(3.0);

    // The program's own keys read as their defaults when missing or malformed.
    QTest::newRow("missing contour offset") << noKeys << "contourOffsetDspbx" << QVariant(0.0);
    // The key differs from the widget's name and lives in another section. Unlike the other two
    // offsets this one may be negative.
    QTest::newRow("contour offset inwards") << QByteArray("[cutcompanion]\ncontourOffset=-1.25\n")
                                            << "contourOffsetDspbx" << QVariant(-1.25);
    QTest::newRow("contour offset above range")
        << QByteArray("[cutcompanion]\ncontourOffset=9\n") << "contourOffsetDspbx" << QVariant(3.0);
    // Falls back to 0, not to the lower end of the range as the knife offset does: here the lower
    // end is negative and would be a real offset inwards.
    for (const char *value : { "nan", "wide", "" })
        QTest::addRow("contour offset '%s'", value)
            << QByteArray("[cutcompanion]\ncontourOffset=") + value + "\n"
            << "contourOffsetDspbx" << QVariant(0.0);

    // Index 4 stands for the text ending in 18; the lookup goes from the stored text to the entry
    // that matches it.
    QTest::newRow("known version")
        << QByteArray("[TK_Plugin]\ncdrVersion=CorelDraw.Application.18\n") << "cdrVersion"
        << QVariant(4);
    // A text that matches no entry selects the first one, and so does one that differs only in
    // letter case, as the next row shows.
    QTest::newRow("unknown version")
        << QByteArray("[TK_Plugin]\ncdrVersion=CorelDraw.Application.99\n") << "cdrVersion"
        << QVariant(0);
    QTest::newRow("version in other letter case")
        << QByteArray("[TK_Plugin]\ncdrVersion=coreldraw.application.18\n") << "cdrVersion"
        << QVariant(0);

    // The rows from here follow QVariant's rule for text: empty, 0 and false in any letter case
    // are false, and anything else is true, even the word no in a later row.
    QTest::newRow("bool true") << QByteArray("[TK_Plugin]\nautoSort=true\n") << "autoSort"
                               << QVariant(true);
    QTest::newRow("bool FALSE") << QByteArray("[TK_Plugin]\nautoSort=FALSE\n") << "autoSort"
                                << QVariant(false);
    QTest::newRow("bool 0") << QByteArray("[TK_Plugin]\nautoSort=0\n") << "autoSort"
                            << QVariant(false);
    QTest::newRow("bool empty") << QByteArray("[TK_Plugin]\nautoSort=\n") << "autoSort"
                                << QVariant(false);
    QTest::newRow("bool any other text")
        << QByteArray("[TK_Plugin]\nautoSort=no\n") << "autoSort" << QVariant(true);
    // The two keys contradict each other on purpose: directCut decides, and a key named after the
    // widget is ignored.
    QTest::newRow("blank cut under its own key")
        << QByteArray("[TK_Plugin]\ndirectCut=true\nblankCut=false\n") << "blankCut"
        << QVariant(true);
    // QSettings treats the General section as keys without a group, so this autoSort is not
    // TK_Plugin/autoSort.
    QTest::newRow("key outside the section")
        << QByteArray("[General]\nautoSort=true\n") << "autoSort" << QVariant(false);
    // Values in QVariant's own form are no setting: they read as missing, and decoding one
    // that names an unknown type must not make Qt print its warnings.
    QTest::newRow("variant of an unknown type")
        << QByteArray("[TK_Plugin]\nsendCount=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4QFoo\\0)\n"
                      "note=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5fooo)\n")
        << "sendCount" << QVariant(0);
    // QSettings alone would decode this to bytes spelling true, which would tick the box. The
    // expected false shows that the encoded form is turned down before its content is looked at.
    QTest::newRow("byte array") << QByteArray("[TK_Plugin]\nautoSort=@ByteArray(true)\n")
                                << "autoSort" << QVariant(false);
    // Decoded, the text would select index 4; index 0 shows that it was taken as missing.
    QTest::newRow("byte array of a version")
        << QByteArray("[TK_Plugin]\ncdrVersion=@ByteArray(CorelDraw.Application.18)\n")
        << "cdrVersion" << QVariant(0);
    // A doubled @ is how an INI file of QSettings writes a text that starts with one. The value is
    // therefore the plain text @Variant, which is neither empty, 0 nor false, and so reads as
    // true.
    QTest::newRow("an escaped @ is text")
        << QByteArray("[TK_Plugin]\nautoSort=@@Variant\n") << "autoSort" << QVariant(true);
    // The length is given because the first byte is zero: without it the array would end there and
    // the row would test an empty file. The expected 0, not 50, shows that the file still counts
    // as present.
    QTest::newRow("not an INI file")
        << QByteArray("\x00\xff\x01 garbage [[[\n", 16) << "sendCount" << QVariant(0);
}

void TestSettingsStore::loadedValue()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, widget);
    QFETCH(QVariant, expected);
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig(ini));
    // Starts after the file is written and before the window is made, so that it catches what the
    // load prints.
    const WarningLog warnings;
    const auto window = fixture.makeWindow();
    // Only messages that mention QVariant fail the row; other warnings do not matter here but are
    // printed along with a failure.
    QVERIFY2(warnings.messages().filter(QStringLiteral("QVariant")).isEmpty(),
        qPrintable(warnings.messages().join(QLatin1Char('\n'))));
    const QVariant shown = shownValue(*window, widget);
    // QCOMPARE on two doubles allows for rounding, which a spin box brings in when it rounds to
    // its decimals. The other types must match exactly.
    if (expected.type() == QVariant::Double)
        QCOMPARE(shown.toDouble(), expected.toDouble());
    else
        QCOMPARE(shown, expected);
}

void TestSettingsStore::loadedHorizontalMarkAppliesPreset()
{
    // The stored margins are never read: the preset of the stored orientation decides.
    WindowFixture fixture;
    // None of the stored margins is 8.5, so that value in the boxes can come only from the preset.
    QVERIFY(fixture.writeConfig("[TK_Plugin]\nhorizontalMark=true\ntopDspbx=30\n"
                                "leftDspbx=15\nbottomDspbx=50\nrightDspbx=15\n"));
    const auto window = fixture.makeWindow();
    QVERIFY(child<QCheckBox>(*window, "horizontalMark")->isChecked());
    for (const char *name : { "topDspbx", "leftDspbx", "bottomDspbx", "rightDspbx" })
        QCOMPARE(child<QDoubleSpinBox>(*window, name)->value(), 8.5);
    // The preview keeps margins of its own, so a load has to reach it as well as the spin boxes.
    const PaperView *paper = child<PaperView>(*window, "paperView");
    QCOMPARE(paper->topMargin, 8.5);
    QCOMPARE(paper->bottomMargin, 8.5);
}

// The icon of a button depends on a check box, and a box ticked by the load must change it just as
// a click would. Each of the three keys belongs to a different button.
void TestSettingsStore::loadedCheckBoxesSetIcons()
{
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig("[TK_Plugin]\ndirectCut=true\ncreateEdge=true\n"
                                "publishToPDF=true\n"));
    const auto window = fixture.makeWindow();
    QCOMPARE(iconImage(child<QPushButton>(*window, "sendToCutter")->icon()),
        iconImage(QIcon(QStringLiteral(":/png/BlankCutBtn.png"))));
    QCOMPARE(iconImage(child<QPushButton>(*window, "generateBoundary")->icon()),
        iconImage(QIcon(QStringLiteral(":/png/OutlineBtn.png"))));
    QCOMPARE(iconImage(child<QPushButton>(*window, "printOut")->icon()),
        iconImage(QIcon(QStringLiteral(":/png/SavePdfBtn.png"))));
}

void TestSettingsStore::unknownKeysSurviveSave()
{
    WindowFixture fixture;
    // The escaped bytes are the UTF-8 form of the two characters expected below, a value beyond
    // ASCII that a save must carry over unharmed.
    QVERIFY(fixture.writeConfig("[TK_Plugin]\nsendCount=7\nmachineNote=front desk\n"
                                "[Other]\nowner=\xe5\xba\x97\xe9\x93\xba\n"));
    auto window = fixture.makeWindow();
    QVERIFY(window->close());

    QSettings stored(fixture.configPath(), QSettings::IniFormat);
    // Has to come before the first value is read, because Qt 5 does not take INI files as UTF-8 by
    // default.
    stored.setIniCodec("UTF-8");
    QCOMPARE(stored.value("TK_Plugin/machineNote").toString(), QStringLiteral("front desk"));
    QCOMPARE(stored.value("Other/owner").toString(), QStringLiteral("店铺"));
    QCOMPARE(stored.value("TK_Plugin/sendCount").toString(), QStringLiteral("7"));
    // The one key more is machineNote; the close adds its own keys beside it and does not rewrite
    // the section from nothing.
    QCOMPARE(storedKeys(fixture.configPath()).size(), allKeys.size() + 1);
}

void TestSettingsStore::unwritableConfigIsIgnored()
{
    // A folder in place of the file: nothing is loaded and the close still goes through.
    WindowFixture fixture;
    // Makes a folder whose name is the path of the settings file.
    QVERIFY(QDir().mkpath(fixture.configPath()));
    auto window = fixture.makeWindow();
    // The form's default of 50, not the 0 that a readable file without the key would give: a
    // folder counts as no file at all.
    QCOMPARE(child<QSpinBox>(*window, "sendCount")->value(), 50);
    QVERIFY(window->close());
    QVERIFY(QFileInfo(fixture.configPath()).isDir());
}

// A folder, a named pipe or a device in the place of config.ini: the defaults, one line that
// says so, nothing opened or written, and nothing waits on the pipe.
void TestSettingsStore::configThatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "pipe";
    // The null device accepts reads and writes without an error, so only a look at the kind of
    // file can turn it down.
    QTest::newRow("link to a device") << "device";
}

void TestSettingsStore::configThatIsNoPlainFile()
{
    QFETCH(QString, kind);
    WindowFixture fixture;
    const QString path = fixture.configPath();
    // The data folder has to exist first, since neither mkfifo nor a link creates the folders
    // above it.
    QVERIFY(QDir().mkpath(fixture.dataDir()));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    const QFileInfo before(path);
    {
        // Declared before the window and so destroyed after it: an opening of the pipe while the
        // window is torn down would still be let through instead of hanging the test.
        std::optional<PipeWatch> watch;
        if (kind == QLatin1String("pipe"))
            watch.emplace(path);
        auto window = fixture.makeWindow();
        // The file's name on the short line, the whole path in its tooltip.
        QCOMPARE(statusText(*window),
            QStringLiteral("config.ini is not a plain file; the defaults are used and the "
                           "settings are not saved"));
        QVERIFY(child<StatusLine>(*window, "statusLine")->toolTip().contains(path));
        QVERIFY(statusFailed(*window));
        QCOMPARE(child<QSpinBox>(*window, "sendCount")->value(), 50);
        // Tries both ways of saving, the write at a change and the one at the close.
        child<QSpinBox>(*window, "sendCount")->setValue(7);
        QVERIFY(window->close());
        // The recent documents and the language are kept in the same config.ini through functions
        // of their own, so these must refuse it too: the savers return false, and the loaders give
        // an empty list and the system's language.
        QVERIFY(!RecentDocuments::add(path, fixture.dataDir() + QStringLiteral("sheet.svg")));
        QVERIFY(RecentDocuments::load(path).isEmpty());
        QVERIFY(!LanguageSetting::save(path, LanguageSetting::Choice::English));
        QCOMPARE(LanguageSetting::load(path), LanguageSetting::Choice::System);
        // Asked while the watcher still lives; for a folder or a device there is none and the
        // condition holds by itself.
        QVERIFY(!watch || !watch->opened());
    }
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    // A save that replaced the entry with a new file would leave a plain one here.
    QVERIFY(!after.isFile());
    if (before.isDir())
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // QSettings locks a file through a companion with this ending while it writes, so none may be
    // left behind.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestSettingsStore::changeWritesItsKeyAtOnce_data()
{
    // The widget, the value it is given, and a key with what the file then holds.
    QTest::addColumn<QString>("widget");
    // Must differ from what the form shows at the start, for instance 123 against 50: Qt's widgets
    // signal only a real change, and without the signal nothing is written.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("check box") << "autoSort" << QVariant(true) << "autoSort"
                               << "true";
    QTest::newRow("blank cut under its own key") << "blankCut" << QVariant(true) << "directCut"
                                                 << "true";
    QTest::newRow("offset") << "knifeOffsetDspbx" << QVariant(0.7) << "knifeOffsetDspbx"
                            << "0.7";
    QTest::newRow("count") << "sendCount" << QVariant(123) << "sendCount"
                           << "123";
    QTest::newRow("version") << "cdrVersion" << QVariant(4) << "cdrVersion"
                             << "CorelDraw.Application.18";
    QTest::newRow("mark layout") << "horizontalMark" << QVariant(true) << "horizontalMark"
                                 << "true";
    // The same action as in the row before, looked at through another key: one tick writes the
    // layout and the margins that follow from it, here 8.5 in place of 22.5.
    QTest::newRow("the margins the layout sets") << "horizontalMark" << QVariant(true) << "topDspbx"
                                                 << "8.5";
}

void TestSettingsStore::changeWritesItsKeyAtOnce()
{
    QFETCH(QString, widget);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    // Making a window writes nothing, so the file can come only from the change below.
    QVERIFY(!QFile::exists(fixture.configPath()));

    QWidget *target = window->findChild<QWidget *>(widget);
    if (auto *box = qobject_cast<QCheckBox *>(target))
        box->setChecked(value.toBool());
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(target))
        spin->setValue(value.toDouble());
    else if (auto *spin = qobject_cast<QSpinBox *>(target))
        spin->setValue(value.toInt());
    else if (auto *combo = qobject_cast<QComboBox *>(target))
        combo->setCurrentIndex(value.toInt());
    else
        QFAIL("no such setting");

    // Read while the window is still open, which rules out the close as the writer.
    QCOMPARE(storedValue(fixture.configPath(), key), stored);
    // The changed keys alone: the close still writes the rest.
    QVERIFY(storedKeys(fixture.configPath()).size() < allKeys.size());
}

// The window may write only what was changed in it. Its own view of the other keys can be out of
// date, and saving that would undo another program's work.
void TestSettingsStore::anotherProgramsKeysStay()
{
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig("[TK_Plugin]\nsendCount=7\nknifeOffsetDspbx=0.4\n"));
    auto window = fixture.makeWindow();
    writeAsAnotherProgram(fixture.configPath(), { { "sendCount", "9" } });

    // The window still shows 7 for the send count at this point, so writing the whole form here
    // would put 7 back over the 9.
    child<QCheckBox>(*window, "autoSort")->setChecked(true);
    QCOMPARE(storedValue(fixture.configPath(), "autoSort"), QStringLiteral("true"));
    QCOMPARE(storedValue(fixture.configPath(), "sendCount"), QStringLiteral("9"));

    writeAsAnotherProgram(fixture.configPath(), { { "knifeOffsetDspbx", "1.2" } });
    // The window loaded 0.4 for the knife offset and nobody changed it there, so the 1.2 in the
    // file has to win over it.
    QVERIFY(window->close());
    QCOMPARE(storedValue(fixture.configPath(), "sendCount"), QStringLiteral("9"));
    QCOMPARE(storedValue(fixture.configPath(), "knifeOffsetDspbx"), QStringLiteral("1.2"));
    QCOMPARE(storedValue(fixture.configPath(), "autoSort"), QStringLiteral("true"));
    // The close still fills in the keys the file lacked, up to the full set.
    QCOMPARE(storedKeys(fixture.configPath()).size(), allKeys.size());
}

void TestSettingsStore::changedFileIsReadBeforeUse_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("a command") << "saveAsFile";
    QTest::newRow("the settings panel opening") << "configCenter";
}

void TestSettingsStore::changedFileIsReadBeforeUse()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig("[TK_Plugin]\nknifeOffsetChx=false\nknifeOffsetDspbx=0.4\n"));
    PluginMW::Services services = fixture.services();
    QStringList versions;
    // Records the version that each controller is asked for, which tells whether the file was read
    // before the command chose its drawing program. The list is declared before the window and so
    // outlives the captured reference.
    services.controller = [&versions](const QString &version) {
        versions << version;
        return std::make_unique<CdrControl>(version);
    };
    PluginMW window(services);
    writeAsAnotherProgram(fixture.configPath(),
        { { "knifeOffsetChx", "true" }, { "knifeOffsetDspbx", "0.9" },
            { "cdrVersion", "CorelDraw.Application.18" } });
    // Taken after the other program's write, so that the comparison at the end shows even a
    // rewrite with the same values in another order.
    const QByteArray written = fileBytes(fixture.configPath());
    // Not read before it is used.
    QCOMPARE(child<QDoubleSpinBox>(window, "knifeOffsetDspbx")->value(), 0.4);

    // Either button must trigger the reread: a command because it uses the settings, the panel
    // because it shows them.
    child<QPushButton>(window, qPrintable(button))->click();
    QVERIFY(child<QCheckBox>(window, "knifeOffsetChx")->isChecked());
    QCOMPARE(child<QDoubleSpinBox>(window, "knifeOffsetDspbx")->value(), 0.9);
    QCOMPARE(child<QComboBox>(window, "cdrVersion")->currentIndex(), 4);
    // Exactly one controller, already for the new version; a reread after it was made would leave
    // the old version in the list. For the panel the list is not checked.
    if (button == QLatin1String("saveAsFile"))
        QCOMPARE(versions, QStringList{ QStringLiteral("CorelDraw.Application.18") });
    // Read, not written back.
    QCOMPARE(fileBytes(fixture.configPath()), written);
}

void TestSettingsStore::rereadKeepsWhatTheFileLacks()
{
    // The file another program started holds one key, and the language: the rest of the form
    // stays as the window shows it, not as empty values.
    WindowFixture fixture;
    // Made while there is no file, so the form holds its defaults when the file appears.
    auto window = fixture.makeWindow();
    QVERIFY(fixture.writeConfig("[cutcompanion]\nlanguage=en\n[TK_Plugin]\nautoSort=true\n"));
    child<QPushButton>(*window, "configCenter")->click();
    QVERIFY(child<QCheckBox>(*window, "autoSort")->isChecked());
    // A start with this same file would show 0.1 for the lacking key. A reread must not treat
    // absence that way, or it would wipe what the user sees.
    QCOMPARE(child<QDoubleSpinBox>(*window, "knifeOffsetDspbx")->value(), 0.3);
    QCOMPARE(child<QSpinBox>(*window, "sendCount")->value(), 50);
    QCOMPARE(child<QDoubleSpinBox>(*window, "topDspbx")->value(), 22.5);
}

void TestSettingsStore::typedValueBeyondRange_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    // A double for the send count too, so that one column serves both kinds of spin box.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("offset above") << "knifeOffsetDspbx"
                                  << "2" << 1.5 << "Offset set to 1.5 mm, its largest value";
    QTest::newRow("offset below") << "knifeOffsetDspbx"
                                  << "0" << 0.1 << "Offset set to 0.1 mm, its smallest value";
    QTest::newRow("overcut above") << "closeOffsetDspbx"
                                   << "12.5" << 3.0 << "Overcut set to 3.0 mm, its largest value";
    QTest::newRow("count above") << "sendCount"
                                 << "900" << 500.0 << "Repeat set to 500, its largest value";
    // An empty message means that the status line must not be visible at all.
    QTest::newRow("in range: nothing said") << "knifeOffsetDspbx"
                                            << "0.8" << 0.8 << "";
}

void TestSettingsStore::typedValueBeyondRange()
{
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, message);
    WindowFixture fixture;
    // Fixes the language, so that the English messages in the rows match whatever the system's
    // locale is.
    QVERIFY(fixture.writeConfig("[cutcompanion]\nlanguage=en\n"));
    PluginMW::Services services = fixture.services();
    services.installLanguage = Translations::install;
    // Removes the translation even when a failed check returns early, so that it does not leak
    // into later tests. Declared before the window, it runs after the window is gone.
    struct Uninstall
    {
        ~Uninstall() { Translations::uninstall(); }
    } uninstall;
    PluginMW window(services);
    // Needed because the check of the status line below asks for visibility, which is false for a
    // child of a hidden window.
    window.show();
    child<QPushButton>(window, "configCenter")->click();
    auto *box = child<QAbstractSpinBox>(window, qPrintable(widget));

    box->setFocus();
    // The typed text has to replace the old value; otherwise 2 would be added to the digits
    // already there.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Enter finishes the entry, and with it the correction to the range, the message and the write
    // to the file.
    QTest::keyClick(box, Qt::Key_Enter);

    // QAbstractSpinBox has no value(), so the box has to be cast to its real class first.
    const double shown = qobject_cast<QSpinBox *>(box)
        ? double(qobject_cast<QSpinBox *>(box)->value())
        : qobject_cast<QDoubleSpinBox *>(box)->value();
    QCOMPARE(shown, value);
    const auto *status = child<StatusLine>(window, "statusLine");
    QCOMPARE(status->isVisible() ? status->text() : QString(), message);
    // A correction is shown as a notice, not in the way a failure is.
    QVERIFY(!statusFailed(window) || message.isEmpty());
    // Written as it is shown.
    QCOMPARE(storedValue(fixture.configPath(), widget).toDouble(), value);
}

void TestSettingsStore::calibrationOfTheFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    // One text for all four numbers, so that a row compares them in one go.
    QTest::addColumn<QString>("correction"); // dx, dy in plotter units, scales
    QTest::newRow("no file's keys")
        << QByteArray("[TK_Plugin]\nautoSort=true\n") << QStringLiteral("0 0 1 1");
    // The factor is 40 plotter units to one in the file: 0.25 gives 10 and -1 gives -40.
    QTest::newRow("a move") << QByteArray("[cutcompanion]\ncalibrationX=0.25\ncalibrationY=-1\n")
                            << QStringLiteral("10 -40 1 1");
    QTest::newRow("scales") << QByteArray(
        "[cutcompanion]\ncalibrationScaleX=1.002\ncalibrationScaleY=0.9985\n")
                            << QStringLiteral("0 0 1.002 0.9985");
    // A scale of 0 would cut nothing right: malformed values read as none.
    QTest::newRow("malformed") << QByteArray(
        "[cutcompanion]\ncalibrationScaleX=\ncalibrationScaleY=big\ncalibrationX=inf\n")
                               << QStringLiteral("0 0 1 1");
    // The move stops at 5, so 12 gives 200 and not 480, and the scale stops at 1.05. The keys left
    // out keep 0 and 1.
    QTest::newRow("beyond range") << QByteArray(
        "[cutcompanion]\ncalibrationX=12\ncalibrationScaleY=2\n")
                                  << QStringLiteral("200 0 1 1.05");
}

void TestSettingsStore::calibrationOfTheFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, correction);
    WindowFixture fixture;
    QVERIFY(fixture.writeConfig(ini));
    // Read straight from the file, without a window.
    const CalibrationCorrection read = SettingsValues::load(fixture.configPath()).calibration();
    // arg() prints a double with up to six significant digits and no trailing zeros, so 1.0
    // becomes 1 and 0.9985 stays as it is.
    QCOMPARE(
        QStringLiteral("%1 %2 %3 %4").arg(read.dx).arg(read.dy).arg(read.scaleX).arg(read.scaleY),
        correction);
}

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
