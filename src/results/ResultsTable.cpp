/*
 * Implements the naming, key comparison and file access for the two kinds of results table.
 * addRowToTableFile ties these together: under the table's lock it reads the file, inserts the row
 * with insertRecord, which orders rows through keyGreater, and writes the file back. The templates
 * are instantiated explicitly at the end for TableRecord and PexesoTableRecord, matching the
 * extern declarations in the header.
 */
#include "ResultsTable.h"

#include "base/FileLock.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "base/ExerciseCatalogue.h"

namespace numlab {

namespace {

QString fieldAt(const QStringList& fields, int index)
{
    // A short line yields empty trailing fields: "Eva|12" gives Wrong and Mark as empty strings.
    return index < fields.size() ? fields.at(index) : QString();
}

} // namespace

TableRecord TableRecord::fromFields(const QStringList& fields)
{
    return {fieldAt(fields, 0), fieldAt(fields, 1), fieldAt(fields, 2), fieldAt(fields, 3)};
}

PexesoTableRecord PexesoTableRecord::fromFields(const QStringList& fields)
{
    return {fieldAt(fields, 0), fieldAt(fields, 1), fieldAt(fields, 2)};
}

QString resultsTableFileName(int exercise, int range)
{
    // Exercise must be 1 to 15 and range 1 to 6; for example (0, 3) or (4, 7) gives an empty name.
    if (exercise < 1 || exercise > 15 || range < 1 || range > 6)
        return QString();
    return QStringLiteral("P") + twoDigits(exercise) + rangeWord(range) + QStringLiteral(".res");
}

QString pexesoBoardText(int side)
{
    return QStringLiteral("%1 x %1").arg(side);
}

std::optional<long long> tableKey(const QString& keyText)
{
    // A whole number, as the conversion of the program reads one: blanks
    // around it and a sign are allowed.
    bool ok = false;
    // Base 10 after trimming: " -3 " gives -3, while "4.5", "" and a number too large for long
    // long set ok to false.
    const long long value = keyText.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool keyGreater(const QString& a, const QString& b)
{
    const std::optional<long long> ka = tableKey(a);
    const std::optional<long long> kb = tableKey(b);
    // A non-numeric a is greater only than a numeric b: ("x", "2") gives true. Two non-numeric
    // keys give false, so their order stays as it was.
    if (!ka)
        return kb.has_value();
    if (!kb)
        return false;
    // Numbers are compared as numbers: "3" against "10" gives false, whereas comparing the strings
    // would place "3" after "10".
    return *ka > *kb;
}

template <class Record>
QList<Record> readTableFile(const QString& fileName)
{
    return parseTableLines<Record>(readTextLines(fileName));
}

template <class Record>
void writeTableFile(const QString& fileName, const QList<Record>& records)
{
    writeTextLines(fileName, tableLines(records));
}

template <class Record>
QList<Record> addRowToTableFile(const QString& fileName, const Record& row)
{
    const QString path = nativePath(fileName);
    // The lock is held from the read until the write and is released on return or on a throw, so
    // no other writer can add a row in between.
    const FileLock lock(path);
    // Reads the file as it is now rather than a list held in memory, which keeps rows added by
    // other computers.
    QList<Record> records = readTableFile<Record>(path);
    insertRecord(records, row);
    writeTableFile(path, records);
    return records;
}

// These instantiations are the only definitions that the extern template declarations in the
// header link against.
template QList<TableRecord> readTableFile<TableRecord>(const QString&);
template QList<PexesoTableRecord> readTableFile<PexesoTableRecord>(const QString&);
template void writeTableFile<TableRecord>(const QString&, const QList<TableRecord>&);
template void writeTableFile<PexesoTableRecord>(const QString&, const QList<PexesoTableRecord>&);
template QList<TableRecord> addRowToTableFile<TableRecord>(const QString&, const TableRecord&);
template QList<PexesoTableRecord> addRowToTableFile<PexesoTableRecord>(const QString&, const PexesoTableRecord&);

} // namespace numlab
