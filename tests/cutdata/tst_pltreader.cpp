/*
 * Checks that plotter text turns into the right cut paths, whichever way it is handed to the
 * reader. Tables pair short texts with the paths, attributes or end points they must give, and
 * most are read both as a QString and as Latin-1 bytes. Long strokes are generated together with
 * their expected path. The remaining tests cut one text at chosen offsets, or let the reader
 * choose, and demand the result of a single uncut reading at several thread counts. Paths are
 * compared as text from describe and describeFully, or field by field where they are long.
 */
#include "bench/pltsheetgenerator.h"
#include "cutdata/pltreader.h"
#include "tests/cutdata/pathfixtures.h"

#include <QtTest>

namespace {

// The bytes of a literal, NULs included.
template <int N> QByteArray bytesOf(const char (&text)[N])
{
    // The array size N counts the closing NUL of the literal, which is dropped. Passing the length
    // keeps the NULs inside, where a plain pointer would end at the first.
    return QByteArray(text, N - 1);
}

// A long stroke for the reader to build: its text in pen-down instructions of `perInstruction`
// pairs from the pen-up move to `points`' first, and the path it must give.
struct Stroke
{
    QByteArray text;
    CutPath path;
};

// Builds the text and the expected path side by side from the same points, so the path does not
// depend on the reader. There must be at least one point, and perInstruction must be above 0.
Stroke stroke(const QVector<QPoint> &points, int perInstruction)
{
    Stroke s;
    const auto pair = [](const QPoint &p) {
        return QByteArray::number(p.x()) + ',' + QByteArray::number(p.y());
    };
    s.text = "PU" + pair(points.first()) + ';';
    for (int i = 1; i < points.size(); ++i) {
        // Four points with two pairs to an instruction give a PU with the first point, a PD with
        // the second and third, and a PD with the fourth alone.
        s.text += (i - 1) % perInstruction == 0 ? "PD" : ",";
        s.text += pair(points[i]);
        // The second condition closes an instruction that the points leave partly filled.
        if (i % perInstruction == 0 || i + 1 == points.size())
            s.text += ';';
        s.path.segments.append(QLineF(points[i - 1], points[i]));
    }
    return s;
}

// A zigzag of `count` segments from (x, 0).
QVector<QPoint> zigzag(int x, int count)
{
    QVector<QPoint> points;
    // Gives count + 1 points. The x value rises by 1 each time, so the line never returns to an
    // earlier point, and an even count ends at y 0.
    for (int i = 0; i <= count; ++i)
        points.append(QPoint(x + i, (i % 2) * 7));
    return points;
}

// Every path with its attributes, the pattern length to its sign.
QString describeFully(const CutPathList &paths)
{
    QStringList parts;
    for (const CutPath &path : paths)
        parts << QStringLiteral("%1/%2/%3/%4[%5]")
                     .arg(path.pen)
                     .arg(path.lineType)
                     .arg(QString::number(path.patternLength, 'g', 17))
                     .arg(path.lineTypeMode)
                     .arg(describe(path.segments));
    return parts.join(QLatin1Char(' '));
}

// The offsets just after each ';'.
QVector<qsizetype> afterSemicolons(const QByteArray &plt)
{
    QVector<qsizetype> starts;
    for (qsizetype i = 0; i < plt.size(); ++i) {
        // When the text ends in ';' the last offset equals the text's size, so a stretch with
        // nothing in it is among the cases.
        if (plt.at(i) == ';')
            starts.append(i + 1);
    }
    return starts;
}

// An empty list of starts asks for one reading from beginning to end, which the tests below use as
// their reference.
CutPathList readInStretches(const QByteArray &plt, const QVector<qsizetype> &starts)
{
    return readPltInStretches(plt.constData(), plt.size(), starts);
}

} // namespace

class TestPltReader : public QObject
{
    Q_OBJECT

private slots:
    void paths_data();
    void paths();
    void attributes_data();
    void attributes();
    void numbers_data();
    void numbers();
    void bytes_data();
    void bytes();
    void longStrokes_data();
    void longStrokes();
    void stretchesReadAsOne_data();
    void stretchesReadAsOne();
    void longTextIsTheSameAtEveryThreadCount();
};

