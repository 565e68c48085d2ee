#pragma once
// The four operations the exercises practise: one vocabulary for the
// generators, the checking rules and the print libraries (which compile this
// file in as well).
//
//     apply(Operation::Division, 7, 2)                                  // 3.5
//     applyExactly(Operation::Subtraction, Rational(1, 2), Rational(1, 3)) // 1/6
#include "Rational.h"

#include <optional>

namespace numlab {

// In the order of the exercises' operation codes 1 to 4 (+, -, times, :).
enum class Operation { Addition, Subtraction, Multiplication, Division };

// x op y in floating point, as a record's values are held (a division by 0
// gives an infinity or NaN, which no comparison takes as right).
double apply(Operation operation, double x, double y);

// x op y exactly; none for a division by 0 or a result beyond Rational's
// 64-bit parts (only a broken data file or record gets there).
std::optional<Rational> applyExactly(Operation operation, const Rational& x, const Rational& y);

} // namespace numlab
