// The cut follows the print: for each drawing, the boundary the host traces around what it
// read lies within a pixel (0.1 mm) of the ink librsvg prints of the same file.
#include "tests/host/svg/printedink.h"

#include <QtTest>

namespace {

// A 40 mm square page whose user unit is one millimetre.
QByteArray sheet(const QByteArray &content)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "width='40mm' height='40mm' viewBox='0 0 40 40'>"
        + content + "</svg>";
}

} // namespace

class TestCutFollowsPrint : public QObject
{
    Q_OBJECT

private slots:
    void basicDrawings_data();
    void basicDrawings();
};

void TestCutFollowsPrint::basicDrawings_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("rectangle") << sheet("<rect x='5' y='6' width='20' height='10'/>");
    QTest::newRow("stroked circle")
        << sheet("<circle cx='20' cy='20' r='10' fill='none' stroke='red' stroke-width='2'/>");
    QTest::newRow("ring by even-odd")
        << sheet("<path fill-rule='evenodd' d='M5 5h30v30h-30z M10 10h20v20h-20z'/>");
    QTest::newRow("transformed group") << sheet(
        "<g transform='rotate(30 20 20)'><rect x='10' y='15' width='20' height='10'/></g>");
    QTest::newRow("clipped square")
        << sheet("<clipPath id='c'><circle cx='20' cy='20' r='8'/></clipPath>"
                 "<rect x='5' y='5' width='30' height='30' clip-path='url(#c)'/>");
    QTest::newRow("text") << sheet(
        "<text x='3' y='25' font-family='DejaVu Sans' font-size='12'>Ag</text>");
    QTest::newRow("nothing painted")
        << sheet("<rect x='5' y='5' width='30' height='30' fill='none'/>");
}

void TestCutFollowsPrint::basicDrawings()
{
    QFETCH(QByteArray, svg);
    const QString differences = PrintedInk::differences(svg);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

QTEST_MAIN(TestCutFollowsPrint)
#include "tst_cutfollowsprint.moc"
