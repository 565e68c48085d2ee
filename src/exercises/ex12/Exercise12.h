#pragma once
// Exercise 12, magic squares ("Čtverec 3 x 3"): the squares, their values for
// the five number ranges, the given cells, the checking rules and the
// worksheet records, without widgets. The screen TMainForm12 lays out the
// panels, tiles, labels and boxes and calls these.
//
// Every square is the magic square of 1 to 9 in one of its eight
// orientations, scaled, shifted or divided by factors drawn once per square.
// One line and one further cell are given; the pupil fills the other five.
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/Rational.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace numlab::ex12 {

using ProblemRecord = print::MagicSquareRecord;
static_assert(sizeof(ProblemRecord) == 4864, "the print library reads 4864-byte records");

// Cells are numbered 1 to 9 row by row; lines 0 to 7 are the three rows, the
// three columns and the two diagonals.
inline constexpr int CellCount = 9;
inline constexpr int LineCount = 8;
inline constexpr std::array<std::array<int, 3>, LineCount> Lines = {{
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7},
}};

// The eight orientations of the magic square of 1 to 9 (cells row by row).
inline constexpr std::array<std::array<int, CellCount>, 8> Orientations = {{
    {8, 1, 6, 3, 5, 7, 4, 9, 2},
    {4, 9, 2, 3, 5, 7, 8, 1, 6},
    {6, 1, 8, 7, 5, 3, 2, 9, 4},
    {2, 9, 4, 7, 5, 3, 6, 1, 8},
    {8, 3, 4, 1, 5, 9, 6, 7, 2},
    {2, 7, 6, 9, 5, 1, 4, 3, 8},
    {6, 7, 2, 1, 5, 9, 8, 3, 4},
    {4, 3, 8, 9, 5, 1, 2, 7, 6},
}};

// The denominators a fraction square is divided by.
inline constexpr std::array<int, 5> FractionDenominators = {2, 3, 4, 6, 12};

struct Square {
    int orientation = 0;                  // 0 to 7, kept by a slot for the whole screen
    std::array<int, CellCount> base{};    // the orientation's entries
    // The cell values, exact (range 6: b/d reduced).
    std::array<Rational, CellCount> cells{};
    int denominator = 1;                  // range 6: d; 1 otherwise

    // Cell k (1 to 9) as the screen shows it: general format, decimal comma
    // ("7", "0,3", "-4"); range 6: the numerator and the denominator.
    QString text(int cell) const;
    QString numeratorText(int cell) const;
    QString denominatorText(int cell) const;
    // The line sum (equal for all eight lines).
    Rational lineSum() const { return cells[0] + cells[4] + cells[8]; }
};

// Which cells are given: the line, and the extra cell (screen) or the extra
// cell drawn from the worksheet's list.
struct GivenCells {
    int line = 0;  // 0 to 7
    int extra = 1; // 1 to 9, not on the line
    bool isGiven(int cell) const;
};

// The five ranges (pages of 6; the session ends when 1 or fewer squares
// remain) and the boxes' colour; title, subtitles, results files and print
// entries come from the catalogue.
const ExerciseInfo& info();
// The picture of the three panels: "\Bitmap\Mat\12obyc.bmp", in range 6 12zl.bmp.
QString panelBitmap(int numberRange);
inline constexpr int PageSize = 6;

// The screen: three panels, Panel1 to Panel3, 200 x 369 at (24, 87),
// (227, 87) and (430, 87), each holding two squares.
inline constexpr int PanelCount = 3;
inline constexpr int PanelWidth = 200;
QRect panelRect(int panel);
// The tile picture of a given cell (1 to 9): "\Bitmap\Mat\ctvw1.bmp", in
// range 6 "ctvw1z.bmp".
QString tilePicture(int cell, bool fractions);

// Where square n (1 to 6) of a page lies: in panel p = (n + 1) / 2, at the
// top (odd n) or the bottom (even n), in that panel's coordinates. Its top
// edge is Y = 190 j - 180 (range 6: 190 j - 181) for position j.
struct SquareGeometry {
    int panel = 1;
    int top = 10;
    std::array<QRect, CellCount> tiles;   // a 170 x 170 square of nine tiles
    QRect mark;                           // 32 x 32 at (168, Y), whole within the panel
    // The answer boxes and the labels (range 6: the numerators').
    std::array<QRect, CellCount> boxes;
    std::array<QRect, CellCount> labels;
    // Range 6: the denominators' boxes and labels.
    std::array<QRect, CellCount> denominatorBoxes;
    std::array<QRect, CellCount> denominatorLabels;
};
SquareGeometry geometry(int n, bool fractions);

// GenerovaniZakladniMatice: an orientation per square, Random(8) each.
std::vector<int> drawOrientations(int count);

// The cell values of one square for a number range (2 to 6), its factors
// drawn here: 2 k x b (k 2 or 3); 3 a x b + c (a, then c, 4 to 6);
// 4 k x b / 10 (k 1 to 9); 5 b - k (k 3 to 8); 6 b / d, d one of 2, 3, 4, 6, 12.
Square makeSquare(int numberRange, int orientation);
// VygenerujDo100 ... VygenerujZlomky: seeds the random source (Randomize)
// and makes one square per orientation given.
std::vector<Square> generate(int numberRange, const std::vector<int>& orientations);

// The given cells on screen: L = Random(8), then E = Random(9) + 1 drawn
// again while it lies on L (and, for the middle row or column, while it
// lies in the middle column or row: E is then a corner).
GivenCells drawGivenOnScreen();
bool excludedOnScreen(int line, int cell);
// The given cells of a worksheet square: L = Random(8), then the cell at
// Random(6) of L's list of the six cells off the line.
GivenCells drawGivenForPrint();
inline constexpr std::array<std::array<int, 6>, LineCount> PrintExtraCells = {{
    {4, 5, 6, 7, 8, 9}, {1, 2, 3, 7, 8, 9}, {1, 2, 3, 4, 5, 6}, {2, 5, 8, 3, 6, 9},
    {1, 4, 7, 3, 6, 9}, {1, 4, 7, 2, 5, 8}, {2, 3, 4, 6, 7, 8}, {1, 2, 4, 6, 8, 9},
}};

// The checking rules: one square is right when every cell is.
// Ranges 2 to 5: nine box texts (given cells' boxes hold their values); each
// must hold a number v with Multi(v - value) = 0.
bool isRight(const Square& square, const std::array<QString, CellCount>& answers);
// Range 6: nine numerators and nine denominators; each cell is right when
// Multi(n x d / m - b) = 0, so any fraction equal to the cell's counts. An
// empty box, a lone "-" or a denominator of 0 makes the square wrong.
bool isFractionRight(const Square& square, const std::array<QString, CellCount>& numerators,
                     const std::array<QString, CellCount>& denominators);

// The worksheet record of a square: the given cells' texts, the others empty;
// in range 6 numerators in the cells, denominators after the empty string.
ProblemRecord worksheetRecord(const Square& square, const GivenCells& given, bool fractions);

using Worksheet = print::WorksheetArray<ProblemRecord>;
// The print path: orientations of squares 1 to problemCount, their values,
// then the given cells of each; records past the count stay empty.
Worksheet generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex12
