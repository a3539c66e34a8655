// SVG files dropped on the main window open in the embedded drawing host; other drops are
// refused, and a file that cannot be read gives a warning and leaves the documents alone.
#include "tests/app/windowfixture.h"

#include "host/drawinghost.h"
#include "host/model/hostdocument.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

namespace {

const QByteArray sheet = "<svg xmlns='http://www.w3.org/2000/svg' "
                         "xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
                         "width='100mm' height='50mm'><g inkscape:groupmode='layer' "
                         "inkscape:label='Artwork'><rect width='10' height='10'/></g></svg>";

std::unique_ptr<QMimeData> filesData(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

bool dragEntered(QWidget &window, const QMimeData &data)
{
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

void drop(QWidget &window, const QMimeData &data)
{
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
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
    void unreadableDropGivesAWarning();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestDocumentDrop::init()
{
    DrawingHost::instance().reset();
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->documents.isValid());
}

void TestDocumentDrop::cleanup()
{
    m_fixture.reset();
    DrawingHost::instance().reset();
}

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
    const QString path = writeFile(QStringLiteral("Sheet.SVG"), sheet);
    const auto data = filesData({ path });
    QVERIFY(dragEntered(*window, *data));
    drop(*window, *data);

    const std::shared_ptr<HostDocument> document = DrawingHost::instance().activeDocument();
    QVERIFY(document);
    QCOMPARE(DrawingHost::instance().filePathOf(document), QFileInfo(path).absoluteFilePath());
    QVERIFY(document->activePage()->findLayer(QStringLiteral("Artwork")));
    QVERIFY(m_fixture->dialogs->warnings.isEmpty());
}

void TestDocumentDrop::otherDropsAreRefused_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("not .svg") << QStringList{ QStringLiteral("notes.txt") };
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
    drop(*window, *data);
    QVERIFY(DrawingHost::instance().documents().isEmpty());
    QVERIFY(m_fixture->dialogs->warnings.isEmpty());
}

void TestDocumentDrop::unreadableDropGivesAWarning()
{
    const auto window = m_fixture->makeWindow();
    const std::shared_ptr<HostDocument> before = DrawingHost::instance().createDocument();
    const QByteArray truncated = sheet.left(60);
    const QString path = writeFile(QStringLiteral("broken.svg"), truncated);
    const auto data = filesData({ path });
    QVERIFY(dragEntered(*window, *data));
    drop(*window, *data);

    QCOMPARE(m_fixture->dialogs->warnings.size(), 1);
    QCOMPARE(m_fixture->dialogs->warnings.first().title, QStringLiteral("警告"));
    const QString text = m_fixture->dialogs->warnings.first().text;
    QVERIFY2(text.contains(QStringLiteral("broken.svg")) && text.contains(QStringLiteral("ends")),
        qPrintable(text));
    QCOMPARE(DrawingHost::instance().activeDocument(), before);
    QCOMPARE(DrawingHost::instance().documents().size(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), truncated);
}

QTEST_MAIN(TestDocumentDrop)
#include "tst_documentdrop.moc"
