#include "EntryPoints.h"

#include "TwoOperandSheets.h"
#include "WorksheetPrinter.h"
#include "printing/ShortStringText.h"

#include <QtGlobal>
#include <algorithm>
#include <exception>

namespace numlab::worksheets {

namespace {

// Runs the body; whatever it throws becomes a printer failure, reported by
// the program.
template <typename Body>
std::int32_t guarded(Body body) noexcept
{
    try {
        return body();
    } catch (const std::exception& e) {
        qWarning("numlab worksheets: %s", e.what());
    } catch (...) {
        qWarning("numlab worksheets: unknown error while printing");
    }
    return print::PrintStatusFailed;
}

int cappedCount(std::uint8_t count)
{
    return std::min<int>(count, print::WorksheetCapacity);
}

} // namespace

std::int32_t printFromRecords(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                              const print::ShortString* rangeCaption,
                              const std::function<Worksheet(int count)>& build) noexcept
{
    return guarded([&]() -> std::int32_t {
        if (!problems || !pupilName || !rangeCaption)
            return print::PrintStatusFailed;
        Worksheet sheet = build(cappedCount(count));
        sheet.pupilName = print::fromShortString(*pupilName).trimmed();
        sheet.rangeCaption = print::fromShortString(*rangeCaption);
        return printWorksheet(sheet);
    });
}

std::int32_t printTwoOperand(Operation operation, const void* problems, std::uint8_t count,
                             const print::ShortString* pupilName, const print::ShortString* rangeCaption,
                             bool fractions) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return twoOperandWorksheet(operation, static_cast<const print::TwoOperandRecord*>(problems), n, fractions);
    });
}

std::int32_t notAvailable() noexcept
{
    return print::PrintStatusNotAvailable;
}

} // namespace numlab::worksheets
