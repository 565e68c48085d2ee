#include "ComparisonKeys.h"

#include <QHash>
#include <QRegularExpression>

namespace numlab::worksheets {

namespace {

using Int = __int128;

constexpr int MaxDigits = 12;

Int absolute(Int v) { return v < 0 ? -v : v; }

Int gcd(Int a, Int b)
{
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Int powerOfTen(int places)
{
    Int p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

ExactValue reduced(Int numerator, Int denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Int g = gcd(numerator, denominator);
    if (g > 1) {
        numerator /= g;
        denominator /= g;
    }
    return ExactValue{numerator, denominator};
}

ExactValue add(const ExactValue& a, const ExactValue& b, int sign = 1)
{
    return reduced(a.numerator * b.denominator + sign * b.numerator * a.denominator, a.denominator * b.denominator);
}

ExactValue multiply(const ExactValue& a, const ExactValue& b)
{
    return reduced(a.numerator * b.numerator, a.denominator * b.denominator);
}

// value rounded to the given places, halves to the even neighbour.
ExactValue roundedTo(const ExactValue& value, int places)
{
    const Int scale = powerOfTen(places);
    const Int scaled = value.numerator * scale;
    Int whole = scaled / value.denominator; // towards zero
    Int rest = scaled % value.denominator;  // the sign of the numerator
    if (rest < 0) {
        whole -= 1;
        rest += value.denominator;
    }
    // Now value * scale = whole + rest / denominator with 0 <= rest < denominator.
    const Int twice = 2 * rest;
    if (twice > value.denominator || (twice == value.denominator && whole % 2 != 0))
        whole += 1;
    return reduced(whole, scale);
}

// Unit, kind and size in the kind's base unit.
struct Unit {
    QString kind;
    Int numerator;
    Int denominator;
};

const QHash<QString, Unit>& units()
{
    static const QHash<QString, Unit> table = {
        {QStringLiteral("mm"), {QStringLiteral("length"), 1, 1000}},
        {QStringLiteral("cm"), {QStringLiteral("length"), 1, 100}},
        {QStringLiteral("dm"), {QStringLiteral("length"), 1, 10}},
        {QStringLiteral("m"), {QStringLiteral("length"), 1, 1}},
        {QStringLiteral("km"), {QStringLiteral("length"), 1000, 1}},
        {QStringLiteral("mg"), {QStringLiteral("mass"), 1, 1000}},
        {QStringLiteral("g"), {QStringLiteral("mass"), 1, 1}},
        {QStringLiteral("dag"), {QStringLiteral("mass"), 10, 1}},
        {QStringLiteral("kg"), {QStringLiteral("mass"), 1000, 1}},
        {QStringLiteral("q"), {QStringLiteral("mass"), 100000, 1}},
        {QStringLiteral("t"), {QStringLiteral("mass"), 1000000, 1}},
        {QStringLiteral("ml"), {QStringLiteral("volume"), 1, 1000}},
        {QStringLiteral("cl"), {QStringLiteral("volume"), 1, 100}},
        {QStringLiteral("dl"), {QStringLiteral("volume"), 1, 10}},
        {QStringLiteral("l"), {QStringLiteral("volume"), 1, 1}},
        {QStringLiteral("hl"), {QStringLiteral("volume"), 100, 1}},
        {QStringLiteral("mm^3"), {QStringLiteral("volume"), 1, 1000000}},
        {QStringLiteral("cm^3"), {QStringLiteral("volume"), 1, 1000}},
        {QStringLiteral("dm^3"), {QStringLiteral("volume"), 1, 1}},
        {QStringLiteral("m^3"), {QStringLiteral("volume"), 1000, 1}},
        {QStringLiteral("mm^2"), {QStringLiteral("area"), 1, 1000000}},
        {QStringLiteral("cm^2"), {QStringLiteral("area"), 1, 10000}},
        {QStringLiteral("dm^2"), {QStringLiteral("area"), 1, 100}},
        {QStringLiteral("m^2"), {QStringLiteral("area"), 1, 1}},
        {QStringLiteral("a"), {QStringLiteral("area"), 100, 1}},
        {QStringLiteral("ha"), {QStringLiteral("area"), 10000, 1}},
        {QStringLiteral("km^2"), {QStringLiteral("area"), 1000000, 1}},
        {QStringLiteral("s"), {QStringLiteral("time"), 1, 1}},
        {QStringLiteral("min"), {QStringLiteral("time"), 60, 1}},
        {QStringLiteral("h"), {QStringLiteral("time"), 3600, 1}},
        {QString(QChar(0xB0)) + QStringLiteral("C"), {QStringLiteral("temperature"), 1, 1}},
    };
    return table;
}

QString signText(int comparison)
{
    return comparison < 0 ? QStringLiteral("<") : comparison > 0 ? QStringLiteral(">") : QStringLiteral("=");
}

QString integerText(Int v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString digits;
    const bool negative = v < 0;
    v = absolute(v);
    while (v > 0) {
        digits.prepend(QChar(QLatin1Char('0').unicode() + int(v % 10)));
        v /= 10;
    }
    return negative ? QStringLiteral("-") + digits : digits;
}

} // namespace

int compareExact(const ExactValue& a, const ExactValue& b)
{
    const Int left = a.numerator * b.denominator;
    const Int right = b.numerator * a.denominator;
    return left < right ? -1 : left > right ? 1 : 0;
}

std::optional<ExactValue> readNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^(-?)([0-9]+)(?:,([0-9]+))?$"));
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2);
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QString digits = m.captured(2) + m.captured(3);
    if (digits.size() > MaxDigits)
        return std::nullopt;
    Int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    if (!m.captured(1).isEmpty())
        value = -value;
    return reduced(value, powerOfTen(int(m.capturedLength(3))));
}

std::optional<ExactValue> readExpression(const QString& text)
{
    static const QRegularExpression expression(QStringLiteral("^(\\S+) ([-+.]) (\\S+)$"));
    const QRegularExpressionMatch m = expression.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<ExactValue> a = readNumber(m.captured(1));
    const std::optional<ExactValue> b = readNumber(m.captured(3));
    if (!a || !b)
        return std::nullopt;
    switch (m.captured(2).at(0).toLatin1()) {
    case '+': return add(*a, *b);
    case '-': return add(*a, *b, -1);
    default: return multiply(*a, *b);
    }
}

std::optional<ExactValue> readSide(const QString& text)
{
    if (const std::optional<ExactValue> single = readNumber(text))
        return single;
    return readExpression(text);
}

std::optional<Quantity> readQuantity(const QString& text)
{
    static const QRegularExpression quantity(
        QStringLiteral("^(-?)([0-9]+(?:,[0-9]+)?|[0-9]+/[0-9]+)(?: (\\S+))?$"));
    const QRegularExpressionMatch m = quantity.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    std::optional<ExactValue> value;
    const QString number = m.captured(2);
    const qsizetype slash = number.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const std::optional<ExactValue> p = readNumber(number.left(slash));
        const std::optional<ExactValue> q = readNumber(number.mid(slash + 1));
        if (!p || !q || q->numerator == 0)
            return std::nullopt;
        value = reduced(p->numerator * q->denominator, p->denominator * q->numerator);
    } else {
        value = readNumber(number);
    }
    if (!value)
        return std::nullopt;
    if (!m.captured(1).isEmpty())
        value->numerator = -value->numerator;
    if (m.captured(3).isEmpty())
        return Quantity{*value, QStringLiteral("number")};
    const auto unit = units().constFind(m.captured(3));
    if (unit == units().constEnd())
        return std::nullopt;
    return Quantity{multiply(*value, ExactValue{unit->numerator, unit->denominator}), unit->kind};
}

