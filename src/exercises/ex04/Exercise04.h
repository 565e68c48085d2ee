#pragma once
// Exercise 04, multiplication of two numbers ("Násobení dvou čísel"): the
// problems, their generators for ranges 2 to 6 and the checking rules,
// without widgets. The screen TMainForm04 lays out the labels and boxes and
// calls these.
//
// Ranges 2 to 5: a . b = c with one of the three numbers missing; the pupil
// types it. Range 6: a/b . c/d; the pupil types the product as a fraction in
// lowest terms (negative or 0 where it comes out so).
#include "exercises/framework/TwoOperand.h"

#include <QString>
#include <vector>

namespace numlab::ex04 {

// The record the print library receives. Ranges 2 to 5: first factor,
// second factor, product, 0, the missing number stored as 0. Range 6: a, b,
// c, d of a/b . c/d.
using ProblemRecord = twooperand::Record;

// Which number of a . b = c the pupil finds (ranges 2 to 5).
enum class Missing {
    Product = 1,      // form 1: labels A, B, "0"
    SecondFactor = 2, // form 2: labels A, "0", C
    FirstFactor = 3,  // form 3: labels "0", B, C
};
inline int slotOf(Missing missing)
{
    switch (missing) {
    case Missing::FirstFactor: return twooperand::FirstSlot;
    case Missing::SecondFactor: return twooperand::SecondSlot;
    default: return twooperand::ResultSlot;
    }
}

using Problem = twooperand::Problem<Missing>;

// Title, pictures, print library and ranges 2 to 6 with their files, papers
// and pages (20 problems; 10 in the fraction range).
const ExerciseInfo& info();
// The problem data files: markers A and B, kept n 0 ,.
DataFileLayout dataLayout();

// The generators; each seeds the random source and makes count problems.
//
// Range 2 (half rule): the product to find from any line but the last
// (swapped at random); a factor to find from the last line, whose second
// template's "n" gives 0 to 9, until the product is a whole multiple of the
// factor shown and the factor to find is at most 10 (the range practises the
// times table up to 10 x 10, and no template can bound a quotient); the
// product is shown without leading zeros. A file of fewer than two lines
// throws FileError.
// Range 3: products only; a small factor ("2" beside a large "nn" or "nn0",
// 2 to 9 from a template "n") and a large one whose "n" gives 0 to 9, in
// random order, shown in plain decimal.
// Range 4: products only, decimal numbers.
// Range 5 (half rule): each number with its own random sign; a factor to
// find is a positive whole number.
// Range 6: denominators 2 to 29 with b x d < 30, numerators -30 to 30 with
// |a x c| < 30.
// A data file whose templates never meet the range's conditions, or whose
// template is not a number, throws FileError.
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZlomky(int count);

// Whether a problem is trivial: one of its two factors (the one to find
// included) is 0, 1 or -1. The generators of ranges 2 to 5 keep these to one
// problem in ten of a page or a sheet, and never repeat a problem there.
bool hasTrivialFactor(const Problem& problem);

// Range 5's test for a factor to find from y = x . ?: y x 10000 is a whole
// multiple of x x 10000, both rounded to the nearest whole number, and x
// does not round to 0; with y / x > 0,01 this makes the missing factor a
// positive whole number.
bool missingFactorIsWhole(double x, double y);

// The largest factor of range 2's times table.
inline constexpr int TimesTableLimit = 10;

// The exercise on the shared two-operand core: its operation (times),
// its generators per range, the check of a missing number (a box holding no
// number, a lone "-" or a number too long for a double is wrong) and of a
// product of fractions in lowest terms, and the print path's generation (the
// half rule, where it applies, counted over the whole worksheet).
const twooperand::Rules<Missing>& rules();
// The exercise's print function: the records of rules().generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex04
