#pragma once
// Worksheets of exercise 10 (number trains, "TR10") and exercise 11 (number
// pyramids, "TR11").
#include "Worksheet.h"
#include "base/PrintRecords.h"

#include <cstdint>

namespace numlab::worksheets {

// One row per train: the start number, then the four operations, each
// followed by a box. The key works the four results out from the texts of
// the record ("- 3", ": (-4)", ". 2,5", "+ (7)"); a text that is not a
// number throws WorksheetError.
Worksheet trainWorksheet(const print::TrainRecord* records, int count);

// One pyramid of bricks per record: the base given, the three levels above
// it to fill in; the key holds the sums.
Worksheet pyramidWorksheet(const print::PyramidRecord* records, int count);

// The entry points "TR10" and "TR11".
std::int32_t printTrains(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                         const print::ShortString* rangeCaption) noexcept;
std::int32_t printPyramids(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                           const print::ShortString* rangeCaption) noexcept;

} // namespace numlab::worksheets
