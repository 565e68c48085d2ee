#pragma once
// Worksheets of the three-number exercises: exercise 03 (three numbers added
// and subtracted, print::ThreeOperandRecord with a pattern code per problem)
// and exercise 06 (three numbers and brackets, print::BracketRecord).
#include "Worksheet.h"
#include "base/PrintRecords.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace numlab::worksheets {

inline const QString ThreeNumbersTitle = QStringLiteral("Sčítání a odčítání tří čísel");
inline const QString BracketsTitle = QStringLiteral("Tři čísla a závorky");

// Exercise 03. Ranges 2 to 5: a, b and c joined by the operators of the
// pattern code (1 "+ +", 2 "+ -", 3 "- +", 4 "- -"), negative numbers in
// brackets, every number printed, 0 too; the key holds the value. Fractions:
// p1/q1, p2/q2, p3/q3 and a fraction box; the key holds the value in lowest
// terms, the sign on the numerator, a whole value over 1. Empty when a
// pattern code is not 1 to 4 (a broken worksheet, not printed).
std::optional<Worksheet> threeNumberWorksheet(const print::ThreeOperandRecord* records,
                                              const std::int32_t* patterns, int count, bool fractions);

// The value of a fraction problem of exercise 03 in lowest terms, computed
// in whole numbers: {numerator, denominator}, the sign on the numerator.
// Empty when a denominator is 0 or the numbers are too large.
std::optional<std::pair<long long, long long>> threeFractionValue(const print::ThreeOperandRecord& record,
                                                                  int pattern);

// Exercise 06: the slot texts as recorded with the multiplication dot
// printed in the screen's signs; the key holds the value of the printed expression.
Worksheet bracketWorksheet(const print::BracketRecord* records, int count);

// The value of an expression as printed: numbers with the decimal comma,
// "(" and ")", the operators ".", "+" and "-". Brackets first, then the
// multiplication, then addition and subtraction from the left; a "-" at
// the start or right after "(" (or after another operator) is a sign. Empty
// when the text is not such an expression.
std::optional<double> expressionValue(const QString& expression);

// The expression a bracket record prints: slot, operator, slot, operator,
// slot, separated by blanks.
QString bracketExpression(const print::BracketRecord& record);

} // namespace numlab::worksheets
