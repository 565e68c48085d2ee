#pragma once
// Reading what a pupil typed and judging it. Every answer comparison computes
// an expression that is zero for a right answer, rounds it with Multi and
// compares the result with exactly 0: this absorbs the representation error
// of decimal numbers with up to nine decimal places (7,5 and 7,50 are the
// same answer).
#include "base/Rational.h"

#include <QString>
#include <functional>
#include <optional>

namespace numlab {

// x rounded to the given number of decimal places: x * 10^places rounded to
// the nearest whole number, halves to the even neighbour, then divided back.
// The rounding happens in floating point, so no value can overflow an
// integer; values too large to carry fractions come back unchanged; NaN and
// infinities stay what they are (and so never compare equal to 0).
double roundToPlaces(double x, int places);

// Nine decimal places: the comparison rounding of the exercises.
double Multi(double x);
// Six decimal places: exercise 07 compares its two sides with this.
double Multi6(double x);

// True when Multi(x) is exactly 0.
bool isZeroAfterMulti(double x);

// The number in an answer box, read with the decimal comma whatever the
// system locale says. Empty when the box holds no number: nothing typed,
// only a minus sign or a comma, or a number too large for a double. Such a
// box is judged wrong, never an error.
std::optional<double> readAnswer(const QString& boxText);

// A whole number in an answer box (a numerator or denominator); empty when
// the box holds no number or a number with a fractional part.
std::optional<double> readWholeAnswer(const QString& boxText);

// The usual rule for one answer box: right when the box holds a number v and
// Multi(residual(v)) is 0. residual(v) is the exercise's expression that is
// zero for the right v (for a missing sum, A + B - v).
bool answerIsRight(const QString& boxText, const std::function<double(double)>& residual);

// The rule for a fraction answer n/m: wrong when either box is empty or not
// a whole number, when m is 0, or when n/m is not in lowest terms (greatest
// common divisor of |n| and |m| other than 1; 0/m passes); otherwise right
// when Multi(value - n/m) is 0. So 1/2 is right for 1/4 + 1/4, 2/4 is not,
// and -1/6 and 1/-6 are both right for 1/3 - 1/2.
bool fractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText, double value);
// The same with the exercise's own residual: right when Multi(residual(n, m))
// is 0 (exercise 05: (A / B) / (C / D) - n / m).
bool fractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText,
                           const std::function<double(double n, double m)>& residual);

// The rule for a fraction answer n/m where any fraction of the right value
// counts, reduced or not: wrong when either box holds no number or when m
// reads as 0 ("0", "00", "0,0", "-0"), without dividing; otherwise right when
// Multi(residual(n, m)) is 0. There is no whole-number test, so "0,5" over
// "1" is right for 1/2. Each exercise gives its residual:
//     exercise 09: value - n / m, so -6/8, -3/4 and 3/-4 are right for -6/8;
//     exercise 12: n x d / m - b (the cell's b/d against the typed n/m).
bool equalFractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText,
                                const std::function<double(double n, double m)>& residual);

// One answer box against a value worked out exactly (Rational.h): right when
// the box holds a number v and Multi(expected - v) is 0. The box text is read
// exactly where it has at most 18 significant digits, so the verdict does not
// depend on binary rounding; a longer number is read as a double.
bool answerEquals(const QString& boxText, const Rational& expected);

} // namespace numlab
