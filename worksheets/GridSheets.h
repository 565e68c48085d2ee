#pragma once
// Worksheets of the exercises drawn as grids: exercise 12's magic squares
// (print::MagicSquareRecord) and exercise 13's operation tables
// (print::OperationTableRecord). The records carry only what the pupil is
// given; the answer key is worked out here, exactly.
#include "Worksheet.h"
#include "base/Rational.h"
#include "base/PrintRecords.h"

#include <array>
#include <optional>

namespace numlab::worksheets {

inline const QString MagicSquareTitle = QStringLiteral("Čtverec 3 x 3");
inline const QString OperationTableTitle = QStringLiteral("Tabulka");

// The nine cells of a 3 x 3 magic square (row by row) from the cells given,
// the others empty. Every magic square is e + x, e - x - y, e + y /
// e - x + y, e, e + x - y / e - y, e + x + y, e - x with its centre e, so
// three given cells that fix e, x and y fix the square; the other given cells
// must agree. Throws WorksheetError when the given cells leave the square open
// or contradict each other.
std::array<Rational, 9> solveMagicSquare(const std::array<std::optional<Rational>, 9>& given);

// "TR12" and "TR12ZL": one 3 x 3 grid per record, the given cells as they
// stand, the others boxes whose key the solver works out (in lowest terms in
// the fraction range). `count` records are read.
Worksheet magicSquareWorksheet(const print::MagicSquareRecord* records, int count, bool fractions);

// "TR13": one grid per record, the sign in the corner ("+", or the dot for the
// record's "."), the column headings across, the row headings down and
// twelve boxes whose key is the row heading plus or times the column heading.
Worksheet operationTableWorksheet(const print::OperationTableRecord* records, int count);

} // namespace numlab::worksheets
