// The pending results file, read as any bytes: a file cut off by a full
// disk, edited by hand or left by another version. Whatever is read must
// write back to the same sessions, each of a known exercise and range with a
// row that cannot split into others.
#include "FuzzInput.h"
#include "results/PendingResults.h"

using namespace numlab;
using namespace numlab::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool damaged = false;
    const QList<PendingSession> sessions = parsePendingResults(bytes, &damaged);
    for (const PendingSession& s : sessions) {
        require(s.logRecord.size() == 4 && !s.folder.isEmpty(), "a session without its record or folder");
        require(!resultsTableFileName(s.exercise, s.range).isEmpty(), "a session of no exercise and range");
        require(s.row.size() == (s.kind == RowKind::Marked ? 4 : 3), "a row of the wrong length");
        for (const QString& field : s.row)
            require(!field.contains(QLatin1Char('|')) && !field.contains(QLatin1Char('\n')), "a row field that splits");
    }
    bool again = true;
    require(parsePendingResults(formatPendingResults(sessions), &again) == sessions, "sessions changed on a round trip");
    require(!again, "a written file reads as damaged");
    return 0;
}
