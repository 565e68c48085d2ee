#pragma once
// Exercise 02, subtraction of two numbers ("Odčítání dvou čísel"): the
// problems, their generators for the six number ranges and the checking
// rules, without widgets. The screen TMainForm02 lays out the labels and
// boxes and calls these.
//
// Ranges 1 to 5: a - b = c with one of the three numbers missing; the pupil
// types it. Range 6: a/b - c/d; the pupil types the difference as a fraction
// in lowest terms (negative or 0 where it comes out so).
#include "exercises/framework/TwoOperand.h"

#include <QString>
#include <vector>

namespace numlab::ex02 {

// The record the print library receives. Ranges 1 to 5: minuend,
// subtrahend, difference, 0, the missing number stored as 0. Range 6: a, b,
// c, d of a/b - c/d.
using ProblemRecord = twooperand::Record;

// Which number of a - b = c the pupil finds (ranges 1 to 5).
enum class Missing {
    Difference = 1, // form 1: labels A, B, "0"
    Subtrahend = 2, // form 2: labels A, "0", C
    Minuend = 3,    // form 3: labels "0", B, C
};
inline int slotOf(Missing missing)
{
    switch (missing) {
    case Missing::Minuend: return twooperand::FirstSlot;
    case Missing::Subtrahend: return twooperand::SecondSlot;
    default: return twooperand::ResultSlot;
    }
}

using Problem = twooperand::Problem<Missing>;

// Title, pictures, print library and the six ranges with their files,
// papers and pages (20 problems; 10 in the fraction range).
const ExerciseInfo& info();
// The problem data files: markers A and B, kept n 0 ,.
DataFileLayout dataLayout();

// The generators. Each seeds the random source and makes count problems;
// ranges 2 to 5 draw from the loaded table of the range's data file, the
// line's first template always making the first number. Ranges 1 to 4 make
// exactly count div 2 problems with the difference missing; every
// difference there is positive. Range 5 shows only differences to find,
// with independent random signs. Range 6 is exercise 01's: proper
// fractions, denominators 2 to 16 with a product of at most 25. A data file
// whose templates never meet the range's conditions, or whose template is
// not a number, throws FileError.
std::vector<Problem> VygenerujDo20(int count);
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZlomky(int count);

// The exercise on the shared two-operand core: its operation (minus),
// its generators per range, the check of a missing number (a box holding no
// number, a lone "-" or a number too long for a double is wrong) and of a
// difference of fractions in lowest terms, and the print path's generation (the
// half rule, where it applies, counted over the whole worksheet).
const twooperand::Rules<Missing>& rules();
// The exercise's print function: the records of rules().generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex02
