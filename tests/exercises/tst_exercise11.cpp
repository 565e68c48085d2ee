// Exercise 11 without widgets: the pyramids of the four ranges (on the
// shipped data files where a range has one), every shipped record on its
// own, records that can never give four different numbers, range 4's
// template values and the level-by-level checking rule with its three marks.
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex11/Exercise11.h"
#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"

#include <QElapsedTimer>
#include <QtTest>
#include <cmath>

using namespace numlab;
using namespace numlab::test;
using ex11::Pyramid;

namespace {

} // namespace

class Exercise11Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reseeds the shared source with the same value before every test function, so each function's
    // draws repeat from run to run and don't depend on which functions ran before it;
    // setRandomSource then makes the generators draw from m_random.
    void init()
    {
        m_random.seed(11011);
        setRandomSource(&m_random);
    }
    // Detaches the source after each test function, so nothing that runs after the test keeps
    // drawing from this object's m_random.
    void cleanup() { setRandomSource(nullptr); }

    void generatorInvariants_data();
    void generatorInvariants();
    void decimalTemplates_data();
    void decimalTemplates();
    void everyShippedRecordAlone_data();
    void everyShippedRecordAlone();
    void impossibleRecordIsReported_data();
    void impossibleRecordIsReported();
    void checking_data();
    void checking();
    void worksheetRecords();
    void layoutKeepsControlsApart();

private:
    // The seed given here only matters before the first init, because init reseeds with 11011.
    EngineRandomSource m_random{1};
};

// One row for each range from 2 to 5.
void Exercise11Test::generatorInvariants_data()
{
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("range %d", range) << range;
}

// Runs 60 pages of 50 pyramids (3000 pyramids in all) and checks every base, label and top against
// the rules of the row's range.
void Exercise11Test::generatorInvariants()
{
    QFETCH(int, range);
    // The table is built from the range's shipped data file, so the generator is checked on the
    // templates it really gets.
    const TemplateTable table = packTable(ex11::dataLayout(), ex11::info().range(range)->dataFile);
    QSet<double> seen;
    // Both extremes start beyond any reachable top, so the first pyramid sets both of them.
    double lowestTop = 1e9;
    double highestTop = -1e9;
    int pyramids = 0;
    for (int run = 0; run < 60; ++run) {
        for (const Pyramid& p : ex11::generate(range, 50, table)) {
            ++pyramids;
            const auto& b = p.base;
            // Failure message that lists the four base numbers.
            const QString what = QStringLiteral("%1 %2 %3 %4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
            for (int i = 0; i < 4; ++i) {
                // Shown in the shortest decimal form.
                QCOMPARE(p.labels[size_t(i)], floatToText(b[size_t(i)]));
                // A label with a decimal comma must not end in 0. For example "0,5" passes and
                // "0,50" fails, while "10" passes because it has no comma.
                QVERIFY(!p.labels[size_t(i)].contains(QLatin1Char(',')) || !p.labels[size_t(i)].endsWith(QLatin1Char('0')));
                seen.insert(b[size_t(i)]);
                // Checks the six pairs with i < j, so the four base numbers must all differ.
                for (int j = i + 1; j < 4; ++j)
                    QVERIFY2(b[size_t(i)] != b[size_t(j)], qPrintable(what));
            }
            const auto sums = ex11::expectedSums(p);
            const double top = double(sums[5]);
            // Each base number reaches the top by 1, 3, 3 and 1 paths. For example 2 5 3 4 gives 2
            // + 15 + 9 + 4 = 30. The difference from expectedSums' top must come out as zero
            // through Multi.
            QVERIFY(Multi(top - (b[0] + 3 * b[1] + 3 * b[2] + b[3])) == 0.0);
            lowestTop = std::min(lowestTop, top);
            highestTop = std::max(highestTop, top);
            switch (range) {
            case 2:
                for (double v : b)
                    QVERIFY2(v >= 1 && v <= 9 && v == std::floor(v), qPrintable(what));
                // Range 2: whole numbers from 1 to 9 with a top under 100.
                QVERIFY(top < 100);
                break;
            case 3:
                // Range 3: whole tens from 10 to 90.
                for (double v : b)
                    QVERIFY2(v >= 10 && v <= 90 && std::fmod(v, 10) == 0, qPrintable(what));
                break;
            case 4: {
                // One digit per template: the tenths digit of each base
                // number is its template's digit, and the four differ.
                QSet<int> digits;
                for (double v : b) {
                    QVERIFY2(v > 0 && v < 10, qPrintable(what));
                    // Takes the tenths digit through lround(v * 10) % 10. For example 3.7 gives
                    // 37, and 37 % 10 is 7.
                    digits.insert(int(std::lround(v * 10)) % 10);
                }
                // The four tenths digits must be four different digits and none of them 0, one for
                // each template.
                QVERIFY2(digits.size() == 4 && !digits.contains(0), qPrintable(what));
                break;
            }
            default:
                // Ranges 5 and above: whole numbers from -9 to 8.
                for (double v : b)
                    QVERIFY2(v >= -9 && v <= 8 && v == std::floor(v), qPrintable(what));
            }
            // The record keeps the outer base numbers a and d as base[0] and base[3].
            QCOMPARE(p.record.a, b[0]);
            QCOMPARE(p.record.d, b[3]);
        }
    }
    // 60 runs times 50 pyramids.
    QCOMPARE(pyramids, 3000);
    if (range == 3) {
        // With distinct tens, the smallest top puts 10 and 20 in the middle: 30 + 60 + 30 + 40 =
        // 160. The largest puts 90 and 80 there: 270 + 240 + 70 + 60 = 640.
        QVERIFY(lowestTop >= 160 && highestTop <= 640);
        // Over 3000 pyramids the tops must also spread out, with at least one under 250 and one
        // over 550.
        QVERIFY(lowestTop < 250 && highestTop > 550);
    }
    if (range == 5) {
        // Range 5 must reach both ends, -9 and 8, never produce 9, and produce 0 at least once.
        QVERIFY(seen.contains(-9) && seen.contains(8) && !seen.contains(9));
        QVERIFY(seen.contains(0));
    }
}

// Pins decimalTemplateValue for single patterns. "n" always gives 0 and "0,00n" always gives 0,1
// whatever the digit, so two such templates in one record can't give different numbers.
void Exercise11Test::decimalTemplates_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("digit");
    QTest::addColumn<double>("value");
    QTest::newRow("n gives 0") << "n" << 7 << 0.0;
    QTest::newRow("n gives 0 for any digit") << "n" << 1 << 0.0;
    QTest::newRow("0,00n gives 0,1") << "0,00n" << 3 << 0.1;
    QTest::newRow("0,00n gives 0,1 for any digit") << "0,00n" << 9 << 0.1;
    QTest::newRow("one digit everywhere") << "n,n" << 3 << 3.3;
    QTest::newRow("tenths") << "0,n" << 4 << 0.4;
    QTest::newRow("minus kept") << "-n,n" << 2 << -2.2;
    QTest::newRow("two digits alike") << "nn" << 5 << 55.0;
}

