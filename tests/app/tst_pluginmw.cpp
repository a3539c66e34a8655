// The main window's own behaviour: start-up, dragging, the settings toggle, the presets,
// the icon slots, the command frame, the cutter list, the status line and the window menu.
#include "tests/app/windowfixture.h"

#include "app/dialogplacement.h"
#include "app/messagelog.h"
#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "preview/paperview.h"
#include "tests/app/hostsheet.h"
#include "usb/cutterwatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

// Builds the main window on faked services and drives it as a user would, through mouse events,
// clicks, menus and device-change signals, then compares widget state, icons, texts and the calls
// the fakes recorded. A slot whose name ends in _data supplies the rows for the slot of the same
// name, which Qt Test runs once per row. Tests that need a window make their own WindowFixture,
// and what the window reads while it is constructed has to be set in the fakes before that. The
// drawing host, the clipboard and the override cursors belong to the whole process, so the tests
// that use them reset or clear them themselves.
class TestPluginMW : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesFoldersAndOpensCompact();
    void missingDocumentsFolderIsCreated();
    void stackingAndFocusOrder();
    void dragByEmptyStrip_data();
    void dragByEmptyStrip();
    void dragKeptOnScreen_data();
    void dragKeptOnScreen();
    void configCenterToggles();
    void configCenterLeavesPreview();
    void marginPresets();
    void iconsFollowCheckBoxes_data();
    void iconsFollowCheckBoxes();
    void unreachableDrawingProgramWarnsOnce_data();
    void unreachableDrawingProgramWarnsOnce();
    void connectedCommandEndsEnabled_data();
    void connectedCommandEndsEnabled();
    void cutterListRefresh_data();
    void cutterListRefresh();
    void cutterWithoutPermission_data();
    void cutterWithoutPermission();
    void statusLineMovesNothing();
    void emptyCutterList();
    void offsetsShowTheirUnit();
    void toolTipsInTheirOwnColours_data();
    void toolTipsInTheirOwnColours();
    void longToolTipsWrap_data();
    void longToolTipsWrap();
    void statusLineShowsLongTexts_data();
    void statusLineShowsLongTexts();
    void messagesListTheStatusTexts();
    void messageLines_data();
    void messageLines();
    void messageLogKeepsTheNewest();
    void windowMenu_data();
    void windowMenu();
    void aboutNamesTheLibraries();
    void dataFolderShown_data();
    void dataFolderShown();
    void dialogsShowTheOrdinaryCursor_data();
    void dialogsShowTheOrdinaryCursor();
    void dialogPlace_data();
    void dialogPlace();
    void confirmationStandsBesideThePreview();
    void questionFollowsItsUpdates();
};

namespace {

// QIcon has no equality operator, so icons are compared by the pixels they draw at one fixed size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

// Delivers the event at once, without the event queue. The global position is worked out from
// where the target stands at the time of the call, so once a drag has moved the window the same
// local point gives another global one. `button` is the one that changed, NoButton for a move;
// `held` is the state after the event, so a release passes it without the released button.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
    Qt::MouseButtons held)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The entries in list order, so that a comparison also catches an entry added in the wrong place.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The tooltip Qt shows now, once it has been shown for `widget`.
QLabel *shownToolTip(QWidget *widget)
{
    // An empty tooltip text shows nothing, so with no other tip on the screen the result is then
    // null; callers check for that before they use the label.
    QToolTip::showText(widget->mapToGlobal(QPoint(2, 2)), widget->toolTip(), widget);
    // Qt's tip label is a private class and a window of its own, not a child of `widget`, so it is
    // looked for among the top-level widgets by the object name Qt gives it.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return qobject_cast<QLabel *>(top);
    }
    return nullptr;
}

} // namespace

void TestPluginMW::firstStartCreatesFoldersAndOpensCompact()
{
    WindowFixture fixture;
    // The folder has to be missing beforehand, or finding it later would not show that the window
    // made it.
    QVERIFY(!QDir(fixture.dataDir()).exists());
    const auto window = fixture.makeWindow();

    // The empty name stands for the data folder itself. Names are joined on without a separator,
    // so dataDir() has to end with one. The name doubles as the failure message.
    for (const char *folder : { "", "QR Jobs", "QR Pageinfo" })
        QVERIFY2(QDir(fixture.dataDir() + QLatin1String(folder)).exists(), folder);
    // Nothing is written before a setting changes, the window closes or a command exports.
    QVERIFY(!QFile::exists(fixture.configPath()));
    QVERIFY(!QFile::exists(fixture.dataDir() + QStringLiteral("ABDOPQR.plt")));

    // Compact is the strip of buttons alone. The maximum leaves 500 more pixels of height for the
    // panel and none of width.
    QCOMPARE(window->size(), QSize(341, 91));
    QCOMPARE(window->minimumSize(), QSize(341, 91));
    QCOMPARE(window->maximumSize(), QSize(341, 591));
    const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
    // Placed 30 pixels in from the top and from the right: on a screen 800 wide, x is 800 − 341 −
    // 30 = 429.
    QCOMPARE(window->pos(), QPoint(available - 341 - 30, 30));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->windowTitle().isEmpty());
    // The window has not been shown, so isVisible() would be false for its children in any case.
    // isHidden() tells whether the child itself was hidden.
    QVERIFY(child<QWidget>(*window, "configWidget")->isHidden());
    QVERIFY(child<QWidget>(*window, "paintWidget")->isHidden());
    // The embedded host does the work whatever the version: the box says so and keeps the
    // version as its data.
    const auto *version = child<QComboBox>(*window, "cdrVersion");
    // The visible text and the stored id are checked apart, because commands take the version from
    // the entry's data and not from its text.
    QCOMPARE(version->currentText(), QStringLiteral("Drawing program: embedded SVG host"));
    QCOMPARE(version->currentData().toString(), QStringLiteral("CorelDraw.Application.14"));
    QVERIFY(!version->isEnabled());

    // The page preview starts with the form's margins and mark size.
    const PaperView *paper = child<PaperView>(*window, "paperView");
    // The same values as the margins with horizontalMark unchecked, so the preview agrees with the
    // form before a signal has passed between them.
    QCOMPARE(paper->topMargin, 22.5);
    QCOMPARE(paper->bottomMargin, 38.5);
    QCOMPARE(paper->markWidth, 9.0);
}

void TestPluginMW::missingDocumentsFolderIsCreated()
{
    // A fresh Linux account may have no documents folder yet.
    WindowFixture fixture;
    // A changed copy of the services, so the window is constructed directly and not through
    // makeWindow().
    PluginMW::Services services = fixture.services();
    // Only the temporary folder exists. The window has to make Documents, the data folder in it
    // and the job folder in that, which a plain one-level mkdir could not do.
    services.dataParent = fixture.documents.path() + QStringLiteral("/Documents");
    PluginMW window(services);
    QVERIFY(QDir(services.dataParent + QStringLiteral("/TalvikCommonPlugin/QR Jobs")).exists());
}

