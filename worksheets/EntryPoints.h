#pragma once
// What the exported entry points of Tisk, Tisk2 and Tisk3 do. Each export is a
// one-line call into here, so all three libraries behave alike: nothing is
// thrown across the library boundary, every outcome is a print::PrintStatus.
#include "printing/PrintRecords.h"

#include <cstdint>

#if defined(_WIN32)
#define NUMLAB_WORKSHEET_EXPORT extern "C" __declspec(dllexport)
#else
#define NUMLAB_WORKSHEET_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace numlab::worksheets {

// Exercise 01: "TR1" (ranges 1 to 5) and "TR1ZL" (fractions).
std::int32_t printAddition(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                           const print::ShortString* rangeCaption, bool fractions) noexcept;

// Exercises 07 ("TR7"), 08 ("TR8") and 14 ("TR14"): kind 7, 8 or 14.
std::int32_t printComparison(int exercise, const void* problems, std::uint8_t count,
                             const print::ShortString* pupilName, const print::ShortString* rangeCaption) noexcept;

// An entry point whose worksheet this library does not print yet.
std::int32_t notAvailable() noexcept;

} // namespace numlab::worksheets
