#pragma once
// Exercise 08, comparing by how much ("Porovnávání čísel (o kolik?)"),
// without widgets. Each problem shows a product x . y on one side and that
// product rounded down or up to a round number on the other; the pupil
// clicks the sign card between them to "=", "<" or ">" and, when the sides
// differ, types into the box under the card by how much the greater side
// exceeds the smaller. The screen TMainForm08 lays out the controls and
// calls these.
#include "exercises/comparison/Comparison.h"
#include "exercises/framework/Exercise.h"

#include <QColor>
#include <QString>
#include <vector>

namespace numlab::ex08 {

using comparison::ProblemRecord;
using comparison::Sign;
using comparison::Worksheet;

struct Problem {
    // The two sides as shown and printed: "7 . 8" against "60", "(-3) . (7)"
    // against "(-20)"; which side holds the product is drawn.
    comparison::Sides texts;
    // SideValues: the value of the left and of the right side (the product
    // x . y after a zero factor was put in, and the round number q).
    double leftValue = 0;
    double rightValue = 0;
    // The factors and the round number, for the tests and the answer key.
    double x = 0;
    double y = 0;
    double q = 0;
    bool productOnLeft = true;
};

// Title, pictures, print library, ranges 2 to 5 with their files; page size
// 10, the session ends when 4 or fewer problems remain.
const ExerciseInfo& info();
// The problem data files: markers X and Y, kept "n", "0", ",".
DataFileLayout dataLayout();

// Where the controls of problem k stand: two columns of five, 70 pixels a
// row; the answer box (51 x 20) under the sign card.
inline constexpr int RowsPerColumn = 5;
comparison::ProblemGeometry geometry(int k);

// The round number a product is compared with. Ranges 2 and 5: p rounded to
// tens, up (towards plus infinity) or down (towards minus infinity); range
// 3: to hundreds; range 4: p cut to a whole number after rounding to nine
// decimal places (0,57 . 100 gives 57, not 56), plus 1 when up. A p that is
// already round stays in ranges 2, 3 and 5.
double roundedProduct(int numberRange, double p, bool up);

// The generators: each seeds the random source (Randomize) and makes count
// problems from the loaded table, without retries or conditions. Range 5
// gives each factor its own random sign and shows every number in brackets;
// range 4 shows decimals with the comma.
std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
// The generator of a number range (2 to 5); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table);

// The checking rule, from the chosen sign and the answer box's text:
// "?" is wrong; "=" is right when the sides are equal, whatever the box
// holds; ">" is right when the left side is the greater and the box holds by
// how much, "<" when the right side is the greater and the box holds by how
// much. An empty box, a lone "-" or anything but a number is wrong. Numbers
// are compared, not texts ("4,0" is 4).
bool isRight(const Problem& problem, const QString& chosenSign, const QString& difference);

// The sign that holds between the sides and the difference to type (for the
// answer key); the difference is 0 for "=".
Sign rightSign(const Problem& problem);
double rightDifference(const Problem& problem);

// The print path's generation: loads the range's data file (from DataDir)
// and generates problemCount problems (at most 50). Throws FileError.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex08
