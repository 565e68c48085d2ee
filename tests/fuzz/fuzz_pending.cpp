// The pending results file, read as any bytes: a file cut off by a full
// disk, edited by hand or left by another version. Whatever is read must
// write back to the same sessions.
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
        require(!s.logRecord.isEmpty() && !s.logFile.isEmpty() && !s.tableFile.isEmpty(), "a session without its files");
        require(s.row.size() == (s.kind == RowKind::Marked ? 4 : 3), "a row of the wrong length");
    }
    bool again = true;
    require(parsePendingResults(formatPendingResults(sessions), &again) == sessions, "sessions changed on a round trip");
    require(!again, "a written file reads as damaged");
    return 0;
}
