// The main window's own behaviour: start-up, dragging, the settings toggle, the presets,
// the icon slots, the command frame, the cutter list, the status line and the window menu.
#include "tests/app/windowfixture.h"

#include "app/widgetdialogs.h"
#include "corel/cdrcontrol.h"
#include "preview/paperview.h"
#include "usb/cutterwatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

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
    void windowMenu_data();
    void windowMenu();
    void aboutNamesTheLibraries();
    void dataFolderShown_data();
    void dataFolderShown();
    void dialogsShowTheOrdinaryCursor_data();
    void dialogsShowTheOrdinaryCursor();
};

namespace {

QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
    Qt::MouseButtons held)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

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
    QToolTip::showText(widget->mapToGlobal(QPoint(2, 2)), widget->toolTip(), widget);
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
    QVERIFY(!QDir(fixture.dataDir()).exists());
    const auto window = fixture.makeWindow();

    for (const char *folder : { "", "QR Jobs", "QR Pageinfo" })
        QVERIFY2(QDir(fixture.dataDir() + QLatin1String(folder)).exists(), folder);
    // Nothing is written before a setting changes, the window closes or a command exports.
    QVERIFY(!QFile::exists(fixture.configPath()));
    QVERIFY(!QFile::exists(fixture.dataDir() + QStringLiteral("ABDOPQR.plt")));

    QCOMPARE(window->size(), QSize(341, 91));
    QCOMPARE(window->minimumSize(), QSize(341, 91));
    QCOMPARE(window->maximumSize(), QSize(341, 591));
    const int available = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(window->pos(), QPoint(available - 341 - 30, 30));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->windowTitle().isEmpty());
    QVERIFY(child<QWidget>(*window, "configWidget")->isHidden());
    QVERIFY(child<QWidget>(*window, "paintWidget")->isHidden());
    // The embedded host does the work whatever the version: the box says so and keeps the
    // version as its data.
    const auto *version = child<QComboBox>(*window, "cdrVersion");
    QCOMPARE(version->currentText(), QStringLiteral("Drawing program: embedded SVG host"));
    QCOMPARE(version->currentData().toString(), QStringLiteral("CorelDraw.Application.14"));
    QVERIFY(!version->isEnabled());

    // The page preview starts with the form's margins and mark size.
    const PaperView *paper = child<PaperView>(*window, "paperView");
    QCOMPARE(paper->topMargin, 22.5);
    QCOMPARE(paper->bottomMargin, 38.5);
    QCOMPARE(paper->markWidth, 9.0);
}

void TestPluginMW::missingDocumentsFolderIsCreated()
{
    // A fresh Linux account may have no documents folder yet.
    WindowFixture fixture;
    PluginMW::Services services = fixture.services();
    services.dataParent = fixture.documents.path() + QStringLiteral("/Documents");
    PluginMW window(services);
    QVERIFY(QDir(services.dataParent + QStringLiteral("/TalvikCommonPlugin/QR Jobs")).exists());
}

void TestPluginMW::stackingAndFocusOrder()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();

    QStringList stack;
    for (const QObject *object : window->centralWidget()->children()) {
        if (object->isWidgetType())
            stack << object->objectName();
    }
    QCOMPARE(stack,
        QStringList(
            { "paintWidget", "generateMark", "generateBoundary", "configCenter", "saveAsFile",
                "macName", "printOut", "exitBtn", "minBtn", "sendToCutter", "configWidget" }));

    const QStringList focusOrder{ "minBtn", "exitBtn", "macName", "generateMark",
        "generateBoundary", "printOut", "saveAsFile", "configCenter", "sendToCutter", "topDspbx",
        "leftDspbx", "bottomDspbx", "rightDspbx", "horizontalMark", "markWidthDspbx",
        "markHeightDspbx", "markWeightDspbx", "cdrVersion" };
    QStringList chain;
    QWidget *widget = child<QWidget>(*window, "minBtn");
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
    QTest::newRow("top edge") << QPoint(50, 0) << false << true;
    QTest::newRow("between the cutter list and the buttons") << QPoint(50, 36) << false << true;
    QTest::newRow("between two buttons") << QPoint(55, 60) << false << true;
    QTest::newRow("below the buttons") << QPoint(120, 86) << false << true;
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
    const QPoint start = window->pos();
    const QPoint delta(-40, 25);
    // The press goes where a real one would: to the widget under the point.
    QWidget *target = window->childAt(press);
    QVERIFY(target);
    const QPoint local = target->mapFrom(window.get(), press);

    sendMouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, local + delta, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window->pos(), moves ? start + delta : start);

    // After the release, moving the mouse leaves the window where it is.
    sendMouse(target, QEvent::MouseButtonRelease, local + delta, Qt::LeftButton, Qt::NoButton);
    const QPoint released = window->pos();
    sendMouse(target, QEvent::MouseMove, local + 2 * delta, Qt::NoButton, Qt::NoButton);
    QCOMPARE(window->pos(), released);
}

