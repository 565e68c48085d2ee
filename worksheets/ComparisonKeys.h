#pragma once
// The answer keys of the comparison worksheets, worked out from the texts of
// the records alone (the records carry nothing else): exercise 07's two
// expressions ("12 + 30", "(-3) . (4,5)"), exercise 08's product and round
// number ("7 . 8" against "60"), exercise 14's two quantities ("3 m",
// "300 cm", "1/2 h", "5 m^2", "-3 °C").
//
// Numbers are read exactly as Rationals (decimal comma, a leading minus,
// brackets, p/q), so a key never differs from the screen's rule by a
// rounding accident. A text the reader does not understand gives no key,
// never a guess.
#include "base/Rational.h"

#include <QString>
#include <optional>

namespace numlab::worksheets {

using ExactValue = Rational;

// A number as written on a worksheet or a screen: "45", "-3", "0,125",
// "(-4,5)", "(7)". Empty for anything else, or for more than twelve digits.
std::optional<ExactValue> readNumber(const QString& text);

// An expression of exercise 07: two numbers joined by " + ", " - " or " . ".
std::optional<ExactValue> readExpression(const QString& text);

// A side of exercise 08: an expression, or a single number.
std::optional<ExactValue> readSide(const QString& text);

// A quantity of exercise 14: a number (decimal, or a fraction p/q), a blank
// and a unit of length, mass, volume, area, time, temperature or money, in
// its base unit (metre, gram, litre, square metre, second, degree Celsius,
// crown: "2 tis. Kč" is 2000), with the unit's kind; or a floor, written as
// an ordinal ("-1. patro"). "^2"/"^3" in a unit are its exponent; a quantity
// without a unit reads as a plain number.
struct Quantity {
    ExactValue value;
    QString kind; // "length", "mass", "volume", "area", "time", "temperature", "money", "floor", "number"
};
std::optional<Quantity> readQuantity(const QString& text);

// The sign between two sides: "<", "=" or ">".
QString signBetween(const ExactValue& left, const ExactValue& right);

// Exercise 07's key: the sign between the two expressions, each rounded to
// six decimal places; empty when a side cannot be read.
QString expressionKey(const QString& left, const QString& right);

// Exercise 08's key: the sign and, when the sides differ, by how much (as a
// pupil writes it, "4", "0,85"); both empty when a side cannot be read.
struct DifferenceKey {
    QString sign;
    QString difference; // empty for "="
};
DifferenceKey differenceKey(const QString& left, const QString& right);

// Exercise 14's key: the sign between the two quantities; empty when either
// cannot be read or the two are of different kinds.
QString quantityKey(const QString& left, const QString& right);


} // namespace numlab::worksheets
