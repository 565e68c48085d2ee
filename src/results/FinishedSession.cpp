/*
 * Saves a finished session through the pending file and hands the table as written back to the
 * screen that shows it. saveFinishedSession builds a PendingSession, choosing the row kind from
 * the record type, and flushes it after any sessions already pending. recordOn then either puts
 * the returned records into the screen's list or, when the session stays pending, keeps the row on
 * screen only. The three recordFinishedSession overloads route each screen type to recordOn.
 */
#include "FinishedSession.h"

#include "base/Errors.h"
#include "base/Paths.h"
#include "ResultsFolder.h"
#include "TableForms.h"

namespace numlab {

namespace {

// Only the two specialisations below are defined, so any other record type fails to link.
template <class Record>
RowKind rowKind();
template <>
RowKind rowKind<TableRecord>()
{
    return RowKind::Marked;
}
template <>
RowKind rowKind<PexesoTableRecord>()
{
    return RowKind::Attempts;
}

template <class Record>
QList<Record> recordsOf(const QList<QStringList>& rows)
{
    QList<Record> records;
    records.reserve(rows.size());
    for (const QStringList& fields : rows)
        records << Record::fromFields(fields);
    return records;
}

} // namespace

template <class Record>
QList<Record> saveFinishedSession(const SessionLogEntry& log, const QString& tableFile, const Record& row)
{
    PendingSession session = pendingSession(log, tableFile, rowKind<Record>(), row.fields());
    PendingFlush flush;
    try {
        flush = flushPendingResults(&session);
    } catch (const FileWriteError& journalError) {
        // The pending file itself cannot be written: the session goes
        // straight into its files, whichever can take it.
        try {
            // The empty save keeps no progress in the pending file, since that file cannot be
            // written; the combined error names the failed files and the pending file.
            return recordsOf<Record>(writePendingSession(session, [] {}));
        } catch (const FileWriteError& error) {
            throw FileWriteError(error.message() + QStringLiteral("; ") + journalError.message(),
                                 error.files() + journalError.files());
        }
    }
    // False when the flush stopped before reaching this session, including when an older pending
    // session failed first.
    if (!flush.lastWasAdded)
        throw ResultsPendingError(QStringLiteral("Session kept pending: ") + flush.failure, flush.failedFiles);
    // Since lastWasAdded is true, this is the table written by this very session.
    return recordsOf<Record>(flush.lastTable);
}

template QList<TableRecord> saveFinishedSession<TableRecord>(const SessionLogEntry&, const QString&,
                                                             const TableRecord&);
template QList<PexesoTableRecord> saveFinishedSession<PexesoTableRecord>(const SessionLogEntry&, const QString&,
                                                                         const PexesoTableRecord&);

namespace {

template <class Form, class Record>
void recordOn(Form* table, const SessionLogEntry& log, const Record& row)
{
    // With no screen, only the log record is appended; nothing goes to a table or the pending
    // file.
    if (!table) {
        appendSessionLog(log);
        return;
    }
    try {
        table->setRecords(saveFinishedSession(log, table->TableFileName, row));
        setResultsSaved(true);
    } catch (const ResultsPendingError& pending) {
        // Only ResultsPendingError is caught here; FileWriteError and ConversionError reach the
        // caller.
        table->keepRowOnScreen(row);
        announcePendingResults(pending.files());
    }
}

} // namespace

void recordFinishedSession(TTabulka1Form* table, const SessionLogEntry& log, const TableRecord& row)
{
    recordOn(table, log, row);
}

void recordFinishedSession(TTabulka2Form* table, const SessionLogEntry& log, const PexesoTableRecord& row)
{
    recordOn(table, log, row);
}

void recordFinishedSession(TTabulkaForm* table, const SessionLogEntry& log, const QString& name,
                           const QStringList& rowFields)
{
    // The name "Ann" and the fields {"18","2","1"} become {"Ann","18","2","1"}.
    const QStringList fields = QStringList{name} + rowFields;
    // A screen of neither class, or a null one, takes the null branch and gets the log record
    // only.
    if (auto* marked = qobject_cast<TTabulka1Form*>(table))
        recordOn(marked, log, TableRecord::fromFields(fields));
    else if (auto* attempts = qobject_cast<TTabulka2Form*>(table))
        recordOn(attempts, log, PexesoTableRecord::fromFields(fields));
    else
        recordOn(static_cast<TTabulka1Form*>(nullptr), log, TableRecord::fromFields(fields));
}

} // namespace numlab
