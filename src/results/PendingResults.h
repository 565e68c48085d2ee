#pragma once
// Finished sessions on their way into the results folder: the journal that
// makes the end of a session all-or-nothing, and the place where a session
// waits while the folder cannot be written.
//
// A finished session has two parts, its record in the session log and its
// row in the results table. Before either file is touched, the session is
// written to the user's pending file ($XDG_STATE_HOME/numlab/pending-results,
// by default ~/.local/state/numlab; replaced whole, never half-written).
// Then the pending sessions are written in order, and each leaves the
// pending file only once both its record and its row are in place. A
// session whose folder cannot be written (a full disk, a read-only folder, a
// share that is gone, a lock held too long) stays in the pending file with
// the ones after it, and is written at the next start or the next end of a
// session that finds the folder writable.
//
// Nothing is written twice, even when the program is killed between the
// files:
// - the log: the session keeps the log's size from before its record could
//   have been appended (logOffset); its record is looked for from there, and
//   appended only when it is not found;
// - the table: under the table's lock, before the row is added, the session
//   keeps how many rows equal to its own the table holds (rowsBefore), in the
//   pending file; a later attempt that finds more rows than that knows the
//   row landed. A write that fails with an error resets it.
//
// The file format, UTF-8, one "key value" per line, values percent-encoded:
//   numlab-pending 1
//   session
//   log <Vysledky.dat>            offset <n>        line <record line> (x4)
//   table <P01do20.res>           kind marked|attempts
//   field <row field> (one per field)               seen <rows before|-1>
//   end
// A damaged file (cut off, edited by hand) keeps its whole sessions; the
// file as it was is kept beside it (".damaged") for a person to look at.
#include "base/Errors.h"
#include "ResultsTable.h"
#include "SessionLog.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace numlab {

enum class RowKind { Marked, Attempts };

// A finished session that could not be written into the results folder now
// and waits in the pending file: not lost. files() names what failed.
class ResultsPendingError : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

struct PendingSession {
    QString logFile;         // native path of the session log
    qint64 logOffset = -1;   // the log's size before the record; -1: not known yet
    QStringList logRecord;   // the record's lines, stamped when the session ended
    QString tableFile;       // native path of the results table
    RowKind kind = RowKind::Marked;
    QStringList row;         // the row's fields
    int rowsBefore = -1;     // rows equal to `row` before it was added; -1: not begun

    bool operator==(const PendingSession&) const = default;
};

// The pending file of this user.
QString pendingResultsPath();

// The file's text and back. parsePendingResults never throws; `damaged`
// (when given) tells whether anything was left out.
QByteArray formatPendingResults(const QList<PendingSession>& sessions);
QList<PendingSession> parsePendingResults(const QByteArray& bytes, bool* damaged = nullptr);

// The sessions of the pending file (none when there is none). Throws
// FileError when it exists but cannot be read.
QList<PendingSession> readPendingResults();
// Replaces the pending file (removes it when sessions is empty). Throws
// FileWriteError naming it.
void writePendingResults(const QList<PendingSession>& sessions);

// A finished session, its log record stamped with the clock's time and the
// log's present size as its offset. Throws ConversionError for counts that
// are not whole numbers (nothing is kept then).
PendingSession pendingSession(const SessionLogEntry& log, const QString& tableFile, RowKind kind,
                              const QStringList& row);

// Writes one session into its two files as described above, trying both
// even when one fails; save() is called to keep the session's progress in
// the pending file. Returns the table as written (empty when the row had
// landed before); logEnd (when given) gets where the record ends in the log
// once it is there. Throws FileWriteError naming the file(s) that could not
// be written.
QList<QStringList> writePendingSession(PendingSession& session, const std::function<void()>& save,
                                       qint64* logEnd = nullptr);

// The outcome of a flush.
struct PendingFlush {
    int written = 0;               // sessions written into their folders
    int left = 0;                  // sessions still pending
    QStringList failedFiles;       // the files that stopped the flush
    QString failure;               // and why (for the program's diagnostics)
    QList<QStringList> lastTable;  // the table as written by the last session written
    bool lastWasAdded = false;     // whether the session added last (see below) was written
};

// Adds a session at the end of the pending file (when given) and then writes
// the pending sessions in order, stopping at the first that cannot be
// written. Throws FileWriteError naming the pending file when it cannot be
// written itself (the session was then not kept).
PendingFlush flushPendingResults(const PendingSession* added = nullptr);

// A hook for tests that simulate a kill: called with "log" after the log
// record is in place, "table" after the row is, "journal" after a session
// was added to the pending file. Whatever it throws abandons the flush there,
// as a kill would.
void setPendingFaultHook(std::function<void(const char* step)> hook);

} // namespace numlab