void Exercise11Test::decimalTemplates()
{
    QFETCH(QString, pattern);
    QFETCH(int, digit);
    QFETCH(double, value);
    // The one-line table only gives decimalTemplateValue a table to read; the rows' expected
    // values depend on the pattern and the digit.
    const TemplateTable table =
        tableOf(ex11::dataLayout(), {QStringLiteral("A n B n C n D n")}, QStringLiteral("P11test.dat"));
    QCOMPARE(ex11::decimalTemplateValue(pattern, digit, table), value);
}

// One row for every line of the range 2 and range 4 data files. The QVERIFY makes the test fail if
// a file yields no lines.
void Exercise11Test::everyShippedRecordAlone_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("line");
    for (int range : {2, 4}) {
        const QStringList lines = datapack::templateLines(ex11::info().range(range)->dataFile);
        QVERIFY(!lines.isEmpty());
        for (int i = 0; i < lines.size(); ++i)
            QTest::addRow("range %d line %d", range, i + 1) << range << lines[i];
    }
}

void Exercise11Test::everyShippedRecordAlone()
{
    QFETCH(int, range);
    QFETCH(QString, line);
    QVERIFY(!line.trimmed().isEmpty());
    // Each line is put in a table of its own, so a line that can't produce pyramids fails its own
    // row.
    const TemplateTable table = tableOf(ex11::dataLayout(), {line}, QStringLiteral("P11test.dat"));
    // Templates 1 to 4 of the one line; each must be non-empty.
    for (int i = 1; i <= 4; ++i) {
        const QString t = table.templateAt(1, i);
        QVERIFY(!t.isEmpty());
        // Range 4 ships neither "n" (always 0) nor "0,00n" (always 0,1).
        if (range == 4)
            QVERIFY2(t != QStringLiteral("n") && t != QStringLiteral("0,00n"), qPrintable(line));
    }
    // 500 pyramids must come within 2 seconds, so generation from this line doesn't keep drawing
    // without end.
    QElapsedTimer timer;
    timer.start();
    const std::vector<Pyramid> pyramids = ex11::generate(range, 500, table);
    QCOMPARE(pyramids.size(), size_t(500));
    QVERIFY(timer.elapsed() < 2000);
    if (range == 4) {
        // Tenths: at most one decimal place.
        for (const Pyramid& p : pyramids) {
            for (double v : p.base)
                QVERIFY(Multi(v * 10 - std::round(v * 10)) == 0.0);
        }
    }
}

