#pragma once
// Exercise 01, addition of two numbers ("Sčítání dvou čísel"): the problems,
// their generators for the six number ranges and the checking rules, without
// widgets. The screen TMainForm01 lays out the labels and boxes and calls
// these.
//
// Ranges 1 to 5: a + b = c with one of the three numbers missing; the pupil
// types it. Range 6: a/b + c/d; the pupil types the sum as a fraction in
// lowest terms.
#include "exercises/framework/Exercise.h"
#include "printing/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex01 {

// The record the print library receives (the layout shared with the print
// libraries): four 64-bit floating values. Ranges 1 to 5: first addend,
// second addend, sum, 0, the missing number stored as 0. Range 6: numerator
// and denominator of the first fraction, then of the second.
using ProblemRecord = print::TwoOperandRecord;
static_assert(sizeof(ProblemRecord) == 32, "the print library reads 32-byte records");

// Which number of a + b = c the pupil finds (ranges 1 to 5).
enum class Missing {
    Sum = 1,          // form 1: labels A, B, "0"
    SecondAddend = 2, // form 2: labels A, "0", C
    FirstAddend = 3,  // form 3: labels "0", B, C
};

// The label that shows a missing number (and that the answer box covers).
inline const QString MissingMarker = QStringLiteral("0");

struct Problem {
    ProblemRecord record{};
    // Ranges 1 to 5 only.
    Missing missing = Missing::Sum;
    // The texts the problem's labels show. Ranges 1 to 5: first addend,
    // second addend, sum (the missing one "0"; negative numbers in brackets
    // as "(-45)"); range 6: a, b, c, d.
    std::array<QString, 4> labels;

    // Index 0 to 2 of the label the answer box goes onto (ranges 1 to 5).
    int missingSlot() const
    {
        switch (missing) {
        case Missing::FirstAddend: return 0;
        case Missing::SecondAddend: return 1;
        default: return 2;
        }
    }
};

// Where the controls of problem k (from 1) of a page stand, in screen
// pixels. Ranges 1 to 5: two columns of ten; range 6: two columns of five.
struct ProblemGeometry {
    QRect mark;                  // the right/wrong mark, 32 x 32
    std::array<QRect, 4> labels; // ranges 1 to 5: first addend, second addend, sum; range 6: a, b, c, d
    QRect answer;                // the answer box (range 6: the numerator's)
    QRect denominatorAnswer;     // range 6: the denominator's answer box
    std::array<QRect, 3> bars;   // range 6: the three fraction bars
    // The signs, each centred in the gap it stands in (so they sit where
    // the layout means them, whatever the font's space width).
    QRect plusSign;
    QRect equalsSign;
};
inline constexpr int RowsPerColumn = 10;
inline constexpr int FractionRowsPerColumn = 5;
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

// The generator of a number range (1 to 6); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table);

// The checking rules. Ranges 1 to 5: the answer box text for the missing
// number. Range 6: numerator and denominator box texts; the sum must be in
// lowest terms. An empty box, a lone "-", or a number too long for a double
// is wrong.
bool isRight(const Problem& problem, const QString& answer);
bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator);

// The worksheet of the print path: the records of problems 1 to count, the
// rest zero, as the print library receives them.
using Worksheet = std::array<ProblemRecord, MaxProblems>;
Worksheet worksheetRecords(const std::vector<Problem>& problems);

// The print path's generation: loads the range's data file (ranges 2 to 5,
// from DataDir) and generates problemCount problems, the half rule counted
// over the whole worksheet. Throws FileError.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);

} // namespace numlab::ex01
