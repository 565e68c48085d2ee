#pragma once
// Exercise 07, comparing expressions ("Porovnávání čísel"), without widgets.
// Each problem shows two expressions of two numbers with the same operation
// on both sides (a + b against c + d, a - b against c - d, a . b against
// c . d); the pupil clicks the sign card between them to "=", "<" or ">".
// Nothing is typed. The screen TMainForm07 lays out the labels, cards and
// marks and calls these.
#include "exercises/comparison/Comparison.h"
#include "base/Arithmetic.h"
#include "exercises/framework/Exercise.h"

#include <QString>
#include <array>
#include <vector>

namespace numlab::ex07 {

using comparison::ProblemRecord;
using comparison::Sign;
using comparison::Worksheet;

// OperationCodes: ranges 2 to 4 use 1 addition, 2 subtraction, 3
// multiplication; range 5 1 addition, 2 multiplication.

struct Problem {
    // The two expressions as shown and printed: "23 + 45", "0,5 . 12",
    // "(-3) + (4,5)".
    comparison::Sides texts;
    // Operands: a, b of the left expression, c, d of the right one.
    std::array<double, 4> operands{};
    // OperationCodes entry of the problem.
    int operationCode = 1;
};

// The operation of a code in a range; false for a code the range does not
// use.
bool operationOf(int numberRange, int operationCode, Operation* operation);

// The text between the two numbers of an expression: " + ", " - ", " . ".
QString operatorText(Operation operation);

// Title, pictures, print library, ranges 2 to 5 with their files; page size
// 20, the session ends when 9 or fewer problems remain.
const ExerciseInfo& info();
// The problem data files: markers A and B, kept "n", "0", ",", "-"; three
// sections (addition; subtraction, in range 5 multiplication;
// multiplication).
DataFileLayout dataLayout();

// Where the controls of problem k stand (two columns of ten).
comparison::ProblemGeometry geometry(int k);

// The generators; each seeds the random source (Randomize) and makes count
// problems.
// Range 2, no data file: sums of 10..98 with both sides under 100,
// differences a - b with 10 <= b <= a, products of 1..9; exactly count div 2
// products, the others sums or differences with equal chances.
std::vector<Problem> VygenerujDo100(int count);
// Range 3: the record from the operation's section, "n" a digit 3..9; the
// operands of a sum or product swapped at random, per side.
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
// Range 4: decimals rounded to six places; a difference is redrawn from the
// same record until a > b (and c > d); only sums are swapped. A record that
// never gives a > b is a data-file error (FileError).
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
// Range 5: sums (section 1) or products (section 2) of numbers that may be
// negative, every number in brackets; only sums are swapped.
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);

// The generator of a number range (2 to 5); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table);

// The value of one side, rounded to six decimal places as the exercise
// compares; false for an operation code the range does not use.
bool sideValue(int numberRange, int operationCode, double x, double y, double* value);

// The checking rule: "?" (or anything but "=", "<", ">") is wrong; else the
// sign must hold between the two sides, each rounded to six decimal places.
bool isRight(int numberRange, const Problem& problem, const QString& chosenSign);
// The sign that holds (for the answer key and the tests); None for a code
// the range does not use.
Sign rightSign(int numberRange, const Problem& problem);

// The print path's generation: loads the range's data file (from DataDir)
// and generates problemCount problems (at most 50). Throws FileError.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex07
