#pragma once
// One worksheet as the program hands it to a print library, whatever the
// exercise: the bytes of its 50 records and, for the entry points that take
// one ("TR3", "TR3ZL": operator patterns; "TR9": arrow offsets), the extra
// array of 50 values. Every exercise's print path ends in one of these, so
// the screens, the tests and the teacher's class sheets hand the libraries
// the very same bytes.
#include "base/PrintRecords.h"

#include <QByteArray>
#include <array>
#include <cstdint>

namespace numlab::print {

struct WorksheetData {
    EntryKind kind = EntryKind::Worksheet;
    QByteArray records;                               // WorksheetCapacity records; empty: nothing to print
    std::array<std::int32_t, WorksheetCapacity> extra{}; // WithPatterns and NumberLine only

    bool isEmpty() const { return records.isEmpty(); }
    bool operator==(const WorksheetData& other) const = default;

    // The records alone ("TR1", "TR6", ...).
    template <typename Record>
    static WorksheetData of(const WorksheetArray<Record>& records)
    {
        WorksheetData data;
        data.records = QByteArray(reinterpret_cast<const char*>(records.data()),
                                  static_cast<qsizetype>(sizeof(Record) * records.size()));
        return data;
    }
    // The records and the extra array of an entry point of that kind.
    template <typename Record>
    static WorksheetData of(const WorksheetArray<Record>& records, EntryKind kind,
                            const std::array<std::int32_t, WorksheetCapacity>& extra)
    {
        WorksheetData data = of(records);
        data.kind = kind;
        data.extra = extra;
        return data;
    }
};

} // namespace numlab::print