void TestPluginMW::dragKeptOnScreen_data()
{
    // Where the pointer goes, and where the strip of buttons ends up against the screen.
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("corner");
    QTest::newRow("far up and left") << QPoint(-5000, -5000) << int(Qt::TopLeftCorner);
    QTest::newRow("far down and right") << QPoint(9000, 9000) << int(Qt::BottomRightCorner);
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
    const QPoint press(120, 86);
    QWidget *surface = window->centralWidget();
    sendMouse(surface, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // From the left edge of the screen when the pointer goes along the bottom.
    const QPoint wanted = pointer - press;
    QMouseEvent move(QEvent::MouseMove, surface->mapFromGlobal(pointer), pointer, Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);

    // The strip is the window above its panel, 341 × 90.
    const QRect strip(window->pos(), QSize(341, 90));
    QVERIFY2(screen.contains(strip),
        qPrintable(QStringLiteral("strip at %1,%2").arg(strip.x()).arg(strip.y())));
    switch (Qt::Corner(corner)) {
    case Qt::TopLeftCorner:
        QCOMPARE(strip.topLeft(), screen.topLeft());
        break;
    case Qt::BottomRightCorner:
        QCOMPARE(strip.bottomRight(), screen.bottomRight());
        break;
    default:
        QCOMPARE(strip.bottom(), screen.bottom());
        QCOMPARE(strip.x(), wanted.x());
        break;
    }
    sendMouse(surface, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
}

void TestPluginMW::configCenterToggles()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *configCenter = child<QPushButton>(*window, "configCenter");
    auto *configWidget = child<QWidget>(*window, "configWidget");

    configCenter->click();
    QCOMPARE(window->size(), QSize(341, 591));
    QVERIFY(!configWidget->isHidden());
    QVERIFY(child<QWidget>(*window, "paintWidget")->isHidden());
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

    window->showJobPreview();
    QCOMPARE(window->size(), QSize(341, 591));
    QVERIFY(!paintWidget->isHidden());
    QVERIFY(configWidget->isHidden());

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

    horizontal->setChecked(true);
    QCOMPARE(margins(), QList<double>({ 8.5, 8.5, 8.5, 8.5 }));
    QCOMPARE(previewMargins(), margins());

    horizontal->setChecked(false);
    QCOMPARE(margins(), QList<double>({ 22.5, 8.5, 38.5, 8.5 }));
    QCOMPARE(previewMargins(), margins());
}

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
    QVERIFY(QFile::exists(checkedIcon));
    QVERIFY(QFile::exists(uncheckedIcon));
    QVERIFY(iconImage(QIcon(checkedIcon)) != iconImage(QIcon(uncheckedIcon)));

    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    auto *box = window->findChild<QCheckBox *>(checkBox);
    auto *target = window->findChild<QPushButton *>(button);
    QVERIFY(box && target);

    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(uncheckedIcon)));
    box->setChecked(true);
    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(checkedIcon)));
    box->setChecked(false);
    QCOMPARE(iconImage(target->icon()), iconImage(QIcon(uncheckedIcon)));
}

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
    services.controller = [&](const QString &progId) {
        progIds << progId;
        disabledWhileConnecting = target && !target->isEnabled();
        auto control = std::make_unique<CdrControl>(progId);
        control->connected = false; // the drawing program cannot be reached
        return control;
    };
    // A send to no cutter would stop before it asks the drawing program.
    fixture.cutters.listed = QStringList{ QStringLiteral("SN0001") };
    fixture.cutters.present = QSet<QString>{ QStringLiteral("SN0001") };
    PluginMW window(services);
    target = window.findChild<QPushButton *>(button);
    QVERIFY(target);
    child<QComboBox>(window, "cdrVersion")->setCurrentIndex(3);

    target->click();

    QCOMPARE(progIds, QStringList{ QStringLiteral("CorelDraw.Application.17") });
    QVERIFY(disabledWhileConnecting);
    QVERIFY(target->isEnabled());
    QCOMPARE(fixture.dialogs->warnings.size(), 1);
    QCOMPARE(fixture.dialogs->warnings.first().title, QStringLiteral("警告"));
    QCOMPARE(fixture.dialogs->warnings.first().text,
        QStringLiteral("请确认CorelDraw安装并选择正确的CorelDraw版本..."));
}

