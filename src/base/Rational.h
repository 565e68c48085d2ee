#pragma once
// Exact numbers for the values the exercises work out.
//
// Several exercises compute with decimal numbers and round the result: the
// arrow of a number line stands at step x n pixels rounded to the nearest
// whole number with halves to the even neighbour (10,2 x 3 gives 31, 12,5 x 1
// gives 12, 8,1 x 5 gives 40), a magic square of decimals multiplies by one
// tenth, a train divides. Done in binary floating point these come out
// differently on different machines and compilers (8,1 x 5 is 40,4999... or
// 40,5 depending on the precision, and std::round would give 41 for a half
// anyway). A Rational is a fraction of two whole numbers, always reduced,
// with a positive denominator, so 81/10 x 5 is exactly 81/2 and rounds to 40
// everywhere.
//
//     const Rational step = Rational::fromText(QStringLiteral("8,1")).value(); // 81/10
//     const qint64 offset = (step * n).roundHalfToEven() + 88;
//     const Rational value = Rational(n, 6);                                   // n/6
//     const double shown = (Rational(k * b) / 10).toDouble();                  // nearest double
//
// Numerators and denominators are 64-bit; results are worked out in 128 bits
// and reduced. A result whose reduced parts do not fit 64 bits, a division by
// zero and a text that is not a number (fromDouble of NaN) throw
// ConversionError: with the data files and ranges of the exercises no value
// comes near these bounds, so only a broken data file can get there.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace numlab {

class Rational {
public:
    constexpr Rational() = default;
    // A whole number (implicit: Rational r = 5; r * 3; r + 1).
    Rational(qint64 whole); // NOLINT(google-explicit-constructor)
    // numerator / denominator, reduced; a zero denominator throws ConversionError.
    Rational(qint64 numerator, qint64 denominator);

    // A decimal number written with a comma, as the data files and the answer
    // boxes hold it: "12", "-3", "0,30", "+7,5", ",5", "7,". Leading and
    // trailing blanks are allowed. Empty for anything else, and for numbers
    // with more than 18 significant digits (no exercise has them).
    static std::optional<Rational> fromText(const QString& text);
    // The decimal number a double stands for: its shortest form with up to 15
    // significant digits (0.1 gives 1/10, 2.675 gives 107/40). This is how the
    // values stored in a record (64-bit floating point, typed or built from
    // decimal texts) come back exactly. NaN and infinities throw.
    static Rational fromDouble(double value);

    qint64 numerator() const { return m_numerator; }
    qint64 denominator() const { return m_denominator; }
    bool isWhole() const { return m_denominator == 1; }
    bool isZero() const { return m_numerator == 0; }
    int sign() const { return m_numerator > 0 ? 1 : m_numerator < 0 ? -1 : 0; }

    // The nearest 64-bit floating value (correctly rounded).
    double toDouble() const;
    // The nearest whole number, halves to the even neighbour (2,5 -> 2,
    // 3,5 -> 4, -2,5 -> -2).
    qint64 roundHalfToEven() const;
    // The largest whole number not above the value, and the smallest not below.
    qint64 floor() const;
    qint64 ceil() const;
    // Rounded to the given number of decimal places (0 to 18), halves to even.
    Rational roundedToPlaces(int places) const;

    // As the screens show numbers: a value with a finite decimal expansion of
    // at most 15 significant digits exactly ("0,3", "-12,125", "40"), any
    // other as floatToText of its nearest double.
    QString toText() const;

    Rational operator-() const;
    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);
    Rational& operator+=(const Rational& b) { return *this = *this + b; }
    Rational& operator-=(const Rational& b) { return *this = *this - b; }
    Rational& operator*=(const Rational& b) { return *this = *this * b; }
    Rational& operator/=(const Rational& b) { return *this = *this / b; }
    friend bool operator==(const Rational& a, const Rational& b)
    {
        return a.m_numerator == b.m_numerator && a.m_denominator == b.m_denominator;
    }
    friend bool operator<(const Rational& a, const Rational& b);
    friend bool operator>(const Rational& a, const Rational& b) { return b < a; }
    friend bool operator<=(const Rational& a, const Rational& b) { return !(b < a); }
    friend bool operator>=(const Rational& a, const Rational& b) { return !(a < b); }

private:
    // Parts already reduced, with a positive denominator.
    static Rational fromReducedParts(qint64 numerator, qint64 denominator);

    qint64 m_numerator = 0;
    qint64 m_denominator = 1;
};

// The whole number nearest to numerator / denominator, halves to the even
// neighbour, worked out exactly (roundHalfToEven(405, 10) is 40). The
// denominator must not be 0 (throws ConversionError).
qint64 roundHalfToEven(qint64 numerator, qint64 denominator);

// Multi(x) == 0 decided exactly: x rounded to nine decimal places, halves to
// even, is 0 exactly when |x| <= 0,0000000005.
bool isZeroAfterMulti(const Rational& x);

} // namespace numlab