void TestPluginMW::stackingAndFocusOrder()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();

    QStringList stack;
    // Qt keeps child widgets in stacking order, the later ones on top, so this list also says what
    // covers what: configWidget lies over the rest.
    for (const QObject *object : window->centralWidget()->children()) {
        if (object->isWidgetType())
            stack << object->objectName();
    }
    // The match is exact. Another widget placed directly in the central widget, even one without a
    // name, has to be entered here at its place in the stack.
    QCOMPARE(stack,
        QStringList(
            { "paintWidget", "generateMark", "generateBoundary", "configCenter", "saveAsFile",
                "macName", "printOut", "exitBtn", "minBtn", "sendToCutter", "configWidget" }));

    // The order Tab should follow: the strip of buttons first, then the margins, the mark settings
    // and the version.
    const QStringList focusOrder{ "minBtn", "exitBtn", "macName", "generateMark",
        "generateBoundary", "printOut", "saveAsFile", "configCenter", "sendToCutter", "topDspbx",
        "leftDspbx", "bottomDspbx", "rightDspbx", "horizontalMark", "markWidthDspbx",
        "markHeightDspbx", "markWeightDspbx", "cdrVersion" };
    QStringList chain;
    QWidget *widget = child<QWidget>(*window, "minBtn");
    // The focus chain is a ring that also holds widgets not listed here, such as the editors
    // inside spin boxes; those are stepped over. The walk ends back at minBtn or once all 18 names
    // are found. A missing name leaves the chain short, and the comparison fails.
    do {
        if (focusOrder.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != child<QWidget>(*window, "minBtn") && chain.size() < focusOrder.size());
    QCOMPARE(chain, focusOrder);
}

void TestPluginMW::dragByEmptyStrip_data()
{
    // A point in the window, the settings panel open or not, and whether a drag from it
    // moves the window.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<bool>("moves");
    // The rows that move the window press on bare parts of the strip; the last three press on
    // something that uses the mouse itself.
    QTest::newRow("top edge") << QPoint(50, 0) << false << true;
    QTest::newRow("between the cutter list and the buttons") << QPoint(50, 36) << false << true;
    QTest::newRow("between two buttons") << QPoint(55, 60) << false << true;
    QTest::newRow("below the buttons") << QPoint(120, 86) << false << true;
    // The same point as between the two buttons above: opening the panel must not take the strip's
    // drag away.
    QTest::newRow("strip over the open panel") << QPoint(55, 60) << true << true;
    QTest::newRow("on a button") << QPoint(30, 60) << false << false;
    QTest::newRow("on the cutter list") << QPoint(50, 20) << false << false;
    QTest::newRow("on the settings panel") << QPoint(100, 150) << true << false;
}

void TestPluginMW::dragByEmptyStrip()
{
    QFETCH(QPoint, press);
    QFETCH(bool, panelOpen);
    QFETCH(bool, moves);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    if (panelOpen)
        child<QPushButton>(*window, "configCenter")->click();
    // Read after the panel has opened, so that nothing the opening does to the window counts as
    // part of the drag.
    const QPoint start = window->pos();
    // Small enough to stay clear of the screen edges, where a drag is held back: on an 800 × 600
    // screen the window goes from (429, 30) to (389, 55).
    const QPoint delta(-40, 25);
    // The press goes where a real one would: to the widget under the point.
    QWidget *target = window->childAt(press);
    // Null would mean that the point lies outside the window, so the row itself would be wrong.
    QVERIFY(target);
    // Mouse events carry positions in the receiving widget's coordinates, while the rows give them
    // in the window's.
    const QPoint local = target->mapFrom(window.get(), press);

    // A press that the target ignores goes on to its parents, as it does with a real mouse. A
    // button accepts it, so the window never learns of that press.
    sendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, local + delta, Qt::NoButton, Qt::LeftButton);
    // The window follows the pointer by the whole distance, not by a step towards it.
    QCOMPARE(window->pos(), moves ? start + delta : start);

    // After the release, moving the mouse leaves the window where it is.
    sendMouse(target, QEvent::MouseButtonRelease, local + delta, Qt::LeftButton, Qt::NoButton);
    // Taken anew, so this part holds for rows that moved and rows that did not.
    const QPoint released = window->pos();
    // No button is held in this move. It would shift the window again if the release had not ended
    // the drag.
    sendMouse(target, QEvent::MouseMove, local + 2 * delta, Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->pos(), released);
}

void TestPluginMW::dragKeptOnScreen_data()
{
    // Where the pointer goes, and where the strip of buttons ends up against the screen.
    QTest::addColumn<QPoint>("pointer");
    // Stored as int, because Qt Test columns need a type known to the meta-type system; the test
    // casts it back to Qt::Corner.
    QTest::addColumn<int>("corner");
    QTest::newRow("far up and left") << QPoint(-5000, -5000) << int(Qt::TopLeftCorner);
    QTest::newRow("far down and right") << QPoint(9000, 9000) << int(Qt::BottomRightCorner);
    // Only the bottom edge is meant to hold the strip back here; the test takes the corner's left
    // side as free and checks x against the pointer.
    QTest::newRow("to the bottom edge") << QPoint(300, 599) << int(Qt::BottomLeftCorner);
}

void TestPluginMW::dragKeptOnScreen()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, corner);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A bare point below the buttons, the one that dragByEmptyStrip also drags from.
    const QPoint press(120, 86);
    QWidget *surface = window->centralWidget();
    sendMouse(surface, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // From the left edge of the screen when the pointer goes along the bottom.
    const QPoint wanted = pointer - press;
    // The rows give screen positions, so the local one is derived from them, the reverse of what
    // sendMouse does.
    QMouseEvent move(QEvent::MouseMove, surface->mapFromGlobal(pointer), pointer, Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);

    // The strip is the window above its panel, 341 × 90.
    const QRect strip(window->pos(), QSize(341, 90));
    // Checked for each row before the exact edges, with the position in the message, so a failure
    // says how far off the strip ended.
    QVERIFY2(screen.contains(strip),
        qPrintable(QStringLiteral("strip at %1,%2").arg(strip.x()).arg(strip.y())));
    // The first two rows push against two edges at once, so the whole corner is fixed. QRect's
    // right and bottom are the last pixel inside, on both sides of the comparison.
    switch (Qt::Corner(corner)) {
    case Qt::TopLeftCorner:
        QCOMPARE(strip.topLeft(), screen.topLeft());
        break;
    case Qt::BottomRightCorner:
        QCOMPARE(strip.bottomRight(), screen.bottomRight());
        break;
    // On an 800 × 600 screen the pointer asks for (300, 599) − (120, 86) = (180, 513). A strip 90
    // high would end at 602, past the last row 599, so it is held at y = 510, while x stays at
    // 180: one edge must not disturb the other direction.
    default:
        QCOMPARE(strip.bottom(), screen.bottom());
        QCOMPARE(strip.x(), wanted.x());
        break;
    }
    // Ends the drag before the window goes.
    sendMouse(surface, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
}

void TestPluginMW::configCenterToggles()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *configCenter = child<QPushButton>(*window, "configCenter");
    auto *configWidget = child<QWidget>(*window, "configWidget");

    configCenter->click();
    // The strip plus 500 pixels for the panel, the full height the window allows.
    QCOMPARE(window->size(), QSize(341, 591));
    QVERIFY(!configWidget->isHidden());
    QVERIFY(child<QWidget>(*window, "paintWidget")->isHidden());
    // The same button has to close the panel again, so it must come out of its own click enabled.
    QVERIFY(configCenter->isEnabled());

    configCenter->click();
    QCOMPARE(window->size(), QSize(341, 91));
    QVERIFY(configWidget->isHidden());
    QVERIFY(configCenter->isEnabled());
}

