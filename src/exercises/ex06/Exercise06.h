#pragma once
// Exercise 06, three numbers and brackets ("Tři čísla a závorky"): the order
// of operations. The problems, their generators for ranges 2 to 5 and the
// checking rule, without widgets; the screen TMainForm06 lays out the rows
// and calls these.
//
// Every problem is one row: three number slots joined by two operators (the
// multiplication dot ".", "+" or "-"), often with a pair of brackets around
// two numbers, then "=" and an answer box. An expression type (1 to 16)
// fixes where the numbers, operators and brackets stand and how the value is
// computed from the three numbers a, b and c; the range fixes their sizes.
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex06 {

// The record the print library receives: the three slot texts as shown
// (with their brackets), the two operators as single characters and "=".
using ProblemRecord = print::BracketRecord;
static_assert(sizeof(ProblemRecord) == 1536, "the print library reads 1536-byte records");

// The value of expression type 1 to 16 from a, b and c; NaN for another
// type.
double typeValue(int type, double a, double b, double c);

// The types of the negative-number range, each equally likely there.
inline constexpr std::array<int, 10> NegativeRangeTypes = {1, 2, 3, 4, 7, 8, 9, 14, 15, 16};

struct Problem {
    int type = 1;                   // ExpressionTypes entry
    std::array<double, 3> operands{}; // Operands entry: a, b, c
    std::array<QString, 3> slotTexts;   // number slots as shown, with brackets
    std::array<QChar, 2> operators; // '.', '+' or '-'

    double value() const { return typeValue(type, operands[0], operands[1], operands[2]); }
};

// An operator as the screen shows it: ".", "+", "-" in ranges 2 to 4, with a
// space on each side (" . ") in range 5.
QString operatorLabel(QChar op, int numberRange);

// The print record of a problem.
ProblemRecord recordOf(const Problem& problem);

// Where the controls of problem k (from 1, one row each) stand, in screen
// pixels. The signs' rectangles give their left edges; a sign label is as
// wide as its text.
struct RowGeometry {
    QRect mark;                  // transparent right/wrong mark, 32 x 32
    std::array<QRect, 3> numberSlots; // number slots 1 to 3, width 50
    std::array<QPoint, 3> signs; // operator 1, operator 2, "=": top left
    QRect answer;                // the answer box
};
RowGeometry geometry(int k);
inline constexpr int Rows = 10;

// Title, pictures, print library and ranges 2 to 5.
const ExerciseInfo& info();

// The generators. Each seeds the random source (Randomize) and makes count
// problems.
std::vector<Problem> VygenerujDo100(int count);
std::vector<Problem> VygenerujPres100(int count);
std::vector<Problem> VygenerujDesetinna(int count);
std::vector<Problem> VygenerujZaporna(int count);
// The generator of a number range (2 to 5); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count);

// The checking rule: the value of the problem's type from its operands
// against the answer box text. An empty box, a lone "-" or a number too long
// for a double is wrong.
bool isRight(const Problem& problem, const QString& answer);

// The worksheet of the print path: the records of problems 1 to count,
// empty records after them.
using Worksheet = print::WorksheetArray<ProblemRecord>;
Worksheet worksheetRecords(const std::vector<Problem>& problems);
// The print path's generation: problemCount problems (at most 50) of the
// range; an empty list for a range the exercise does not offer.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex06