QString signBetween(const ExactValue& left, const ExactValue& right)
{
    return signText(compareExact(left, right));
}

QString expressionKey(const QString& left, const QString& right)
{
    const std::optional<ExactValue> l = readExpression(left);
    const std::optional<ExactValue> r = readExpression(right);
    if (!l || !r)
        return QString();
    return signBetween(roundedTo(*l, 6), roundedTo(*r, 6));
}

DifferenceKey differenceKey(const QString& left, const QString& right)
{
    const std::optional<ExactValue> l = readSide(left);
    const std::optional<ExactValue> r = readSide(right);
    if (!l || !r)
        return {};
    const int comparison = compareExact(*l, *r);
    if (comparison == 0)
        return {QStringLiteral("="), QString()};
    ExactValue difference = add(*l, *r, -1);
    difference.numerator = absolute(difference.numerator);
    return {signText(comparison), decimalText(difference)};
}

QString quantityKey(const QString& left, const QString& right)
{
    const std::optional<Quantity> l = readQuantity(left);
    const std::optional<Quantity> r = readQuantity(right);
    if (!l || !r || l->kind != r->kind)
        return QString();
    return signBetween(l->value, r->value);
}

QString decimalText(const ExactValue& value)
{
    const ExactValue rounded = roundedTo(value, 9);
    // rounded = n / 10^9 after reduction: write it out with nine places and
    // drop the trailing zeros.
    const Int scale = powerOfTen(9);
    const Int scaled = rounded.numerator * (scale / rounded.denominator);
    const bool negative = scaled < 0;
    const Int magnitude = absolute(scaled);
    QString text = integerText(magnitude / scale);
    QString fraction = integerText(magnitude % scale).rightJustified(9, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    return negative ? QStringLiteral("-") + text : text;
}

} // namespace numlab::worksheets