void TestPluginMW::configCenterLeavesPreview()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *configWidget = child<QWidget>(*window, "configWidget");
    auto *paintWidget = child<QWidget>(*window, "paintWidget");

    // The preview and the settings panel share the space below the strip, so only one of them is
    // out at a time.
    window->showJobPreview();
    QCOMPARE(window->size(), QSize(341, 591));
    QVERIFY(!paintWidget->isHidden());
    QVERIFY(configWidget->isHidden());

    // With the preview open, a click swaps the settings in and does not fold the window up: the
    // height stays 591 and only the contents change. Folding up takes another click, as
    // configCenterToggles shows.
    child<QPushButton>(*window, "configCenter")->click();
    QCOMPARE(window->size(), QSize(341, 591));
    QVERIFY(!configWidget->isHidden());
    QVERIFY(paintWidget->isHidden());
}

void TestPluginMW::marginPresets()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *horizontal = child<QCheckBox>(*window, "horizontalMark");
    const PaperView *paper = child<PaperView>(*window, "paperView");
    // Read afresh at each call, in the order top, left, bottom, right; previewMargins keeps the
    // same order so that the two lists can be compared directly.
    const auto margins = [&] {
        return QList<double>{ child<QDoubleSpinBox>(*window, "topDspbx")->value(),
            child<QDoubleSpinBox>(*window, "leftDspbx")->value(),
            child<QDoubleSpinBox>(*window, "bottomDspbx")->value(),
            child<QDoubleSpinBox>(*window, "rightDspbx")->value() };
    };
    const auto previewMargins = [&] {
        return QList<double>{ paper->topMargin, paper->leftMargin, paper->bottomMargin,
            paper->rightMargin };
    };

    // The box starts unchecked, so this is a real change and sends its signal. Setting a check box
    // to the state it already has sends none.
    horizontal->setChecked(true);
    QCOMPARE(margins(), QList<double>({ 8.5, 8.5, 8.5, 8.5 }));
    // The preview has to follow the spin boxes, whose values the preset has just changed.
    QCOMPARE(previewMargins(), margins());

    horizontal->setChecked(false);
    // Unchecking brings back the start values, wider at the top and the bottom only.
    QCOMPARE(margins(), QList<double>({ 22.5, 8.5, 38.5, 8.5 }));
    QCOMPARE(previewMargins(), margins());
}

// Each row pairs a check box with the button whose icon tells what the command will now do.
void TestPluginMW::iconsFollowCheckBoxes_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("checkedIcon");
    QTest::addColumn<QString>("uncheckedIcon");
    QTest::newRow("blank cut") << "blankCut"
                               << "sendToCutter"
                               << ":/png/BlankCutBtn.png"
                               << ":/png/CutBtn.png";
    QTest::newRow("cut boundary") << "createEdge"
                                  << "generateBoundary"
                                  << ":/png/OutlineBtn.png"
                                  << ":/png/LayerBtn.png";
    QTest::newRow("publish PDF") << "publishToPDF"
                                 << "printOut"
                                 << ":/png/SavePdfBtn.png"
                                 << ":/png/PrintBtn.png";
}

void TestPluginMW::iconsFollowCheckBoxes()
{
    QFETCH(QString, checkBox);
    QFETCH(QString, button);
    QFETCH(QString, checkedIcon);
    QFETCH(QString, uncheckedIcon);
    // A missing resource gives an empty image, and two empty images compare equal, so the files
    // are checked first.
    QVERIFY(QFile::exists(checkedIcon));
    QVERIFY(QFile::exists(uncheckedIcon));
    // With two equal pictures the comparisons below would pass even if the icon never changed.
    QVERIFY(iconImage(QIcon(checkedIcon)) != iconImage(QIcon(uncheckedIcon)));

    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *box = window->findChild<QCheckBox *>(checkBox);
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(box && target);

    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(uncheckedIcon)));
    box->setChecked(true);
    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(checkedIcon)));
    // Both directions are tried, so an icon that changes once and stays that way is caught.
    box->setChecked(false);
    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(uncheckedIcon)));
}

// The commands that need the drawing program, one row for each button.
void TestPluginMW::unreachableDrawingProgramWarnsOnce_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name :
        { "generateMark", "generateBoundary", "printOut", "saveAsFile", "sendToCutter" })
        QTest::newRow(name) << name;
}

void TestPluginMW::unreachableDrawingProgramWarnsOnce()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    PluginMW::Services services = fixture.services();
    QStringList progIds;
    bool disabledWhileConnecting = false;
    QPushButton *target = nullptr;
    // The window calls this for its connection to the drawing program. It records the id asked for
    // and looks at the button at that very moment, which the test could not do from outside, since
    // click() returns only after the command has ended.
    services.controller = [&](const QString &progId) {
        progIds << progId;
        // `target` stays null until the window has been built, so a call from the constructor
        // would be recorded without touching a button.
        disabledWhileConnecting = target && !target->isEnabled();
        auto control = std::make_unique<CdrControl>(progId);
        control->connected = false; // the drawing program cannot be reached
        return control;
    };
    // A send to no cutter would stop before it asks the drawing program.
    fixture.cutters.listed = QStringList{ QStringLiteral("SN0001") };
    // Both are needed: an id that is listed but not present does not get into the cutter list.
    fixture.cutters.present = QSet<QString>{ QStringLiteral("SN0001") };
    PluginMW window(services);
    target = window.findChild<QPushButton *>(button);
    QVERIFY(target);
    // Another version than the CorelDraw.Application.14 selected at start, so the recorded id
    // shows that the choice is what gets passed on. setCurrentIndex works on a disabled box too.
    child<QComboBox>(window, "cdrVersion")->setCurrentIndex(3);

    target->click();

    // A single entry: the constructor asked for no connection, and the failed command did not try
    // a second time.
    QCOMPARE(progIds, QStringList{ QStringLiteral("CorelDraw.Application.17") });
    QVERIFY(disabledWhileConnecting);
    // The way out after a failure has to enable the button again too, or the user could not retry
    // after picking another version.
    QVERIFY(target->isEnabled());
    QCOMPARE(fixture.dialogs->warnings.size(), 1);
    QCOMPARE(fixture.dialogs->warnings.first().title, QStringLiteral("警告"));
    QCOMPARE(fixture.dialogs->warnings.first().text,
        QStringLiteral("请确认CorelDraw安装并选择正确的CorelDraw版本..."));
}

