// Exercise 12 without widgets: the squares of the five ranges over many
// seeded runs, the given cells on screen and on the worksheet, the checking
// rules and the worksheet record's bytes.
#include "ScreenFixtures.h"
#include "exercises/ex12/Exercise12.h"
#include "exercises/framework/Random.h"
#include "base/ShortStringText.h"

#include <QtTest>
#include <cstring>
#include <set>

using namespace numlab;
using ex12::Square;

namespace {

using Texts = std::array<QString, ex12::CellCount>;

// The texts of cells 1 to 9 exactly as the square shows them; this is the answer set that is right
// in every cell.
Texts wholeAnswers(const Square& s)
{
    Texts t;
    for (int k = 1; k <= 9; ++k)
        t[static_cast<size_t>(k - 1)] = s.text(k);
    return t;
}

// A square of a range with a fixed orientation and factors drawn from the
// seeded source.
Square squareOf(int range, int orientation, quint64 seed)
{
    // Installs a local source only for makeSquare, so the square depends only on the seed.
    // Clearing it afterwards also means m_random, installed by init, is no longer set for the rest
    // of the calling test.
    EngineRandomSource random(seed);
    setRandomSource(&random);
    Square s = ex12::makeSquare(range, orientation);
    setRandomSource(nullptr);
    return s;
}

} // namespace

class Exercise12Test : public QObject {
    Q_OBJECT

private slots:
    void init() { setRandomSource(&m_random); }
    void cleanup() { setRandomSource(nullptr); }

    void catalogueFacts();
    void orientationsAreMagic();
    void squaresOfEachRange_data();
    void squaresOfEachRange();
    void fractionCellsAreReduced();
    void slotsKeepTheirOrientation();
    void givenCellsOnScreen();
    void givenCellsOnWorksheet();
    void wholeNumberCheck_data();
    void wholeNumberCheck();
    void fractionCheck_data();
    void fractionCheck();
    void worksheetRecordBytes();
    void worksheetOfTheRanges_data();
    void worksheetOfTheRanges();
    void screenLayout_data();
    void screenLayout();

private:
    // init installs this source without reseeding it, so the draws of each test function go on
    // from where the previous function stopped.
    EngineRandomSource m_random{12};
};

void Exercise12Test::catalogueFacts()
{
    QVERIFY(test::listsExactlyTheOfferedRanges(ex12::info()));
    // Checks the exercise's title, results file, subtitle and panel bitmaps and print entries as
    // the catalogue returns them.
    QCOMPARE(ex12::info().title(), QStringLiteral("Čtverec 3 x 3"));
    QCOMPARE(ex12::info().resultsFile(6), QStringLiteral("P12zl.res"));
    // Fractions are captioned "zlomky", not the negative range's words.
    QCOMPARE(ex12::info().subtitleBitmap(6), QStringLiteral("\\Bitmap\\Mat\\tt_zky.bmp"));
    QCOMPARE(QString::fromLatin1(ex12::info().printEntry(5)), QStringLiteral("TR12"));
    QCOMPARE(QString::fromLatin1(ex12::info().printEntry(6)), QStringLiteral("TR12ZL"));
    QCOMPARE(ex12::panelBitmap(6), QStringLiteral("\\Bitmap\\Mat\\12zl.bmp"));
}

void Exercise12Test::orientationsAreMagic()
{
    // Every orientation keeps 5 in the centre and makes each line sum to 15. Lines hold cell
    // numbers from 1, hence the - 1. The set confirms there are 8 different orientations.
    std::set<std::array<int, 9>> distinct;
    for (const auto& o : ex12::Orientations) {
        distinct.insert(o);
        QCOMPARE(o[4], 5);
        for (const auto& line : ex12::Lines)
            QCOMPARE(o[line[0] - 1] + o[line[1] - 1] + o[line[2] - 1], 15);
    }
    QCOMPARE(distinct.size(), size_t(8));
}

