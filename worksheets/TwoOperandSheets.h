#pragma once
// Worksheets of the exercises whose records hold two operands and a result
// (print::TwoOperandRecord): exercises 01 addition, 02 subtraction, 04
// multiplication and 05 division. One layout for all four; an operation
// differs only in its title, sign, instruction for fractions and the rule
// that works out the missing number for the answer key.
#include "Worksheet.h"
#include "base/Arithmetic.h"
#include "base/PrintRecords.h"

#include <optional>

namespace numlab::worksheets {

// The exercise's title ("Sčítání dvou čísel" ...) and its sign as the screen
// draws it ("+", a minus sign, a centred dot, ":").
QString operationTitle(Operation operation);
QString operationSign(Operation operation);

// Ranges 1 to 5: a op b = c with the number stored as 0 left as a box for
// the pupil (the result's box first: only there a 0 can stand beside
// another 0); the key fills it in. Fractions: a/b op c/d = a box for the
// result, which the key gives in lowest terms with the sign on the
// numerator, 0 as 0 over 1. `count` records are read.
Worksheet twoOperandWorksheet(Operation operation, const print::TwoOperandRecord* records, int count,
                              bool fractions);

// A number as the exercise screens show it: decimal comma, negative numbers
// in brackets, "(-45)".
QString operandText(double value);

// The largest operand magnitude a worksheet computes with; no data file of
// an exercise comes near it.
inline constexpr double MaxOperandMagnitude = 1e6;
// The whole number nearest a record field; empty for a field that is not a
// finite number of at most MaxOperandMagnitude.
std::optional<long long> roundedOperand(double value);

// A result as a pupil writes it: decimal comma, no brackets, rounded to nine
// decimal places so that 0,1 + 0,2 reads 0,3.
QString resultText(double value);

} // namespace numlab::worksheets
