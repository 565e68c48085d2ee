#include "TwoOperandSheets.h"

#include "platform/Locale.h"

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

namespace {

Problem wholeNumberAddition(const print::TwoOperandRecord& r)
{
    // The missing number is the one stored as 0; the sum is looked at first,
    // because only there a 0 can stand beside another 0 (negative numbers).
    const Term plus = Term::plain(QStringLiteral("+"));
    const Term equals = Term::plain(QStringLiteral("="));
    if (r.C == 0 || (r.A != 0 && r.B != 0))
        return {{Term::plain(operandText(r.A)), plus, Term::plain(operandText(r.B)), equals,
                 Term::answer(resultText(r.A + r.B))}};
    if (r.B == 0)
        return {{Term::plain(operandText(r.A)), plus, Term::answer(resultText(r.C - r.A)), equals,
                 Term::plain(operandText(r.C))}};
    return {{Term::answer(resultText(r.C - r.B)), plus, Term::plain(operandText(r.B)), equals,
             Term::plain(operandText(r.C))}};
}

Problem fractionAddition(const print::TwoOperandRecord& r)
{
    const auto a = static_cast<long long>(std::llround(r.A));
    const auto b = static_cast<long long>(std::llround(r.B));
    const auto c = static_cast<long long>(std::llround(r.C));
    const auto d = static_cast<long long>(std::llround(r.D));
    QString numerator = QStringLiteral("?");
    QString denominator = QStringLiteral("?");
    if (b != 0 && d != 0) {
        long long n = a * d + c * b;
        long long m = b * d;
        const long long g = std::gcd(n, m);
        if (g != 0) {
            n /= g;
            m /= g;
        }
        if (m < 0) {
            n = -n;
            m = -m;
        }
        numerator = QString::number(n);
        denominator = QString::number(m);
    }
    return {{Term::fraction(QString::number(a), QString::number(b)), Term::plain(QStringLiteral("+")),
             Term::fraction(QString::number(c), QString::number(d)), Term::plain(QStringLiteral("=")),
             Term::fractionAnswer(numerator, denominator)}};
}

} // namespace

Worksheet additionWorksheet(const print::TwoOperandRecord* records, int count, bool fractions)
{
    Worksheet sheet;
    sheet.title = AdditionTitle;
    sheet.instruction = fractions ? QStringLiteral("Sečti zlomky. Výsledek napiš v základním tvaru.")
                                  : QStringLiteral("Doplň chybějící čísla.");
    for (int i = 0; i < count; ++i)
        sheet.problems.append(fractions ? fractionAddition(records[i]) : wholeNumberAddition(records[i]));
    return sheet;
}

} // namespace numlab::worksheets
