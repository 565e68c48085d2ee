/*
 * Rounding and answer rules. roundToPlaces underlies Multi and Multi6. Each rule reads its boxes
 * through readAnswer, builds the exercise's residual and tests it with isZeroAfterMulti.
 * answerEquals first tries an exact Rational reading and falls back to a double only when that
 * cannot be used.
 */
#include "Answers.h"

#include "base/Errors.h"
#include "base/Locale.h"
#include "common/Shared.h"

#include <cmath>

namespace numlab {

double roundToPlaces(double x, int places)
{
    if (!std::isfinite(x))
        return x;
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                             1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Outside the table of powers, x comes back unrounded.
    if (places < 0 || places > 15)
        return x;
    const double scale = powersOfTen[places];
    const double scaled = x * scale;
    // A product can overflow even when x is finite: 1e300 scaled by 1e15 is infinite, and so x is
    // returned unchanged.
    if (!std::isfinite(scaled))
        return x;
    // Above 2^52 every double is already whole.
    if (std::fabs(scaled) >= 4503599627370496.0)
        return x;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole; // exact for |scaled| < 2^52
    // Halves go to the even neighbour. With places 0, 2.5 gives floor 2, fraction 0.5 and an even
    // whole number, so the result is 2. 3.5 gives 4. -2.5 has floor -3, which is odd, so the
    // result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole / scale;
}

double Multi(double x)
{
    return roundToPlaces(x, 9);
}

double Multi6(double x)
{
    return roundToPlaces(x, 6);
}

bool isZeroAfterMulti(double x)
{
    return Multi(x) == 0.0;
}

std::optional<double> readAnswer(const QString& boxText)
{
    double value = 0;
    if (!tryTextToFloat(boxText, &value))
        return std::nullopt;
    return value;
}

std::optional<double> readWholeAnswer(const QString& boxText)
{
    const std::optional<double> value = readAnswer(boxText);
    // A value with a fraction is rejected, so "3,5" is empty and "4" passes.
    if (!value || std::floor(*value) != *value)
        return std::nullopt;
    return value;
}

bool answerIsRight(const QString& boxText, const std::function<double(double)>& residual)
{
    const std::optional<double> value = readAnswer(boxText);
    return value && isZeroAfterMulti(residual(*value));
}

bool fractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText, double value)
{
    return fractionAnswerIsRight(numeratorText, denominatorText, [value](double n, double m) { return value - n / m; });
}

bool fractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText,
                           const std::function<double(double n, double m)>& residual)
{
    const std::optional<double> n = readWholeAnswer(numeratorText);
    const std::optional<double> m = readWholeAnswer(denominatorText);
    if (!n || !m || *m == 0.0)
        return false;
    // A fraction that is not in lowest terms is wrong even when its value is right: 2/4 has
    // greatest common divisor 2.
    if (GreatestCommonDivisor(std::fabs(*n), std::fabs(*m)) != 1.0)
        return false;
    return isZeroAfterMulti(residual(*n, *m));
}

bool equalFractionAnswerIsRight(const QString& numeratorText, const QString& denominatorText,
                                const std::function<double(double n, double m)>& residual)
{
    // readAnswer is used here, not readWholeAnswer, so decimal numerators and denominators are
    // accepted.
    const std::optional<double> n = readAnswer(numeratorText);
    const std::optional<double> m = readAnswer(denominatorText);
    // -0 compares equal to 0: "-0" is a zero denominator too.
    if (!n || !m || *m == 0.0)
        return false;
    return isZeroAfterMulti(residual(*n, *m));
}

bool answerEquals(const QString& boxText, const Rational& expected)
{
    // When the text cannot be read as a Rational, the double reading below judges it.
    if (const std::optional<Rational> exact = Rational::fromText(boxText)) {
        try {
            return isZeroAfterMulti(expected - *exact);
        } catch (const ConversionError&) {
            // Too many digits for an exact difference: judged in floating
            // point below, never an error for what a pupil typed.
        }
    }
    const std::optional<double> value = readAnswer(boxText);
    // A box that holds no number gives false.
    return value && isZeroAfterMulti(expected.toDouble() - *value);
}

} // namespace numlab