void Exercise12Test::squaresOfEachRange_data()
{
    QTest::addColumn<int>("range");
    // The expected extremes are texts parsed by Rational::fromText, so they can be written as
    // "0,1" or "1/12".
    QTest::addColumn<QString>("low");  // the smallest cell value over the runs
    QTest::addColumn<QString>("high"); // the largest
    QTest::newRow("do 100") << 2 << "2" << "27";
    QTest::newRow("přes 100") << 3 << "8" << "60";
    QTest::newRow("desetinná čísla") << 4 << "0,1" << "8,1";
    QTest::newRow("záporná čísla") << 5 << "-7" << "6";
    QTest::newRow("zlomky") << 6 << "1/12" << "4,5";
}

void Exercise12Test::squaresOfEachRange()
{
    QFETCH(int, range);
    QFETCH(QString, low);
    QFETCH(QString, high);
    // Both extremes start beyond any cell value, so the first cell sets both of them.
    Rational lowest = 1000;
    Rational highest = -1000;
    std::set<int> denominators;
    for (int run = 0; run < 3000; ++run) {
        // 3000 pages of six squares, each page with freshly drawn orientations.
        const std::vector<Square> squares = ex12::generate(range, ex12::drawOrientations(6));
        QCOMPARE(squares.size(), size_t(6));
        for (const Square& s : squares) {
            // Eight equal sums, exactly.
            for (const auto& line : ex12::Lines)
                QCOMPARE(s.cells[line[0] - 1] + s.cells[line[1] - 1] + s.cells[line[2] - 1], s.lineSum());
            // The line sum is three times the centre cell. For example with base 1 to 9 the centre
            // is 5 and each line sums to 15.
            QCOMPARE(s.lineSum(), s.cells[4] * 3);
            for (const Rational& v : s.cells) {
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
                // Ranges 2, 3 and 5 give whole numbers only; range 4 gives tenths, so ten times
                // each cell is whole.
                if (range != 6 && range != 4)
                    QVERIFY(v.isWhole());
                if (range == 4)
                    QVERIFY((v * 10).isWhole());
            }
            denominators.insert(s.denominator);
        }
    }
    // For range 6 the lowest value is built directly as 1/12 rather than parsed from the row's
    // text.
    if (range == 6)
        QCOMPARE(lowest, Rational(1, 12));
    else
        QCOMPARE(lowest, *Rational::fromText(low));
    QCOMPARE(highest, *Rational::fromText(high));
    // Only range 6 divides by more than 1, and it uses all five of 2, 3, 4, 6 and 12.
    if (range == 6)
        QCOMPARE(denominators, (std::set<int>{2, 3, 4, 6, 12}));
    else
        QCOMPARE(denominators, std::set<int>{1});
}

void Exercise12Test::fractionCellsAreReduced()
{
    // Cycles through all eight orientations (run % 8) with drawn denominators.
    for (int run = 0; run < 500; ++run) {
        const Square s = ex12::makeSquare(6, run % 8);
        for (int k = 1; k <= 9; ++k) {
            const Rational cell = s.cells[static_cast<size_t>(k - 1)];
            // Each cell is its base number over the square's denominator, and the numerator text
            // shows the reduced numerator.
            QCOMPARE(cell, Rational(s.base[static_cast<size_t>(k - 1)], s.denominator));
            QCOMPARE(s.numeratorText(k), QString::number(cell.numerator()));
            QCOMPARE(std::gcd(cell.numerator(), cell.denominator()), qint64(1));
            // A worked case: 9/12 must show as 3 over 4.
            if (s.base[static_cast<size_t>(k - 1)] == 9 && s.denominator == 12) {
                QCOMPARE(s.numeratorText(k), QStringLiteral("3"));
                QCOMPARE(s.denominatorText(k), QStringLiteral("4"));
            }
        }
    }
    // Range 4 shows tenths with a decimal comma.
    bool sawTenths = false;
    // Tries up to 200 squares and stops at the first whose cell 1 shows a decimal comma.
    for (int run = 0; run < 200 && !sawTenths; ++run) {
        const Square s = ex12::makeSquare(4, 0);
        sawTenths = s.text(1).contains(QLatin1Char(','));
    }
    QVERIFY(sawTenths);
}

