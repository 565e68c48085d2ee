/*
 * Builds the magic squares of exercise 12 and checks the pupil's answers, with no widgets
 * involved. drawOrientations picks one orientation per slot, and generate seeds the random source
 * and turns each orientation into exact cell values through makeSquare. For each square,
 * drawGivenOnScreen or drawGivenForPrint picks which cells are shown, and GivenCells::isGiven
 * answers that per cell. isRight and isFractionRight compare nine box texts with the cells. The
 * print path runs the same steps in order (orientations, values, then one given-cell draw per
 * square) and packs each square into a record.
 */
#include "Exercise12.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <algorithm>

namespace numlab::ex12 {

namespace {

// Called once per number range when info builds its range list.
RangeSettings squareRange(int range)
{
    // The squares stand on the exercise's own three panels, not on paper
    // sheets.
    RangeSettings r;
    r.numberRange = range;
    r.pages = PageRules{PageSize, 1};
    return r;
}

// line must be 0 to 7, because Lines is indexed without a check.
bool onLine(int line, int cell)
{
    const auto& cells = Lines[static_cast<size_t>(line)];
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

// cell is 1-based: cell 1 reads cells[0].
QString Square::text(int cell) const
{
    return floatToText(cells[static_cast<size_t>(cell - 1)].toDouble());
}

QString Square::numeratorText(int cell) const
{
    return QString::number(cells[static_cast<size_t>(cell - 1)].numerator());
}

QString Square::denominatorText(int cell) const
{
    return QString::number(cells[static_cast<size_t>(cell - 1)].denominator());
}

bool GivenCells::isGiven(int cell) const
{
    return cell == extra || onLine(line, cell);
}

// The lambda runs once, on the first call; later calls return the same object, which holds the
// five ranges 2 to 6.
const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 12;
        e.worksheet = worksheetData;
        e.answerColour = QColor(255, 236, 182);
        e.ranges = {squareRange(2), squareRange(3), squareRange(4), squareRange(5), squareRange(6)};
        return e;
    }();
    return exercise;
}

QString panelBitmap(int numberRange)
{
    // Range 6 gets its own panel picture; ranges 2 to 5 share the other one.
    return numberRange == 6 ? QStringLiteral("\\Bitmap\\Mat\\12zl.bmp") : QStringLiteral("\\Bitmap\\Mat\\12obyc.bmp");
}

QRect panelRect(int panel)
{
    // panel is clamped to 1 to 3, so panel 0 or panel 9 gets the rect of panel 1 or panel 3.
    return QRect(24 + 203 * (std::clamp(panel, 1, PanelCount) - 1), 87, PanelWidth, 369);
}

QString tilePicture(int cell, bool fractions)
{
    return QStringLiteral("\\Bitmap\\Mat\\ctvw%1%2.bmp").arg(cell).arg(fractions ? QStringLiteral("z") : QString());
}

SquareGeometry geometry(int n, bool fractions)
{
    static constexpr std::array<int, 3> TileX = {2, 60, 112};
    static constexpr std::array<int, 3> TileSize = {58, 52, 60};
    static constexpr std::array<int, 3> Offset = {0, 58, 110}; // rows and columns of the tiles
    static constexpr std::array<int, 3> BoxX = {9, 61, 113};
    // Trace for n = 4 without fractions: j = 2 - 0 = 2, panel = 5 / 2 = 2, top = 380 - 180 = 200.
    // For n = 3: j = 1, panel 2, top 10.
    const int square = std::clamp(n, 1, PageSize);
    const int j = 2 - square % 2;
    SquareGeometry g;
    g.panel = (square + 1) / 2;
    g.top = 190 * j - (fractions ? 181 : 180);
    const int y = g.top;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const size_t i = 3 * row + column;
            // The tile widths 58 + 52 + 60 from x 2 cover x 2 to 172; the heights use the same
            // three sizes per row, so the nine tiles form the 170 x 170 square.
            g.tiles[i] = QRect(TileX[column], y + Offset[row], TileSize[column], TileSize[row]);
            if (fractions) {
                // Fraction cells stack the numerator box at +10 and the denominator box at +33
                // within each 52-pixel row. Whole-number cells centre one box at +22.
                g.boxes[i] = QRect(BoxX[column], y + 10 + 52 * int(row), 50, 20);
                g.labels[i] = g.boxes[i];
                g.denominatorBoxes[i] = QRect(BoxX[column], y + 33 + 52 * int(row), 50, 20);
                g.denominatorLabels[i] = QRect(BoxX[column], y + 35 + 52 * int(row), 50, 20);
            } else {
                g.boxes[i] = QRect(BoxX[column], y + 22 + 52 * int(row), 50, 20);
                g.labels[i] = g.boxes[i];
            }
        }
    }
    // Right of the square, as far right as its panel shows the whole mark:
    // at x 172 the panel's edge (200) would cut the mark's disc flat.
    g.mark = QRect(PanelWidth - 32, y, 32, 32);
    return g;
}

std::vector<int> drawOrientations(int count)
{
    std::vector<int> orientations;
    for (int n = 0; n < count; ++n)
        orientations.push_back(Random(8));
    return orientations;
}

