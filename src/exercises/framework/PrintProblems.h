#pragma once
// The print path every exercise shares, from the exercise to the records a
// print library reads:
//
//     worksheetFor(info, range, count, random)     the one entry: screens (with
//       -> info.worksheet(range, count)            the program's random source),
//          the exercise's print function           tests and the teacher's class
//          -> generateWorksheet(...)               sheets (with sources of their
//             load the data file, cut the count,   own) all come this way
//             generate
//          -> the records (recordsOf, WorksheetData::of)
//
// An exercise's print function is one line over its generateForPrint, which
// its own tests check; generateForPrint calls generateWorksheet, so loading,
// clamping and generating are written once, here.
#include "Exercise.h"
#include "Random.h"
#include "printing/WorksheetData.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace numlab {

// The records of problems 1 to 50 (each problem's `record`), the rest
// value-initialised: zeros, which a print library reads as empty strings and
// 0 values.
template <typename Record, typename Problem>
std::array<Record, MaxProblems> recordsOf(const std::vector<Problem>& problems)
{
    std::array<Record, MaxProblems> records{};
    const size_t n = std::min(problems.size(), records.size());
    for (size_t k = 0; k < n; ++k)
        records[k] = problems[k].record;
    return records;
}

// The count a worksheet holds: problemCount cut to 0 .. 50.
inline int worksheetCount(int problemCount)
{
    return std::clamp(problemCount, 0, MaxProblems);
}

// The print path's generation: loads the range's data file (from DataDir)
// into a table of the given layout and calls generate(numberRange, count,
// table) with the count cut to 50. An empty list for a range the exercise
// does not offer. Throws FileError.
template <typename Generate>
auto generateWorksheet(const ExerciseInfo& info, const DataFileLayout& layout, int numberRange, int problemCount,
                       Generate generate) -> decltype(generate(numberRange, problemCount, std::declval<TemplateTable&>()))
{
    const RangeSettings* settings = info.range(numberRange);
    if (!settings)
        return {};
    TemplateTable table(layout);
    loadRangeData(table, *settings);
    return generate(numberRange, worksheetCount(problemCount), table);
}

// The worksheet of an exercise, range and count, every draw taken from
// `random` (installed for the call, the previous source back afterwards):
// the records the exercise's print entry point reads. Empty for an exercise
// that prints nothing or a range it does not offer or print. Throws
// FileError when a data file cannot be read.
print::WorksheetData worksheetFor(const ExerciseInfo& info, int numberRange, int problemCount, RandomSource& random);

// The data files (relative to DataDir, "\Data\P03zl.dat") the worksheet of
// an offered range reads, in reading order; empty where it reads none.
QStringList worksheetDataFiles(const ExerciseInfo& info, int numberRange);

} // namespace numlab
