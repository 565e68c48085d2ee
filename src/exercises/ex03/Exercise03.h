#pragma once
// Exercise 03, three numbers added and subtracted ("Sčítání a odčítání tří
// čísel"): the problems, their generators for ranges 2 to 6 and the checking
// rules, without widgets. The screen TMainForm03 lays out the rows and calls
// these.
//
// Every problem is one row: number, operator, number, operator, number, "="
// and an answer box. The operators come from a pattern code (1 "+ +", 2
// "+ -", 3 "- +", 4 "- -"). In the fraction range the three numbers are
// proper fractions and the answer is a fraction in lowest terms.
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace numlab::ex03 {

// The record the print library receives: six 64-bit floating values. Ranges
// 2 to 5: a, b, c and three zeros. Range 6: p1, q1, p2, q2, p3, q3.
using ProblemRecord = print::ThreeOperandRecord;
static_assert(sizeof(ProblemRecord) == 48, "the print library reads 48-byte records");

// The operator pattern of a problem.
enum Pattern : std::int32_t {
    PlusPlus = 1,   // a + b + c
    PlusMinus = 2,  // a + b - c
    MinusPlus = 3,  // a - b + c
    MinusMinus = 4, // a - b - c
};

// The two operator texts of a pattern code ("+" or "-"); empty texts for
// another code.
std::array<QString, 2> operatorsOf(int pattern);
// The value of three numbers joined by the pattern's operators; NaN for a
// code outside 1 to 4.
double patternValue(int pattern, double a, double b, double c);

struct Problem {
    ProblemRecord record{};
    int pattern = PlusPlus;
    // The number slots as shown: ranges 2 to 5 the first three (negative
    // numbers as "(-7)"), range 6 p1, q1, p2, q2, p3, q3.
    std::array<QString, 6> slotTexts;

    bool isFraction() const { return !slotTexts[3].isEmpty(); }
    // The value the pupil computes: from the record and the pattern.
    double value() const;
};

// Where the controls of problem k (from 1, one row each) stand, in screen
// pixels.
struct RowGeometry {
    QRect mark;                   // the right/wrong mark, 32 x 32
    std::array<QRect, 6> numberSlots;  // ranges 2 to 5: 0 to 2; range 6: p1, q1, p2, q2, p3, q3
    std::array<QRect, 3> signs;   // operator 1, operator 2, "="
    QRect answer;                 // the answer box (range 6: the numerator's)
    QRect denominatorAnswer;      // range 6: the denominator's answer box
    std::array<QRect, 4> bars;    // range 6: the fraction bars under p1, p2, p3 and the answer
};
RowGeometry geometry(int k, bool fractions);

// Rows of a full page: 10, in the fraction range 5.
int pageSize(int numberRange);

// Title, pictures, print library and ranges 2 to 6 with their files, papers
// and pages.
const ExerciseInfo& info();
// The problem data files of this exercise: markers A, B and C, kept n 0 ,.
DataFileLayout dataLayout();

// The generators. Each seeds the random source (Randomize) and makes count
// problems; ranges 2 to 4 draw from the loaded table of the range's data
// file. A data file whose templates never meet the range's conditions, or
// whose template is not a number, throws FileError.
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
// Runs the over-100 generator on the decimal templates.
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count);
std::vector<Problem> VygenerujZlomky(int count);

// One draw of ranges 2 to 4 (range 4 draws like range 3): a line of the
// table, B and C in random order, the three templates expanded. The problem
// when its numbers and value meet the range's conditions for the pattern;
// empty when they do not (the generators then draw again, at most
// DrawGuard::MaxDraws times per problem).
std::optional<Problem> drawFromTemplates(int numberRange, int pattern, const TemplateTable& table);

// Refuses a data file of ranges 2 to 4 that holds a line whose first three
// templates are not all numbers, before the first draw. Throws FileError.
void checkTemplates(int numberRange, const TemplateTable& table);

// The generator of a number range (2 to 6); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table);

// The denominator triples of the fraction range: each 2 to 16, product
// below 25, in a fixed order.
const std::vector<std::array<int, 3>>& fractionDenominators();

// The checking rules. Ranges 2 to 5: the answer box text. Range 6:
// numerator and denominator box texts; the value must be typed in lowest
// terms. An empty box, a lone "-" or a number too long for a double is
// wrong.
bool isRight(const Problem& problem, const QString& answer);
bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator);

// The worksheet of the print path as the print library receives it: the
// records and the pattern codes of problems 1 to count, zeros after them.
struct Worksheet {
    print::WorksheetArray<ProblemRecord> records{};
    print::OperatorPatterns patterns{};
};
Worksheet worksheetRecords(const std::vector<Problem>& problems);

// The print path's generation: loads the range's data file (ranges 2 to 4,
// from DataDir) and generates problemCount problems. Throws FileError.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: records and pattern codes of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex03