void TestPluginMW::connectedCommandEndsEnabled_data()
{
    // The same buttons, now with a drawing program that answers.
    unreachableDrawingProgramWarnsOnce_data();
}

void TestPluginMW::connectedCommandEndsEnabled()
{
    // The real controller, connected to the embedded drawing host.
    QFETCH(QString, button);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(target);
    // Makes sure the embedded host can be reached under this id; otherwise the missing warning
    // below would say nothing about a connected command.
    QVERIFY(
        CdrControl(child<QComboBox>(*window, "cdrVersion")->currentData().toString()).connected);

    target->click();

    QVERIFY(target->isEnabled());
    // The fixture lists no cutter here, so the sendToCutter row ends before the drawing program is
    // asked; it still has to leave the button enabled and give no warning.
    QVERIFY(fixture.dialogs->warnings.isEmpty());
}

void TestPluginMW::cutterListRefresh_data()
{
    // What the discovery reports at start-up, then after a device change.
    QTest::addColumn<QStringList>("listedAtStart");
    QTest::addColumn<QStringList>("listedLater");
    QTest::addColumn<QStringList>("presentLater");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plugged in: appended at the end")
        << QStringList{ "A", "B" } << QStringList{ "A", "B", "C" } << QStringList{ "A", "B", "C" }
        << QStringList{ "A", "B", "C" };
    QTest::newRow("unplugged: dropped") << QStringList{ "A", "B" } << QStringList{ "B" }
                                        << QStringList{ "B" } << QStringList{ "B" };
    // Being listed is not enough. An id is added only when it is also present, so the list stays
    // empty.
    QTest::newRow("listed but neither present")
        << QStringList{} << QStringList{ "A", "B" } << QStringList{} << QStringList{};
    // A is held already and listed twice over, yet keeps its single entry.
    QTest::newRow("already held: not added twice") << QStringList{ "A" } << QStringList{ "A", "A" }
                                                   << QStringList{ "A" } << QStringList{ "A" };
    // "ABC" is new although "abc" is held. "abc" is no longer listed but still present, and
    // presence is what keeps a held entry.
    QTest::newRow("ids compare case-sensitively")
        << QStringList{ "abc" } << QStringList{ "ABC" } << QStringList{ "abc", "ABC" }
        << QStringList{ "abc", "ABC" };
}

void TestPluginMW::cutterListRefresh()
{
    QFETCH(QStringList, listedAtStart);
    QFETCH(QStringList, listedLater);
    QFETCH(QStringList, presentLater);
    QFETCH(QStringList, expected);
    WindowFixture fixture;
    fixture.cutters.listed = listedAtStart;
    // At start-up whatever is listed is present as well, so the list begins as exactly these ids.
    fixture.cutters.present = QSet<QString>(listedAtStart.begin(), listedAtStart.end());
    const auto window = fixture.makeWindow();
    const auto *macName = child<QComboBox>(*window, "macName");
    QCOMPARE(items(macName), listedAtStart);
    // Each look at the cutters makes one discovery and deletes it again. Equal counts show that
    // none is left over.
    QCOMPARE(fixture.cutters.created, 1);
    QCOMPARE(fixture.cutters.deleted, 1);

    fixture.cutters.listed = listedLater;
    fixture.cutters.present = QSet<QString>(presentLater.begin(), presentLater.end());
    // The test sends the watcher's signal itself, so no device has to be plugged in. The list is
    // rebuilt before emit returns, which is why it can be compared straight away.
    CutterWatcher *watcher = window->findChild<CutterWatcher *>();
    QVERIFY(watcher);
    emit watcher->changed();

    QCOMPARE(items(macName), expected);
    // One discovery for the start and one for the change.
    QCOMPARE(fixture.cutters.created, 2);
    QCOMPARE(fixture.cutters.deleted, 2);
}

void TestPluginMW::cutterWithoutPermission_data()
{
    // A and B are attached; what the discovery reports at start-up, then after a device
    // change.
    QTest::addColumn<QStringList>("deniedAtStart");
    QTest::addColumn<QStringList>("listedLater");
    QTest::addColumn<QStringList>("deniedLater");
    QTest::addColumn<QStringList>("expected");
    const QStringList both{ "A", "B" };
    QTest::newRow("marked, the others as ever") << QStringList{ "B" } << both << QStringList{ "B" }
                                                << QStringList{ "A", "B — no permission" };
    // Only the text changes back; the entry keeps its place.
    QTest::newRow("access granted: the mark goes")
        << QStringList{ "B" } << both << QStringList{} << both;
    // A is marked where it stands and is not moved to the end like a new cutter.
    QTest::newRow("access lost: marked in place")
        << QStringList{} << both << QStringList{ "A" } << QStringList{ "A — no permission", "B" };
    // B was marked and is now gone altogether: a mark must not keep an entry in the list.
    QTest::newRow("unplugged: dropped")
        << QStringList{ "B" } << QStringList{ "A" } << QStringList{} << QStringList{ "A" };
    QTest::newRow("plugged in without access: appended marked")
        << QStringList{} << QStringList{ "A", "B", "C" } << QStringList{ "C" }
        << QStringList{ "A", "B", "C — no permission" };
}

