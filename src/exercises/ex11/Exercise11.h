#pragma once
// Exercise 11, number pyramids ("Pyramida"): the pyramids, their generators
// for ranges 2 to 5 and the checking rule, without widgets. The screen
// TMainForm11 lays out four pyramids on two papers and calls these.
//
// A pyramid has four levels of bricks. The lowest holds four given numbers
// a, b, c, d; every brick above holds the sum of the two beneath it. The
// pupil fills in the three bricks a + b, b + c, c + d (boxes 1 to 3), the
// two above them (boxes 4 and 5) and the top (box 6).
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex11 {

// The record the print library receives: the four base numbers; the sums
// are not stored.
using ProblemRecord = print::PyramidRecord;
static_assert(sizeof(ProblemRecord) == 32, "the print library reads 32-byte pyramid records");

// Pyramids on a full page; the session ends when this many or fewer remain
// after a page.
inline constexpr int PageSize = 4;
inline constexpr int EndAtMost = 1;
inline constexpr int BaseCount = 4;
inline constexpr int BoxCount = 6;
// Marks per pyramid: mark 1 beside the top, mark 2 beside the second level,
// mark 3 beside the lowest level of answers.
inline constexpr int MarkCount = 3;

struct Pyramid {
    std::array<double, BaseCount> base{};
    // The base numbers as the labels show them: shortest decimal form with
    // the decimal comma.
    std::array<QString, BaseCount> labels;
    ProblemRecord record{};
};

// A pyramid from its base.
Pyramid makePyramid(const std::array<double, BaseCount>& base);

// The six sums, in extended precision: a + b, b + c, c + d,
// (a + b) + (b + c), (b + c) + (c + d), and the top.
std::array<long double, BoxCount> expectedSums(const Pyramid& pyramid);

// The verdict of one pyramid: marks[0] is mark 1 (the top), marks[2] mark 3
// (the lowest level); every mark is either right or wrong.
struct PyramidVerdict {
    std::array<bool, MarkCount> marks{};
    bool right = false;
};

// The checking rule, level by level from the bottom: a level with an empty
// box, or with a wrong box (read left to right, a lone "-" is wrong), fails,
// and so does every level above it. Mark 3 is right when the lowest level
// is, mark 2 when the second level is too, mark 1 (and the pyramid) when the
// top is too.
PyramidVerdict check(const Pyramid& pyramid, const std::array<QString, BoxCount>& answers);

// The range 4 value of a template for a drawn digit: "0,00n" gives 0,1 and
// "n" gives 0 (whatever the digit); any other template has every "n"
// replaced by the digit ("0", "-" and "," kept). The text is read by the
// table (a text that is not a number is a FileError of its file).
double decimalTemplateValue(const QString& pattern, int digit, const TemplateTable& table);

// Title, pictures, print library and the four ranges with their files and
// pages of four pyramids.
const ExerciseInfo& info();
// The data files of this exercise: markers A to D, kept "n0,-".
DataFileLayout dataLayout();

// The generators: each seeds the random source once and makes count
// pyramids with four different base numbers.
// Range 2: a record is drawn and expanded again (same record, new digits)
// until its four values differ.
std::vector<Pyramid> VygenerujDo100(int count, const TemplateTable& table);
// Range 3: multiples of ten from 10 to 90.
std::vector<Pyramid> VygenerujPres100(int count);
// Range 4: one digit per template, arranged by Random(5); the same record
// until the four digits and the four values differ.
std::vector<Pyramid> VygenerujDesetinna(int count, const TemplateTable& table);
// Range 5: whole numbers from -9 to 8.
std::vector<Pyramid> VygenerujZaporna(int count);
// A record that cannot give four different values throws FileError naming
// the data file after a bounded number of draws.
std::vector<Pyramid> generate(int numberRange, int count, const TemplateTable& table);

using Worksheet = std::array<ProblemRecord, MaxProblems>;
// The records of pyramids 1 to count, the rest zero.
Worksheet worksheetRecords(const std::vector<Pyramid>& pyramids);
// The print path's generation: loads the range's data file where it has one
// and makes problemCount pyramids. Throws FileError.
std::vector<Pyramid> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

// Where the controls of pyramid 1 to 4 stand: pyramids 1 and 2 on the left
// paper (upper, lower), 3 and 4 on the right one. Each box is centred
// between the two bricks beneath it and 30 pixels above them.
struct PyramidGeometry {
    std::array<QRect, MarkCount> marks;  // mark 1 (top) to mark 3 (lowest level)
    std::array<QRect, BaseCount> labels; // a, b, c, d
    std::array<QRect, BoxCount> answers; // boxes 1 to 6
};
PyramidGeometry geometry(int k);

// The papers: Priklad1 at 5, 105 and Priklad2 at 325, 105, each 308 x 352.
QRect paperRect(int paper);
// The brick (60 x 30) behind base label i (0 to 3) or answer box i (4 to 9
// for boxes 1 to 6) of pyramid k, in screen pixels: the base and each box
// stand in the middle of their brick.
QRect brickRect(int k, int cell);

} // namespace numlab::ex11