// Each record fixes or forces values that clash. "C 0 D 0" gives 0 twice, and two "n" in range 4
// give 0 twice, so four different numbers never come.
void Exercise11Test::impossibleRecordIsReported_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("line");
    QTest::newRow("range 2, two fixed zeros") << 2 << "A n B n C 0 D 0";
    QTest::newRow("range 2, two fixed numbers") << 2 << "A n0 B n C -5 D -5";
    QTest::newRow("range 4, two n give 0 twice") << 4 << "A n B n C 0,n D n,n";
    QTest::newRow("range 4, two 0,00n give 0,1 twice") << 4 << "A 0,00n B 0,00n C 0,n D n,n";
}

// generate must throw a FileError whose message names the data file, and it must do so within 5
// seconds rather than retrying for ever.
void Exercise11Test::impossibleRecordIsReported()
{
    QFETCH(int, range);
    QFETCH(QString, line);
    const TemplateTable table = tableOf(ex11::dataLayout(), {line}, QStringLiteral("P11bad.dat"));
    QElapsedTimer timer;
    timer.start();
    try {
        ex11::generate(range, 4, table);
        // Reached only when generate returns without throwing.
        QFAIL("a record that can never give four different numbers must be reported");
    } catch (const FileError& e) {
        QVERIFY(e.message().contains(QStringLiteral("P11bad.dat")));
    }
    QVERIFY(timer.elapsed() < 5000);
}

void Exercise11Test::checking_data()
{
    QTest::addColumn<QList<double>>("base");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<bool>>("marks"); // mark 1 (top), mark 2, mark 3
    // Answers are boxes 1 to 3 of the lowest level, boxes 4 and 5 of the middle level and box 6 at
    // the top. A mark is right only when its level and every level below it are right. So "box 2
    // wrong" turns all three marks false even though the upper boxes hold right sums.
    const QList<double> base{2, 5, 3, 4};
    // 2 5 3 4 -> 7 8 7 -> 15 15 -> 30
    QTest::newRow("all empty") << base << QStringList{"", "", "", "", "", ""} << QList<bool>{false, false, false};
    QTest::newRow("all right") << base << QStringList{"7", "8", "7", "15", "15", "30"}
                               << QList<bool>{true, true, true};
    QTest::newRow("lowest level right, box 4 empty")
        << base << QStringList{"7", "8", "7", "", "15", "30"} << QList<bool>{false, false, true};
    QTest::newRow("box 2 wrong, the upper boxes right")
        << base << QStringList{"7", "9", "7", "15", "15", "30"} << QList<bool>{false, false, false};
    QTest::newRow("lowest level with an empty box")
        << base << QStringList{"7", "", "7", "15", "15", "30"} << QList<bool>{false, false, false};
    QTest::newRow("a lone minus in box 5")
        << base << QStringList{"7", "8", "7", "15", "-", "30"} << QList<bool>{false, false, true};
    QTest::newRow("top wrong") << base << QStringList{"7", "8", "7", "15", "15", "31"}
                               << QList<bool>{false, true, true};
    QTest::newRow("top empty") << base << QStringList{"7", "8", "7", "15", "15", ""}
                               << QList<bool>{false, true, true};
    // 0,1 + 0,2 must be accepted as 0,3, although the two binary doubles don't add to exactly 0.3.
    QTest::newRow("decimal base, 0,3 for a + b")
        << QList<double>{0.1, 0.2, 0.3, 0.4} << QStringList{"0,3", "0,5", "0,7", "0,8", "1,2", "2"}
        << QList<bool>{true, true, true};
    // Trailing zeros such as "0,30" or "2,0" don't make an answer wrong.
    QTest::newRow("decimal base, trailing zeros")
        << QList<double>{0.1, 0.2, 0.3, 0.4} << QStringList{"0,30", "0,5", "0,7", "0,80", "1,20", "2,0"}
        << QList<bool>{true, true, true};
    // -9 + 8 = -1, 8 - 3 = 5 and -3 + 0 = -3; then -1 + 5 = 4 and 5 - 3 = 2; the top is 4 + 2 = 6.
    QTest::newRow("negative base") << QList<double>{-9, 8, -3, 0} << QStringList{"-1", "5", "-3", "4", "2", "6"}
                                   << QList<bool>{true, true, true};
}

