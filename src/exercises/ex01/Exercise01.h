#pragma once
// Exercise 01, addition of two numbers ("Sčítání dvou čísel"): the problems,
// their generators for the six number ranges and the checking rules, without
// widgets. The screen TMainForm01 lays out the labels and boxes and calls
// these.
//
// Ranges 1 to 5: a + b = c with one of the three numbers missing; the pupil
// types it. Range 6: a/b + c/d; the pupil types the sum as a fraction in
// lowest terms.
#include "exercises/framework/TwoOperand.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex01 {

// The record the print library receives (the layout shared with the print
// libraries): four 64-bit floating values. Ranges 1 to 5: first addend,
// second addend, sum, 0, the missing number stored as 0. Range 6: numerator
// and denominator of the first fraction, then of the second.
using ProblemRecord = twooperand::Record;
static_assert(sizeof(ProblemRecord) == 32, "the print library reads 32-byte records");

// Which number of a + b = c the pupil finds (ranges 1 to 5).
enum class Missing {
    Sum = 1,          // form 1: labels A, B, "0"
    SecondAddend = 2, // form 2: labels A, "0", C
    FirstAddend = 3,  // form 3: labels "0", B, C
};
// The slot each form leaves out.
inline int slotOf(Missing missing)
{
    switch (missing) {
    case Missing::FirstAddend: return twooperand::FirstSlot;
    case Missing::SecondAddend: return twooperand::SecondSlot;
    default: return twooperand::ResultSlot;
    }
}

// The label that shows a missing number (and that the answer box covers).
using twooperand::MissingMarker;

// A problem: its record, the form (ranges 1 to 5), the label texts (ranges 1
// to 5: first addend, second addend, sum; range 6: a, b, c, d) and
// missingSlot(), the label the answer box goes onto.
using Problem = twooperand::Problem<Missing>;

// Where the controls of problem k (from 1) of a page stand, in screen
// pixels. Ranges 1 to 5: two columns of ten; range 6: two columns of five.
// plusSign is the operator's rectangle.
struct ProblemGeometry : twooperand::ProblemGeometry {
    QRect plusSign;
};
using twooperand::FractionRowsPerColumn;
using twooperand::RowsPerColumn;
// missingSlot: 0 to 2, the label the answer box covers (ranges 1 to 5).
ProblemGeometry geometry(int k, bool fractions, int missingSlot = 2);

// Which paper sheets a page shows: the left one once its column is full
// (ten problems), the right one once the second column is (twenty); both at
// once in the fraction range.
Papers papersFor(bool fractions, int shownCount);

// Title, pictures, print library and the six ranges with their files, papers
// and pages (20 problems; 10 in the fraction range).
const ExerciseInfo& info();
// The problem data files of this exercise: markers A and B, kept n 0 ,.
DataFileLayout dataLayout();

// The generators. Each seeds the random source (Randomize) and makes count
// problems; ranges 2 to 5 draw from the loaded table of the range's data
// file. Ranges 1 to 4 make exactly count div 2 problems with the sum
// missing. A data file whose templates never meet the range's conditions, or
// whose template is not a number, throws FileError.
std::vector<Problem> VygenerujDo20(int count);
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZlomky(int count);

// The worksheet of the print path: the records of problems 1 to count, the
// rest zero, as the print library receives them.
using Worksheet = twooperand::Worksheet;
using twooperand::worksheetRecords;

// The exercise on the shared two-operand core: its operation (plus),
// its generators per range, the check of a missing number (a box holding no
// number, a lone "-" or a number too long for a double is wrong) and of a
// sum of fractions in lowest terms, and the print path's generation (the
// half rule, where it applies, counted over the whole worksheet).
const twooperand::Rules<Missing>& rules();
// The exercise's print function: the records of rules().generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex01