void TestPluginMW::cutterWithoutPermission()
{
    QFETCH(QStringList, deniedAtStart);
    QFETCH(QStringList, listedLater);
    QFETCH(QStringList, deniedLater);
    QFETCH(QStringList, expected);
    // Makes the three sets agree: a denied id is listed but not present. With A and B listed and B
    // denied, present holds only A. The set is cleared first because the second call reuses the
    // same fakes.
    const auto report
        = [](FakeCutters &cutters, const QStringList &listed, const QStringList &denied) {
              cutters.listed = listed;
              cutters.denied = QSet<QString>(denied.begin(), denied.end());
              cutters.present.clear();
              for (const QString &id : listed) {
                  if (!denied.contains(id))
                      cutters.present.insert(id);
              }
          };
    WindowFixture fixture;
    // Has to come before makeWindow(), since the window fills its list while it is constructed.
    report(fixture.cutters, { "A", "B" }, deniedAtStart);
    const auto window = fixture.makeWindow();
    const auto *macName = child<QComboBox>(*window, "macName");
    // The start list is worked out from the row: both ids in order, the denied ones with the mark.
    QStringList atStart{ "A", "B" };
    for (QString &id : atStart) {
        if (deniedAtStart.contains(id))
            id += QStringLiteral(" — no permission");
    }
    QCOMPARE(items(macName), atStart);

    report(fixture.cutters, listedLater, deniedLater);
    CutterWatcher *watcher = window->findChild<CutterWatcher *>();
    QVERIFY(watcher);
    emit watcher->changed();
    QCOMPARE(items(macName), expected);
    // A marked entry tells what to do in its tooltip; the others have none of their own.
    for (int i = 0; i < macName->count(); ++i) {
        const QString tip = macName->itemData(i, Qt::ToolTipRole).toString();
        // Compares two truths, so it fails both for a marked entry without the hint and for an
        // unmarked entry that shows it.
        QCOMPARE(tip.contains(QLatin1String("60-cutcompanion.rules")),
            macName->itemText(i).endsWith(QLatin1String("no permission")));
    }
}

void TestPluginMW::statusLineMovesNothing()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    // The form's own widgets, not the helpers Qt makes inside them.
    const auto formWidgets = [&window] {
        QMap<QString, QRect> geometries;
        for (const QWidget *widget : window->centralWidget()->findChildren<QWidget *>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                geometries.insert(widget->objectName(), widget->geometry());
        }
        return geometries;
    };
    const QMap<QString, QRect> before = formWidgets();
    // Two empty maps would be equal as well; this shows that the form's widgets were really
    // collected.
    QVERIFY(before.contains(QStringLiteral("macName")));

    // Runs a real command on the embedded host, so the line appears the way it does for a user.
    child<QPushButton>(*window, "generateMark")->click();
    auto *status = child<StatusLine>(*window, "statusLine");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("4 marks drawn"));
    // Still the compact size: the line must not make the window grow to find room.
    QCOMPARE(window->size(), QSize(341, 91));
    QCOMPARE(formWidgets(), before);
    // It lies over the cutter list, clear of every button.
    const QRect line = status->geometry();
    QVERIFY(QRect(QPoint(0, 0), window->size()).contains(line));
    for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>())
        QVERIFY2(!line.intersects(button->geometry()), qPrintable(button->objectName()));

    // A click puts it away.
    QTest::mouseClick(status, Qt::LeftButton);
    QVERIFY(!status->isVisible());
}

void TestPluginMW::emptyCutterList()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    auto *list = child<QComboBox>(*window, "macName");
    // A text in place of the list, and nothing a send could take for a cutter.
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->placeholderText(), QStringLiteral("No cutter attached"));
    QVERIFY(list->currentText().isEmpty());
    // And it is painted: the list looks unlike itself without the text.
    const QImage shown = list->grab().toImage();
    list->setPlaceholderText(QString());
    const QImage blank = list->grab().toImage();
    // Put back, since the end of the test relies on the list being as the window set it up.
    list->setPlaceholderText(QStringLiteral("No cutter attached"));
    QVERIFY(shown != blank);

    // The list's own menu, not the window's.
    QContextMenuEvent click(
        QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    // Sent to the list itself. If the list did not take the event, it would go on to the window
    // and open the window's menu instead.
    QApplication::sendEvent(list, &click);
    auto *menu = child<QMenu>(*window, "cutterListMenu");
    QVERIFY(menu->isVisible());
    QVERIFY(!child<QMenu>(*window, "windowMenu")->isVisible());
    auto *refresh = child<QAction>(*window, "refreshCuttersAction");
    // Refresh is the menu's only entry, and the same action that is triggered below.
    QCOMPARE(menu->actions(), QList<QAction *>{ refresh });
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    // An open popup takes the mouse and the keyboard, so it is closed before going on.
    menu->hide();

    fixture.cutters.listed = QStringList{ QStringLiteral("SN0001") };
    fixture.cutters.present = QSet<QString>{ QStringLiteral("SN0001") };
    refresh->trigger();
    QCOMPARE(fixture.cutters.created, 2);
    // The new cutter also has to become the current entry. A combo box can hold entries while its
    // index is still -1, and would then go on showing the placeholder.
    QCOMPARE(list->currentText(), QStringLiteral("SN0001"));

    // Unplugged again: the text comes back.
    fixture.cutters.listed.clear();
    fixture.cutters.present.clear();
    refresh->trigger();
    QCOMPARE(list->count(), 0);
    // The placeholder is shown only while no entry is current, so the index has to fall back to
    // -1.
    QCOMPARE(list->currentIndex(), -1);
}

void TestPluginMW::offsetsShowTheirUnit()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    // The boxes are on the settings panel, which has to be open for their widths to be the ones a
    // user sees.
    child<QPushButton>(*window, "configCenter")->click();
    for (const char *name : { "knifeOffsetDspbx", "closeOffsetDspbx" }) {
        auto *box = child<QDoubleSpinBox>(*window, name);
        QVERIFY2(box->text().endsWith(QLatin1String(" mm")), name);
        // Whole, in the box's own room.
        const auto *edit = box->findChild<QLineEdit *>();
        QVERIFY(edit);
        // The width the text really gets: the editor without its frame on the left and on the
        // right.
        const int room
            = edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QVERIFY2(edit->fontMetrics().horizontalAdvance(box->text()) <= room, name);
    }
}

void TestPluginMW::toolTipsInTheirOwnColours_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("minimise") << "minBtn";
    QTest::newRow("close") << "exitBtn";
}

// The buttons' colours stay on the buttons: their tooltips look like every other one.
void TestPluginMW::toolTipsInTheirOwnColours()
{
    QFETCH(QString, button);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(target);
    // The button's own colour, taken before the tip appears so that both can be compared later.
    const QColor buttonColour = target->grab().toImage().pixelColor(target->rect().center());
    QLabel *tip = shownToolTip(target);
    QVERIFY(tip);
    // Three pixels in from the left and half-way down: past the border and before the text, so the
    // pixel is plain background.
    const QColor tipColour = tip->grab().toImage().pixelColor(3, tip->height() / 2);
    // Hidden before the checks, because a failing check returns at once and would leave the tip up
    // for the next row.
    QToolTip::hideText();
    QVERIFY(tipColour != buttonColour);
    // Being unlike the button is not enough; the tip has to have the colour that Qt's palette
    // gives to tooltips.
    QCOMPARE(tipColour, QToolTip::palette().color(QPalette::ToolTipBase));
}

