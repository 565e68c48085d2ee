#pragma once
// The two steps every exercise's print path shares: generating a whole
// worksheet of the range (its data file loaded into a fresh table first) and
// turning the problems into the array of records the print library reads.
#include "Exercise.h"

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
    return generate(numberRange, std::clamp(problemCount, 0, MaxProblems), table);
}

} // namespace numlab
