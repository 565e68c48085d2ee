/*
 * Builds the magic square and operation table worksheets. solveMagicSquare finds a magic square's
 * unknown cells by treating each cell as a fixed linear mix of three unknowns e, x and y, solved
 * from three given cells. magicSquare then prints the given cells as written and the solved ones
 * as answers. An operation table parses its headings and fills each inner cell with the row
 * heading plus or times the column heading. Unreadable or unsolvable input throws WorksheetError,
 * which the entry points turn into a failed print.
 */
#include "GridSheets.h"

#include "base/ShortStringText.h"
#include "base/Signs.h"

namespace numlab::worksheets {

namespace {

// Coefficients of e, x and y in each cell (see solveMagicSquare).
constexpr std::array<std::array<int, 3>, 9> CellCoefficients = {{
    {1, 1, 0}, {1, -1, -1}, {1, 0, 1},
    {1, -1, 1}, {1, 0, 0}, {1, 1, -1},
    {1, 0, -1}, {1, 1, 1}, {1, -1, 0},
}};

Rational determinant(const std::array<std::array<Rational, 3>, 3>& m)
{
    // Cofactor expansion along the first row.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Rational cellValue(int cell, const std::array<Rational, 3>& exy)
{
    const auto& k = CellCoefficients[static_cast<size_t>(cell)];
    // Example: with e=5, x=3, y=1, cell 1 is 5 - 3 - 1 = 1 and cell 7 is 5 + 3 + 1 = 9.
    return exy[0] * k[0] + exy[1] * k[1] + exy[2] * k[2];
}

std::optional<Rational> givenValue(const print::MagicSquareRecord& r, int i, bool fractions)
{
    const QString text = print::fromShortString(r.cells[i]);
    // An empty cell is unknown and left to the solver.
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<Rational> value = Rational::fromText(text);
    if (!value)
        throw WorksheetError("magic square: a given cell is not a number");
    if (!fractions)
        return value;
    const std::optional<Rational> denominator = Rational::fromText(print::fromShortString(r.denominators[i]));
    // Zero is refused before dividing, so "3" over "0" throws instead of reaching the division.
    if (!denominator || denominator->isZero())
        throw WorksheetError("magic square: a given fraction has no denominator");
    return *value / *denominator;
}

Problem magicSquare(const print::MagicSquareRecord& r, bool fractions)
{
    std::array<std::optional<Rational>, 9> given;
    for (int i = 0; i < 9; ++i)
        given[static_cast<size_t>(i)] = givenValue(r, i, fractions);
    const std::array<Rational, 9> solved = solveMagicSquare(given);
    QList<Cell> cells;
    for (int i = 0; i < 9; ++i) {
        const Rational& v = solved[static_cast<size_t>(i)];
        // Given cells reprint the record's own text, not the parsed value, so "0,50" stays "0,50".
        if (given[static_cast<size_t>(i)]) {
            cells.append(fractions ? Cell::givenFraction(print::fromShortString(r.cells[i]),
                                                         print::fromShortString(r.denominators[i]))
                                   : Cell::given(print::fromShortString(r.cells[i])));
        } else {
            cells.append(fractions ? Cell::fractionAnswer(QString::number(v.numerator()),
                                                          QString::number(v.denominator()))
                                   : Cell::answer(v.toText()));
        }
    }
    return {{Term::ofFigure(Figure::grid(3, 3, cells))}};
}

Rational heading(const print::ShortString& s)
{
    const std::optional<Rational> value = Rational::fromText(print::fromShortString(s));
    if (!value)
        throw WorksheetError("operation table: a heading is not a number");
    return *value;
}

Problem operationTable(const print::OperationTableRecord& r)
{
    // Any kind other than "." makes an addition table.
    const bool multiplication = print::fromShortString(r.kind) == QStringLiteral(".");
    QList<Cell> cells;
    cells.append(Cell::corner(multiplication ? QString(signs::Times) : QStringLiteral("+")));
    for (const print::ShortString& column : r.columnHeadings)
        cells.append(Cell::heading(print::fromShortString(column)));
    for (const print::ShortString& row : r.rowHeadings) {
        cells.append(Cell::heading(print::fromShortString(row)));
        // A row heading is shown before it is parsed; a non-number still aborts the whole sheet
        // through heading's throw.
        const Rational rowValue = heading(row);
        for (const print::ShortString& column : r.columnHeadings) {
            const Rational columnValue = heading(column);
            cells.append(Cell::answer((multiplication ? rowValue * columnValue : rowValue + columnValue).toText()));
        }
    }
    return {{Term::ofFigure(Figure::grid(4, 5, cells))}};
}

} // namespace

// Each row, column and diagonal of CellCoefficients adds up to (3, 0, 0), so any e, x and y give a
// square whose lines all sum to 3e. Triples of given cells are tried in index order, and the first
// with a nonzero determinant fixes e, x and y. Example: 8, 1, 6 in cells 0, 1, 2 solve to e=5,
// x=3, y=1, giving the rows 8 1 6, 3 5 7 and 4 9 2.
std::array<Rational, 9> solveMagicSquare(const std::array<std::optional<Rational>, 9>& given)
{
    std::vector<int> known;
    for (int i = 0; i < 9; ++i) {
        if (given[static_cast<size_t>(i)])
            known.push_back(i);
    }
    const int n = static_cast<int>(known.size());
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (int c = b + 1; c < n; ++c) {
                const std::array<int, 3> rows = {known[a], known[b], known[c]};
                std::array<std::array<Rational, 3>, 3> m;
                for (size_t i = 0; i < 3; ++i)
                    for (size_t j = 0; j < 3; ++j)
                        m[i][j] = CellCoefficients[static_cast<size_t>(rows[i])][j];
                const Rational det = determinant(m);
                // A singular triple is skipped: cells 0, 4 and 8 all have y coefficient 0, so they
                // cannot fix y.
                if (det.isZero())
                    continue;
                // Cramer's rule for e, x and y.
                std::array<Rational, 3> exy;
                for (size_t j = 0; j < 3; ++j) {
                    auto mj = m;
                    for (size_t i = 0; i < 3; ++i)
                        mj[i][j] = *given[static_cast<size_t>(rows[i])];
                    exy[j] = determinant(mj) / det;
                }
                std::array<Rational, 9> square;
                for (int i = 0; i < 9; ++i)
                    square[static_cast<size_t>(i)] = cellValue(i, exy);
                // The solution must reproduce every given cell, not just the three used; one
                // disagreement rejects the record.
                for (const int i : known) {
                    if (square[static_cast<size_t>(i)] != *given[static_cast<size_t>(i)])
                        throw WorksheetError("magic square: the given cells contradict each other");
                }
                return square;
            }
        }
    }
    // Reached with fewer than three given cells, or when every triple is singular.
    throw WorksheetError("magic square: the given cells do not fix the square");
}

Worksheet magicSquareWorksheet(const print::MagicSquareRecord* records, int count, bool fractions)
{
    Worksheet sheet;
    sheet.title = MagicSquareTitle;
    sheet.instruction =
        QStringLiteral("Doplň čtverec tak, aby součty ve všech řádcích, sloupcích i úhlopříčkách byly stejné.");
    for (int i = 0; i < count; ++i)
        sheet.problems.append(magicSquare(records[i], fractions));
    return sheet;
}

Worksheet operationTableWorksheet(const print::OperationTableRecord* records, int count)
{
    Worksheet sheet;
    sheet.title = OperationTableTitle;
    sheet.instruction = QStringLiteral("Doplň tabulku.");
    for (int i = 0; i < count; ++i)
        sheet.problems.append(operationTable(records[i]));
    return sheet;
}

} // namespace numlab::worksheets