void TestPltReader::paths_data()
{
    QTest::addColumn<QString>("plt");
    QTest::addColumn<QString>("expected");

    // Each expected text has one bracket per path, with the segments inside written as start>end.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no pen-down") << QStringLiteral("IN;PU;") << QString();
    QTest::newRow("square")
        << QStringLiteral("IN;SP1;PU100,200;PD300,200,300,400,100,400,100,200;PU;")
        << QStringLiteral("[100,200>300,200 300,200>300,400 300,400>100,400 100,400>100,200]");
    QTest::newRow("two squares after their own moves")
        << QStringLiteral("PU0,0;PD10,0,10,10,0,10,0,0;PU50,0;PD60,0,60,10,50,10,50,0;")
        << QStringLiteral("[0,0>10,0 10,0>10,10 10,10>0,10 0,10>0,0] "
                          "[50,0>60,0 60,0>60,10 60,10>50,10 50,10>50,0]");
    // The closed square ends with the last pair of its instruction: the next segment,
    // though it starts there, is a contour of its own.
    QTest::newRow("closed path ends at a last pair")
        << QStringLiteral("PU10,10;PD110,10;PD110,110;PD10,110;PD10,10;PD10,60;")
        << QStringLiteral("[10,10>110,10 110,10>110,110 110,110>10,110 10,110>10,10] "
                          "[10,10>10,60]");
    QTest::newRow("closing inside an instruction goes on")
        << QStringLiteral("PU10,10;PD110,10,110,110,10,110,10,10,10,60,10,70;")
        << QStringLiteral("[10,10>110,10 110,10>110,110 110,110>10,110 10,110>10,10 "
                          "10,10>10,60 10,60>10,70]");
    QTest::newRow("first segment from the origin without a move")
        << QStringLiteral("IN;PD100,0,100,100;PU500,500;PD600,500;")
        << QStringLiteral("[0,0>100,0 100,0>100,100] [500,500>600,500]");
    // The pen goes up and comes down at 10,0, where the path already ends, so one path of two
    // segments results and not two paths.
    QTest::newRow("pen-up move to the last end keeps the path") << QStringLiteral(
        "PU0,0;PD10,0;PU10,0;PD10,10;") << QStringLiteral("[0,0>10,0 10,0>10,10]");
    // PA draws to 20,0 because the pen is down. After PU the same instruction only moves, so the
    // next path starts at 30,0.
    QTest::newRow("PA keeps the pen down")
        << QStringLiteral("PU0,0;PD10,0;PA20,0;PU;PA30,0;PD40,0;")
        << QStringLiteral("[0,0>10,0 10,0>20,0] [30,0>40,0]");
    // Neither PR nor the lower-case pd moves the position: the one segment still starts at 0,0.
    QTest::newRow("relative moves and lower case are skipped")
        << QStringLiteral("PU0,0;PR5,5;pd9,9;PD10,0;") << QStringLiteral("[0,0>10,0]");
    // The 20 has no y to go with it, so it adds no segment.
    QTest::newRow("text ends inside a pair")
        << QStringLiteral("PU0,0;PD10,0,20") << QStringLiteral("[0,0>10,0]");
    QTest::newRow("garbage") << QStringLiteral("\x01;;,,PDPD--;SP;LT,,,;\xff") << QString();
}

void TestPltReader::paths()
{
    QFETCH(QString, plt);
    QFETCH(QString, expected);
    // Reads the text in its QString form; the same expectation is then applied to its bytes.
    QCOMPARE(describe(readPlt(plt)), expected);
    // The bytes of the same export give the same paths.
    QCOMPARE(describe(readPlt(plt.toLatin1())), expected);
}