void TestPluginMW::longToolTipsWrap_data()
{
    QTest::addColumn<QString>("widget");
    for (const char *name : { "horizontalMark", "knifeOffsetChx", "closeOffsetDspbx", "autoSort",
             "conSend", "createEdge", "publishToPDF", "cdrVersion" })
        QTest::newRow(name) << name;
}

void TestPluginMW::longToolTipsWrap()
{
    QFETCH(QString, widget);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    // Several of these widgets are on the settings panel.
    child<QPushButton>(*window, "configCenter")->click();
    QWidget *target = window->findChild<QWidget *>(widget);
    QVERIFY(target);
    QLabel *tip = shownToolTip(target);
    QVERIFY(tip);
    // The label is measured before the tip is hidden, as Qt may then delete it.
    const int width = tip->width();
    const int lineHeight = tip->fontMetrics().lineSpacing();
    // The tip's whole width, margins included, in characters of average width. The division rounds
    // down: with 6 pixels a character, 365 pixels count as 60 and 366 as 61.
    const int chars = width / tip->fontMetrics().averageCharWidth();
    const int height = tip->height();
    QToolTip::hideText();
    // At most some 60 characters a line, whatever room the screen leaves.
    QVERIFY2(chars <= 60, qPrintable(QStringLiteral("%1 characters wide").arg(chars)));
    // A narrow tip could also be one short line; a height of two lines shows that the text was
    // wrapped.
    QVERIFY(height >= 2 * lineHeight);
}

void TestPluginMW::statusLineShowsLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    QTest::addColumn<QString>("ending"); // kept at the end, also when shortened
    QTest::newRow("one line") << "4 marks drawn" << false << "drawn";
    QTest::newRow("two lines") << "Layers set for printing: guide, crease and cut layers do not "
                                  "print"
                               << false << "print";
    // Too long for two lines, so the middle has to go and the file name has to stay.
    QTest::newRow("long path") << "PDF written to /home/operator/Documents/customers/2026/"
                                  "december/a folder with a long name/stickers for the shop "
                                  "window.pdf"
                               << true << "window.pdf";
    // Without a space in the path there is hardly a place to break at, and its characters are much
    // wider than Latin ones.
    QTest::newRow("long path, Chinese")
        << QStringLiteral("PDF 已写入 /home/操作员/文档/客户/二〇二六年/十二月/"
                          "一个名字很长很长很长很长的文件夹/橱窗用的贴纸.pdf")
        << true << QStringLiteral("贴纸.pdf");
}

void TestPluginMW::statusLineShowsLongTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    QFETCH(QString, ending);
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    auto *status = child<StatusLine>(*window, "statusLine");
    // Reported directly, so the texts need no command that would produce them.
    status->report(text, StatusLine::Kind::Done);

    // The label and its tooltip keep the whole text, whatever is drawn.
    QCOMPARE(status->text(), text);
    QCOMPARE(status->toolTip(), text);
    const QStringList lines = status->shownLines();
    // A line breaks at a space, which shownLines() leaves out, so joining with one gives an
    // unshortened text back exactly.
    const QString shown = lines.join(QLatin1Char(' '));
    QVERIFY2(!lines.isEmpty() && lines.size() <= 2, qPrintable(lines.join('|')));
    if (shortened) {
        // The ellipsis character has to stand between a kept beginning, the first six characters,
        // and a kept end, so the text is cut in its middle.
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.startsWith(text.left(6))
                && shown.endsWith(ending),
            qPrintable(shown));
    } else {
        QCOMPARE(shown, text);
    }
    // Every line whole: as wide as the line at most, and each as tall as its font's full
    // height, descenders and the glyphs of the font that draws Chinese included.
    const QRect box = status->contentsRect();
    const QFontMetrics metrics(status->font());
    QVERIFY2(lines.size() * metrics.height() <= box.height(),
        qPrintable(QStringLiteral("%1 lines of %2 px in %3 px")
                       .arg(lines.size())
                       .arg(metrics.height())
                       .arg(box.height())));
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= box.width(), qPrintable(line));
        // The lines share the height evenly, rounded down: two lines in 31 pixels have 15 each.
        // Measuring the text itself and not the font catches characters that come from a taller
        // substitute font.
        QVERIFY2(
            metrics.boundingRect(line).height() <= box.height() / lines.size(), qPrintable(line));
    }
    // Still clear of every button.
    for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>())
        QVERIFY2(
            !status->geometry().intersects(button->geometry()), qPrintable(button->objectName()));
}

void TestPluginMW::messagesListTheStatusTexts()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    // Tracing shows what it is doing first; that is no message of its own.
    child<QCheckBox>(*window, "createEdge")->setChecked(true);
    QStringList said;
    for (const char *button : { "generateMark", "generateBoundary", "saveAsFile" }) {
        child<QPushButton>(*window, button)->click();
        // Read after the command has ended, so only its last text is collected. The list is later
        // compared with exactly these, and an entry for a passing text would show up as one too
        // many.
        said << statusText(*window);
    }
    window->findChild<QAction *>(QStringLiteral("messagesAction"))->trigger();
    // The dialog may come up only after more events have been handled, so the check is repeated
    // for a while before it fails.
    QTRY_VERIFY(child<QDialog>(*window, "messagesDialog")->isVisible());
    auto *list = child<QPlainTextEdit>(*window, "messagesText");
    QVERIFY(list->isReadOnly());
    QVERIFY(list->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Hours, minutes and seconds in two digits, two spaces, then the text.
    const QRegularExpression timed(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)  (.+)$"));
    const auto listed = [&] {
        QStringList texts;
        for (const QString &line : list->toPlainText().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = timed.match(line);
            // A line without a plausible time, such as 24:00:00, is kept with a prefix and not
            // dropped, so the comparison fails and shows it.
            texts << (match.hasMatch() && match.captured(1).toInt() < 24
                        && match.captured(2).toInt() < 60
                    ? match.captured(4)
                    : QStringLiteral("untimed: ") + line);
        }
        return texts;
    };
    // Oldest first, in the order in which the commands were run.
    QCOMPARE(listed(), said);

    // A text said while the list is open joins it.
    child<QPushButton>(*window, "generateMark")->click();
    said << statusText(*window);
    QCOMPARE(listed(), said);

    // Copy gives every line as the list shows it.
    QApplication::clipboard()->clear();
    child<QPushButton>(*window, "copyMessagesButton")->click();
    QCOMPARE(QApplication::clipboard()->text(), list->toPlainText());
}

void TestPluginMW::messageLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("line");
    QTest::newRow("text alone") << "4 marks drawn"
                                << ""
                                << "09:05:07  4 marks drawn";
    // A detail and a text of several lines go on below, under the text.
    QTest::newRow("with a detail") << "Not saved: /mnt/job.plt could not be written"
                                   << "Permission denied."
                                   << "09:05:07  Not saved: /mnt/job.plt could not be written\n"
                                      "          Permission denied.";
    // A line break inside the text is indented in the same way, and an empty detail adds no line.
    QTest::newRow("text of two lines") << "Sending\nto SN0001"
                                       << ""
                                       << "09:05:07  Sending\n          to SN0001";
}

