/*
 * Reads the side texts of the comparison exercises as exact Rationals and turns each pair into an
 * answer key. readNumber is the base reader. readExpression combines two of its results, readSide
 * tries a number before an expression, and readQuantity adds a p/q form and a unit from units()
 * that rescales the value to its kind's base unit. Each key reads both sides and maps the sign of
 * their difference through signText; a side that fails to read gives an empty key.
 */
#include "ComparisonKeys.h"

#include <QHash>
#include <QRegularExpression>
#include <exception>

namespace numlab::worksheets {

namespace {

// Integer and fraction digits count together and the minus does not, so "-12,5" has 3 digits.
constexpr int MaxDigits = 12;

// Unit, kind and size in the kind's base unit.
struct Unit {
    // quantityKey compares two quantities only when these strings are equal, so "cm^3" against "l"
    // works and "m" against "m^2" does not.
    QString kind;
    // The size is numerator/denominator base units: "cm" is 1/100 metre, "m^3" is 1000 litres, "h"
    // is 3600 seconds.
    qint64 numerator;
    qint64 denominator;
};

// Built on the first call; a key must equal the unit text after the number exactly, spaces and
// dots included.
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
        {QStringLiteral("K\u010D"), {QStringLiteral("money"), 1, 1}},
        {QStringLiteral("tis. K\u010D"), {QStringLiteral("money"), 1000, 1}},
        // Height above the sea: "-5 m n. m." lies below it.
        {QStringLiteral("m n. m."), {QStringLiteral("altitude"), 1, 1}},
        // An ordinal: "-1. patro", the first floor below the ground.
        {QStringLiteral(". patro"), {QStringLiteral("floor"), 1, 1}},
    };
    return table;
}

QString signText(int sign)
{
    return sign < 0 ? QStringLiteral("<") : sign > 0 ? QStringLiteral(">") : QStringLiteral("=");
}

// Runs an exact computation; a value out of Rational's bounds gives none.
template <typename Compute>
auto exactly(Compute compute) -> decltype(compute())
{
    try {
        return compute();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

std::optional<ExactValue> readNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+)(?:,([0-9]+))?$"));
    // One pair of enclosing brackets is dropped, so "(-4,5)" is matched and parsed as "-4,5"; a
    // bracket on one end only fails the match.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2);
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch() || m.capturedLength(1) + m.capturedLength(2) > MaxDigits)
        return std::nullopt;
    return Rational::fromText(t);
}

std::optional<ExactValue> readExpression(const QString& text)
{
    // Needs one blank on each side of the operator and none inside a number, so "12+30" gives no
    // value.
    static const QRegularExpression expression(QStringLiteral("^(\\S+) ([-+.]) (\\S+)$"));
    const QRegularExpressionMatch m = expression.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<ExactValue> a = readNumber(m.captured(1));
    const std::optional<ExactValue> b = readNumber(m.captured(3));
    if (!a || !b)
        return std::nullopt;
    // '.' is the multiplication dot and takes the last branch: "(-3) . (4,5)" gives -13,5.
    const char op = m.captured(2).at(0).toLatin1();
    return exactly([&]() -> std::optional<ExactValue> { return op == '+' ? *a + *b : op == '-' ? *a - *b : *a * *b; });
}

std::optional<ExactValue> readSide(const QString& text)
{
    // A plain number wins, so "60" reads as 60; "7 . 8" fails readNumber on its blanks and reads
    // as the expression 56.
    if (const std::optional<ExactValue> single = readNumber(text))
        return single;
    return readExpression(text);
}

std::optional<Quantity> readQuantity(const QString& text)
{
    // The unit follows the number after a blank ("3 m", "2 tis. Kč") or
    // after the dot of an ordinal ("-1. patro").
    static const QRegularExpression quantity(
        QStringLiteral("^(-?)([0-9]+(?:,[0-9]+)?|[0-9]+/[0-9]+)((?:\\.? )\\S.*)?$"));
    // Group 1 is the minus, group 2 the unsigned decimal or p/q, and group 3 the unit with its
    // leading blank or ". "; brackets are not accepted here.
    const QRegularExpressionMatch m = quantity.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString number = m.captured(2);
    const qsizetype slash = number.indexOf(QLatin1Char('/'));
    std::optional<ExactValue> value;
    if (slash >= 0) {
        const std::optional<ExactValue> p = readNumber(number.left(slash));
        const std::optional<ExactValue> q = readNumber(number.mid(slash + 1));
        // A zero denominator gives no quantity before the division runs.
        if (!p || !q || q->isZero())
            return std::nullopt;
        value = exactly([&]() -> std::optional<ExactValue> { return *p / *q; });
    } else {
        value = readNumber(number);
    }
    if (!value)
        return std::nullopt;
    // The minus applies to the whole fraction, so "-1/2 h" is -(1/2) hour.
    if (!m.captured(1).isEmpty())
        value = -*value;
    if (m.captured(3).isEmpty())
        return Quantity{*value, QStringLiteral("number")};
    // A blank separator is dropped but an ordinal's dot is kept, so " m" looks up "m" and ".
    // patro" looks up ". patro".
    const QString unitText = m.captured(3).startsWith(QLatin1Char(' ')) ? m.captured(3).mid(1) : m.captured(3);
    const auto unit = units().constFind(unitText);
    if (unit == units().constEnd())
        return std::nullopt;
    // Rescales to the base unit: "300 cm" is 300 * 1/100 = 3, equal to "3 m", so quantityKey gives
    // "=".
    const std::optional<ExactValue> base = exactly(
        [&]() -> std::optional<ExactValue> { return *value * Rational(unit->numerator, unit->denominator); });
    if (!base)
        return std::nullopt;
    return Quantity{*base, unit->kind};
}

QString signBetween(const ExactValue& left, const ExactValue& right)
{
    return signText((left - right).sign());
}

QString expressionKey(const QString& left, const QString& right)
{
    // Both sides must be expressions; a bare "60" fails here although readSide accepts it.
    const std::optional<ExactValue> l = readExpression(left);
    const std::optional<ExactValue> r = readExpression(right);
    if (!l || !r)
        return QString();
    // Sides that agree after roundedToPlaces(6) give "=".
    return signBetween(l->roundedToPlaces(6), r->roundedToPlaces(6));
}

DifferenceKey differenceKey(const QString& left, const QString& right)
{
    const std::optional<ExactValue> l = readSide(left);
    const std::optional<ExactValue> r = readSide(right);
    if (!l || !r)
        return {};
    const ExactValue difference = *l - *r;
    if (difference.isZero())
        return {QStringLiteral("="), QString()};
    // Example: "7 . 8" against "60" is 56 - 60 = -4, which gives "<" with the magnitude "4".
    return {signText(difference.sign()), (difference.sign() < 0 ? -difference : difference).toText()};
}

QString quantityKey(const QString& left, const QString& right)
{
    const std::optional<Quantity> l = readQuantity(left);
    const std::optional<Quantity> r = readQuantity(right);
    // A unitless side has kind "number", so "3" against "3 m" gives no key.
    if (!l || !r || l->kind != r->kind)
        return QString();
    return signBetween(l->value, r->value);
}

} // namespace numlab::worksheets