Square makeSquare(int numberRange, int orientation)
{
    Square s;
    // Out-of-range orientations are clamped, so Orientations is never read past its eight entries.
    s.orientation = std::clamp(orientation, 0, 7);
    s.base = Orientations[static_cast<size_t>(s.orientation)];
    std::array<Rational, CellCount>& cells = s.cells;
    switch (numberRange) {
    case 2: {
        // For example, if k = 3, orientation 0 (8, 1, 6, ...) becomes 24, 3, 18, ...; every line
        // sum is still equal because each cell is scaled alike.
        const int k = Random(2) + 2;
        for (int i = 0; i < CellCount; ++i)
            cells[i] = Rational(k * s.base[i]);
        break;
    }
    case 3: {
        // a is drawn before c. With a = 4 and c = 5, base 1 gives 9 and base 9 gives 41.
        const int a = Random(3) + 4;
        const int c = Random(3) + 4;
        for (int i = 0; i < CellCount; ++i)
            cells[i] = Rational(a * s.base[i] + c);
        break;
    }
    case 4: {
        // k x b tenths, exactly: 81/10 shows as 8,1 whatever the machine.
        const int k = Random(9) + 1;
        for (int i = 0; i < CellCount; ++i)
            cells[i] = Rational(k * s.base[i], 10);
        break;
    }
    case 5: {
        // With k = 8, base 1 gives -7, so this range reaches negative cells.
        const int k = Random(6) + 3;
        for (int i = 0; i < CellCount; ++i)
            cells[i] = Rational(s.base[i] - k);
        break;
    }
    case 6: {
        int d = 0;
        // The draw is repeated until d is one of FractionDenominators; any other value from the
        // draw is thrown away.
        do
            d = Random(11) + 2;
        while (std::find(FractionDenominators.begin(), FractionDenominators.end(), d) == FractionDenominators.end());
        s.denominator = d;
        for (int i = 0; i < CellCount; ++i) {
            // Each b/d is reduced by the common divisor. For example, d = 12 and b = 8 give 8/12
            // reduced to 2/3, while b = 1 keeps 1/12.
            const auto g = static_cast<qint64>(GreatestCommonDivisor(d, s.base[i]));
            cells[i] = Rational(s.base[i] / g, d / g);
        }
        break;
    }
    default:
        for (int i = 0; i < CellCount; ++i)
            cells[i] = Rational(s.base[i]);
        break;
    }
    return s;
}

std::vector<Square> generate(int numberRange, const std::vector<int>& orientations)
{
    // The seeding happens here, after drawOrientations has already drawn its values.
    Randomize();
    std::vector<Square> squares;
    squares.reserve(orientations.size());
    for (const int orientation : orientations)
        squares.push_back(makeSquare(numberRange, orientation));
    return squares;
}

bool excludedOnScreen(int line, int cell)
{
    // Cells on the given line cannot also be the extra cell.
    if (onLine(line, cell))
        return true;
    // The middle row with the middle column's cells, and the other way round:
    // the extra cell is then a corner.
    if (line == 1)
        return cell == 2 || cell == 8;
    if (line == 4)
        return cell == 4 || cell == 6;
    return false;
}

GivenCells drawGivenOnScreen()
{
    GivenCells given;
    given.line = Random(8);
    do
        given.extra = Random(9) + 1;
    while (excludedOnScreen(given.line, given.extra));
    return given;
}

GivenCells drawGivenForPrint()
{
    GivenCells given;
    given.line = Random(8);
    given.extra = PrintExtraCells[static_cast<size_t>(given.line)][static_cast<size_t>(Random(6))];
    return given;
}

bool isRight(const Square& square, const std::array<QString, CellCount>& answers)
{
    // Any blank box fails the square before any value is compared.
    for (const QString& text : answers) {
        if (text.trimmed().isEmpty())
            return false;
    }
    for (int i = 0; i < CellCount; ++i) {
        if (!answerEquals(answers[i], square.cells[i]))
            return false;
    }
    return true;
}

bool isFractionRight(const Square& square, const std::array<QString, CellCount>& numerators,
                     const std::array<QString, CellCount>& denominators)
{
    const double d = square.denominator;
    for (int i = 0; i < CellCount; ++i) {
        const double b = square.base[i];
        if (!equalFractionAnswerIsRight(numerators[i], denominators[i],
                                        [d, b](double n, double m) { return n * d / m - b; }))
            return false;
    }
    return true;
}

ProblemRecord worksheetRecord(const Square& square, const GivenCells& given, bool fractions)
{
    // Cells that are not given stay value-initialised, which leaves them empty on the worksheet.
    ProblemRecord record{};
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!given.isGiven(cell))
            continue;
        const auto i = static_cast<size_t>(cell - 1);
        if (fractions) {
            record.cells[i] = print::toShortString(square.numeratorText(cell));
            record.denominators[i] = print::toShortString(square.denominatorText(cell));
        } else {
            record.cells[i] = print::toShortString(square.text(cell));
        }
    }
    return record;
}

Worksheet generateForPrint(int numberRange, int problemCount)
{
    Worksheet sheet{};
    // The count is clamped to 0 to MaxProblems, so squares and sheet are indexed only within that
    // range.
    const int count = std::clamp(problemCount, 0, MaxProblems);
    const std::vector<Square> squares = generate(numberRange, drawOrientations(count));
    for (int n = 0; n < count; ++n)
        sheet[static_cast<size_t>(n)] = worksheetRecord(squares[static_cast<size_t>(n)], drawGivenForPrint(),
                                                        numberRange == 6);
    return sheet;
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(generateForPrint(numberRange, problemCount));
}

} // namespace numlab::ex12
