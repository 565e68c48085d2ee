/*
 * Builds the worksheets of exercises 03 and 06 from the records the program passes. For exercise
 * 03, each problem's pattern code becomes two operator texts. Whole-number problems compute their
 * key in double. Fraction problems compute it exactly through threeFractionValue, which refuses
 * non-whole fields and zero denominators. For exercise 06, the five slot texts are joined into one
 * expression and evaluated by a small recursive-descent parser, bracket and dot before plus and
 * minus; a text it cannot read leaves "?" as the key instead of failing the sheet.
 */
#include "ThreeNumberSheets.h"

#include "TwoOperandSheets.h"
#include "base/Arithmetic.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"
#include "base/Signs.h"

#include <cmath>

namespace numlab::worksheets {

namespace {

// The two operator texts of a pattern code; empty for another code.
std::optional<std::pair<QString, QString>> patternOperators(std::int32_t pattern)
{
    // These two texts are also what wholeNumberProblem and threeFractionValue compare against to
    // pick the sign or the operation.
    const QString plus = QStringLiteral("+");
    const QString minus = QStringLiteral("-");
    switch (pattern) {
    case 1: return std::pair{plus, plus};
    case 2: return std::pair{plus, minus};
    case 3: return std::pair{minus, plus};
    case 4: return std::pair{minus, minus};
    // Any other code gives no operators, and threeNumberWorksheet then returns no sheet at all.
    default: return std::nullopt;
    }
}

// The whole number a record field holds; empty when it is not one of a
// size the worksheet can compute with.
std::optional<long long> wholeField(double value)
{
    // Rejects NaN, infinities and fractional values such as 2.5; a whole value like -3.0 passes on
    // to roundedOperand.
    if (!std::isfinite(value) || std::floor(value) != value)
        return std::nullopt;
    return roundedOperand(value);
}

Problem wholeNumberProblem(const print::ThreeOperandRecord& r, const std::pair<QString, QString>& ops)
{
    const double a = r.values[0];
    const double b = r.values[1];
    const double c = r.values[2];
    // Each operand's sign follows its operator text, so pattern 3 ("- +") with a=5, b=2, c=4 gives
    // 5 - 2 + 4 = 7, computed in double and printed by resultText.
    const double second = ops.first == QLatin1String("+") ? b : -b;
    const double third = ops.second == QLatin1String("+") ? c : -c;
    return {{Term::plain(operandText(a)), Term::plain(signs::shownOperation(ops.first)), Term::plain(operandText(b)),
             Term::plain(signs::shownOperation(ops.second)), Term::plain(operandText(c)), Term::plain(QStringLiteral("=")),
             Term::answer(resultText(a + second + third))}};
}

Problem fractionProblem(const print::ThreeOperandRecord& r, const std::pair<QString, QString>& ops,
                        std::int32_t pattern)
{
    // A whole field prints as an integer (4.0 as "4"); any other value goes through floatToText.
    const auto field = [&](int i) {
        const std::optional<long long> v = wholeField(r.values[i]);
        return v ? QString::number(*v) : floatToText(r.values[i]);
    };
    // Both key boxes stay "?" when threeFractionValue gives nothing, for example for a denominator
    // 0, so the problem still prints.
    QString numerator = QStringLiteral("?");
    QString denominator = QStringLiteral("?");
    if (const auto value = threeFractionValue(r, pattern)) {
        numerator = QString::number(value->first);
        denominator = QString::number(value->second);
    }
    return {{Term::fraction(field(0), field(1)), Term::plain(signs::shownOperation(ops.first)),
             Term::fraction(field(2), field(3)), Term::plain(signs::shownOperation(ops.second)),
             Term::fraction(field(4), field(5)), Term::plain(QStringLiteral("=")),
             Term::fractionAnswer(numerator, denominator)}};
}

// A small parser of printed expressions: expression = term {("+"|"-") term},
// term = factor {"." factor}, factor = "-" factor | "(" expression ")" |
// number.
class ExpressionParser {
public:
    // The parser reads its text once: m_pos and m_depth start at 0 and are never reset, so each
    // expression needs a new parser.
    explicit ExpressionParser(const QString& text)
        : m_text(text)
    {
    }

