#include "Templates15.h"

namespace numlab::datapack {

// One pair of cards per line, "top:bottom#top:bottom": the first card shows a
// problem on two lines, its first number above and the operation with the
// second number below (as a pupil writes it in a column); the second card
// shows "=" above the result. "A" and "B" become the two digits of the deal
// (1 to 9, the same on the whole board), "^" raises the next character.
//
// What keeps a board fair, for every pair of digits:
// - the two cards of a line belong together by plain arithmetic;
// - no two lines give the same result (so no two cards read alike and no
//   card fits two partners): results differ in their number of digits, in
//   where their zeros stand, or in a fixed digit, so they can never meet,
//   not even when the two digits are equal;
// - every line of a card fits its 50-pixel label at the board's 15-pixel
//   face: at most four digits with a sign or a comma, at most three after
//   an operator.
// A field may hold ":" only after the first ":" of a line (the division
// sign stands at the start of a card's bottom line).
const QHash<QString, QStringList>& exercise15Templates()
{
    static const QHash<QString, QStringList> files = {
        // Range 3, over 100: sums, differences, products and quotients of
        // hundreds and thousands that need no carrying, so the result is a
        // number of the same digits.
        {QStringLiteral("\\data\\p15pres.dat"),
         {
             QStringLiteral("A00:+ B0#=:AB0"),
             QStringLiteral("A00:+ B#=:A0B"),
             QStringLiteral("A0B:- B#=:A00"),
             QStringLiteral("100:+ AB#=:1AB"),
             QStringLiteral("2A0:+ B#=:2AB"),
             QStringLiteral("3AB0:: 10#=:3AB"),
             QStringLiteral("40B:+ A0#=:4AB"),
             QStringLiteral("A0B:+ 50#=:A5B"),
             QStringLiteral("A6B0:: 10#=:A6B"),
             QStringLiteral("A70:+ B#=:A7B"),
             QStringLiteral("A9B:- 10#=:A8B"),
             QStringLiteral("A00:+ 9B#=:A9B"),
             QStringLiteral("A:· 10^3#=:A000"),
             QStringLiteral("AB:· 10^2#=:AB00"),
             QStringLiteral("A0B:· 10#=:A0B0"),
             QStringLiteral("A000:+ B#=:A00B"),
             QStringLiteral("1000:+ A0B#=:1A0B"),
             QStringLiteral("2A00:+ B#=:2A0B"),
             QStringLiteral("1AB:· 10#=:1AB0"),
             QStringLiteral("2000:+ AB0#=:2AB0"),
             QStringLiteral("3A00:+ B0#=:3AB0"),
             QStringLiteral("1000:+ AB#=:10AB"),
             QStringLiteral("20A0:+ B#=:20AB"),
             QStringLiteral("5A5B:- 50#=:5A0B"),
             QStringLiteral("A000:+ 30B#=:A30B"),
             QStringLiteral("A400:+ B#=:A40B"),
             QStringLiteral("AB00:+ 7#=:AB07"),
             QStringLiteral("A5B:· 10#=:A5B0"),
             QStringLiteral("9A5B:- 50#=:9A0B"),
             QStringLiteral("A9B5:- 900#=:A0B5"),
             QStringLiteral("AB0:- A00#=:B0"),
             QStringLiteral("6000:+ A0B#=:6A0B"),
             QStringLiteral("A0B:- A00#=:B"),
         }},
        // Range 4, decimal numbers: tenths, hundredths and thousandths put
        // together, and multiplying and dividing by 10, 100 and 1000.
        {QStringLiteral("\\data\\p15des.dat"),
         {
             QStringLiteral("A:+ 0,B#=:A,B"),
             QStringLiteral("AB:: 100#=:0,AB"),
             QStringLiteral("A,B:· 10#=:AB"),
             QStringLiteral("A0B:: 100#=:A,0B"),
             QStringLiteral("A:: 100#=:0,0A"),
             QStringLiteral("0,A:· 100#=:A0"),
             QStringLiteral("AB:+ 0,5#=:AB,5"),
             QStringLiteral("A,B7:- 0,02#=:A,B5"),
             QStringLiteral("1,0B:+ 0,A#=:1,AB"),
             QStringLiteral("A,5:- 0,5#=:A"),
             QStringLiteral("0,B:+ A0#=:A0,B"),
             QStringLiteral("AB:+ 0,3#=:AB,3"),
             QStringLiteral("A,B:· 100#=:AB0"),
             QStringLiteral("A,0B:· 100#=:A0B"),
             QStringLiteral("A,B:- A#=:0,B"),
             QStringLiteral("2,0A:+ 0,B#=:2,BA"),
             QStringLiteral("A,06:+ 0,3#=:A,36"),
             QStringLiteral("A00:+ 0,B#=:A00,B"),
             QStringLiteral("A,B:+ 10#=:1A,B"),
             QStringLiteral("A,B:+ 20#=:2A,B"),
             QStringLiteral("A0,5B:- 0,5#=:A0,0B"),
             QStringLiteral("A,08:+ 0,9#=:A,98"),
             QStringLiteral("A,B:· 10^3#=:AB00"),
             QStringLiteral("0,A:: 100#=:0,00A"),
             QStringLiteral("AB0B:: 100#=:AB,0B"),
             QStringLiteral("0,A5B:- 0,05#=:0,A0B"),
             QStringLiteral("AB,5:· 10#=:AB5"),
             QStringLiteral("A,B:: 100#=:0,0AB"),
             QStringLiteral("A,B:+ 60#=:6A,B"),
             QStringLiteral("4AB:: 100#=:4,AB"),
             QStringLiteral("AB0:+ 0,B#=:AB0,B"),
             QStringLiteral("0,7AB:· 10#=:7,AB"),
         }},
        // Range 5, negative numbers: subtracting past zero, adding and
        // subtracting negative numbers, multiplying and dividing them.
        {QStringLiteral("\\data\\p15zap.dat"),
         {
             QStringLiteral("-A0:: 10#=:-A"),
             QStringLiteral("B:- AB#=:-A0"),
             QStringLiteral("-A0:- B#=:-AB"),
             QStringLiteral("B:- A0B#=:-A00"),
             QStringLiteral("-A00:- B0#=:-AB0"),
             QStringLiteral("-A00:- B#=:-A0B"),
             QStringLiteral("-100:- AB#=:-1AB"),
             QStringLiteral("-2A0:- B#=:-2AB"),
             QStringLiteral("-A0B:- 50#=:-A5B"),
             QStringLiteral("-A:· 10^3#=:-A000"),
             QStringLiteral("-AB:· 100#=:-AB00"),
             QStringLiteral("-A0B:· 10#=:-A0B0"),
             QStringLiteral("-A000:- B#=:-A00B"),
             QStringLiteral("-A0B:- 90#=:-A9B"),
             QStringLiteral("-A:· (-1)#=:A"),
             QStringLiteral("-A0:· (-1)#=:A0"),
             QStringLiteral("A0:- (-B)#=:AB"),
             QStringLiteral("-B:+ A0B#=:A00"),
             QStringLiteral("-AB0:· (-1)#=:AB0"),
             QStringLiteral("-50:+ A5B#=:A0B"),
             QStringLiteral("-A:- (-A)#=:0"),
             QStringLiteral("-A:- 0,B#=:-A,B"),
             QStringLiteral("-A:: 10#=:-0,A"),
             QStringLiteral("-0,A:- 0,0B#=:-0,AB"),
             QStringLiteral("-3AB0:: 10#=:-3AB"),
             QStringLiteral("-1000:- AB#=:-10AB"),
             QStringLiteral("-1A00:- B#=:-1A0B"),
             QStringLiteral("-AB:- 0,5#=:-AB,5"),
             QStringLiteral("-A0:- 0,B#=:-A0,B"),
             QStringLiteral("-A:: 100#=:-0,0A"),
             QStringLiteral("-2A00:- B#=:-2A0B"),
             QStringLiteral("1A00:- (-B)#=:1A0B"),
         }},
        // Range 6, fractions: adding and subtracting fractions with the same
        // denominator, multiplying and dividing a fraction by a whole number.
        {QStringLiteral("\\data\\p15zl.dat"),
         {
             QStringLiteral("1/A:+ 1/A#=:2/A"),
             QStringLiteral("2/A:+ 1/A#=:3/A"),
             QStringLiteral("8/A:- 3/A#=:5/A"),
             QStringLiteral("3/A:· 2#=:6/A"),
             QStringLiteral("9/A:- 2/A#=:7/A"),
             QStringLiteral("4/A:+ 7/A#=:11/A"),
             QStringLiteral("4/A:· 3#=:12/A"),
             QStringLiteral("6/A:+ 7/A#=:13/A"),
             QStringLiteral("7/A:· 2#=:14/A"),
             QStringLiteral("5/A:· 3#=:15/A"),
             QStringLiteral("9/A:+ 8/A#=:17/A"),
             QStringLiteral("3/A:: 10#=:3/A0"),
             QStringLiteral("1/A0:· 7#=:7/A0"),
             QStringLiteral("11/A:: 10#=:11/A0"),
             QStringLiteral("1/A0:· 13#=:13/A0"),
             QStringLiteral("A/2:: 2#=:A/4"),
             QStringLiteral("A/3:: 3#=:A/9"),
             QStringLiteral("A/5:: 2#=:A/10"),
             QStringLiteral("A/10:: 2#=:A/20"),
             QStringLiteral("A/10:: 10#=:A/100"),
             QStringLiteral("A/5:: 5#=:A/25"),
             QStringLiteral("A/B:· B#=:A"),
             QStringLiteral("A/10:· 100#=:A0"),
             QStringLiteral("AB/10:· 100#=:AB0"),
             QStringLiteral("A/10:· 10^3#=:A00"),
             QStringLiteral("A/7:: 2#=:A/14"),
             QStringLiteral("A/30:· 2#=:A/15"),
             QStringLiteral("A/20:: 2#=:A/40"),
             QStringLiteral("A/100:· 2#=:A/50"),
             QStringLiteral("A/5:: 7#=:A/35"),
             QStringLiteral("A/9:: 5#=:A/45"),
         }},
    };
    return files;
}

} // namespace numlab::datapack
