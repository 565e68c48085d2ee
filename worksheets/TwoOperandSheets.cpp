#include "TwoOperandSheets.h"

#include "platform/Locale.h"
#include "exercises/framework/Signs.h"

#include <cmath>
#include <numeric>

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

// The missing number of a op b = c from the two given ones: the result, the
// second number or the first.
double resultOf(Operation operation, double a, double b)
{
    switch (operation) {
    case Operation::Subtraction: return a - b;
    case Operation::Multiplication: return a * b;
    case Operation::Division: return a / b;
    case Operation::Addition: break;
    }
    return a + b;
}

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
                 Term::answer(resultText(resultOf(operation, r.A, r.B)))}};
    if (r.B == 0)
        return {{Term::plain(operandText(r.A)), sign, Term::answer(resultText(secondOf(operation, r.A, r.C))), equals,
                 Term::plain(operandText(r.C))}};
    return {{Term::answer(resultText(firstOf(operation, r.B, r.C))), sign, Term::plain(operandText(r.B)), equals,
             Term::plain(operandText(r.C))}};
}

Problem fractionProblem(Operation operation, const print::TwoOperandRecord& r)
{
    const auto a = static_cast<long long>(std::llround(r.A));
    const auto b = static_cast<long long>(std::llround(r.B));
    const auto c = static_cast<long long>(std::llround(r.C));
    const auto d = static_cast<long long>(std::llround(r.D));
    long long n = 0;
    long long m = 0;
    switch (operation) {
    case Operation::Addition: n = a * d + c * b; m = b * d; break;
    case Operation::Subtraction: n = a * d - c * b; m = b * d; break;
    case Operation::Multiplication: n = a * c; m = b * d; break;
    case Operation::Division: n = a * d; m = b * c; break;
    }
    QString numerator = QStringLiteral("?");
    QString denominator = QStringLiteral("?");
    if (m != 0) {
        // Lowest terms, the sign on the numerator; 0 is 0 over 1.
        const long long g = std::gcd(n, m);
        n /= g;
        m /= g;
        if (m < 0) {
            n = -n;
            m = -m;
        }
        numerator = QString::number(n);
        denominator = QString::number(m);
    }
    return {{Term::fraction(QString::number(a), QString::number(b)), Term::plain(operationSign(operation)),
             Term::fraction(QString::number(c), QString::number(d)), Term::plain(QStringLiteral("=")),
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
