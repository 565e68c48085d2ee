/*
 * Does the library-side work behind every exported print call. Each print function casts the
 * untyped record pointer to its exercise's record type inside a lambda. printFromRecords runs that
 * lambda with a capped count, fills the header and prints. guarded wraps the whole body, so any
 * exception becomes print::PrintStatusFailed after a warning. The lambdas capture by reference,
 * which holds because build is called before printFromRecords returns.
 */
#include "EntryPoints.h"

#include "ThreeNumberSheets.h"
#include "ComparisonSheets.h"
#include "GridSheets.h"
#include "TwoOperandSheets.h"
#include "WorksheetPrinter.h"
#include "base/ShortStringText.h"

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
        // On success the body's own status is returned unchanged.
        return body();
    } catch (const std::exception& e) {
        qWarning("numlab worksheets: %s", e.what());
    } catch (...) {
        qWarning("numlab worksheets: unknown error while printing");
    }
    // Reached only after a catch, since the try block always returns.
    return print::PrintStatusFailed;
}

int cappedCount(std::uint8_t count)
{
    // count is a byte, up to 255; 200 records ask for min(200, print::WorksheetCapacity).
    return std::min<int>(count, print::WorksheetCapacity);
}

} // namespace

std::int32_t printFromRecords(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                              const print::ShortString* rangeCaption,
                              const std::function<Worksheet(int count)>& build) noexcept
{
    return guarded([&]() -> std::int32_t {
        // A null pointer fails before build runs, so no record is read.
        if (!problems || !pupilName || !rangeCaption)
            return print::PrintStatusFailed;
        Worksheet sheet = build(cappedCount(count));
        // Only the name is trimmed; the range caption is kept as passed.
        sheet.pupilName = print::fromShortString(*pupilName).trimmed();
        sheet.rangeCaption = print::fromShortString(*rangeCaption);
        // printWorksheet's status becomes the caller's result.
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

std::int32_t printThreeNumbers(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                               const print::ShortString* rangeCaption, const std::int32_t* operatorPatterns,
                               bool fractions) noexcept
{
    // Checked before printFromRecords, which checks the record and header pointers but not
    // operatorPatterns.
    if (!operatorPatterns)
        return print::PrintStatusFailed;
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        std::optional<Worksheet> sheet =
            threeNumberWorksheet(static_cast<const print::ThreeOperandRecord*>(problems), operatorPatterns, n, fractions);
        if (!sheet)
            throw WorksheetError("an operator pattern code is not 1 to 4");
        return *sheet;
    });
}

std::int32_t printBrackets(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                           const print::ShortString* rangeCaption) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return bracketWorksheet(static_cast<const print::BracketRecord*>(problems), n);
    });
}

std::int32_t printComparison(int exercise, const void* problems, std::uint8_t count,
                             const print::ShortString* pupilName, const print::ShortString* rangeCaption) noexcept
{
    // 7 and 8 pick their own kinds; every other number, 14 included, prints the unit comparison.
    const ComparisonKind kind = exercise == 7   ? ComparisonKind::Expressions
                                : exercise == 8 ? ComparisonKind::Difference
                                                : ComparisonKind::Units;
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return comparisonWorksheet(kind, static_cast<const print::ComparisonRecord*>(problems), n);
    });
}

std::int32_t printMagicSquares(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                               const print::ShortString* rangeCaption, bool fractions) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return magicSquareWorksheet(static_cast<const print::MagicSquareRecord*>(problems), n, fractions);
    });
}

std::int32_t printOperationTables(const void* problems, std::uint8_t count, const print::ShortString* pupilName,
                                  const print::ShortString* rangeCaption) noexcept
{
    return printFromRecords(problems, count, pupilName, rangeCaption, [&](int n) {
        return operationTableWorksheet(static_cast<const print::OperationTableRecord*>(problems), n);
    });
}

std::int32_t setClassSetTarget(print::PageTarget* target) noexcept
{
    // target goes straight to setPageTarget, and guarded turns a throw from it into a failure
    // status.
    return guarded([&]() -> std::int32_t { return setPageTarget(target); });
}

std::int32_t notAvailable() noexcept
{
    // Returns the status without looking at any argument.
    return print::PrintStatusNotAvailable;
}

} // namespace numlab::worksheets
