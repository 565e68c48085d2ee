#pragma once
// Results tables: one text file per exercise and number range in the results
// directory ("P01do20.res", "P15pres.res"), one finished session per line,
// best first. Lines are fields joined with "|", cp1250, CR LF:
//   exercises 01 to 14: Name|Right|Wrong|Mark        (TableRecord)
//   exercise 15:        Name|Board|Attempts          (PexesoTableRecord)
// Rows are ordered ascending by Mark or Attempts, compared as whole numbers.
//
// This is the logic on plain records; the two screens that show the tables
// are in TableForms.h.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace numlab {

// One row of the table of exercises 01 to 14.
struct TableRecord {
    QString Name;
    QString Right;
    QString Wrong;
    QString Mark;

    static constexpr int FieldCount = 4;
    static TableRecord fromFields(const QStringList& fields);
    QStringList fields() const { return {Name, Right, Wrong, Mark}; }
    const QString& key() const { return Mark; }
    bool operator==(const TableRecord&) const = default;
};

// One row of the table of exercise 15 (the memory game).
struct PexesoTableRecord {
    QString Name;
    QString Board;
    QString Attempts;

    static constexpr int FieldCount = 3;
    static PexesoTableRecord fromFields(const QStringList& fields);
    QStringList fields() const { return {Name, Board, Attempts}; }
    const QString& key() const { return Attempts; }
    bool operator==(const PexesoTableRecord&) const = default;
};

// The file name of the table of an exercise (1 to 15) and number range (1 to
// 6): "P01do20.res", "P12zl.res". Empty for numbers out of range.
QString resultsTableFileName(int exercise, int range);
// The exercise and range whose table file is named fileName (a path, with
// "/" or "\", or a bare name; letter case ignored); false for any other name.
bool resultsTableOfFileName(const QString& fileName, int* exercise, int* range);
// The board text of the memory game for a board side of 3 to 6: "4 x 4".
QString pexesoBoardText(int side);

// The sort key of a row: the whole number in the key field, or nothing when
// the field is not one (empty, hand-edited, out of range).
std::optional<long long> tableKey(const QString& keyText);
// Whether the row with key a belongs below the row with key b. A key that is
// not a whole number counts as greater than every number, so such rows sink
// below the numeric ones instead of stopping the program.
bool keyGreater(const QString& a, const QString& b);

// Splits lines at every "|" into records: missing fields stay empty, extra
// fields are ignored, an empty line is a record of empty fields.
template <class Record>
QList<Record> parseTableLines(const QStringList& lines)
{
    QList<Record> records;
    records.reserve(lines.size());
    for (const QString& line : lines)
        records.append(Record::fromFields(line.split(QLatin1Char('|'))));
    return records;
}

// Every record as its fields joined with "|", in list order.
template <class Record>
QStringList tableLines(const QList<Record>& records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const Record& r : records)
        lines << r.fields().join(QLatin1Char('|'));
    return lines;
}

// Puts the record at the head and bubbles it down in one pass: each record is
// exchanged with its successor while its key is greater. In a table in order
// the new record lands after every smaller key and before every equal or
// greater key, so among equal keys the newest comes first. Returns the
// position it ended at.
template <class Record>
qsizetype insertRecord(QList<Record>& records, const Record& record)
{
    records.prepend(record);
    qsizetype position = 0;
    for (qsizetype i = 0; i + 1 < records.size(); ++i) {
        if (keyGreater(records.at(i).key(), records.at(i + 1).key())) {
            records.swapItemsAt(i, i + 1);
            if (position == i)
                position = i + 1;
        }
    }
    return position;
}

// Reads a table file (a path as in nativePath, letter case ignored). Throws
// FileError when the file is missing or unreadable.
template <class Record>
QList<Record> readTableFile(const QString& fileName);
// Writes a table file as a whole: a new file renamed over the old one, so a
// failure never leaves it half-written; the file keeps the name it has.
// Throws FileError.
template <class Record>
void writeTableFile(const QString& fileName, const QList<Record>& records);

// Adds a finished session to a table file that other programs may write at
// the same time (a results folder shared by a classroom): under the table's
// lock (FileLock) it reads the file as it is now, inserts the row at its
// place and writes the file back whole, so a row another computer added
// meanwhile stays. Returns the table as written. Throws FileError when the
// file cannot be read, FileWriteError naming the file when the lock cannot be
// taken or the file cannot be written (the file is then as it was).
template <class Record>
QList<Record> addRowToTableFile(const QString& fileName, const Record& row);

extern template QList<TableRecord> readTableFile<TableRecord>(const QString&);
extern template QList<PexesoTableRecord> readTableFile<PexesoTableRecord>(const QString&);
extern template void writeTableFile<TableRecord>(const QString&, const QList<TableRecord>&);
extern template void writeTableFile<PexesoTableRecord>(const QString&, const QList<PexesoTableRecord>&);
extern template QList<TableRecord> addRowToTableFile<TableRecord>(const QString&, const TableRecord&);
extern template QList<PexesoTableRecord> addRowToTableFile<PexesoTableRecord>(const QString&,
                                                                           const PexesoTableRecord&);

} // namespace numlab