void TestPltReader::attributes_data()
{
    // The last four columns hold one entry per expected path, so the length of pens also states
    // how many paths there must be.
    QTest::addColumn<QString>("plt");
    QTest::addColumn<QList<int>>("pens");
    QTest::addColumn<QList<int>>("lineTypes");
    QTest::addColumn<QList<double>>("patternLengths");
    QTest::addColumn<QList<int>>("modes");

    QTest::newRow("defaults") << QStringLiteral("PD10,0;") << QList<int>{ 0 } << QList<int>{ 0 }
                              << QList<double>{ 0 } << QList<int>{ 0 };
    QTest::newRow("pen per square")
        << QStringLiteral("SP1;PU0,0;PD10,0,10,10,0,0;SP2;PU50,0;PD60,0,60,10,50,0;")
        << QList<int>{ 1, 2 } << QList<int>{ 0, 0 } << QList<double>{ 0, 0 } << QList<int>{ 0, 0 };
    // SP4 comes while the path from SP3 is still going on. The second segment joins that path,
    // which keeps pen 3.
    QTest::newRow("snapshot when the path begins")
        << QStringLiteral("SP3;PU0,0;PD10,0;SP4;PD20,0;") << QList<int>{ 3 } << QList<int>{ 0 }
        << QList<double>{ 0 } << QList<int>{ 0 };
    // The three parameters are line type 2, pattern length 4.5 and mode 1. The bare LT sets all
    // three back to 0 for the second path.
    QTest::newRow("LT with three parameters, then LT; resets")
        << QStringLiteral("LT2,4.5,1;PU0,0;PD10,0;LT;PU50,0;PD60,0;") << QList<int>{ 0, 0 }
        << QList<int>{ 2, 0 } << QList<double>{ 4.5, 0 } << QList<int>{ 1, 0 };
    // With a single parameter, the 4.5 and the 1 of the earlier instruction remain in force.
    QTest::newRow("LT3; changes only the line type")
        << QStringLiteral("LT2,4.5,1;LT3;PU0,0;PD10,0;") << QList<int>{ 0 } << QList<int>{ 3 }
        << QList<double>{ 4.5 } << QList<int>{ 1 };
    QTest::newRow("pen number too long for an int reads as 0")
        << QStringLiteral("SP99999999999999999999;PD10,0;") << QList<int>{ 0 } << QList<int>{ 0 }
        << QList<double>{ 0 } << QList<int>{ 0 };
}

void TestPltReader::attributes()
{
    QFETCH(QString, plt);
    QFETCH(QList<int>, pens);
    QFETCH(QList<int>, lineTypes);
    QFETCH(QList<double>, patternLengths);
    QFETCH(QList<int>, modes);

    for (const CutPathList &paths : { readPlt(plt), readPlt(plt.toLatin1()) }) {
        // Has to come before the loop, which indexes both lists by the same i. A failed comparison
        // leaves the test function.
        QCOMPARE(paths.size(), pens.size());
        for (int i = 0; i < paths.size(); ++i) {
            QCOMPARE(paths[i].pen, pens[i]);
            QCOMPARE(paths[i].lineType, lineTypes[i]);
            QCOMPARE(paths[i].patternLength, patternLengths[i]);
            QCOMPARE(paths[i].lineTypeMode, modes[i]);
        }
    }
}

