#pragma once
// Exercise 13, operation tables ("Tabulka"): addition and multiplication
// tables with four column headings and three row headings, generated from the
// range's two template files, their checking rule and worksheet records,
// without widgets. The screen TMainForm13 lays out the four table slots and
// calls these.
#include "exercises/framework/DataFiles.h"
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/Rational.h"
#include "base/PrintRecords.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace numlab::ex13 {

using ProblemRecord = print::OperationTableRecord;
static_assert(sizeof(ProblemRecord) == 2048, "the print library reads 2048-byte records");

enum class Kind { Addition, Multiplication };

// The kind of the n-th table (from 1) of a page or worksheet: n mod 4 of 1 or
// 0 adds, 2 or 3 multiplies (+ . . + + . . + ...).
Kind kindAt(int n);

inline constexpr int ColumnCount = 4;
inline constexpr int RowCount = 3;
inline constexpr int CellCount = ColumnCount * RowCount;

struct Table {
    Kind kind = Kind::Addition;
    // As the heading labels show them: optional "-", digits, optional comma.
    std::array<QString, ColumnCount> columns;
    std::array<QString, RowCount> rows;
    // The record drawn from the template file (from 1).
    int templateLine = 0;

    // What cell (row r, column c; both from 1) must hold; empty when a
    // heading is not a number.
    std::optional<Rational> expected(int row, int column) const;
};

// The four ranges (pages of 4; the session ends when 1 or fewer tables
// remain; both sheets 13obyc.bmp) and the boxes' colour; title, subtitles,
// results files and print entries come from the catalogue.
const ExerciseInfo& info();
inline constexpr int PageSize = 4;

// The screen's four table slots: slot 1 top left, 2 bottom left, 3 top
// right, 4 bottom right, on the two sheets Priklad1 (8, 127) and Priklad2
// (324, 127), 310 x 328, both 13obyc.bmp. Slot k holds table k of the page,
// so slots 1 and 4 add and slots 2 and 3 multiply.
inline constexpr int SlotCount = 4;
struct TableGeometry {
    QPoint origin;                               // (8, 127), (8, 325), (324, 127), (324, 325)
    QRect corner;                                // 23 x 23 at +21, +8
    QRect mark;                                  // 32 x 32 at +140, -30
    std::array<QRect, ColumnCount> columnHeadings; // left to right
    std::array<QRect, RowCount> rowHeadings;       // top to bottom
    std::array<QRect, CellCount> cells;            // row by row
};
TableGeometry geometry(int slot);
// The corner picture of a slot: "\Bitmap\Mat\tab_plus.bmp" for an addition
// slot, "tab_ab.bmp" for a multiplication slot.
QString cornerPicture(int slot);

// The template files of a range (2 to 5), relative to DataDir: the addition
// tables' first, the multiplication tables' second. Empty for another range.
QStringList dataFiles(int numberRange);
// Markers A B C D (column headings) X Y Z (row headings), kept "n0,-".
DataFileLayout dataLayout();

// One heading from its template: in range 5 a "-" first when Random(18) < 9;
// then each "n" a digit 1 to 9, "0" and "," as they stand, "-" dropped.
QString expandHeading(const QString& pattern, int numberRange);

// One table of a kind from the table of that kind's templates: draws a
// record, expands its seven templates again while two column headings or two
// row headings are equal (bounded by DrawGuard: a record that cannot give
// different headings is an error of its data file, FileError), then places
// them by p = Random(6) + 1.
Table makeTable(Kind kind, const TemplateTable& templates, int numberRange);
// The same from a given record (tests try each record alone).
Table makeTableFromLine(Kind kind, const TemplateTable& templates, int line, int numberRange);

// VygenerujPriklady: seeds the random source once and makes tables 1 to
// count, the kind by position, from tables.table(0) (addition) and
// tables.table(1) (multiplication).
std::vector<Table> generate(int numberRange, int count, const RangeTables& tables);

// Reads the range's two template files from DataDir and checks that every
// line's seven templates are numbers, so a damaged file is refused before
// the first table is drawn. Throws FileError.
RangeTables loadTemplates(int numberRange);

// The checking rule: twelve cell texts row by row. Any empty cell makes the
// table wrong; otherwise each cell in order must hold a number v with
// Multi(expected - v) = 0 (a lone "-" is a wrong value).
bool isRight(const Table& table, const std::array<QString, CellCount>& cells);

// The worksheet record of a table: "+" or ".", the four column headings, the
// three row headings.
ProblemRecord worksheetRecord(const Table& table);
using Worksheet = print::WorksheetArray<ProblemRecord>;
Worksheet worksheetRecords(const std::vector<Table>& tables);
// The print path: reads the templates and makes problemCount tables.
Worksheet generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex13
