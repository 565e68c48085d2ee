#pragma once
// What the exported entry points of Tisk, Tisk2 and Tisk3 do. Each export is a
// one-line call into here, so all three libraries behave alike: nothing is
// thrown across the library boundary, every outcome is a print::PrintStatus.
#include "Worksheet.h"
#include "base/PrintRecords.h"

#include <cstdint>
#include <functional>

#if defined(_WIN32)
#define NUMLAB_WORKSHEET_EXPORT extern "C" __declspec(dllexport)
#else
#define NUMLAB_WORKSHEET_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace numlab {
enum class Operation;
}

namespace numlab::worksheets {

// Exercises 01, 02, 04 and 05: "TR1", "TR2", "TR4", "TR5" (ranges 1 to 5)
// and "TR1ZL", "TR2ZL", "TR4ZL", "TR5ZL" (fractions).
std::int32_t printTwoOperand(Operation operation, const void* problems, std::uint8_t count,
                             const print::ShortString* pupilName, const print::ShortString* rangeCaption,
                             bool fractions) noexcept;

// Exercise 12: "TR12" (ranges 2 to 5) and "TR12ZL" (fractions); exercise 13:
// "TR13".
std::int32_t printMagicSquares(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                               const print::ShortString* rangeCaption, bool fractions) noexcept;
std::int32_t printOperationTables(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                                  const print::ShortString* rangeCaption) noexcept;

// What every entry point does: checks the pointers, has `build` make the
// worksheet from the first `count` records (count cut to 50), puts the
// pupil's name and the range caption in its header and prints it. Whatever
// `build` throws (WorksheetError for a picture found nowhere, anything else)
// is a printer failure, reported by the program; nothing crosses the library
// boundary. An exercise's entry point is one call:
//
//     return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
//         return trainWorksheet(static_cast<const print::TrainRecord*>(problems), n);
//     });
std::int32_t printFromRecords(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                              const print::ShortString* rangeCaption,
                              const std::function<Worksheet(int count)>& build) noexcept;

// Exercise 03: "TR3" (ranges 2 to 5) and "TR3ZL" (fractions), with the 50
// operator pattern codes. A code other than 1 to 4 fails.
std::int32_t printThreeNumbers(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                               const print::ShortString* rangeCaption, const std::int32_t* operatorPatterns,
                               bool fractions) noexcept;

// Exercise 06: "TR6".
std::int32_t printBrackets(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                           const print::ShortString* rangeCaption) noexcept;

// Exercises 07 ("TR7"), 08 ("TR8") and 14 ("TR14"): kind 7, 8 or 14.
std::int32_t printComparison(int exercise, const void* problems, std::uint8_t count,
                             const print::ShortString* pupilName, const print::ShortString* rangeCaption) noexcept;

// "TRCIL" of every library: the page target of a class set (PrintRecords.h).
std::int32_t setClassSetTarget(print::PageTarget* target) noexcept;

// An entry point whose worksheet this library does not print yet.
std::int32_t notAvailable() noexcept;

} // namespace numlab::worksheets
