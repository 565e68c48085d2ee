#pragma once
// Exercise 10, number trains ("Vláček"): the trains, their generators for
// ranges 2 to 5 and the checking rule, without widgets. The screen
// TMainForm10 lays out the five trains and calls these.
//
// A train is a start number and four operations, always in this order:
// subtract x3, divide by x2, multiply by x4, add x5. The start number is
// x1 x x2 + x3, so every step comes out even: the chain runs through
// x1 x x2, x1 and x1 x x4 to x1 x x4 + x5. The pupil writes the four running
// results into the boxes of wagons 2 to 5.
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex10 {

// The record the print library receives: the start number and the four
// operations as length-prefixed texts ("- 7", ": 3", ". 4", "+ 5"; in range 5
// every operand in brackets, "+ (7)" too).
using ProblemRecord = print::TrainRecord;
static_assert(sizeof(ProblemRecord) == 1280, "the print library reads 1280-byte train records");

// Trains on a full page; the session ends when fewer remain.
inline constexpr int PageSize = 5;
// Operations (and answer boxes) per train.
inline constexpr int OperationCount = 4;

struct Train {
    // x1 to x5 as read from the expanded templates.
    std::array<double, 5> x{};
    // The start number, x1 x x2 + x3.
    double start = 0;
    // What the screen shows: the start number and the four operation labels
    // ("- 3", ": 4", ". 2", "+ 5"; in range 5 a negative operand in
    // brackets, "- (-7)").
    QString startLabel;
    std::array<QString, OperationCount> operationLabels;
    // The worksheet record.
    ProblemRecord record{};
};

// The running results the four boxes must hold, in extended precision:
// e1 = start - x3, e2 = e1 / x2, e3 = e2 x x4, e4 = e3 + x5.
std::array<long double, OperationCount> expectedResults(const Train& train);

// The checking rule: boxes 1 to 3 are judged only when they hold text (a
// lone "-" or anything else that is not a number is wrong and fails the
// train); box 4 must hold the right result.
bool isRight(const Train& train, const std::array<QString, OperationCount>& answers);

// The operation label of operation 1 to 4 for an operand: "- 3", ": 4",
// ". 2", "+ 5". bracketNegative writes a negative operand in brackets
// ("- (-7)"), bracketAll every operand ("+ (7)").
enum class Brackets { None, Negative, All };
QString operationText(int operation, double operand, Brackets brackets);

// Expands a template of this exercise into a number text for the range: "n"
// a digit 1 to 9, "0" kept, "," kept only in ranges 4 and 5, "-" never; in
// range 5 the text starts with "-" when Random(18) < 9 (drawn first).
QString expandOperand(const QString& pattern, int numberRange);

// True when none of the nine pairs that must differ are equal (x1-x2,
// x2-x3, x1-x3, x1-x4, x2-x4, x3-x4, x1-x5, x3-x5, x4-x5; x2 and x5 may be
// equal) and x2 is not 0 (the chain divides by it).
bool operandsUsable(const std::array<double, 5>& x);

// A train from its five operands, with its labels and record for the range.
Train makeTrain(const std::array<double, 5>& x, int numberRange);

// Title, pictures, print library and the four ranges with their files and
// pages of five trains.
const ExerciseInfo& info();
// The data files of this exercise: markers A to E, kept "n0,-".
DataFileLayout dataLayout();

// The generators: each seeds the random source once and makes count trains
// from the loaded table. A record is drawn anew (new line, new digits) while
// its operands are not usable; a file whose records never give usable
// operands, or whose template is not a number, throws FileError naming it.
std::vector<Train> VygenerujDo100(int count, const TemplateTable& table);
std::vector<Train> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Train> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Train> VygenerujZaporna(int count, const TemplateTable& table);
// The generator of a number range (2 to 5); an empty list for another one.
std::vector<Train> generate(int numberRange, int count, const TemplateTable& table);

// The worksheet of the print path: the records of trains 1 to count, the
// rest empty.
using Worksheet = std::array<ProblemRecord, MaxProblems>;
Worksheet worksheetRecords(const std::vector<Train>& trains);

// The print path's generation: loads the range's data file (from DataDir)
// and makes problemCount trains. Throws FileError.
std::vector<Train> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

// Where the controls of train 1 to 5 (one per row) stand, in screen pixels.
// Rows 1, 3 and 5 have the locomotive on the left, rows 2 and 4 on the right;
// in every row the chain reads from left to right.
struct TrainGeometry {
    QRect mark;                                  // 32 x 32
    QRect start;                                 // the start label, on the first wagon
    std::array<QRect, OperationCount> operations; // red labels above the couplings, 40 wide
    std::array<QRect, OperationCount> answers;   // boxes on wagons 2 to 5
};
TrainGeometry geometry(int row);

// The thirty pictures of the five trains (Image1 to Image30), in the order
// they are stacked from the bottom: row 1 first, so that each lower row
// covers the bottom of the locomotive above it, never the other way round.
struct TrainPicture {
    QString name; // "Image19"
    QString file; // "\Bitmap\Mat\vlloko.bmp"
    QRect rect;
};
std::vector<TrainPicture> trainPictures();

} // namespace numlab::ex10
