#pragma once
// What the program hands to the print libraries Tisk, Tisk2 and Tisk3, shared
// by both sides: the worksheet records of every exercise, the length-prefixed
// string, the entry-point names and signatures, and the status an entry point
// returns.
//
// Everything here is plain data: standard-layout structs of fixed size with no
// padding, so the bytes a library reads are exactly the bytes the exercise
// wrote. Sizes and offsets are checked below; a change that moves a field does
// not compile.
//
// Calling convention: every entry point is extern "C" with the platform's C
// calling convention; the parameters come in the order given by the typedefs.
// An entry point never lets an exception out; it returns a PrintStatus.
#include <array>
#include <cstddef>
#include <cstdint>

class QPainter;
class QPagedPaintDevice;

namespace numlab::print {

// ---------------------------------------------------------------------------
// Length-prefixed string: one length byte, then up to 255 characters in code
// page 1250. The bytes after the text are zero.
struct ShortString {
    std::uint8_t length;
    char text[255];
};
static_assert(sizeof(ShortString) == 256);
static_assert(alignof(ShortString) == 1);
static_assert(offsetof(ShortString, text) == 1);

// Every worksheet array holds this many records; a count passed to a library
// never exceeds it (larger counts are cut to it).
inline constexpr int WorksheetCapacity = 50;

// ---------------------------------------------------------------------------
// Worksheet records, one layout per exercise (or group of exercises).

// Exercises 01, 02, 04, 05. Ranges 1 to 5: A, B and C are the three numbers of
// the problem (addends and sum, minuend, subtrahend and difference, factors and
// product, dividend, divisor and quotient); the missing one holds 0; D is 0.
// Fractions: A/B and C/D are the two fractions of the problem.
struct TwoOperandRecord {
    double A;
    double B;
    double C;
    double D;
};
static_assert(sizeof(TwoOperandRecord) == 32);
static_assert(offsetof(TwoOperandRecord, A) == 0);
static_assert(offsetof(TwoOperandRecord, B) == 8);
static_assert(offsetof(TwoOperandRecord, C) == 16);
static_assert(offsetof(TwoOperandRecord, D) == 24);
static_assert(sizeof(TwoOperandRecord[WorksheetCapacity]) == 1600);

// Exercise 03. Ranges 2 to 5: a, b, c in values[0..2], the rest 0.
// Fractions: p1, q1, p2, q2, p3, q3. Passed together with the operator
// patterns (one int32 per problem, codes 1 to 4: "+ +", "+ -", "- +", "- -").
struct ThreeOperandRecord {
    double values[6];
};
static_assert(sizeof(ThreeOperandRecord) == 48);
static_assert(sizeof(ThreeOperandRecord[WorksheetCapacity]) == 2400);
static_assert(sizeof(std::int32_t[WorksheetCapacity]) == 200);

// Exercise 06: three number slots as shown (with brackets), two operators
// (".", "+" or "-") and "=".
struct BracketRecord {
    ShortString slot1;
    ShortString slot2;
    ShortString slot3;
    ShortString operator1;
    ShortString operator2;
    ShortString equals;
};
static_assert(sizeof(BracketRecord) == 1536);
static_assert(offsetof(BracketRecord, slot2) == 256);
static_assert(offsetof(BracketRecord, slot3) == 512);
static_assert(offsetof(BracketRecord, operator1) == 768);
static_assert(offsetof(BracketRecord, operator2) == 1024);
static_assert(offsetof(BracketRecord, equals) == 1280);

// Exercises 07, 08 and 14: the left and the right side as shown on screen
// (exercise 14 keeps its "^" and "_" markup).
struct ComparisonRecord {
    ShortString left;
    ShortString right;
};
static_assert(sizeof(ComparisonRecord) == 512);
static_assert(offsetof(ComparisonRecord, right) == 256);
static_assert(sizeof(ComparisonRecord[WorksheetCapacity]) == 25600);

// Exercise 09: full paths of the number-line picture and of the arrow picture.
// Passed together with the arrow offsets (one int32 per problem, pixels from
// the arrow's base position) and the number range code.
struct NumberLineRecord {
    ShortString axisPicture;
    ShortString arrowPicture;
};
static_assert(sizeof(NumberLineRecord) == 512);
static_assert(offsetof(NumberLineRecord, arrowPicture) == 256);

// Exercise 10: the start number and four operations ("- x3", ": x2", ". x4",
// "+ x5"; in range 5 with the operand in brackets).
struct TrainRecord {
    ShortString start;
    ShortString operations[4];
};
static_assert(sizeof(TrainRecord) == 1280);
static_assert(offsetof(TrainRecord, operations) == 256);
static_assert(sizeof(TrainRecord[WorksheetCapacity]) == 64000);

// Exercise 11: the four base numbers of a pyramid.
struct PyramidRecord {
    double a;
    double b;
    double c;
    double d;
};
static_assert(sizeof(PyramidRecord) == 32);
static_assert(offsetof(PyramidRecord, d) == 24);

// Exercise 12: nine cells (numerators in the fraction range); an empty string
// is a cell to fill. In the fraction range the denominators follow the unused
// string at offset 2304.
struct MagicSquareRecord {
    ShortString cells[9];
    ShortString unused;
    ShortString denominators[9];
};
static_assert(sizeof(MagicSquareRecord) == 4864);
static_assert(offsetof(MagicSquareRecord, unused) == 2304);
static_assert(offsetof(MagicSquareRecord, denominators) == 2560);

// Exercise 13: "+" or "." for the kind of table, four column headings and
// three row headings.
struct OperationTableRecord {
    ShortString kind;
    ShortString columnHeadings[4];
    ShortString rowHeadings[3];
};
static_assert(sizeof(OperationTableRecord) == 2048);
static_assert(offsetof(OperationTableRecord, columnHeadings) == 256);
static_assert(offsetof(OperationTableRecord, rowHeadings) == 1280);

// ---------------------------------------------------------------------------
// The worksheet arrays. An exercise fills records 1 to ProblemCount of one of
// these and leaves the rest as value-initialisation made them: zeros, which
// are the empty strings and the 0 values a library reads as "no problem".
//
//     print::WorksheetArray<print::TrainRecord> problems{};   // all zero
//     problems[0].start = print::toShortString(QStringLiteral("12"));
//
// Which record each exercise passes (the extra arrays go after the caption):
//   01, 02, 04, 05   TwoOperandRecord                      "TR1".."TR5ZL"
//   03               ThreeOperandRecord + OperatorPatterns "TR3", "TR3ZL"
//   06               BracketRecord                         "TR6"
//   07, 08, 14       ComparisonRecord                      "TR7", "TR8", "TR14"
//   09               NumberLineRecord + ArrowOffsets       "TR9" (and the range code)
//   10               TrainRecord                           "TR10"
//   11               PyramidRecord                         "TR11"
//   12               MagicSquareRecord                     "TR12", "TR12ZL"
//   13               OperationTableRecord                  "TR13"
template <typename Record>
using WorksheetArray = std::array<Record, WorksheetCapacity>;

// Exercise 03: one operator-pattern code per problem, 1 "+ +", 2 "+ -",
// 3 "- +", 4 "- -"; 0 past the count.
using OperatorPatterns = std::array<std::int32_t, WorksheetCapacity>;
// Exercise 09: per problem, the arrow's offset in pixels from its base
// position on the number-line picture; 0 past the count.
using ArrowOffsets = std::array<std::int32_t, WorksheetCapacity>;

static_assert(sizeof(WorksheetArray<TwoOperandRecord>) == 1600);
static_assert(sizeof(WorksheetArray<ThreeOperandRecord>) == 2400);
static_assert(sizeof(OperatorPatterns) == 200);
static_assert(sizeof(WorksheetArray<BracketRecord>) == 76800);
static_assert(sizeof(WorksheetArray<ComparisonRecord>) == 25600);
static_assert(sizeof(WorksheetArray<NumberLineRecord>) == 25600);
static_assert(sizeof(ArrowOffsets) == 200);
static_assert(sizeof(WorksheetArray<TrainRecord>) == 64000);
static_assert(sizeof(WorksheetArray<PyramidRecord>) == 1600);
static_assert(sizeof(WorksheetArray<MagicSquareRecord>) == 243200);
static_assert(sizeof(WorksheetArray<OperationTableRecord>) == 102400);

// ---------------------------------------------------------------------------
// What an entry point returns.
enum PrintStatus : std::int32_t {
    PrintStatusPrinted = 0,      // sent to a printer or written to a PDF file
    PrintStatusCancelled = 1,    // the print dialog was cancelled: nothing printed
    PrintStatusFailed = 2,       // no printer, or an error while printing
    PrintStatusNotAvailable = 3, // this library cannot print this worksheet yet
};

extern "C" {
// "TR1" ... "TR14" except "TR3", "TR3ZL" and "TR9".
using WorksheetEntry = std::int32_t (*)(const void* problems, std::uint8_t count,
                                        const ShortString* pupilName, const ShortString* rangeCaption);
// "TR3", "TR3ZL".
using WorksheetWithPatternsEntry = std::int32_t (*)(const void* problems, std::uint8_t count,
                                                    const ShortString* pupilName,
                                                    const ShortString* rangeCaption,
                                                    const std::int32_t* operatorPatterns);
// "TR9".
using NumberLineEntry = std::int32_t (*)(const void* problems, std::uint8_t count, std::uint8_t numberRange,
                                         const ShortString* pupilName, const ShortString* rangeCaption,
                                         const std::int32_t* arrowOffsets);
}

// ---------------------------------------------------------------------------
// Many worksheets in one document (the teacher's class sets). A caller that
// loaded a library hands it a page target through its "TRCIL" entry point;
// until it hands over nullptr, every worksheet entry point of that library
// paints into the target instead of showing the print dialog (or writing
// NUMLAB_WORKSHEET_PDF), and returns PrintStatusPrinted or
// PrintStatusFailed. Without a target the entry points print as they always
// do. The caller keeps the target and its painter alive in between.
enum PagePart : std::int32_t {
    PagePartSheet = 1, // the pupil's problem pages
    PagePartKey = 2,   // the answer-key pages
};

struct PageTarget {
    std::uint32_t size;         // sizeof(PageTarget): fields may be added at the end
    QPainter* painter;          // active on `device`
    QPagedPaintDevice* device;  // A4 portrait, full page
    std::int32_t part;          // PagePart
    std::int32_t pagesPainted;  // pages on the device so far: the library starts
                                // a new device page before each of its pages when
                                // this is above 0, and adds the pages it painted
    ShortString code;           // printed in a top corner of every page: "kód 3-6-50-4F7KQ9-12"
    ShortString variant;        // heads the key pages: "varianta 12"
};

extern "C" {
// "TRCIL": sets (or with nullptr clears) the page target; 0 when accepted.
using PageTargetEntry = std::int32_t (*)(PageTarget* target);
}
inline constexpr const char* PageTargetEntryName = "TRCIL";

// ---------------------------------------------------------------------------
// The libraries, as the program names them under the data directory. The
// binding loads the platform's shared library of the same base name
// ("Data/Tisk.so").
inline constexpr const char* TiskLibrary = "\\Data\\Tisk.dll";
inline constexpr const char* Tisk2Library = "\\Data\\Tisk2.dll";
inline constexpr const char* Tisk3Library = "\\Data\\Tisk3.dll";

enum class EntryKind { Worksheet, WithPatterns, NumberLine };

struct EntryPointInfo {
    const char* name;
    const char* library;
    EntryKind kind;
};

// Every entry point of the three libraries.
inline constexpr EntryPointInfo EntryPoints[] = {
    {"TR1", TiskLibrary, EntryKind::Worksheet},
    {"TR1ZL", TiskLibrary, EntryKind::Worksheet},
    {"TR2", TiskLibrary, EntryKind::Worksheet},
    {"TR2ZL", TiskLibrary, EntryKind::Worksheet},
    {"TR3", TiskLibrary, EntryKind::WithPatterns},
    {"TR3ZL", TiskLibrary, EntryKind::WithPatterns},
    {"TR4", TiskLibrary, EntryKind::Worksheet},
    {"TR4ZL", TiskLibrary, EntryKind::Worksheet},
    {"TR5", Tisk2Library, EntryKind::Worksheet},
    {"TR5ZL", Tisk2Library, EntryKind::Worksheet},
    {"TR6", Tisk2Library, EntryKind::Worksheet},
    {"TR7", Tisk2Library, EntryKind::Worksheet},
    {"TR8", Tisk2Library, EntryKind::Worksheet},
    {"TR9", Tisk2Library, EntryKind::NumberLine},
    {"TR10", Tisk2Library, EntryKind::Worksheet},
    {"TR11", Tisk2Library, EntryKind::Worksheet},
    {"TR12", Tisk3Library, EntryKind::Worksheet},
    {"TR12ZL", Tisk3Library, EntryKind::Worksheet},
    {"TR13", Tisk3Library, EntryKind::Worksheet},
    {"TR14", Tisk3Library, EntryKind::Worksheet},
};

namespace detail {
constexpr bool sameName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace detail

// The entry point of that name, or nullptr.
constexpr const EntryPointInfo* findEntryPoint(const char* name)
{
    if (!name)
        return nullptr;
    for (const EntryPointInfo& e : EntryPoints) {
        if (detail::sameName(e.name, name))
            return &e;
    }
    return nullptr;
}

// Which exercise and range prints through which entry point is the
// exercise catalogue's (ExerciseCatalogue.h).
static_assert(findEntryPoint("TR9")->kind == EntryKind::NumberLine);

} // namespace numlab::print