void TestPluginMW::messageLines()
{
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QFETCH(QString, line);
    MessageLog log;
    // A fixed time keeps the expected line exact. Its single digits, 9, 5 and 7, also check the
    // padding to 09:05:07.
    log.add(text, detail, QDateTime(QDate(2026, 12, 31), QTime(9, 5, 7)));
    QCOMPARE(log.text(), line);
}

void TestPluginMW::messageLogKeepsTheNewest()
{
    MessageLog log;
    const QDateTime time(QDate(2026, 12, 31), QTime(9, 5, 7));
    // Runs one past the limit on purpose. With a limit of 3 it would add 0, 1, 2 and 3, and 0
    // would have to go, leaving 1 to 3.
    for (int i = 0; i <= MessageLog::kMaxEntries; ++i)
        log.add(QString::number(i), QString(), time);
    QCOMPARE(log.entries().size(), MessageLog::kMaxEntries);
    QCOMPARE(log.entries().first().text, QStringLiteral("1"));
    QCOMPARE(log.entries().last().text, QString::number(MessageLog::kMaxEntries));
}

void TestPluginMW::windowMenu_data()
{
    QTest::addColumn<bool>("opensDocuments");
    QTest::addColumn<QStringList>("entries");
    // The empty strings are separators, whose actions have no text.
    QTest::newRow("embedded drawing program")
        << true
        << QStringList{ "Open…", "recent.svg", "", "Open data folder", "Messages", "Calibration…",
               "Job history", "", "About cutcompanion" };
    // Without a way to open documents, the opening entry, the recent file and the separator after
    // them are gone, so the menu does not begin with a separator.
    QTest::newRow("drawing program that opens its own files")
        << false
        << QStringList{ "Open data folder", "Messages", "Calibration…", "Job history", "",
               "About cutcompanion" };
}

void TestPluginMW::windowMenu()
{
    QFETCH(bool, opensDocuments);
    QFETCH(QStringList, entries);
    WindowFixture fixture;
    PluginMW::Services services = fixture.services();
    // The window takes an absent service to mean that it cannot open documents itself.
    if (!opensDocuments)
        services.openDocument = nullptr;
    const QString recent = fixture.documents.filePath(QStringLiteral("recent.svg"));
    QFile file(recent);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A very small drawing, yet a complete one: the first row needs it to open successfully.
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='10mm'/>");
    // Closing writes the buffered text out, so the window finds the whole file.
    file.close();
    PluginMW window(services);
    QString error;
    // Opening succeeds only with the service in place. The file then becomes the recent entry that
    // the first row expects in the menu.
    QCOMPARE(window.openDocument(recent, &error), opensDocuments);
    window.show();

    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(100, 5), window.mapToGlobal(QPoint(100, 5)));
    QApplication::sendEvent(&window, &event);
    auto *menu = child<QMenu>(window, "windowMenu");
    // The menu may open only after more events have been handled, so this waits for it.
    QTRY_VERIFY(menu->isVisible());
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown << action->text();
    QCOMPARE(shown, entries);
    menu->hide();
}

void TestPluginMW::aboutNamesTheLibraries()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    // The whole log is compared, so a second dialog or one of another kind would fail too.
    QCOMPARE(fixture.dialogs->log, QStringList{ QStringLiteral("information About cutcompanion") });
    const QString text = fixture.dialogs->informations.first().text;
    // Only the beginnings of the version numbers are checked, so smaller updates do not break the
    // test.
    for (const char *part : { "cutcompanion 0.", "Qt 5.", "libusb", "LGPL", "licence" })
        QVERIFY2(text.contains(QLatin1String(part)), part);
}

void TestPluginMW::dataFolderShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("file manager opens it") << true;
    QTest::newRow("no file manager") << false;
}

void TestPluginMW::dataFolderShown()
{
    QFETCH(bool, shown);
    WindowFixture fixture;
    // What the faked file manager will answer when it is asked to show a folder.
    fixture.showFolders = shown;
    const auto window = fixture.makeWindow();
    window->findChild<QAction *>(QStringLiteral("dataFolderAction"))->trigger();
    // Asked exactly once, with the data folder, whether or not it then opens.
    QCOMPARE(fixture.shownFolders, QStringList{ fixture.dataDir() });
    // The window is not shown here, so isVisible() would be false in both rows. isVisibleTo() asks
    // whether the line would be seen if the window were.
    QCOMPARE(child<StatusLine>(*window, "statusLine")->isVisibleTo(window.get()), !shown);
    if (!shown)
        QVERIFY(statusText(*window).startsWith(QStringLiteral("Could not show the folder ")));
}

void TestPluginMW::dialogsShowTheOrdinaryCursor_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog :
        { "warning", "information", "confirm", "choose", "saveFileName", "openFileName" })
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