void Exercise12Test::slotsKeepTheirOrientation()
{
    // One set of orientations is reused for 20 pages of all five ranges. Each square must keep the
    // orientation of its slot and the base of that orientation.
    const std::vector<int> orientations = ex12::drawOrientations(6);
    for (int page = 0; page < 20; ++page) {
        for (int range = 2; range <= 6; ++range) {
            const std::vector<Square> squares = ex12::generate(range, orientations);
            for (size_t i = 0; i < squares.size(); ++i) {
                QCOMPARE(squares[i].orientation, orientations[i]);
                QCOMPARE(squares[i].base, ex12::Orientations[static_cast<size_t>(orientations[i])]);
            }
        }
    }
}

void Exercise12Test::givenCellsOnScreen()
{
    std::set<std::pair<int, int>> seen;
    for (int run = 0; run < 20000; ++run) {
        const ex12::GivenCells g = ex12::drawGivenOnScreen();
        QVERIFY(g.line >= 0 && g.line < 8);
        // Indexes the line with the drawn number, which must lie from 0 to 7.
        const auto& line = ex12::Lines[static_cast<size_t>(g.line)];
        // The extra cell must not lie on the drawn line.
        QVERIFY(std::find(line.begin(), line.end(), g.extra) == line.end());
        if (g.line == 1 || g.line == 4) // middle row or column: a corner
            QVERIFY(g.extra == 1 || g.extra == 3 || g.extra == 7 || g.extra == 9);
        int given = 0;
        for (int k = 1; k <= 9; ++k)
            given += g.isGiven(k) ? 1 : 0;
        // Three cells of the line plus the extra one make four given cells.
        QCOMPARE(given, 4);
        seen.insert({g.line, g.extra});
    }
    // Six lines with six extra cells each, the two middle lines with four.
    QCOMPARE(seen.size(), size_t(6 * 6 + 2 * 4));
}

void Exercise12Test::givenCellsOnWorksheet()
{
    std::set<std::pair<int, int>> seen;
    for (int run = 0; run < 20000; ++run) {
        const ex12::GivenCells g = ex12::drawGivenForPrint();
        int given = 0;
        for (int k = 1; k <= 9; ++k)
            given += g.isGiven(k) ? 1 : 0;
        QCOMPARE(given, 4);
        seen.insert({g.line, g.extra});
    }
    // No extra cell is excluded: every cell off the line comes up.
    QCOMPARE(seen.size(), size_t(8 * 6));
}

void Exercise12Test::wholeNumberCheck_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("cell");    // 0: every box as the value
    QTest::addColumn<QString>("text"); // what the pupil typed into that cell
    QTest::addColumn<bool>("right");
    QTest::newRow("all right") << 2 << 0 << QString() << true;
    QTest::newRow("all right, decimals") << 4 << 0 << QString() << true;
    QTest::newRow("one cell empty") << 3 << 7 << QString() << false;
    QTest::newRow("blank cell") << 3 << 7 << QStringLiteral("  ") << false;
    QTest::newRow("one wrong") << 2 << 9 << QStringLiteral("1000") << false;
    QTest::newRow("lone minus") << 5 << 1 << QStringLiteral("-") << false;
    QTest::newRow("comma only") << 5 << 1 << QStringLiteral(",") << false;
    QTest::newRow("letters") << 5 << 1 << QStringLiteral("abc") << false;
}

void Exercise12Test::wholeNumberCheck()
{
    QFETCH(int, range);
    QFETCH(int, cell);
    QFETCH(QString, text);
    QFETCH(bool, right);
    // Range, orientation 3 and seed 7 always give the same square for every row.
    const Square s = squareOf(range, 3, 7);
    Texts answers = wholeAnswers(s);
    // Cell 0 leaves every answer as shown; any other cell number replaces that one cell's text.
    if (cell > 0)
        answers[static_cast<size_t>(cell - 1)] = text;
    QCOMPARE(ex12::isRight(s, answers), right);
}

void Exercise12Test::fractionCheck_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("right");
    QTest::newRow("as shown") << "1" << "2" << true;
    QTest::newRow("2/4 for 1/2") << "2" << "4" << true;
    // -1/-2 has the value 1/2, so it counts as right, like 2/4.
    QTest::newRow("-1/-2") << "-1" << "-2" << true;
    QTest::newRow("another value") << "1" << "3" << false;
    // A zero denominator, written as "0" or "00", is never right.
    QTest::newRow("denominator 0") << "0" << "0" << false;
    QTest::newRow("denominator 00") << "1" << "00" << false;
    QTest::newRow("numerator empty") << "" << "2" << false;
    QTest::newRow("denominator empty") << "1" << "" << false;
    QTest::newRow("numerator minus") << "-" << "2" << false;
    QTest::newRow("denominator minus") << "1" << "-" << false;
}

