#pragma once
// Worksheets of the comparison exercises, whose records hold the two sides
// as the screen shows them (print::ComparisonRecord): 07 comparing
// expressions ("TR7"), 08 comparing by how much ("TR8"), 14 comparing units
// ("TR14"). Between the sides a box for the sign; exercise 08 adds "o" and a
// box for the difference. The answer key is worked out from the texts
// (ComparisonKeys.h); a side it cannot read gets an empty box on the key.
#include "Worksheet.h"
#include "base/PrintRecords.h"

namespace numlab::worksheets {

inline const QString ExpressionComparisonTitle = QStringLiteral("Porovnávání čísel");
inline const QString DifferenceComparisonTitle = QStringLiteral("Porovnávání čísel (o kolik?)");
inline const QString UnitComparisonTitle = QStringLiteral("Porovnávání jednotek");

enum class ComparisonKind { Expressions, Difference, Units };

// `count` records are read.
Worksheet comparisonWorksheet(ComparisonKind kind, const print::ComparisonRecord* records, int count);

} // namespace numlab::worksheets