    // Succeeds only when the whole text is consumed, trailing blanks aside; "2 3" fails because
    // "3" is left after the expression "2".
    std::optional<double> parse()
    {
        const std::optional<double> value = expression();
        skipBlanks();
        if (!value || m_pos != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    // Blanks are skipped before every symbol, so "( 2 )" and "(2)" parse alike.
    bool take(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::optional<double> expression()
    {
        std::optional<double> value = term();
        // Operators combine from the left: "8 - 3 - 2" is (8 - 3) - 2 = 3. A failing right operand
        // empties the value and ends the loop.
        while (value) {
            if (take(QLatin1Char('+'))) {
                const std::optional<double> right = term();
                value = right ? std::optional<double>(*value + *right) : std::nullopt;
            } else if (take(QLatin1Char('-'))) {
                const std::optional<double> right = term();
                value = right ? std::optional<double>(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> term()
    {
        std::optional<double> value = factor();
        // Both the ASCII "." and the middle dot U+00B7 multiply; because "." is an operator,
        // numbers can only use the comma as decimal separator.
        while (value && (take(QLatin1Char('.')) || take(QChar(0x00B7)))) {
            const std::optional<double> right = factor();
            value = right ? std::optional<double>(*value * *right) : std::nullopt;
        }
        return value;
    }

    std::optional<double> factor()
    {
        // More than 64 nested factors, such as 65 leading "-" or "(", fail the parse, which bounds
        // the recursion.
        if (++m_depth > 64)
            return std::nullopt;
        std::optional<double> value;
        // A "-" in factor position is a sign applied recursively, so "--3" is 3 and "2 - -3" is 5.
        if (take(QLatin1Char('-'))) {
            value = factor();
            if (value)
                value = -*value;
        } else if (take(QLatin1Char('('))) {
            value = expression();
            // An opening bracket without its ")" fails the whole factor.
            if (!take(QLatin1Char(')')))
                value = std::nullopt;
        } else {
            value = number();
        }
        --m_depth;
        return value;
    }

    std::optional<double> number()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        // Collects a run of ASCII digits and commas only; tryTextToFloat then decides whether the
        // run, such as "2,5" or ",,", is a number. A sign is never part of the run.
        while (m_pos < m_text.size() && ((m_text.at(m_pos).isDigit() && m_text.at(m_pos).unicode() < 128) ||
                                         m_text.at(m_pos) == QLatin1Char(',')))
            ++m_pos;
        double value = 0;
        if (m_pos == start || !tryTextToFloat(m_text.mid(start, m_pos - start), &value))
            return std::nullopt;
        return value;
    }

    // m_pos is the index of the next unread character of m_text; m_depth counts the factor calls
    // now open.
    QString m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
};

QString printedOperator(const QString& recorded)
{
    // Trimmed first so that blanks around a recorded operator do not stop its mapping to the
    // screen's sign.
    return signs::shownOperation(recorded.trimmed());
}

} // namespace

std::optional<std::pair<long long, long long>> threeFractionValue(const print::ThreeOperandRecord& record,
                                                                  int pattern)
{
    const auto ops = patternOperators(pattern);
    if (!ops)
        return std::nullopt;
    // All six fields must be whole numbers; a field such as 0.5 gives no value rather than an
    // approximate one.
    long long f[6];
    for (int i = 0; i < 6; ++i) {
        const std::optional<long long> v = wholeField(record.values[i]);
        if (!v)
            return std::nullopt;
        f[i] = *v;
    }
    if (f[1] == 0 || f[3] == 0 || f[5] == 0)
        return std::nullopt;
    // p1/q1 ± p2/q2 ± p3/q3 exactly, in lowest terms with a positive
    // denominator; none when a part leaves Rational's range.
    const auto operation = [](const QString& sign) {
        return sign == QLatin1String("+") ? Operation::Addition : Operation::Subtraction;
    };
    // Applied left to right, the second operation on the first result: 1/2 - 1/3 + 1/6 is 1/6 +
    // 1/6 = 1/3.
    std::optional<Rational> value = applyExactly(operation(ops->first), Rational(f[0], f[1]), Rational(f[2], f[3]));
    if (value)
        value = applyExactly(operation(ops->second), *value, Rational(f[4], f[5]));
    if (!value)
        return std::nullopt;
    return std::pair<long long, long long>{value->numerator(), value->denominator()};
}

// `patterns` needs `count` entries, one per record; the first bad code discards the problems built
// so far.
std::optional<Worksheet> threeNumberWorksheet(const print::ThreeOperandRecord* records,
                                              const std::int32_t* patterns, int count, bool fractions)
{
    Worksheet sheet;
    sheet.title = ThreeNumbersTitle;
    sheet.instruction = fractions ? QStringLiteral("Vypočítej. Výsledek napiš v základním tvaru.")
                                  : QStringLiteral("Vypočítej.");
    for (int i = 0; i < count; ++i) {
        const auto ops = patternOperators(patterns[i]);
        if (!ops)
            return std::nullopt;
        // The pattern is passed on as well, so that threeFractionValue looks up the operators
        // again for the exact key.
        sheet.problems.append(fractions ? fractionProblem(records[i], *ops, patterns[i])
                                        : wholeNumberProblem(records[i], *ops));
    }
    return sheet;
}

QString bracketExpression(const print::BracketRecord& record)
{
    // The key is computed from the operators as recorded, while the sheet prints them through
    // printedOperator; the blanks between slots are skipped by the parser.
    return QStringList{print::fromShortString(record.slot1), print::fromShortString(record.operator1),
                       print::fromShortString(record.slot2), print::fromShortString(record.operator2),
                       print::fromShortString(record.slot3)}
        .join(QLatin1Char(' '));
}

Worksheet bracketWorksheet(const print::BracketRecord* records, int count)
{
    Worksheet sheet;
    sheet.title = BracketsTitle;
    sheet.instruction = QStringLiteral("Vypočítej. Nejdřív závorky, potom násobení.");
    for (int i = 0; i < count; ++i) {
        const print::BracketRecord& r = records[i];
        // An expression the parser cannot read gives "?" as the key below.
        const std::optional<double> value = expressionValue(bracketExpression(r));
        sheet.problems.append(
            {{Term::plain(print::fromShortString(r.slot1)), Term::plain(printedOperator(print::fromShortString(r.operator1))),
              Term::plain(print::fromShortString(r.slot2)), Term::plain(printedOperator(print::fromShortString(r.operator2))),
              Term::plain(print::fromShortString(r.slot3)), Term::plain(print::fromShortString(r.equals)),
              Term::answer(value ? resultText(*value) : QStringLiteral("?"))}});
    }
    return sheet;
}

std::optional<double> expressionValue(const QString& expression)
{
    // A new parser for each call, since a parser cannot be reused.
    return ExpressionParser(expression).parse();
}

} // namespace numlab::worksheets