void Exercise12Test::fractionCheck()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, right);
    // Orientation 0 over 2: 8/2 1/2 6/2 / 3/2 5/2 7/2 / 4/2 9/2 2/2; cell 2 is 1/2.
    Square s;
    // Tries seeds until one draws the denominator 2. The QCOMPARE below fails if none of the 999
    // seeds does.
    for (quint64 seed = 1; seed < 1000; ++seed) {
        s = squareOf(6, 0, seed);
        if (s.denominator == 2)
            break;
    }
    QCOMPARE(s.denominator, 2);
    QCOMPARE(s.numeratorText(2), QStringLiteral("1"));
    QCOMPARE(s.denominatorText(1), QStringLiteral("1")); // 8/2 reduced to 4/1
    Texts n;
    Texts d;
    for (int k = 1; k <= 9; ++k) {
        n[static_cast<size_t>(k - 1)] = s.numeratorText(k);
        d[static_cast<size_t>(k - 1)] = s.denominatorText(k);
    }
    // The shown numerators and denominators pass before cell 2 (index 1) is replaced.
    QVERIFY(ex12::isFractionRight(s, n, d));
    n[1] = numerator;
    d[1] = denominator;
    QCOMPARE(ex12::isFractionRight(s, n, d), right);
}

void Exercise12Test::worksheetRecordBytes()
{
    // Range 6, orientation 0 over 12: the middle row given and cell 1.
    Square s;
    for (quint64 seed = 1; seed < 1000; ++seed) {
        s = squareOf(6, 0, seed);
        if (s.denominator == 12)
            break;
    }
    QCOMPARE(s.denominator, 12);
    // The middle row and cell 1 are given. Here the last argument is true, for the fraction
    // record; the whole-number record below passes false.
    const ex12::ProblemRecord r = ex12::worksheetRecord(s, ex12::GivenCells{1, 1}, true);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    // Each text is a length byte followed by that many bytes. The cell texts start every 256 bytes
    // from 0, and cell k's denominator sits at 2304 + 256 * k.
    auto stringAt = [&](int offset) {
        const int length = bytes[offset];
        return QByteArray(reinterpret_cast<const char*>(bytes + offset + 1), length);
    };
    // Cells 1, 4, 5, 6: 8/12 = 2/3, 3/12 = 1/4, 5/12, 7/12.
    QCOMPARE(stringAt(0), QByteArray("2"));
    // The denominator of cell 1 (2/3) is at 2304 + 256 = 2560.
    QCOMPARE(stringAt(2560), QByteArray("3"));
    QCOMPARE(stringAt(3 * 256), QByteArray("1"));
    QCOMPARE(stringAt(2304 + 4 * 256), QByteArray("4"));
    QCOMPARE(stringAt(4 * 256), QByteArray("5"));
    QCOMPARE(stringAt(2304 + 5 * 256), QByteArray("12"));
    QCOMPARE(stringAt(5 * 256), QByteArray("7"));
    QCOMPARE(stringAt(2304 + 6 * 256), QByteArray("12"));
    // Cells 2, 3, 7, 8 and 9 aren't given, so both their texts stay empty.
    for (int cell : {2, 3, 7, 8, 9}) {
        QCOMPARE(stringAt(256 * (cell - 1)), QByteArray());
        QCOMPARE(stringAt(2304 + 256 * cell), QByteArray());
    }
    // The slot at 2304, between the nine cell texts and the nine denominators, stays empty.
    QCOMPARE(stringAt(2304), QByteArray());
    // Every byte after a text is zero.
    for (int offset = 0; offset < int(sizeof(r)); offset += 256)
        for (int i = offset + 1 + bytes[offset]; i < offset + 256; ++i)
            QCOMPARE(int(bytes[i]), 0);

    // Whole numbers: the value strings only, decimal comma.
    const Square tenths = squareOf(4, 0, 5);
    const ex12::ProblemRecord w = ex12::worksheetRecord(tenths, ex12::GivenCells{0, 5}, false);
    QCOMPARE(print::fromShortString(w.cells[0]), tenths.text(1));
    QCOMPARE(print::fromShortString(w.cells[4]), tenths.text(5));
    QCOMPARE(print::fromShortString(w.cells[3]), QString());
    // Whole-number records carry no denominators at all.
    for (const auto& d : w.denominators)
        QCOMPARE(int(d.length), 0);
}

