/*
 * Builds the worksheets of the two-operand exercises from their records. Each record becomes one
 * row: either a op b = c in whole or decimal numbers, or a/b op c/d in fractions, with one box for
 * the pupil. The text helpers decide how operands and results print. The local rules secondOf and
 * firstOf invert the operation to fill the key's box when a record leaves an operand as 0.
 * Fraction rows round every field to a whole number first and work the key out exactly through
 * Rational.
 */
#include "TwoOperandSheets.h"

#include "base/Rational.h"
#include "base/Locale.h"
#include "base/Signs.h"

#include <cmath>
#include <optional>

namespace numlab::worksheets {

QString operandText(double value)
{
    // The brackets go around the already rounded text, so -45 gives "(-45)".
    const QString text = resultText(value);
    return value < 0 ? QStringLiteral("(%1)").arg(text) : text;
}

std::optional<long long> roundedOperand(double value)
{
    // Checked before rounding: llround of a NaN, an infinity or a value
    // beyond 64 bits has no meaning.
    if (!std::isfinite(value) || std::fabs(value) > MaxOperandMagnitude)
        return std::nullopt;
    return std::llround(value);
}

QString resultText(double value)
{
    // Rounding to nine places drops floating-point noise: 0.1 + 0.2 is 0.30000000000000004, times
    // 1e9 is 300000000.00000006, which rounds to 300000000 and back to 0.3. Tiny negative noise
    // rounds to -0.0, which compares equal to 0 and is replaced by 0.0, so no minus sign prints.
    const double rounded = std::nearbyint(value * 1e9) / 1e9;
    return floatToText(rounded == 0 ? 0.0 : rounded);
}

QString operationTitle(Operation operation)
{
    // Addition, and any value outside the four named ones, falls through to the addition title;
    // operationSign and fractionInstruction do the same.
    switch (operation) {
    case Operation::Subtraction: return QStringLiteral("Odčítání dvou čísel");
    case Operation::Multiplication: return QStringLiteral("Násobení dvou čísel");
    case Operation::Division: return QStringLiteral("Dělení dvou čísel");
    case Operation::Addition: break;
    }
    return QStringLiteral("Sčítání dvou čísel");
}

QString operationSign(Operation operation)
{
    switch (operation) {
    case Operation::Subtraction: return QString(signs::Minus);
    case Operation::Multiplication: return QString(signs::Times);
    case Operation::Division: return QStringLiteral(":");
    case Operation::Addition: break;
    }
    return QStringLiteral("+");
}

namespace {

QString fractionInstruction(Operation operation)
{
    switch (operation) {
    case Operation::Subtraction: return QStringLiteral("Odečti zlomky.");
    case Operation::Multiplication: return QStringLiteral("Vynásob zlomky.");
    case Operation::Division: return QStringLiteral("Vyděl zlomky.");
    case Operation::Addition: break;
    }
    return QStringLiteral("Sečti zlomky.");
}

// The missing number of a op b = c from the two given ones: the result is
// apply(operation, a, b); the second number or the first as below.
double secondOf(Operation operation, double a, double c)
{
    // Each case solves a op b = c for b: 10 - b = 4 gives b = 10 - 4 = 6, and 12 : b = 4 gives b =
    // 12 / 4 = 3.
    switch (operation) {
    case Operation::Subtraction: return a - c;
    case Operation::Multiplication: return c / a;
    case Operation::Division: return a / c;
    case Operation::Addition: break;
    }
    return c - a;
}

double firstOf(Operation operation, double b, double c)
{
    // Solving for a instead: a - 5 = 4 gives a = 5 + 4 = 9, and a : 3 = 4 gives a = 3 · 4 = 12.
    switch (operation) {
    case Operation::Subtraction: return b + c;
    case Operation::Multiplication: return c / b;
    case Operation::Division: return b * c;
    case Operation::Addition: break;
    }
    return c - b;
}

Problem wholeNumberProblem(Operation operation, const print::TwoOperandRecord& r)
{
    const Term sign = Term::plain(operationSign(operation));
    const Term equals = Term::plain(QStringLiteral("="));
    // The box goes to the result when C is 0 or both operands are given, so a record of three
    // zeros still asks for the result, which is recomputed from A and B rather than taken from C.
    // Otherwise B = 0 boxes the second operand and A = 0 the first: addition with A 0, B 5, C 8
    // shows a box holding 3, then + 5 = 8.
    if (r.C == 0 || (r.A != 0 && r.B != 0))
        return {{Term::plain(operandText(r.A)), sign, Term::plain(operandText(r.B)), equals,
                 Term::answer(resultText(apply(operation, r.A, r.B)))}};
    if (r.B == 0)
        return {{Term::plain(operandText(r.A)), sign, Term::answer(resultText(secondOf(operation, r.A, r.C))), equals,
                 Term::plain(operandText(r.C))}};
    return {{Term::answer(resultText(firstOf(operation, r.B, r.C))), sign, Term::plain(operandText(r.B)), equals,
             Term::plain(operandText(r.C))}};
}

Problem fractionProblem(Operation operation, const print::TwoOperandRecord& r)
{
    const std::optional<long long> a = roundedOperand(r.A);
    const std::optional<long long> b = roundedOperand(r.B);
    const std::optional<long long> c = roundedOperand(r.C);
    const std::optional<long long> d = roundedOperand(r.D);
    // A field that could not be rounded prints as stored, while its problem's key keeps "?".
    const auto shown = [](const std::optional<long long>& rounded, double stored) {
        return rounded ? QString::number(*rounded) : floatToText(stored);
    };
    // The result exactly, in lowest terms with the sign on the numerator (0 is
    // 0 over 1); a zero denominator, a division by zero and a result beyond
    // 64 bits leave the key's box as "?".
    QString numerator = QStringLiteral("?");
    QString denominator = QStringLiteral("?");
    if (a && b && c && d && *b != 0 && *d != 0) {
        if (const std::optional<Rational> result = applyExactly(operation, Rational(*a, *b), Rational(*c, *d))) {
            numerator = QString::number(result->numerator());
            denominator = QString::number(result->denominator());
        }
    }
    return {{Term::fraction(shown(a, r.A), shown(b, r.B)), Term::plain(operationSign(operation)),
             Term::fraction(shown(c, r.C), shown(d, r.D)), Term::plain(QStringLiteral("=")),
             Term::fractionAnswer(numerator, denominator)}};
}

} // namespace

Worksheet twoOperandWorksheet(Operation operation, const print::TwoOperandRecord* records, int count, bool fractions)
{
    Worksheet sheet;
    sheet.title = operationTitle(operation);
    sheet.instruction = fractions ? fractionInstruction(operation) + QStringLiteral(" Výsledek napiš v základním tvaru.")
                                  : QStringLiteral("Doplň chybějící čísla.");
    // One problem per record, in record order; a count of 0 or less leaves the sheet without
    // problems. The range caption and pupil name stay empty here.
    for (int i = 0; i < count; ++i)
        sheet.problems.append(fractions ? fractionProblem(operation, records[i]) : wholeNumberProblem(operation, records[i]));
    return sheet;
}

} // namespace numlab::worksheets
