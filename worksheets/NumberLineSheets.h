#pragma once
// The number-line worksheet ("TR9"): each problem a number line with its
// arrow under one mark and a box for the number there (a fraction box in
// the fraction range); the key gives the number.
#include "Worksheet.h"
#include "base/PrintRecords.h"

#include <cstdint>

namespace numlab::worksheets {

inline const QString NumberLineTitle = QStringLiteral("Číselná osa");
inline const QString NumberLineInstruction = QStringLiteral("Napiš číslo, na které ukazuje šipka.");

// Builds the worksheet from `count` records and arrow offsets. The place
// the arrow points at is found back from the picture's name (osa_NN.bmp)
// and the offset through the exercise's own table of number lines. A
// picture that is found neither at its path nor under this library's own
// data directory, or an offset that is no place of its line, throws
// WorksheetError: a sheet without its number lines or key is never printed.
Worksheet numberLineWorksheet(const print::NumberLineRecord* records, const std::int32_t* arrowOffsets, int count,
                              int numberRange);

// The key of a place: "0,3", "-1,5", "600"; in the fraction range the
// value in lowest terms, numerator (with the sign) and denominator, or a
// whole value alone ("2", "-1", "0") with no denominator.
struct NumberLineKey {
    QString numerator;
    QString denominator; // empty outside the fraction range
};
NumberLineKey numberLineKey(int picture, int place, bool fractions);

// The entry point "TR9" of Tisk2: the six parameters the program passes.
std::int32_t printNumberLines(const void* problems, std::uint8_t count, std::uint8_t numberRange,
                              const print::ShortString* pupilName, const print::ShortString* rangeCaption,
                              const std::int32_t* arrowOffsets) noexcept;

} // namespace numlab::worksheets
