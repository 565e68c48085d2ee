#pragma once
// The worksheet tests hand the print path raw record arrays, as the print
// libraries receive them. These calls wrap such an array as the program's
// WorksheetData (50 records of the entry point's layout, the extra array of
// its kind) and print it through printWorksheet, the program's one path to
// the libraries: the same binding, checks and messages a screen gets.
#include "base/PrintRecords.h"
#include "printing/PrintLibrary.h"
#include "printing/WorksheetData.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace numlab::test {

// The size of one record of the entry point's layout; 0 for a name outside
// the libraries' table.
inline int recordSizeOf(const char* entryPoint)
{
    const QByteArray name(entryPoint ? entryPoint : "");
    if (name == "TR3" || name == "TR3ZL")
        return sizeof(print::ThreeOperandRecord);
    if (name == "TR6")
        return sizeof(print::BracketRecord);
    if (name == "TR7" || name == "TR8" || name == "TR14")
        return sizeof(print::ComparisonRecord);
    if (name == "TR9")
        return sizeof(print::NumberLineRecord);
    if (name == "TR10")
        return sizeof(print::TrainRecord);
    if (name == "TR11")
        return sizeof(print::PyramidRecord);
    if (name == "TR12" || name == "TR12ZL")
        return sizeof(print::MagicSquareRecord);
    if (name == "TR13")
        return sizeof(print::OperationTableRecord);
    if (print::findEntryPoint(entryPoint))
        return sizeof(print::TwoOperandRecord);
    return 0;
}

inline print::WorksheetData recordsToPrint(const char* entryPoint, print::EntryKind kind, const void* problems,
                                           const std::int32_t* extra)
{
    print::WorksheetData sheet;
    sheet.kind = kind;
    // A name outside the table, or one of another kind, is refused before
    // any record is read: it gets no copy of an array of another layout.
    const print::EntryPointInfo* info = print::findEntryPoint(entryPoint);
    const int size = info && info->kind == kind ? recordSizeOf(entryPoint) : 0;
    sheet.records = size > 0 ? QByteArray(static_cast<const char*>(problems), size * print::WorksheetCapacity)
                             : QByteArray(1, '\0');
    if (extra)
        std::copy(extra, extra + print::WorksheetCapacity, sheet.extra.begin());
    return sheet;
}

inline PrintResult printWorksheet(const QString& library, const char* entryPoint, const void* problems,
                                  int problemCount, const QString& pupilName, const QString& rangeCaption)
{
    return numlab::printWorksheet(library, entryPoint,
                                  recordsToPrint(entryPoint, print::EntryKind::Worksheet, problems, nullptr),
                                  problemCount, 0, pupilName, rangeCaption);
}

// "TR3", "TR3ZL": also the 50 operator-pattern codes.
inline PrintResult printWorksheet(const QString& library, const char* entryPoint, const void* problems,
                                  int problemCount, const QString& pupilName, const QString& rangeCaption,
                                  const std::int32_t* operatorPatterns)
{
    return numlab::printWorksheet(
        library, entryPoint, recordsToPrint(entryPoint, print::EntryKind::WithPatterns, problems, operatorPatterns),
        problemCount, 0, pupilName, rangeCaption);
}

// "TR9": also the number range code and the 50 arrow offsets.
inline PrintResult printNumberLineWorksheet(const QString& library, const char* entryPoint, const void* problems,
                                            int problemCount, int numberRange, const QString& pupilName,
                                            const QString& rangeCaption, const std::int32_t* arrowOffsets)
{
    return numlab::printWorksheet(library, entryPoint,
                                  recordsToPrint(entryPoint, print::EntryKind::NumberLine, problems, arrowOffsets),
                                  problemCount, numberRange, pupilName, rangeCaption);
}

} // namespace numlab::test