void TestPluginMW::connectedCommandEndsEnabled_data()
{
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
    QVERIFY(
        CdrControl(child<QComboBox>(*window, "cdrVersion")->currentData().toString()).connected);

    target->click();

    QVERIFY(target->isEnabled());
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
    QTest::newRow("listed but neither present")
        << QStringList{} << QStringList{ "A", "B" } << QStringList{} << QStringList{};
    QTest::newRow("already held: not added twice") << QStringList{ "A" } << QStringList{ "A", "A" }
                                                   << QStringList{ "A" } << QStringList{ "A" };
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
    fixture.cutters.present = QSet<QString>(listedAtStart.begin(), listedAtStart.end());
    const auto window = fixture.makeWindow();
    const auto *macName = child<QComboBox>(*window, "macName");
    QCOMPARE(items(macName), listedAtStart);
    QCOMPARE(fixture.cutters.created, 1);
    QCOMPARE(fixture.cutters.deleted, 1);

    fixture.cutters.listed = listedLater;
    fixture.cutters.present = QSet<QString>(presentLater.begin(), presentLater.end());
    CutterWatcher *watcher = window->findChild<CutterWatcher *>();
    QVERIFY(watcher);
    emit watcher->changed();

    QCOMPARE(items(macName), expected);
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
    QTest::newRow("access granted: the mark goes")
        << QStringList{ "B" } << both << QStringList{} << both;
    QTest::newRow("access lost: marked in place")
        << QStringList{} << both << QStringList{ "A" } << QStringList{ "A — no permission", "B" };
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
    report(fixture.cutters, { "A", "B" }, deniedAtStart);
    const auto window = fixture.makeWindow();
    const auto *macName = child<QComboBox>(*window, "macName");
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
    QVERIFY(before.contains(QStringLiteral("macName")));

    child<QPushButton>(*window, "generateMark")->click();
    auto *status = child<StatusLine>(*window, "statusLine");
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("4 marks drawn"));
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
    list->setPlaceholderText(QStringLiteral("No cutter attached"));
    QVERIFY(shown != blank);

    // The list's own menu, not the window's.
    QContextMenuEvent click(
        QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &click);
    auto *menu = child<QMenu>(*window, "cutterListMenu");
    QVERIFY(menu->isVisible());
    QVERIFY(!child<QMenu>(*window, "windowMenu")->isVisible());
    auto *refresh = child<QAction>(*window, "refreshCuttersAction");
    QCOMPARE(menu->actions(), QList<QAction *>{ refresh });
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    menu->hide();

    fixture.cutters.listed = QStringList{ QStringLiteral("SN0001") };
    fixture.cutters.present = QSet<QString>{ QStringLiteral("SN0001") };
    refresh->trigger();
    QCOMPARE(fixture.cutters.created, 2);
    QCOMPARE(list->currentText(), QStringLiteral("SN0001"));

    // Unplugged again: the text comes back.
    fixture.cutters.listed.clear();
    fixture.cutters.present.clear();
    refresh->trigger();
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->currentIndex(), -1);
}