void Exercise12Test::worksheetOfTheRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    for (int range = 2; range <= 6; ++range)
        for (int count : {10, 50})
            QTest::addRow("range %d, %d", range, count) << range << count;
}

void Exercise12Test::worksheetOfTheRanges()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // The sheet may hold more records than count; the records past count must be empty.
    const ex12::Worksheet sheet = ex12::generateForPrint(range, count);
    for (int n = 0; n < int(sheet.size()); ++n) {
        int given = 0;
        for (int k = 0; k < 9; ++k) {
            const bool hasCell = sheet[static_cast<size_t>(n)].cells[k].length > 0;
            const bool hasDenominator = sheet[static_cast<size_t>(n)].denominators[k].length > 0;
            // A denominator is present exactly when its cell is given and the range is 6.
            QCOMPARE(hasDenominator, hasCell && range == 6);
            given += hasCell ? 1 : 0;
        }
        QCOMPARE(sheet[static_cast<size_t>(n)].unused.length, std::uint8_t(0));
        // Four given cells in each of the first count records, and none in the records after them.
        QCOMPARE(given, n < count ? 4 : 0);
    }
}

void Exercise12Test::screenLayout_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("fractions");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << false << 1 << 10;
    QTest::newRow("2") << 2 << false << 1 << 200;
    QTest::newRow("5 zlomky") << 5 << true << 3 << 9;
    QTest::newRow("6 zlomky") << 6 << true << 3 << 199;
}

void Exercise12Test::screenLayout()
{
    QFETCH(int, square);
    QFETCH(bool, fractions);
    QFETCH(int, panel);
    QFETCH(int, top);
    const ex12::SquareGeometry g = ex12::geometry(square, fractions);
    QCOMPARE(g.panel, panel);
    QCOMPARE(g.top, top);
    // Panels are 203 pixels apart. For example panel 3 starts at x = 24 + 406 = 430.
    QCOMPARE(ex12::panelRect(panel), QRect(24 + 203 * (panel - 1), 87, 200, 369));
    // Nine tiles make a 170 x 170 square from (2, Y).
    QRect square170;
    // The union of the nine tiles must be exactly the 170 x 170 square.
    for (const QRect& tile : g.tiles)
        square170 |= tile;
    QCOMPARE(square170, QRect(2, top, 170, 170));
    // The centre tile is 52 x 52, offset 58 from the square's corner on both axes.
    QCOMPARE(g.tiles[4], QRect(60, top + 58, 52, 52));
    // The mark right of the square, whole within the panel.
    QCOMPARE(g.mark, QRect(168, top, 32, 32));
    if (fractions) {
        // With fractions the numerator box sits 10 pixels below the top instead of 22. Denominator
        // labels stand 2 pixels below their boxes.
        QCOMPARE(g.boxes[0], QRect(9, top + 10, 50, 20));
        QCOMPARE(g.denominatorBoxes[8], QRect(113, top + 137, 50, 20));
        QCOMPARE(g.denominatorLabels[8], QRect(113, top + 139, 50, 20));
    } else {
        QCOMPARE(g.boxes[0], QRect(9, top + 22, 50, 20));
        QCOMPARE(g.boxes[8], QRect(113, top + 126, 50, 20));
    }
    // Labels use the same rectangles as the answer boxes.
    QCOMPARE(g.labels[8], g.boxes[8]);
    // The fraction layout uses the tile picture with a "z" suffix.
    QCOMPARE(ex12::tilePicture(7, fractions),
             fractions ? QStringLiteral("\\Bitmap\\Mat\\ctvw7z.bmp") : QStringLiteral("\\Bitmap\\Mat\\ctvw7.bmp"));
}

QTEST_GUILESS_MAIN(Exercise12Test)
#include "tst_exercise12.moc"
