// SVG files dropped on the main window, or chosen from its menu, open in the embedded
// drawing host; other drops are refused, a drop is never a move, and a file that cannot be
// read gives a warning and leaves the documents alone. The window names the open document
// and keeps the recent ones in the settings file.
#include "tests/app/windowfixture.h"

#include "host/drawinghost.h"
#include "host/model/hostdocument.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

// Feeds made-up drag and drop events, menu triggers and direct openDocument() calls to a real main
// window, then checks what reached the drawing host, the status line, the recorded dialogs and the
// settings file. The drawing host is a single instance shared by all tests, so init() and
// cleanup() reset it around every test and every data row. Files are written into the fixture's
// temporary documents folder, which also supplies the windows and stands in for the dialogs. These
// bytes are the well-formed drawing most tests open; its one layer, Artwork, shows that the
// content was really read.
const QByteArray sheet = "<svg xmlns='http://www.w3.org/2000/svg' "
                         "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                         "width='100mm' height='50mm'><g inkscape:groupmode='layer' "
                         "inkscape:label='Artwork'><rect width='10' height='10'/></g></svg>";

// The caller must keep the returned data alive while events use it, because a drag or drop event
// only holds a pointer to it. An empty list gives data that names no file.
std::unique_ptr<QMimeData> filesData(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Returns the window's own verdict: a drop event starts out ignored, so it comes back accepted
// only when the handler accepted it. sendEvent() runs the handler before it returns, so no event
// loop is needed.
bool dragEntered(QWidget &window, const QMimeData &data)
{
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

// Does not report acceptance; callers look at the documents and dialogs instead. Call
// dragEntered() first, as a real drag does, since Qt hands a drop to the widget that took the
// drag.
void drop(QWidget &window, const QMimeData &data)
{
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// The entries of the window's menu that name recent documents, as the menu shows them.
QStringList recentEntries(PluginMW &window)
{
    // Emitting aboutToShow runs what the window has connected to the menu's opening without
    // popping the menu up, which would block or need a screen position.
    auto *menu = child<QMenu>(window, "windowMenu");
    emit menu->aboutToShow();
    QStringList paths;
    for (const QAction *action : menu->actions()) {
        // Entries are recognised by object name, and the full path is taken from the action's
        // data, so the visible label may be worded freely.
        if (action->objectName() == QLatin1String("recentDocumentAction"))
            paths << action->data().toString();
    }
    return paths;
}

} // namespace

class TestDocumentDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void droppedSvgOpensAsTheActiveDocument();
    void otherDropsAreRefused_data();
    void otherDropsAreRefused();
    void dropIsACopy_data();
    void dropIsACopy();
    void unreadableDropGivesAWarning();
    void openFromTheMenu();
    void recentDocuments();
    void windowNamesTheDocument();
    void readerNotesReachTheStatusLine_data();
    void readerNotesReachTheStatusLine();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    // Rebuilt for every test and data row. The windows made from it are locals of the test
    // functions, so they are gone before cleanup() destroys it.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestDocumentDrop::init()
{
    // Documents left in the host would spoil the checks on documents().size() and on the active
    // document.
    DrawingHost::instance().reset();
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->documents.isValid());
}

void TestDocumentDrop::cleanup()
{
    // Runs after a failed test too, so one failure does not leave documents behind for the next
    // test.
    m_fixture.reset();
    DrawingHost::instance().reset();
}

// Returns the full path of the written file, replacing any earlier content. The QFile closes on
// return, so the bytes are on disk before a window reads them.
QString TestDocumentDrop::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_fixture->documents.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestDocumentDrop::droppedSvgOpensAsTheActiveDocument()
{
    const auto window = m_fixture->makeWindow();
    QVERIFY(window->acceptDrops());
    // The upper-case suffix checks that the test for .svg ignores case.
    const QString path = writeFile(QStringLiteral("Sheet.SVG"), sheet);
    const auto data = filesData({ path });
    QVERIFY(dragEntered(*window, *data));
    drop(*window, *data);

    const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
    QVERIFY(document);
    // The host must know the document by its absolute path, not by the bare name shown in the
    // status line.
    QCOMPARE(DrawingHost::instance().filePathOf(document), QFileInfo(path).absoluteFilePath());
    QVERIFY(document->activePage()->findLayer(QStringLiteral("Artwork")));
    QVERIFY(m_fixture->dialogs->warnings.isEmpty());
    QCOMPARE(statusText(*window), QStringLiteral("Opened Sheet.SVG"));
}

void TestDocumentDrop::dropIsACopy_data()
{
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("proposed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("copy proposed")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::CopyAction) << true;
    QTest::newRow("move proposed, copy possible")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::MoveAction) << true;
    // Without copy among the possible actions there is nothing the window may accept, so the whole
    // drag is refused.
    QTest::newRow("only a move possible") << int(Qt::MoveAction) << int(Qt::MoveAction) << false;
}

void TestDocumentDrop::dropIsACopy()
{
    QFETCH(int, possible);
    QFETCH(int, proposed);
    QFETCH(bool, accepted);
    const auto window = m_fixture->makeWindow();
    const auto data = filesData({ writeFile(QStringLiteral("sheet.svg"), sheet) });
    const auto actions = Qt::DropActions(possible);

    // The source's possible actions go in at construction, and setDropAction() then sets the one
    // proposed. Enter, move and drop follow in the order of a real drag, each with its own
    // verdict.
    QDragEnterEvent enter(QPoint(5, 5), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::DropAction(proposed));
    QApplication::sendEvent(window.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Shift is the usual key for asking for a move; the answer must be a copy even so.
    QDragMoveEvent move(QPoint(6, 6), actions, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    move.setDropAction(Qt::DropAction(proposed));
    QApplication::sendEvent(window.get(), &move);
    QCOMPARE(move.isAccepted(), accepted);
    QDropEvent dropped(QPointF(6, 6), actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    dropped.setDropAction(Qt::DropAction(proposed));
    QApplication::sendEvent(window.get(), &dropped);
    QCOMPARE(dropped.isAccepted(), accepted);
    if (accepted) {
        // The drag source reads the action back and may delete its original after a move, so
        // accepting is not enough: each event has to be turned into a copy explicitly.
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    }
    // One document for the whole drag: neither the enter nor the move may open the file already.
    QCOMPARE(DrawingHost::instance().documents().size(), accepted ? 1 : 0);
    QVERIFY(QFile::exists(m_fixture->documents.filePath(QStringLiteral("sheet.svg"))));
}

void TestDocumentDrop::otherDropsAreRefused_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("not .svg") << QStringList{ QStringLiteral("notes.txt") };
    // Each of the two would be accepted alone; it is the number of files that gets the drop
    // refused.
    QTest::newRow("two files") << QStringList{ QStringLiteral("a.svg"), QStringLiteral("b.svg") };
    QTest::newRow("no file") << QStringList{};
}

void TestDocumentDrop::otherDropsAreRefused()
{
    QFETCH(QStringList, names);
    const auto window = m_fixture->makeWindow();
    QStringList paths;
    for (const QString &name : names)
        paths << writeFile(name, sheet);
    const auto data = filesData(paths);
    QVERIFY(!dragEntered(*window, *data));
    // The drop is sent although the drag was refused, to show that nothing opens and no warning
    // appears even then.
    drop(*window, *data);
    QVERIFY(DrawingHost::instance().documents().isEmpty());
    QVERIFY(m_fixture->dialogs->warnings.isEmpty());
}

void TestDocumentDrop::unreadableDropGivesAWarning()
{
    const auto window = m_fixture->makeWindow();
    // An open document that the failed drop must leave both open and active.
    const std::shared_ptr<HostDocument> before = DrawingHost::instance().createDocument();
    // 60 bytes end inside the value of the second namespace attribute, so not even the root tag is
    // complete.
    const QByteArray truncated = sheet.left(60);
    const QString path = writeFile(QStringLiteral("broken.svg"), truncated);
    const auto data = filesData({ path });
    // The drag is still accepted: the damage shows only when the file is read on the drop.
    QVERIFY(dragEntered(*window, *data));
    drop(*window, *data);

    QCOMPARE(m_fixture->dialogs->warnings.size(), 1);
    QCOMPARE(m_fixture->dialogs->warnings.first().title, QStringLiteral("警告"));
    const QString text = m_fixture->dialogs->warnings.first().text;
    QVERIFY2(text.contains(QStringLiteral("broken.svg")) && text.contains(QStringLiteral("ends")),
        qPrintable(text));
    QCOMPARE(DrawingHost::instance().activeDocument(), before);
    QCOMPARE(DrawingHost::instance().documents().size(), 1);
    // Reading the file back shows that the failed opening did not write to it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), truncated);
    QCOMPARE(statusText(*window), QStringLiteral("Not opened: broken.svg could not be read"));
    QVERIFY(statusFailed(*window));
    // Only documents that did open belong in the recent list.
    QVERIFY(recentEntries(*window).isEmpty());
}

void TestDocumentDrop::openFromTheMenu()
{
    const auto window = m_fixture->makeWindow();
    const QString path = writeFile(QStringLiteral("stickers.svg"), sheet);

    // An empty answer stands for a cancelled dialog: nothing opens.
    m_fixture->dialogs->openAnswer = QString();
    window->findChild<QAction *>(QStringLiteral("openAction"))->trigger();
    QVERIFY(DrawingHost::instance().documents().isEmpty());

    m_fixture->dialogs->openAnswer = path;
    window->findChild<QAction *>(QStringLiteral("openAction"))->trigger();
    // Without a document or a recent one, the dialog starts in the documents folder.
    const QString asked
        = QStringLiteral("open Open drawing [%1] SVG drawing (*.svg *.svgz);;All files (*)")
              .arg(m_fixture->documents.path());
    // Both requests name the same folder, so the cancelled one did not change where the dialog
    // starts.
    QCOMPARE(m_fixture->dialogs->log, QStringList({ asked, asked }));
    QCOMPARE(DrawingHost::instance().filePathOf(DrawingHost::instance().activeDocument()),
        QFileInfo(path).absoluteFilePath());
    QCOMPARE(statusText(*window), QStringLiteral("Opened stickers.svg"));
}

void TestDocumentDrop::recentDocuments()
{
    const QString first = writeFile(QStringLiteral("first.svg"), sheet);
    const QString second = writeFile(QStringLiteral("second.svg"), sheet);
    {
        const auto window = m_fixture->makeWindow();
        QString error;
        // Opening first, second and first again must give first, second: the reopened file moves
        // to the front and is not listed twice.
        QVERIFY(window->openDocument(first, &error));
        QVERIFY(window->openDocument(second, &error));
        QVERIFY(window->openDocument(first, &error));
        QCOMPARE(recentEntries(*window), QStringList({ first, second }));
        // The window is closed and destroyed at the end of this block, before the settings file is
        // read below.
        window->close();
    }
    // The settings keep their section as it was; the list has one of its own.
    QSettings settings(m_fixture->configPath(), QSettings::IniFormat);
    QCOMPARE(settings.childGroups(), QStringList({ "TK_Plugin", "cutcompanion" }));
    settings.beginGroup(QStringLiteral("TK_Plugin"));
    // The count must stay at 19: a recent list stored in this section would add keys to it.
    QCOMPARE(settings.childKeys().size(), 19);
    settings.endGroup();

    // A later run offers them again, newest first, without the files that went away.
    QVERIFY(QFile::remove(second));
    // With the host emptied, the document checked at the end can only come from the recent entry.
    // The new window shares the fixture, and so the settings file, with the first one.
    DrawingHost::instance().reset();
    const auto window = m_fixture->makeWindow();
    QCOMPARE(recentEntries(*window), QStringList{ first });
    auto *menu = child<QMenu>(*window, "windowMenu");
    // recentEntries() has just emitted aboutToShow on this menu, so the entries are up to date,
    // and the check above leaves exactly one to trigger.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("recentDocumentAction"))
            action->trigger();
    }
    QCOMPARE(DrawingHost::instance().filePathOf(DrawingHost::instance().activeDocument()), first);
}

void TestDocumentDrop::windowNamesTheDocument()
{
    const auto window = m_fixture->makeWindow();
    // With no document open, both the title and the tooltip of the cutter list are empty.
    QVERIFY(window->windowTitle().isEmpty());
    QVERIFY(child<QComboBox>(*window, "macName")->toolTip().isEmpty());

    QString error;
    QVERIFY(window->openDocument(writeFile(QStringLiteral("stickers.svg"), sheet), &error));
    // The title has the bare file name, not the path.
    QCOMPARE(window->windowTitle(), QStringLiteral("stickers.svg — cutcompanion"));
    QVERIFY2(
        child<QComboBox>(*window, "macName")->toolTip().contains(QStringLiteral("stickers.svg")),
        qPrintable(child<QComboBox>(*window, "macName")->toolTip()));
}

void TestDocumentDrop::readerNotesReachTheStatusLine_data()
{
    QTest::addColumn<bool>("dropped"); // else opened at start, as the command line does
    QTest::newRow("dropped") << true;
    QTest::newRow("opened at start") << false;
}

void TestDocumentDrop::readerNotesReachTheStatusLine()
{
    // Both ways of opening must end in the same status text, so all checks after the branch are
    // shared.
    QFETCH(bool, dropped);
    // A foreign object gives no shapes, and the image's file is missing.
    const QByteArray leftOut = "<svg xmlns='http://www.w3.org/2000/svg' "
                               "xmlns:xlink='http://www.w3.org/1999/xlink' width='100mm' "
                               "height='50mm'><rect width='10' height='10'/>"
                               "<image xlink:href='photo.png' width='5' height='5'/>"
                               "<foreignObject width='5' height='5'/></svg>";
    const QString path = writeFile(QStringLiteral("stickers.svg"), leftOut);
    const auto window = m_fixture->makeWindow();
    if (dropped) {
        const auto data = filesData({ path });
        QVERIFY(dragEntered(*window, *data));
        drop(*window, *data);
    } else {
        QString error;
        // Opening succeeds although parts were left out; these are notes, not an error.
        QVERIFY2(window->openDocument(path, &error), qPrintable(error));
    }
    const QString text = statusText(*window);
    // Only the start and the end are compared. Between them stands the reason why photo.png could
    // not be read, which is left open.
    QVERIFY2(text.startsWith(QStringLiteral("Opened stickers.svg — 1 image not printed and not "
                                            "cut: photo.png: "))
            && text.endsWith(QStringLiteral(" 1 element not turned into shapes: 1 foreign object")),
        qPrintable(text));
    // Something was left out: the line stays as long as a failure's.
    QVERIFY(statusFailed(*window));
    QVERIFY(m_fixture->dialogs->warnings.isEmpty());
    // The messages keep it, with nothing of the opening's progress.
    window->findChild<QAction *>(QStringLiteral("messagesAction"))->trigger();
    const QString listed = child<QPlainTextEdit>(*window, "messagesText")->toPlainText();
    // One time stamp at the start, the status text at the end and no line break together mean that
    // the opening left exactly one message.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  ")).match(listed).hasMatch()
            && listed.endsWith(text) && listed.count(QLatin1Char('\n')) == 0,
        qPrintable(listed));

    // A drawing taken whole says no more than that it opened.
    const auto whole = filesData({ writeFile(QStringLiteral("whole.svg"), sheet) });
    // Dropped on the same window, so this also shows that a clean opening replaces the earlier
    // notes and clears the failure mark.
    QVERIFY(dragEntered(*window, *whole));
    drop(*window, *whole);
    QCOMPARE(statusText(*window), QStringLiteral("Opened whole.svg"));
    QVERIFY(!statusFailed(*window));
}

QTEST_MAIN(TestDocumentDrop)
#include "tst_documentdrop.moc"