void TestPltReader::numbers_data()
{
    // Each text draws a single segment from the origin, so its end point shows directly how the
    // two numbers were read.
    QTest::addColumn<QString>("plt");
    QTest::addColumn<QPointF>("end");

    // The point is passed over and the digits on both sides run together, which makes 10.5 read as
    // 105.
    QTest::newRow("decimal point skipped") << QStringLiteral("PD10.5,20;") << QPointF(105, 20);
    QTest::newRow("leading blank ignored") << QStringLiteral("PD 10,20;") << QPointF(10, 20);
    // After a digit of x a blank ends the number, unlike the blank before x in the row above or
    // the one within y in the row below.
    QTest::newRow("blank separates x and y") << QStringLiteral("PD10 20;") << QPointF(10, 20);
    QTest::newRow("blanks inside y ignored") << QStringLiteral("PD10,2 0;") << QPointF(10, 20);
    QTest::newRow("negative") << QStringLiteral("PD-10,-20;") << QPointF(-10, -20);
    QTest::newRow("lone minus is 0") << QStringLiteral("PD-,7;") << QPointF(0, 7);
    // A minus after a digit spoils the whole number: 1-2 is neither 1 nor -1 but 0.
    QTest::newRow("minus inside is 0") << QStringLiteral("PD1-2,7;") << QPointF(0, 7);
    QTest::newRow("int limits") << QStringLiteral("PD2147483647,-2147483648;")
                                << QPointF(2147483647.0, -2147483648.0);
    // Both numbers miss the range by one and become 0 instead of wrapping or stopping at the
    // limit. The segment from 0,0 to 0,0 has no length but is still a path.
    QTest::newRow("one beyond the int range is 0")
        << QStringLiteral("PD2147483648,-2147483649;") << QPointF(0, 0);
    QTest::newRow("far too long is 0")
        << QStringLiteral("PD123456789012345678901234567890,5;") << QPointF(0, 5);
    // The 12 has no y before the semicolon. It stays pending, and the empty x of the next
    // instruction leaves it in place, so 34 completes the pair.
    QTest::newRow("x kept across a semicolon") << QStringLiteral("PD12;PD,34;") << QPointF(12, 34);
}

void TestPltReader::numbers()
{
    QFETCH(QString, plt);
    QFETCH(QPointF, end);
    for (const CutPathList &paths : { readPlt(plt), readPlt(plt.toLatin1()) }) {
        QCOMPARE(paths.size(), 1);
        // Together with the check above, this makes sure the calls to first below have something
        // to return.
        QCOMPARE(paths.first().segments.size(), 1);
        QCOMPARE(paths.first().segments.first().p2(), end);
    }
}

// What only bytes can hold: a NUL is a stray character, not the end of the text, and a
// byte above 127 is the Latin-1 character of its value.
void TestPltReader::bytes_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<QString>("expected");

    QTest::newRow("NUL between paths") << bytesOf("PU0,0;PD100,100;\0PU500,500;PD900,900;")
                                       << QStringLiteral("[0,0>100,100] [500,500>900,900]");
    // The literal is split after each \0 because a digit right behind it would become part of the
    // octal escape. The reader sees 1, NUL, 2 and must make 12 of it.
    QTest::newRow("NUL inside a number is passed over") << bytesOf("PD1\0"
                                                                   "2,3;PD4,\0"
                                                                   "5;")
                                                        << QStringLiteral("[0,0>12,3 12,3>4,5]");
    QTest::newRow("NUL at the start") << bytesOf("\0PD10,0;") << QStringLiteral("[0,0>10,0]");
    // Split for a similar reason: a hex escape takes in every hex digit that follows. The byte
    // between PD and 20 is skipped and the instruction stays valid.
    QTest::newRow("bytes above 127") << bytesOf("\xe9PD10,0;\xffPD\x80"
                                                "20,0;")
                                     << QStringLiteral("[0,0>10,0 10,0>20,0]");
}

void TestPltReader::bytes()
{
    QFETCH(QByteArray, plt);
    QFETCH(QString, expected);
    QCOMPARE(describe(readPlt(plt)), expected);
    // The length is passed along with the pointer here and in the next line, so a NUL cannot cut
    // the text short.
    QCOMPARE(describe(readPlt(plt.constData(), plt.size())), expected);
    QCOMPARE(describe(readPlt(QString::fromLatin1(plt.constData(), plt.size()))), expected);
}

