/*
 * Defines the macros that stamp out the exported C entry points of each library. Each macro
 * declares an unmangled function with one of the fixed parameter lists, evaluates the given body
 * expression with those parameters in scope and returns its value. It then asserts that the
 * function's pointer type equals the matching print:: entry typedef, so a changed parameter list
 * fails to compile instead of breaking the program's call. The (void) casts keep a body that
 * ignores some parameters, such as notAvailable(), free of unused-parameter warnings.
 */
#pragma once
// Shorthands for the exported entry points; each checks at compile time that
// its signature is the one the program calls (PrintRecords.h).
#include "EntryPoints.h"

#include <type_traits>

// For exercises that need only the records and the two header strings, e.g.
// NUMLAB_WORKSHEET_ENTRY(TR6, numlab::worksheets::printBrackets(problems, count, pupilName,
// rangeCaption)); the body uses the parameter names written here, and the use site supplies the
// semicolon that ends the static_assert.
#define NUMLAB_WORKSHEET_ENTRY(name, body)                                                                \
    NUMLAB_WORKSHEET_EXPORT std::int32_t name(const void* problems, std::uint8_t count,                   \
                                              const numlab::print::ShortString* pupilName,                \
                                              const numlab::print::ShortString* rangeCaption)             \
    {                                                                                                     \
        (void)problems;                                                                                   \
        (void)count;                                                                                      \
        (void)pupilName;                                                                                  \
        (void)rangeCaption;                                                                               \
        return body;                                                                                      \
    }                                                                                                     \
    static_assert(std::is_same_v<decltype(&name), numlab::print::WorksheetEntry>)

// Adds operatorPatterns as the last parameter; printThreeNumbers checks it for null and reads the
// operator pattern codes from it. The pointer type must equal print::WorksheetWithPatternsEntry.
#define NUMLAB_WORKSHEET_ENTRY_WITH_PATTERNS(name, body)                                                  \
    NUMLAB_WORKSHEET_EXPORT std::int32_t name(const void* problems, std::uint8_t count,                   \
                                              const numlab::print::ShortString* pupilName,                \
                                              const numlab::print::ShortString* rangeCaption,             \
                                              const std::int32_t* operatorPatterns)                       \
    {                                                                                                     \
        (void)problems;                                                                                   \
        (void)count;                                                                                      \
        (void)pupilName;                                                                                  \
        (void)rangeCaption;                                                                               \
        (void)operatorPatterns;                                                                           \
        return body;                                                                                      \
    }                                                                                                     \
    static_assert(std::is_same_v<decltype(&name), numlab::print::WorksheetWithPatternsEntry>)

// "TRCIL", the same in every library.
#define NUMLAB_PAGE_TARGET_ENTRY()                                                                        \
    NUMLAB_WORKSHEET_EXPORT std::int32_t TRCIL(numlab::print::PageTarget* target)                         \
    {                                                                                                     \
        return numlab::worksheets::setClassSetTarget(target);                                             \
    }                                                                                                     \
    static_assert(std::is_same_v<decltype(&TRCIL), numlab::print::PageTargetEntry>)

// Puts numberRange between count and pupilName and ends with arrowOffsets. The order must match
// print::NumberLineEntry, which the static_assert enforces, and the body may ignore any of the six
// parameters.
#define NUMLAB_NUMBER_LINE_ENTRY(name, body)                                                              \
    NUMLAB_WORKSHEET_EXPORT std::int32_t name(const void* problems, std::uint8_t count,                   \
                                              std::uint8_t numberRange,                                   \
                                              const numlab::print::ShortString* pupilName,                \
                                              const numlab::print::ShortString* rangeCaption,             \
                                              const std::int32_t* arrowOffsets)                           \
    {                                                                                                     \
        (void)problems;                                                                                   \
        (void)count;                                                                                      \
        (void)numberRange;                                                                                \
        (void)pupilName;                                                                                  \
        (void)rangeCaption;                                                                               \
        (void)arrowOffsets;                                                                               \
        return body;                                                                                      \
    }                                                                                                     \
    static_assert(std::is_same_v<decltype(&name), numlab::print::NumberLineEntry>)