void TestPluginMW::dialogsShowTheOrdinaryCursor()
{
    QFETCH(QString, dialog);
    // A command on a large sheet runs under the wait cursor, perhaps nested, and asks.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Override cursors form a stack, with this one on top of the busy cursor. A dialog that took
    // off only one would still show the other.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool asked = false;
    bool ordinaryWhileAsked = false;
    // Queued now, run by the dialog's own event loop: the calls below return only when the dialog
    // is closed, so this is the one chance to look at it.
    QTimer::singleShot(0, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        asked = shown != nullptr;
        ordinaryWhileAsked = QGuiApplication::overrideCursor() == nullptr;
        // Closing ends the dialog's loop; without it the call below would wait for a user.
        if (shown)
            shown->close();
    });
    WidgetDialogs dialogs;
    const QString title = QStringLiteral("Title");
    const QString text = QStringLiteral("Text");
    if (dialog == QLatin1String("warning"))
        dialogs.warning(nullptr, title, text);
    else if (dialog == QLatin1String("information"))
        dialogs.information(nullptr, title, text);
    else if (dialog == QLatin1String("confirm"))
        dialogs.confirm(nullptr, title, text);
    else if (dialog == QLatin1String("choose"))
        dialogs.choose(nullptr, title, text, { QStringLiteral("Yes"), QStringLiteral("No") });
    else if (dialog == QLatin1String("saveFileName"))
        dialogs.saveFileName(nullptr, title, QDir::tempPath(), QStringLiteral("Jobs (*.plt)"));
    else
        dialogs.openFileName(nullptr, title, QDir::tempPath(), QStringLiteral("Jobs (*.plt)"));

    // Without this, a dialog that never appeared would be reported as one with the wrong cursor.
    QVERIFY(asked);
    QVERIFY(ordinaryWhileAsked);
    // The command's cursors are back as they were.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Takes the top cursor off to see the one below. Both have to be back, in their old order, and
    // after the second removal nothing may be left for later tests.
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A dialog goes beside the window it asks about, on the side with room, and stays on the
// screen.
void TestPluginMW::dialogPlace_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect fullHd(0, 0, 1920, 1080);
    // There is a gap of 8 pixels between the two, and the tops are level: x = 1549 − 8 − 400 =
    // 1141.
    QTest::newRow("preview at the top right: to its left")
        << QRect(1549, 30, 341, 591) << QSize(400, 200) << fullHd << QPoint(1141, 30);
    // Nothing is free on the left, so x = 0 + 341 + 8 = 349.
    QTest::newRow("at the left edge: to its right")
        << QRect(0, 30, 341, 591) << QSize(400, 200) << fullHd << QPoint(349, 30);
    // The left has 600 pixels and the right 1024 − 941 = 83, both too few for 700. Below, y = 30 +
    // 91 + 8 = 129, and with level right edges x = 941 − 700 = 241.
    QTest::newRow("too wide for either side: below, right edges level")
        << QRect(600, 30, 341, 91) << QSize(700, 200) << QRect(0, 0, 1024, 768) << QPoint(241, 129);
    // The window reaches the bottom of the screen as well, so only the space above is left: y =
    // 500 − 8 − 200 = 292 and x = 1920 − 400 = 1520.
    QTest::newRow("as wide as the screen: above, kept on it")
        << QRect(0, 500, 1920, 580) << QSize(400, 200) << fullHd << QPoint(1520, 292);
    // The screen begins at x = 1920, so room is counted from there and not from 0: 3469 − 8 − 400
    // = 3061.
    QTest::newRow("on a second screen") << QRect(3469, 30, 341, 591) << QSize(400, 200)
                                        << QRect(1920, 0, 1920, 1080) << QPoint(3061, 30);
    // Level tops would put the bottom at 950 + 200 = 1150, past 1080, so the dialog is moved up to
    // 1080 − 200 = 880.
    QTest::newRow("a window low on the screen: the dialog's bottom on it")
        << QRect(1549, 950, 341, 91) << QSize(400, 200) << fullHd << QPoint(1141, 880);
    // Pushed back onto the screen, a dialog on the left covers x from 100 to 200, 100 pixels of
    // the window, and one on the right covers 600 to 750, which is 150. The left wins.
    QTest::newRow("no room anywhere: where it covers least")
        << QRect(100, 0, 650, 600) << QSize(200, 100) << QRect(0, 0, 800, 600) << QPoint(0, 0);
}

void TestPluginMW::dialogPlace()
{
    QFETCH(QRect, window);
    QFETCH(QSize, dialog);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    // The placing is plain arithmetic on rectangles, so screens that the test machine lacks can be
    // tried without a window.
    QCOMPARE(besidePosition(window, dialog, screen), expected);
}

// The real confirmation of a send opens beside the preview, not over it.
void TestPluginMW::confirmationStandsBesideThePreview()
{
    WindowFixture fixture;
    PluginMW::Services services = fixture.services();
    // The dialogs that the program itself uses, in place of the fixture's recorder, which opens no
    // box whose position could be measured.
    services.dialogs = std::make_shared<WidgetDialogs>();
    QStringList sent;
    // Takes the place of the transfer to a cutter and keeps the job, so that a send would be
    // noticed.
    services.transfer = [&sent](CutterTransfer &, const QString &job) { sent << job; };
    PluginMW window(services);
    // The host is one object for the whole process, so documents from earlier tests are cleared
    // before this one is made.
    DrawingHost::instance().reset();
    QVERIFY(addTwoSquares(hostDocument(8, 10)->activeLayer()));
    child<QCheckBox>(window, "blankCut")->setChecked(true);
    // Entered straight into the box, as the fixture's discovery reports no cutter.
    child<QComboBox>(window, "macName")->addItem(QStringLiteral("SN0001"));
    // Room on the offscreen screen beside the preview.
    window.move(QGuiApplication::primaryScreen()->availableGeometry().width() - window.width(), 0);
    window.show();
    // Positions on the screen can be relied on only once the window is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QRect shown;
    QString title;
    QRect preview;
    // Runs inside the box's own event loop, while the click below is still waiting for an answer.
    QTimer::singleShot(0, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shown = box->frameGeometry();
            title = box->windowTitle();
            // Measured at the same moment as the box, in screen coordinates, so that the two can
            // be compared.
            preview = QRect(window.mapToGlobal(QPoint()), window.size());
            // Cancel ends the command without a send and lets the click return.
            static_cast<QMessageBox *>(box)->button(QMessageBox::Cancel)->click();
        }
    });
    child<QPushButton>(window, "sendToCutter")->click();
    // Also fails when no box came up, because the title is then still empty; the empty rectangle
    // alone would pass the check for overlap.
    QCOMPARE(title, QStringLiteral("Ready to cut?"));
    QVERIFY(!child<QWidget>(window, "paintWidget")->isHidden());
    QVERIFY2(!shown.intersects(preview),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown));
    // The cancelled question has to stop the job before the transfer.
    QVERIFY(sent.isEmpty());
    // Leaves no document in the shared host for the tests that follow.
    DrawingHost::instance().reset();
}

// A real question box shows each new text of its updates and closes with no choice once
// they end.
void TestPluginMW::questionFollowsItsUpdates()
{
    WidgetDialogs dialogs;
    QuestionUpdates updates;
    QString shownText;
    // choose() does not return while the box is open, so the updates have to come from its own
    // event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        updates.setText(QStringLiteral("Sending to SN0001: 6.2 of 12.7 kB (48%)"));
        // Read directly after setText(), so the box has to change at once and not at some later
        // event.
        shownText = box->text();
        // Ends the question from outside, as happens when the work it asks about is over. It also
        // closes the box, which lets choose() return.
        updates.end();
    });
    const int choice = dialogs.choose(nullptr, QStringLiteral("Sending"),
        QStringLiteral("Sending to SN0001: 0.0 of 12.7 kB (0%)"),
        { QStringLiteral("Stop sending"), QStringLiteral("Keep sending") }, &updates);
    QCOMPARE(shownText, QStringLiteral("Sending to SN0001: 6.2 of 12.7 kB (48%)"));
    // Neither button was pressed, so the result must not be mistaken for one of the two choices.
    QCOMPARE(choice, -1);
    QVERIFY(!QApplication::activeModalWidget());
    // Already over: not asked at all.
    QCOMPARE(dialogs.choose(nullptr, QStringLiteral("Sending"), QString(),
                 { QStringLiteral("Keep sending") }, &updates),
        -1);
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestPluginMW)
#include "tst_pluginmw.moc"