// Strokes longer than the reader's scratch buffer, which it builds in lists of their own,
// end where shorter ones end.
void TestPltReader::longStrokes_data()
{
    QTest::addColumn<QByteArray>("plt");
    QTest::addColumn<CutPathList>("expected");

    // All 100000 pairs stand in one PD instruction, so there is no semicolon inside the stroke.
    const Stroke one = stroke(zigzag(0, 100000), 100000);
    QTest::newRow("one instruction to the end of the text") << one.text << CutPathList{ one.path };

    // 999 does not divide 70000: there are 70 full instructions and a last one of 70 pairs, so the
    // end of the stroke falls in a shorter instruction.
    const Stroke split = stroke(zigzag(0, 70000), 999);
    // Starts at x 500000, far from the end of the first stroke at 70000, so its pen-up move really
    // does begin a new path.
    const Stroke next = stroke(zigzag(500000, 3), 3);
    QTest::newRow("many instructions, then a path of its own")
        << split.text + next.text << CutPathList{ split.path, next.path };

    // Round a ring back to its start at the end of the last instruction: closed.
    QVector<QPoint> ring = zigzag(0, 80000);
    // The zigzag has 80000 segments and this point adds one more. At 1000 pairs to an instruction
    // it stands alone in the last one, so the return to the start is a last pair and closes the
    // path.
    ring.append(QPoint(0, 0));
    const Stroke closed = stroke(ring, 1000);
    QTest::newRow("closed, then a segment from its start")
        << closed.text + "PD0,50;" << CutPathList{ closed.path, chain({ { 0, 0 }, { 0, 50 } }) };

    // The even count makes the stroke end at 66000,0, exactly where the PU of this row goes. With
    // an odd count it would end at y 7, and the move would start a second path.
    const Stroke first = stroke(zigzag(0, 66000), 66000);
    CutPath continued = first.path;
    continued.segments.append(QLineF(66000, 0, 66000, 99));
    QTest::newRow("a pen-up move to its end keeps it going")
        << first.text + "PU66000,0;PD66000,99;" << CutPathList{ continued };
}

void TestPltReader::longStrokes()
{
    QFETCH(QByteArray, plt);
    QFETCH(CutPathList, expected);
    // These two readings run before the thread count is set; the two in stretches come after it.
    QVector<CutPathList> readings{ readPlt(plt), readPlt(QString::fromLatin1(plt)) };
    // Read in stretches, a stretch starting after each ';' and one across the long path.
    const Threads threads(4);
    readings.append(readInStretches(plt, afterSemicolons(plt)));
    // The second semicolon ends the first PD instruction. Where a stroke has several, the cut
    // falls in the middle of the long path, and its parts must be joined again.
    readings.append(readInStretches(plt, { afterSemicolons(plt).value(1) }));
    for (const CutPathList &paths : readings) {
        QCOMPARE(paths.size(), expected.size());
        for (int i = 0; i < paths.size(); ++i)
            QVERIFY2(paths[i].segments == expected[i].segments, qPrintable(QString::number(i)));
    }
}

// A text read in stretches, each starting just after a ';' on the state a reading starts
// with, gives the paths of one reading wherever the stretches start: after every single
// ';', after every two, after all of them, on one thread and on four.
void TestPltReader::stretchesReadAsOne_data()
{
    QTest::addColumn<QByteArray>("plt");

    QTest::newRow("sticker sheet") << QByteArray("IN;PA;SP1;PU0,0;PD100,0,100,100,0,100,0,0;"
                                                 "PU200,0;PD300,0,300,100,200,0;PU;");
    QTest::newRow("a pen-up move to the last end keeps the path")
        << QByteArray("PU0,0;PD10,0;PU10,0;PD10,10;PU20,20;PD30,30;");
    // A stretch that begins at a PA cannot tell from its own text whether that PA draws or moves.
    // The bare PA and PD add instructions that carry no pair at all.
    QTest::newRow("PA keeps the pen up or down")
        << QByteArray("PU0,0;PD10,0;PA20,0;PU;PA30,0;PD40,0;PA50,0;PA;PD;PA60,0;");
    // Whether 10,10 closes the path depends on where the path began, which may be several cuts
    // back.
    QTest::newRow("closed path ends at a last pair")
        << QByteArray("PU10,10;PD110,10;PD110,110;PD10,110;PD10,10;PD10,60;PD10,10,20,20;");
    QTest::newRow("first segment from the origin")
        << QByteArray("IN;PD100,0,100,100;PU500,500;PD600,500;");
    // PD12 and PA7 leave an x without a y, and a cut right behind them separates it from the pair
    // it belongs to.
    QTest::newRow("x kept across a semicolon")
        << QByteArray("PD12;PD,34;PA7;PU,8;PD9,9,5;PD,1;PU-;PD,2;");
    // Each cut can part a path from the SP or LT that set its attributes. Instructions with one,
    // two, three or no parameters change different sets of them, so a stretch has to keep what it
    // did not set apart from what it did.
    QTest::newRow("line types and pens")
        << QByteArray("SP2;LT3,4.5,1;PU0,0;PD1,1;LT;PD2,2;SP3;LT5;PU9,9;PD3,3;LT6,-0;PD4,4;"
                      "LT7,8,9;SP;PU5,5;PD6,6;LT1,2;PU0,0;PD7,7;");
    QTest::newRow("stray characters and empty instructions")
        << QByteArray("SP12;PU1,1;XY;;PD2,2;SP;,;PD3,3;SP4 5;PU;PD;PA6,6;\xe9;PD1-2,4;PU-5,-5;");
}

