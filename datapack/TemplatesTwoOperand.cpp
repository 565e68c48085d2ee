// Template lines of exercises 02 (subtraction), 04 (multiplication) and 05
// (division). "A" starts the first number's template, "B" the second's; "n"
// is a random digit, "0" a zero, "," the decimal comma; blanks are only for
// the reader's eye. Every template holds an "n", no file holds a "-" (the
// generators give the signs) or an empty line, and only the decimal files
// hold commas. A shape that appears on several lines is drawn more often.
#include "TemplatesTwoOperand.h"

#include <QHash>

namespace numlab::datapack {

namespace {

const QHash<QString, QStringList>& files()
{
    static const QHash<QString, QStringList> all = {
        // Exercise 02 never swaps: the first template is the minuend of the
        // problems with the difference or the subtrahend missing, so it is
        // the larger one; with the minuend missing it is the subtrahend and
        // the second the difference.
        {QStringLiteral("\\data\\p02do.dat"),
         {
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n0 B n"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A nn B n0"),
             QStringLiteral("A n B n"),
             QStringLiteral("A nn B n"),
         }},
        {QStringLiteral("\\data\\p02pres.dat"),
         {
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nnn B nnn"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nnnn B nnn"),
             QStringLiteral("A nnnn B nn"),
             QStringLiteral("A n00 B nn"),
             QStringLiteral("A nn0 B nn"),
             QStringLiteral("A n000 B nnn"),
             QStringLiteral("A nn00 B nn0"),
             QStringLiteral("A nnnn B n00"),
         }},
        {QStringLiteral("\\data\\p02des.dat"),
         {
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A nn,n B n,n"),
             QStringLiteral("A nn,n B nn,n"),
             QStringLiteral("A n,nn B n,n"),
             QStringLiteral("A n,nn B 0,nn"),
             QStringLiteral("A nn B n,n"),
             QStringLiteral("A n,n B 0,n"),
             QStringLiteral("A nn,nn B n,nn"),
             QStringLiteral("A n0,n B n"),
         }},
        {QStringLiteral("\\data\\p02zap.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n0 B n"),
             QStringLiteral("A nn B n0"),
         }},
        // Exercise 04, up to 100: every line but the last gives a product
        // to find (the multiplication table); the last gives the factors to
        // find: a one-digit factor and a product read from "nn" with digits
        // 0 to 9, kept where it is a whole multiple of the factor by at
        // most 10.
        {QStringLiteral("\\data\\p04do.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A n B nn"),
         }},
        // Over 100: the first template's "n" gives 1 to 9, the second's 0
        // to 9 (so "nnn" there may read 7), and a second template "nn" or
        // "nn0" makes the first factor 2. So the factor of two or more
        // places comes first and the second is "n", "n0" or "n00": every
        // product is over 100 whatever the digits (at least 11 x 10, 111 x
        // 1, 110 x 1), at most five places.
        {QStringLiteral("\\data\\p04pres.dat"),
         {
             QStringLiteral("A nn B n0"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nn0 B n"),
             QStringLiteral("A nn B n00"),
             QStringLiteral("A nnn B n0"),
             QStringLiteral("A nnnn B n"),
             QStringLiteral("A n00 B n0"),
         }},
        // Decimal numbers: a product has at most three decimals.
        {QStringLiteral("\\data\\p04des.dat"),
         {
             QStringLiteral("A n,n B n"),
             QStringLiteral("A n,n B n"),
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A 0,n B n"),
             QStringLiteral("A n,nn B n"),
             QStringLiteral("A nn,n B n,n"),
             QStringLiteral("A 0,nn B n,n"),
             QStringLiteral("A n,n B nn"),
             QStringLiteral("A 0,n B n0"),
         }},
        // Negative numbers: whole numbers, so that a product can be a whole
        // multiple of a factor (the factors to find).
        {QStringLiteral("\\data\\p04zap.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral("A n B n"),
             QStringLiteral("A n B nn"),
             QStringLiteral("A n B nn"),
             QStringLiteral("A n B n0"),
             QStringLiteral("A nn B n"),
         }},
        // Exercise 05: section 1 gives the quotient to find (x . y : y),
        // section 2 the dividend (? : x = y), section 3 the divisor (x : ? =
        // y, redrawn until x is a whole multiple of y); one digit by one
        // digit, and a two-digit dividend over a one-digit quotient.
        {QStringLiteral("\\data\\p05do.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral(";"),
             QStringLiteral("A n B n"),
             QStringLiteral("$"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A n0 B n"),
         }},
        {QStringLiteral("\\data\\p05pres.dat"),
         {
             QStringLiteral("A nn B n"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n00 B n"),
             QStringLiteral("A nn0 B n"),
             QStringLiteral(";"),
             QStringLiteral("A n B nn"),
             QStringLiteral("A nn B nn"),
             QStringLiteral("A n B nnn"),
             QStringLiteral("A n0 B nn"),
             QStringLiteral("$"),
             QStringLiteral("A nnn B n"),
             QStringLiteral("A nnn B nn"),
             QStringLiteral("A nn0 B n"),
             QStringLiteral("A n00 B n0"),
             QStringLiteral("A nnnn B nn"),
         }},
        // Decimal numbers: only problems with the quotient missing, drawn
        // from the first s3 lines of the file, so section 3 is exactly as
        // long as section 1.
        {QStringLiteral("\\data\\p05des.dat"),
         {
             QStringLiteral("A n,n B n"),
             QStringLiteral("A 0,n B n"),
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A nn,n B n"),
             QStringLiteral("A n,nn B n"),
             QStringLiteral("A 0,nn B n0"),
             QStringLiteral(";"),
             QStringLiteral("A n,n B n"),
             QStringLiteral("A nn,n B n"),
             QStringLiteral("$"),
             QStringLiteral("A n,n B n"),
             QStringLiteral("A 0,n B n"),
             QStringLiteral("A n,n B n,n"),
             QStringLiteral("A nn,n B n"),
             QStringLiteral("A n,nn B n"),
             QStringLiteral("A 0,nn B n0"),
         }},
        {QStringLiteral("\\data\\p05zap.dat"),
         {
             QStringLiteral("A n B n"),
             QStringLiteral(";"),
             QStringLiteral("A n B n"),
             QStringLiteral("$"),
             QStringLiteral("A nn B n"),
             QStringLiteral("A n0 B n"),
         }},
    };
    return all;
}

} // namespace

QStringList twoOperandTemplateLines(const QString& lowerCaseName)
{
    return files().value(lowerCaseName);
}

} // namespace numlab::datapack
