#pragma once
// What a finished session leaves behind: its record in the session log and
// its row in the results table of the exercise and range.
//
// The two files are written in this order, each under its own lock (see
// FileLock.h), and a failure of one does not stop the other: the session is
// kept in whichever file can take it, and the error that follows names every
// file that could not be written, so a teacher knows which one to mend and
// that the two files disagree. The row goes into the table as it is on disk
// at that moment, so computers sharing a results folder never drop each
// other's rows.
#include "ResultsTable.h"
#include "SessionLog.h"

namespace numlab {

class TTabulkaForm;
class TTabulka1Form;
class TTabulka2Form;

// Appends the log record, then adds the row to tableFile. Returns the table
// as written. Throws FileWriteError naming the file(s) that could not be
// written, after the other one was written; a ConversionError of the log
// record is thrown after the row was saved.
template <class Record>
QList<Record> saveFinishedSession(const SessionLogEntry& log, const QString& tableFile, const Record& row);

extern template QList<TableRecord> saveFinishedSession<TableRecord>(const SessionLogEntry&, const QString&,
                                                                    const TableRecord&);
extern template QList<PexesoTableRecord> saveFinishedSession<PexesoTableRecord>(const SessionLogEntry&,
                                                                                const QString&,
                                                                                const PexesoTableRecord&);

// The end of a session on the table screen the exercise loaded: saves the
// session as above and puts the table as written into the screen's list, so
// showing it shows the new row among everyone's. When the results folder
// could not be written at start (the user was told then, see
// ResultsFolder.h), the row only joins the list on screen. A null screen
// still gets the log record.
void recordFinishedSession(TTabulka1Form* table, const SessionLogEntry& log, const TableRecord& row);
void recordFinishedSession(TTabulka2Form* table, const SessionLogEntry& log, const PexesoTableRecord& row);
// The same for whichever table screen the exercise uses, the row given as
// the name and the fields after it (right, wrong, mark; or board, attempts).
void recordFinishedSession(TTabulkaForm* table, const SessionLogEntry& log, const QString& name,
                           const QStringList& rowFields);

} // namespace numlab