void TestPltReader::stretchesReadAsOne()
{
    QFETCH(QByteArray, plt);
    // The reference for all cuts. The next line compares it with the QString reading, so it is not
    // judged by the stretch reader alone.
    const QString expected = describeFully(readInStretches(plt, {}));
    QCOMPARE(expected, describeFully(readPlt(QString::fromLatin1(plt))));
    const QVector<qsizetype> semicolons = afterSemicolons(plt);
    // The second list holds offsets that are not just after a semicolon: the two ends of the text,
    // a place within the first instruction and a negative one. They are also out of order, and
    // still must not change the result.
    QVector<QVector<qsizetype>> cuts{ semicolons, { 0, 1, plt.size(), -3 } };
    for (int i = 0; i < semicolons.size(); ++i) {
        // Starting j at i includes pairs of the same offset, which stand for a single cut and test
        // a repeated start as well. The 8 semicolons of the sticker sheet give 36 pairs.
        for (int j = i; j < semicolons.size(); ++j)
            cuts.append({ semicolons[i], semicolons[j] });
    }
    for (const int count : { 1, 4 }) {
        const Threads threads(count);
        for (const QVector<qsizetype> &starts : cuts) {
            // The message names the first two starts. Using value gives 0 where a list is shorter,
            // so it needs no check of the size.
            QVERIFY2(describeFully(readInStretches(plt, starts)) == expected,
                qPrintable(QStringLiteral("%1 threads, starts %2")
                               .arg(count)
                               .arg(QString::fromLatin1(QByteArray::number(starts.value(0)) + ' '
                                   + QByteArray::number(starts.value(1))))));
        }
    }
}

// A sheet long enough to be read in stretches of its own choosing.
void TestPltReader::longTextIsTheSameAtEveryThreadCount()
{
    PltSheetGenerator::Target target;
    // That is 1572864 bytes, or 1.5 MiB.
    target.bytes = 3 << 19;
    const QByteArray plt = QByteArray::fromStdString(PltSheetGenerator::generate(target).plt);
    // Read without any cuts, whereas readPlt in the loop decides on its own where to divide the
    // text.
    const CutPathList expected = readInStretches(plt, {});
    for (const int count : { 1, 2, 7 }) {
        const Threads threads(count);
        const CutPathList paths = readPlt(plt);
        QCOMPARE(paths.size(), expected.size());
        for (int i = 0; i < paths.size(); ++i) {
            const CutPath &path = paths.at(i), &other = expected.at(i);
            // Compares the fields directly, without turning every path of the sheet into text
            // first as describeFully would.
            QVERIFY2(path.segments == other.segments && path.pen == other.pen
                    && path.lineType == other.lineType && path.patternLength == other.patternLength
                    && path.lineTypeMode == other.lineTypeMode,
                qPrintable(QString::number(i)));
        }
    }
}

// The tests need no event loop, so a main without an application object is enough.
QTEST_APPLESS_MAIN(TestPltReader)
#include "tst_pltreader.moc"
