#pragma once
// Exercise 05, division of two numbers ("Dělení dvou čísel"): the problems,
// their generators for ranges 2 to 6 and the checking rules, without
// widgets. The screen TMainForm05 lays out the labels and boxes and calls
// these.
//
// Ranges 2 to 5: a : b = c with one of the three numbers missing; the pupil
// types it. Range 6: a/b : c/d; the pupil types the quotient as a fraction
// in lowest terms.
//
// The data files have three sections, one per form: section 1 serves the
// quotient to find, section 2 the dividend, section 3 the divisor. A line's
// first template always makes x and its second y.
#include "exercises/framework/TwoOperand.h"

#include <QString>
#include <vector>

namespace numlab::ex05 {

// The record the print library receives. Ranges 2 to 5: dividend, divisor,
// quotient, 0, the missing number stored as 0. Range 6: a, b, c, d of
// a/b : c/d.
using ProblemRecord = twooperand::Record;

// Which number of a : b = c the pupil finds (ranges 2 to 5). Forms 2 and 3
// leave out the first and the second number: the reverse of exercises 01,
// 02 and 04.
enum class Missing {
    Quotient = 1, // form 1: labels A, B, "0"
    Dividend = 2, // form 2: labels "0", B, C
    Divisor = 3,  // form 3: labels A, "0", C
};
inline int slotOf(Missing missing)
{
    switch (missing) {
    case Missing::Dividend: return twooperand::FirstSlot;
    case Missing::Divisor: return twooperand::SecondSlot;
    default: return twooperand::ResultSlot;
    }
}

using Problem = twooperand::Problem<Missing>;

// Title, pictures, print library and ranges 2 to 6 with their files, papers
// and pages (20 problems; 10 in the fraction range).
const ExerciseInfo& info();
// The problem data files: markers A and B, kept n 0 , -, three sections
// separated by lines holding ";" and "$".
DataFileLayout dataLayout();

// Where the numbers of a row stand: the dividend is 58 wide; in range 4 the
// dividend stands at 81, 70 wide, and the divisor at 161, 46 wide.
twooperand::SlotLayout slotLayout(int numberRange);

// The generators; each seeds the random source and makes count problems.
// Ranges 2, 3 and 5 draw each problem's form with Random(3) + 1 and its line
// from the form's section:
// - quotient to find: x and y expanded once, the dividend is p = x . y
//   (shown in general decimal form), the answer x;
// - dividend to find: "? : x = y", the answer x . y;
// - divisor to find: one line of section 3, expanded again until x is a
//   whole multiple of y (range 2: with x div y below 10); "x : ? = y".
// Range 5 gives every number a random sign at every expansion.
// Range 4: quotients only, lines 1 to s3 (a file with s3 > s1 throws
// FileError), 0,000001 < p < 1 000 000.
// Range 6: proper fractions, denominators 2 to 29 with b x d < 30.
// A template that reads 0 is a failed draw. A data file whose templates
// never meet the range's conditions (within DrawGuard's bound), or whose
// template is not a number, throws FileError naming the file.
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZlomky(int count);

// The exercise on the shared two-operand core: its operation (divide), its
// generators per range, the check of a missing number (a box holding no
// number, a lone "-", a number too long for a double or a divisor of 0 is
// wrong) and of a quotient of fractions in lowest terms, and the print
// path's generation.
const twooperand::Rules<Missing>& rules();
// The exercise's print function: the records of rules().generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex05
