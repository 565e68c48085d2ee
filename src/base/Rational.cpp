/*
 * Exact fractions: each operator forms its unreduced numerator and denominator in 128-bit integers
 * with overflow-checked multiply and add, then reduceParts makes the denominator positive, divides
 * out the gcd and narrows both parts to 64 bits, so fromReducedParts can store them unchecked.
 * Every overflow, zero divisor or unreadable value goes through fail, which throws
 * ConversionError. fromText reads comma decimals as digits over a power of ten, fromDouble returns
 * through a 15-digit scientific text into fromText, and toText writes a decimal only for
 * denominators made of 2s and 5s.
 */
#include "Rational.h"

#include "Errors.h"
#include "Locale.h"

#include <cmath>
#include <limits>

namespace numlab {

namespace {

using Wide = __int128;

constexpr qint64 Max64 = std::numeric_limits<qint64>::max();

[[noreturn]] void fail(const QString& why)
{
    throw ConversionError(QStringLiteral("Exact arithmetic: %1").arg(why));
}

Wide absWide(Wide v)
{
    return v < 0 ? -v : v;
}

Wide gcdWide(Wide a, Wide b)
{
    a = absWide(a);
    b = absWide(b);
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// No overflow check: every caller keeps the exponent at most 18, and 10^18 fits even 64 bits.
Wide powerOfTen(int exponent)
{
    Wide p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// a * b, or a failure when it does not fit 128 bits.
Wide multiply(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        fail(QStringLiteral("a value is too large"));
    return r;
}

Wide add(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_add_overflow(a, b, &r))
        fail(QStringLiteral("a value is too large"));
    return r;
}

// n / d with d made positive; a zero d is a failure.
void normaliseSign(Wide& n, Wide& d)
{
    if (d == 0)
        fail(QStringLiteral("division by zero"));
    if (d < 0) {
        n = -n;
        d = -d;
    }
}

// floor(n / d) for d > 0.
Wide floorDivide(Wide n, Wide d)
{
    // C++ division truncates toward zero, so an inexact negative quotient is one too high: -7/2
    // gives -3 with remainder -1, corrected to -4.
    Wide q = n / d;
    if ((n % d != 0) && (n < 0))
        --q;
    return q;
}

Wide roundHalfEvenWide(Wide n, Wide d)
{
    normaliseSign(n, d);
    Wide q = floorDivide(n, d);
    // With q the floor the rest lies in [0, d), and doubling it compares it to the half without
    // fractions: -5/2 gives q = -3, twiceRest 2 equal to d, q odd, so -2; 405/10 gives 40, even,
    // kept.
    const Wide twiceRest = 2 * (n - q * d); // 0 <= rest < d
    if (twiceRest > d || (twiceRest == d && (q % 2 != 0)))
        ++q;
    return q;
}

qint64 narrow(Wide v)
{
    // The lower bound is -Max64 rather than the type's minimum, so -2^63 is rejected and negating
    // any stored numerator stays in range.
    if (v > Max64 || v < -Max64)
        fail(QStringLiteral("a value is too large"));
    return static_cast<qint64>(v);
}

struct Parts {
    qint64 numerator;
    qint64 denominator;
};

Parts reduceParts(Wide n, Wide d)
{
    // The sign moves to the numerator before the gcd and zero gets denominator 1, so equal values
    // have equal parts and operator== can compare fields.
    normaliseSign(n, d);
    const Wide g = gcdWide(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (n == 0)
        d = 1;
    return {narrow(n), narrow(d)};
}

} // namespace

Rational Rational::fromReducedParts(qint64 numerator, qint64 denominator)
{
    Rational r;
    r.m_numerator = numerator;
    r.m_denominator = denominator;
    return r;
}

// Declared ahead because the two-part constructor below uses it.
static Rational makeReduced(Wide numerator, Wide denominator);

Rational::Rational(qint64 whole)
    : m_numerator(whole)
    , m_denominator(1)
{
}

Rational::Rational(qint64 numerator, qint64 denominator)
{
    *this = makeReduced(numerator, denominator);
}

Rational operator/(const Rational& a, const Rational& b)
{
    if (b.m_numerator == 0)
        fail(QStringLiteral("division by zero"));
    const Parts p = reduceParts(multiply(a.m_numerator, b.m_denominator), multiply(a.m_denominator, b.m_numerator));
    return Rational::fromReducedParts(p.numerator, p.denominator);
}

Rational operator*(const Rational& a, const Rational& b)
{
    const Parts p = reduceParts(multiply(a.m_numerator, b.m_numerator), multiply(a.m_denominator, b.m_denominator));
    return Rational::fromReducedParts(p.numerator, p.denominator);
}

Rational operator+(const Rational& a, const Rational& b)
{
    const Parts p = reduceParts(add(multiply(a.m_numerator, b.m_denominator), multiply(b.m_numerator, a.m_denominator)),
                                multiply(a.m_denominator, b.m_denominator));
    return Rational::fromReducedParts(p.numerator, p.denominator);
}

Rational operator-(const Rational& a, const Rational& b)
{
    return a + (-b);
}

Rational Rational::operator-() const
{
    Rational r = *this;
    r.m_numerator = -m_numerator; // |numerator| <= Max64, so this cannot overflow
    return r;
}

bool operator<(const Rational& a, const Rational& b)
{
    // Denominators are positive, so cross-multiplying keeps the order, and two 64-bit factors
    // always fit 128 bits: 1/3 < 2/5 because 5 < 6.
    return static_cast<Wide>(a.m_numerator) * b.m_denominator < static_cast<Wide>(b.m_numerator) * a.m_denominator;
}

// The division of two whole numbers reduces (and keeps the 128-bit type out
// of the header).
static Rational makeReduced(Wide numerator, Wide denominator)
{
    const Parts p = reduceParts(numerator, denominator);
    return Rational(p.numerator) / Rational(p.denominator);
}

std::optional<Rational> Rational::fromText(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    QString whole;
    QString fraction;
    bool comma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Only the first comma separates; a second comma, a dot, an inner blank or any non-ASCII
        // character gives nullopt.
        if (c == QLatin1Char(',') && !comma)
            comma = true;
        else if (c.unicode() >= '0' && c.unicode() <= '9')
            (comma ? fraction : whole) += c;
        else
            return std::nullopt;
    }
    // Tested before zeros are stripped, so "0" and "0,0" are accepted and end as 0/1 from an empty
    // digit string.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString digits = whole + fraction;
    // Leading zeros of the joined digits do not count ("0,0001" has one significant digit); both
    // limits keep numerator and denominator at most 10^18.
    qsizetype significant = digits.size();
    for (qsizetype k = 0; k < digits.size() && digits.at(k) == QLatin1Char('0'); ++k)
        --significant;
    if (significant > 18 || fraction.size() > 18)
        return std::nullopt;
    Wide n = 0;
    for (const QChar c : digits)
        n = n * 10 + (c.unicode() - '0');
    if (negative)
        n = -n;
    return makeReduced(n, powerOfTen(static_cast<int>(fraction.size())));
}

Rational Rational::fromDouble(double value)
{
    if (!std::isfinite(value))
        fail(QStringLiteral("the value is not a number"));
    if (value == 0)
        return Rational();
    // Scientific form with 15 significant digits: d.dddddddddddddde±x.
    const QString text = QString::number(value, 'e', 14);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    // fromText reads only comma decimals. Example 2.675 formats as "2.67500000000000e+00":
    // mantissa 2675/1000, reduced to 107/40, exponent 0.
    mantissa.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<Rational> m = fromText(mantissa);
    if (!m)
        fail(QStringLiteral("the value %1 cannot be read").arg(text));
    // The limit keeps 10^|exponent| within 64 bits; 0.1 has exponent -1 and becomes 1/10 by
    // division.
    if (exponent > 18 || exponent < -18)
        fail(QStringLiteral("the value %1 is out of range").arg(text));
    const Rational scale(narrow(powerOfTen(std::abs(exponent))));
    return exponent >= 0 ? *m * scale : *m / scale;
}

double Rational::toDouble() const
{
    constexpr qint64 exact = qint64(1) << 53;
    // The denominator is always positive, so only its upper bound is tested; below 2^53 both parts
    // convert to double exactly and a single division rounds once.
    if (m_numerator <= exact && m_numerator >= -exact && m_denominator <= exact)
        return static_cast<double>(m_numerator) / static_cast<double>(m_denominator);
    return static_cast<double>(static_cast<long double>(m_numerator) / static_cast<long double>(m_denominator));
}

qint64 Rational::roundHalfToEven() const
{
    return narrow(roundHalfEvenWide(m_numerator, m_denominator));
}

qint64 Rational::floor() const
{
    return narrow(floorDivide(m_numerator, m_denominator));
}

qint64 Rational::ceil() const
{
    // ceil(x) = -floor(-x), with the negation done in 128 bits; 7/2 gives -floor(-7/2) = 4.
    return -narrow(floorDivide(-static_cast<Wide>(m_numerator), m_denominator));
}

Rational Rational::roundedToPlaces(int places) const
{
    if (places < 0 || places > 18)
        fail(QStringLiteral("%1 decimal places").arg(places));
    const Wide scale = powerOfTen(places);
    // Scale up, round half to even, divide back: 107/40 at two places is 10700/40 = 267,5, rounded
    // to 268, giving 67/25.
    return makeReduced(roundHalfEvenWide(multiply(m_numerator, scale), m_denominator), scale);
}

QString Rational::toText() const
{
    // A finite decimal expansion needs a denominator of 2^a 5^b; it has
    // max(a, b) decimal places.
    qint64 d = m_denominator;
    int twos = 0;
    int fives = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++twos;
    }
    while (d % 5 == 0) {
        d /= 5;
        ++fives;
    }
    const int places = std::max(twos, fives);
    if (d != 1 || places > 18)
        return floatToText(toDouble());
    // The denominator divides 10^places exactly. Example -97/8: three places, -97 x 125 = -12125,
    // later written "-12,125".
    const Wide scaled = static_cast<Wide>(m_numerator) * (powerOfTen(places) / m_denominator);
    Wide magnitude = absWide(scaled);
    QString digits;
    do {
        digits.prepend(QChar(char16_t(u'0' + static_cast<int>(magnitude % 10))));
        magnitude /= 10;
    } while (magnitude != 0);
    // Pads so a digit stands before the comma: 3/10 gives "3", padded to "03", shown "0,3".
    while (digits.size() <= places)
        digits.prepend(QLatin1Char('0'));
    qsizetype significant = digits.size();
    for (qsizetype k = 0; k < digits.size() && digits.at(k) == QLatin1Char('0'); ++k)
        --significant;
    if (significant > 15)
        return floatToText(toDouble());
    QString text = places == 0 ? digits : digits.left(digits.size() - places) + QLatin1Char(',') + digits.right(places);
    if (scaled < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

qint64 roundHalfToEven(qint64 numerator, qint64 denominator)
{
    return narrow(roundHalfEvenWide(numerator, denominator));
}

// 2 |n| is at most 2^64, so its product with 10^9 fits 128 bits and the comparison is exact.
bool isZeroAfterMulti(const Rational& x)
{
    // |n / d| <= 5 / 10^10  <=>  2 |n| 10^9 <= d.
    return multiply(2 * absWide(x.numerator()), powerOfTen(9)) <= static_cast<Wide>(x.denominator());
}

} // namespace numlab