void TestPluginMW::offsetsShowTheirUnit()
{
    WindowFixture fixture;
    const auto window = fixture.makeWindow();
    window->show();
    child<QPushButton>(*window, "configCenter")->click();
    for (const char *name : { "knifeOffsetDspbx", "closeOffsetDspbx" }) {
        auto *box = child<QDoubleSpinBox>(*window, name);
        QVERIFY2(box->text().endsWith(QLatin1String(" mm")), name);
        // Whole, in the box's own room.
        const auto *edit = box->findChild<QLineEdit *>();
        QVERIFY(edit);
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
    const QColor buttonColour = target->grab().toImage().pixelColor(target->rect().center());
    QLabel *tip = shownToolTip(target);
    QVERIFY(tip);
    const QColor tipColour = tip->grab().toImage().pixelColor(3, tip->height() / 2);
    QToolTip::hideText();
    QVERIFY(tipColour != buttonColour);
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
    child<QPushButton>(*window, "configCenter")->click();
    QWidget *target = window->findChild<QWidget *>(widget);
    QVERIFY(target);
    QLabel *tip = shownToolTip(target);
    QVERIFY(tip);
    const int width = tip->width();
    const int lineHeight = tip->fontMetrics().lineSpacing();
    const int chars = width / tip->fontMetrics().averageCharWidth();
    const int height = tip->height();
    QToolTip::hideText();
    // At most some 60 characters a line, whatever room the screen leaves.
    QVERIFY2(chars <= 60, qPrintable(QStringLiteral("%1 characters wide").arg(chars)));
    QVERIFY(height >= 2 * lineHeight);
}

void TestPluginMW::windowMenu_data()
{
    QTest::addColumn<bool>("opensDocuments");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("embedded drawing program")
        << true
        << QStringList{ "Open…", "recent.svg", "", "Open data folder", "Calibration…", "",
               "About cutcompanion" };
    QTest::newRow("drawing program that opens its own files")
        << false << QStringList{ "Open data folder", "Calibration…", "", "About cutcompanion" };
}

void TestPluginMW::windowMenu()
{
    QFETCH(bool, opensDocuments);
    QFETCH(QStringList, entries);
    WindowFixture fixture;
    PluginMW::Services services = fixture.services();
    if (!opensDocuments)
        services.openDocument = nullptr;
    const QString recent = fixture.documents.filePath(QStringLiteral("recent.svg"));
    QFile file(recent);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='10mm'/>");
    file.close();
    PluginMW window(services);
    QString error;
    QCOMPARE(window.openDocument(recent, &error), opensDocuments);
    window.show();

    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(100, 5), window.mapToGlobal(QPoint(100, 5)));
    QApplication::sendEvent(&window, &event);
    auto *menu = child<QMenu>(window, "windowMenu");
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
    QCOMPARE(fixture.dialogs->log, QStringList{ QStringLiteral("information About cutcompanion") });
    const QString text = fixture.dialogs->informations.first().text;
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
    fixture.showFolders = shown;
    const auto window = fixture.makeWindow();
    window->findChild<QAction *>(QStringLiteral("dataFolderAction"))->trigger();
    QCOMPARE(fixture.shownFolders, QStringList{ fixture.dataDir() });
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
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool asked = false;
    bool ordinaryWhileAsked = false;
    QTimer::singleShot(0, [&] {
        QWidget *shown = QApplication::activeModalWidget();
        asked = shown != nullptr;
        ordinaryWhileAsked = QGuiApplication::overrideCursor() == nullptr;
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

    QVERIFY(asked);
    QVERIFY(ordinaryWhileAsked);
    // The command's cursors are back as they were.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestPluginMW)
#include "tst_pluginmw.moc"