void Exercise11Test::checking()
{
    QFETCH(QList<double>, base);
    QFETCH(QStringList, answers);
    QFETCH(QList<bool>, marks);
    // Builds the pyramid straight from the row's four base numbers, without drawing.
    const Pyramid p = ex11::makePyramid({base[0], base[1], base[2], base[3]});
    const ex11::PyramidVerdict v =
        ex11::check(p, {answers[0], answers[1], answers[2], answers[3], answers[4], answers[5]});
    QCOMPARE(v.marks[0], marks[0]);
    QCOMPARE(v.marks[1], marks[1]);
    QCOMPARE(v.marks[2], marks[2]);
    // The pyramid counts once, right only with all three marks right.
    QCOMPARE(v.right, marks[0]);
}

// The first ten worksheet records copy a and c from the ten generated pyramids. Every record after
// them must be all zero.
void Exercise11Test::worksheetRecords()
{
    const std::vector<Pyramid> pyramids =
        ex11::generate(RangeZap, 10, packTable(ex11::dataLayout(), ex11::info().range(RangeZap)->dataFile));
    const ex11::Worksheet sheet = ex11::worksheetRecords(pyramids);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(sheet[size_t(k)].a, pyramids[size_t(k)].base[0]);
        QCOMPARE(sheet[size_t(k)].c, pyramids[size_t(k)].base[2]);
    }
    for (size_t k = 10; k < sheet.size(); ++k)
        QVERIFY(sheet[k].a == 0 && sheet[k].b == 0 && sheet[k].c == 0 && sheet[k].d == 0);
}

void Exercise11Test::layoutKeepsControlsApart()
{
    for (int k = 1; k <= 4; ++k) {
        const ex11::PyramidGeometry g = ex11::geometry(k);
        // Slots 1 and 2 stand on paper 1, and slots 3 and 4 on paper 2.
        const QRect paper = ex11::paperRect(k <= 2 ? 1 : 2);
        // Every control stands on its paper; labels and boxes clear of one
        // another and of the marks (the marks of neighbouring levels touch
        // at a corner).
        QVector<QRect> controls;
        for (const QRect& r : g.marks)
            controls << r;
        for (const QRect& r : g.labels)
            controls << r;
        for (const QRect& r : g.answers)
            controls << r;
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(paper.contains(controls[i]));
            // Starting j at 3 leaves out the pairs among controls 0 to 2, the first three marks,
            // whose corners may touch. Every other pair, including a mark with a label or a box,
            // must not intersect.
            for (int j = std::max(i + 1, 3); j < controls.size(); ++j)
                QVERIFY(!controls[i].intersects(controls[j]));
        }
        // Each box is centred between the two bricks beneath it, 30 pixels
        // above them; the bricks of one level touch.
        const int below[6][2] = {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}};
        for (int box = 0; box < 6; ++box) {
            const QRect brick = ex11::brickRect(k, 4 + box);
            const QRect left = ex11::brickRect(k, below[box][0]);
            const QRect right = ex11::brickRect(k, below[box][1]);
            QCOMPARE(brick.size(), QSize(60, 30));
            // Compares doubled x values, so an odd sum of the two centres can't be lost to
            // halving.
            QCOMPARE(brick.center().x() * 2, left.center().x() + right.center().x());
            // A QRect's bottom and right are inclusive, so + 1 means the rectangles touch without
            // overlapping.
            QCOMPARE(brick.bottom() + 1, left.top());
            QCOMPARE(left.right() + 1, right.left());
        }
        // Each level's mark stands 37 pixels right of its last box.
        QCOMPARE(g.marks[2].left() - g.answers[2].left(), 50 + 37);
        QCOMPARE(g.marks[1].left() - g.answers[4].left(), 50 + 37);
        QCOMPARE(g.marks[0].left() - g.answers[5].left(), 50 + 37);
    }
}

QTEST_GUILESS_MAIN(Exercise11Test)
#include "tst_exercise11.moc"
