#include "TwoOperandSheets.h"

#include "platform/Locale.h"
#include "exercises/framework/Signs.h"

#include <cmath>
#include <optional>

namespace numlab::worksheets {

QString operandText(double value)
{
    const QString text = resultText(value);
    return value < 0 ? QStringLiteral("(%1)").arg(text) : text;
}

QString resultText(double value)
{
    const double rounded = std::nearbyint(value * 1e9) / 1e9;
    return floatToText(rounded == 0 ? 0.0 : rounded);
}

QString operationTitle(Operation operation)
{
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
    if (r.C == 0 || (r.A != 0 && r.B != 0))
        return {{Term::plain(operandText(r.A)), sign, Term::plain(operandText(r.B)), equals,
                 Term::answer(resultText(apply(operation, r.A, r.B)))}};
    if (r.B == 0)
        return {{Term::plain(operandText(r.A)), sign, Term::answer(resultText(secondOf(operation, r.A, r.C))), equals,
                 Term::plain(operandText(r.C))}};
    return {{Term::answer(resultText(firstOf(operation, r.B, r.C))), sign, Term::plain(operandText(r.B)), equals,
             Term::plain(operandText(r.C))}};
}

// A part of a fraction record as the whole number it holds; none for a value
// no problem holds (not finite, or beyond 15 digits), which the sheet shows
// as "?" rather than as a number that was never in the record.
std::optional<qint64> fractionPart(double value)
{
    constexpr double Largest = 1e15;
    if (!std::isfinite(value) || std::fabs(value) > Largest)
        return std::nullopt;
    return static_cast<qint64>(std::llround(value));
}

QString partText(const std::optional<qint64>& part)
{
    return part ? QString::number(*part) : QStringLiteral("?");
}

Problem fractionProblem(Operation operation, const print::TwoOperandRecord& r)
{
    const std::optional<qint64> a = fractionPart(r.A);
    const std::optional<qint64> b = fractionPart(r.B);
    const std::optional<qint64> c = fractionPart(r.C);
    const std::optional<qint64> d = fractionPart(r.D);
    // The result exactly, in lowest terms with the sign on the numerator (0 is
    // 0 over 1); "?" over "?" where a denominator or a divisor is 0.
    QString numerator = QStringLiteral("?");
    QString denominator = QStringLiteral("?");
    if (a && b && c && d && *b != 0 && *d != 0) {
        if (const std::optional<Rational> result = applyExactly(operation, Rational(*a, *b), Rational(*c, *d))) {
            numerator = QString::number(result->numerator());
            denominator = QString::number(result->denominator());
        }
    }
    return {{Term::fraction(partText(a), partText(b)), Term::plain(operationSign(operation)),
             Term::fraction(partText(c), partText(d)), Term::plain(QStringLiteral("=")),
             Term::fractionAnswer(numerator, denominator)}};
}

} // namespace

Worksheet twoOperandWorksheet(Operation operation, const print::TwoOperandRecord* records, int count, bool fractions)
{
    Worksheet sheet;
    sheet.title = operationTitle(operation);
    sheet.instruction = fractions ? fractionInstruction(operation) + QStringLiteral(" Výsledek napiš v základním tvaru.")
                                  : QStringLiteral("Doplň chybějící čísla.");
    for (int i = 0; i < count; ++i)
        sheet.problems.append(fractions ? fractionProblem(operation, records[i]) : wholeNumberProblem(operation, records[i]));
    return sheet;
}

} // namespace numlab::worksheets
