/*
 * Builds exercise 13's addition and multiplication tables from template files per number range,
 * lays them out and checks the pupil's cells. loadTemplates reads the range's two files. generate
 * then alternates the kind by slot (kindAt) and calls makeTableFromLine, which expands seven
 * heading texts from one template line and shuffles them into column and row headings.
 * Table::expected recomputes each cell from the heading texts, and isRight compares every cell
 * against it. The print path runs the same generation and copies only the kind and the headings
 * into the records.
 */
#include "Exercise13.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>

namespace numlab::ex13 {

namespace {

// Both papers use the same picture and are 310 x 328. The geometry of slots 1 and 2 falls on the
// left paper, and slots 3 and 4 on the right one.
RangeSettings tableRange(int range)
{
    const QString sheet = QStringLiteral("\\Bitmap\\Mat\\13obyc.bmp");
    RangeSettings r;
    r.numberRange = range;
    r.papers = {PaperSheet{QRect(8, 127, 310, 328), sheet, true}, PaperSheet{QRect(324, 127, 310, 328), sheet, true}};
    r.pages = PageRules{PageSize, 1};
    return r;
}

// Where the seven expanded values go for p = 1 to 6: four column headings,
// then three row headings (values numbered from 1).
constexpr std::array<std::array<int, 7>, 6> Placements = {{
    {1, 2, 3, 4, 5, 6, 7},
    {3, 2, 4, 1, 5, 7, 6},
    {1, 4, 2, 3, 7, 5, 6},
    {4, 2, 1, 3, 6, 5, 7},
    {2, 1, 4, 3, 7, 6, 5},
    {4, 3, 2, 1, 7, 5, 6},
}};

template <size_t N>
bool allDifferent(const std::array<double, 7>& values, const std::array<int, N>& indices)
{
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i + 1; j < N; ++j) {
            // Values are compared with exact == on doubles.
            if (values[static_cast<size_t>(indices[i])] == values[static_cast<size_t>(indices[j])])
                return false;
        }
    }
    return true;
}

} // namespace

Kind kindAt(int n)
{
    // The kind repeats every four slots: n = 1 is addition, 2 and 3 are multiplication, 4 and 5
    // are addition again.
    const int r = n % 4;
    return r == 1 || r == 0 ? Kind::Addition : Kind::Multiplication;
}

std::optional<Rational> Table::expected(int row, int column) const
{
    if (row < 1 || row > RowCount || column < 1 || column > ColumnCount)
        return std::nullopt;
    // If either heading text fails to parse, or row or column is out of range, there is no
    // expected value, and isRight then fails the table.
    const std::optional<Rational> r = Rational::fromText(rows[static_cast<size_t>(row - 1)]);
    const std::optional<Rational> c = Rational::fromText(columns[static_cast<size_t>(column - 1)]);
    if (!r || !c)
        return std::nullopt;
    // For example, row "4" and column "7" give 11 in an addition table and 28 in a multiplication
    // table.
    return kind == Kind::Addition ? *r + *c : *r * *c;
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 13;
        e.worksheet = worksheetData;
        e.worksheetFiles = dataFiles;
        e.answerColour = QColor(255, 235, 181);
        e.ranges = {tableRange(2), tableRange(3), tableRange(4), tableRange(5)};
        return e;
    }();
    return exercise;
}

TableGeometry geometry(int slot)
{
    const int k = std::clamp(slot, 1, SlotCount);
    TableGeometry g;
    // Slots 1 and 2 sit at x 8, slots 3 and 4 at x 324. Odd slots are at y 127 and even slots at y
    // 325, so each paper holds a table above another.
    g.origin = QPoint(k <= 2 ? 8 : 324, k % 2 == 1 ? 127 : 325);
    const auto at = [&g](int x, int y, int width, int height) {
        return QRect(g.origin + QPoint(x, y), QSize(width, height));
    };
    g.corner = at(21, 8, 23, 23);
    // The mark sits 30 pixels above the table's origin, so for slot 1 it lands at y 97.
    g.mark = at(140, -30, 32, 32);
    for (int c = 0; c < ColumnCount; ++c)
        g.columnHeadings[size_t(c)] = at(69 + 60 * c, 9, 50, 20);
    for (int r = 0; r < RowCount; ++r) {
        g.rowHeadings[size_t(r)] = at(9, 39 + 30 * r, 50, 20);
        for (int c = 0; c < ColumnCount; ++c)
            g.cells[size_t(ColumnCount * r + c)] = at(69 + 60 * c, 39 + 30 * r, 50, 20);
    }
    return g;
}

QString cornerPicture(int slot)
{
    return kindAt(slot) == Kind::Addition ? QStringLiteral("\\Bitmap\\Mat\\tab_plus.bmp")
                                          : QStringLiteral("\\Bitmap\\Mat\\tab_ab.bmp");
}

