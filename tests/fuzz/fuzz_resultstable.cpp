// Results tables of both kinds, as any file: read, a row inserted, written.
// Nothing is lost: the written table has one row more, and reading what was
// written gives as many rows. The new row is one the program can make: a
// name as the name box keeps it, a key without separators or line breaks.
#include "FuzzInput.h"
#include "menus/NameEdit.h"
#include "base/TextFile.h"
#include "results/ResultsTable.h"

using namespace numlab;
using namespace numlab::fuzz;

namespace {

template <class Record>
void roundTrip(const QStringList& lines, const Record& row)
{
    QList<Record> records = parseTableLines<Record>(lines);
    const qsizetype before = records.size();
    const qsizetype at = insertRecord(records, row);
    require(records.size() == before + 1, "insert lost or gained a row");
    require(at >= 0 && at < records.size() && records.at(at) == row, "the row is not where insert says");
    // Writing and reading again keeps every row (as cp1250 keeps them).
    QByteArray bytes;
    for (const QString& line : tableLines(records))
        bytes += toCp1250(line) + "\r\n";
    const QList<Record> again = parseTableLines<Record>(splitTextLines(bytes));
    require(again.size() == records.size(), "rows lost by writing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const QString rawKey = QString::fromLatin1(in.chunk());
    const QString name = cleanPupilName(in.text());
    const QStringList lines = splitTextLines(in.rest());
    (void)tableKey(rawKey);
    QString key = rawKey;
    key.remove(QLatin1Char('|')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    roundTrip(lines, TableRecord{name, QStringLiteral("10"), QStringLiteral("10"), key});
    roundTrip(lines, PexesoTableRecord{name, QStringLiteral("4 x 4"), key});
    return 0;
}