QStringList dataFiles(int numberRange)
{
    static const std::array<const char*, 4> Words = {"do", "pres", "des", "zap"};
    // Ranges outside 2 to 5 get no files; loadTemplates then loads nothing and generate returns no
    // tables.
    if (numberRange < 2 || numberRange > 5)
        return {};
    const QString word = QString::fromLatin1(Words[static_cast<size_t>(numberRange - 2)]);
    const QString stem = QStringLiteral("\\Data\\P13") + word;
    // For range 3 the result is "\Data\P13pres1.dat" and "\Data\P13pres2.dat".
    return {stem + QStringLiteral("1.dat"), stem + QStringLiteral("2.dat")};
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("ABCDXYZ"), QStringLiteral("n0,-"));
}

QString expandHeading(const QString& pattern, int numberRange)
{
    QString text;
    // Only range 5 can produce negative headings, when Random(18) < 9.
    if (numberRange == 5 && Random(18) < 9)
        text = QStringLiteral("-");
    return text + expandTemplate(pattern, 1, 9, QStringLiteral("0,"));
}

Table makeTableFromLine(Kind kind, const TemplateTable& templates, int line, int numberRange)
{
    static constexpr std::array<int, 4> ColumnValues = {0, 1, 2, 3};
    static constexpr std::array<int, 3> RowValues = {4, 5, 6};
    DrawGuard guard(templates.fileName());
    std::array<QString, 7> texts;
    std::array<double, 7> values{};
    // All seven headings are expanded again until the four column values differ from each other
    // and so do the three row values. A column may still equal a row. guard.attempt() is called on
    // every pass.
    do {
        guard.attempt();
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i] = expandHeading(templates.templateAt(line, static_cast<int>(i) + 1), numberRange);
            values[i] = templates.numberFrom(texts[i]);
        }
    } while (!allDifferent(values, ColumnValues) || !allDifferent(values, RowValues));

    // The drawn Placements row maps the seven texts to the headings. Row {3, 2, 4, 1, 5, 7, 6}
    // puts texts 3, 2, 4, 1 in the columns and texts 5, 7, 6 in the rows.
    const auto& place = Placements[static_cast<size_t>(Random(6))];
    Table table;
    table.kind = kind;
    table.templateLine = line;
    for (size_t i = 0; i < ColumnCount; ++i)
        table.columns[i] = texts[static_cast<size_t>(place[i] - 1)];
    for (size_t i = 0; i < RowCount; ++i)
        table.rows[i] = texts[static_cast<size_t>(place[ColumnCount + i] - 1)];
    return table;
}

Table makeTable(Kind kind, const TemplateTable& templates, int numberRange)
{
    return makeTableFromLine(kind, templates, templates.drawLine(), numberRange);
}

std::vector<Table> generate(int numberRange, int count, const RangeTables& tables)
{
    Randomize();
    std::vector<Table> result;
    // Table 0 is needed for addition and table 1 for multiplication; with fewer than two, an empty
    // list is returned.
    if (tables.count() < 2)
        return result;
    for (int n = 1; n <= count; ++n) {
        const Kind kind = kindAt(n);
        result.push_back(makeTable(kind, tables.table(kind == Kind::Addition ? 0 : 1), numberRange));
    }
    return result;
}

RangeTables loadTemplates(int numberRange)
{
    RangeTables tables(dataLayout());
    tables.load(dataFiles(numberRange));
    for (int i = 0; i < tables.count(); ++i)
        tables.table(i).checkNumberTemplates(1, 7);
    return tables;
}

bool isRight(const Table& table, const std::array<QString, CellCount>& cells)
{
    for (const QString& text : cells) {
        if (text.trimmed().isEmpty())
            return false;
    }
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            const std::optional<Rational> expected = table.expected(row, column);
            // Cell index = ColumnCount * (row - 1) + column - 1, the same row-by-row order that
            // geometry uses.
            if (!expected || !answerEquals(cells[static_cast<size_t>(ColumnCount * (row - 1) + column - 1)], *expected))
                return false;
        }
    }
    return true;
}

ProblemRecord worksheetRecord(const Table& table)
{
    ProblemRecord record{};
    // Addition is written as "+" and multiplication as "."; cell values are not stored in the
    // record.
    record.kind = print::toShortString(table.kind == Kind::Addition ? QStringLiteral("+") : QStringLiteral("."));
    for (size_t i = 0; i < ColumnCount; ++i)
        record.columnHeadings[i] = print::toShortString(table.columns[i]);
    for (size_t i = 0; i < RowCount; ++i)
        record.rowHeadings[i] = print::toShortString(table.rows[i]);
    return record;
}

Worksheet worksheetRecords(const std::vector<Table>& tables)
{
    Worksheet sheet{};
    // Tables beyond the sheet's size are dropped, and records past the table count stay empty.
    for (size_t n = 0; n < tables.size() && n < sheet.size(); ++n)
        sheet[n] = worksheetRecord(tables[n]);
    return sheet;
}

Worksheet generateForPrint(int numberRange, int problemCount)
{
    const RangeTables tables = loadTemplates(numberRange);
    // If the templates give fewer than two tables, the worksheet comes back with every record
    // empty.
    return worksheetRecords(generate(numberRange, std::clamp(problemCount, 0, MaxProblems), tables));
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(generateForPrint(numberRange, problemCount));
}

} // namespace numlab::ex13
