#pragma once
// What a finished session leaves behind: its record in the session log and
// its row in the results table of the exercise and range.
//
// The session goes through the pending file first (PendingResults.h): kept
// there before either file is touched, then written into the log and the
// table, each under its own lock (see FileLock.h), and removed from the
// pending file once both have it. A session that cannot be written now (a
// full disk, a read-only or vanished folder, a lock held too long) stays
// pending and is written at the next start or end of a session; sessions
// pending from before are written first, in order. The row goes into the
// table as it is on disk at that moment, so computers sharing a results
// folder never drop each other's rows.
#include "PendingResults.h"
#include "ResultsTable.h"
#include "SessionLog.h"

namespace numlab {

class TTabulkaForm;
class TTabulka1Form;
class TTabulka2Form;

// Saves the session as above. Returns the table as written. Throws
// ResultsPendingError naming the file(s) that could not be written when the
// session was kept pending; FileWriteError naming them and the pending file
// when even the pending file could not be written (the session then went
// straight to its files, into whichever could take it); ConversionError for
// counts that are not whole numbers (nothing is written). tableFile names the
// table of an exercise and range ("P01do20.res", or a path ending in it); the
// session goes into that table of the present results folder. setAside (when
// given) gets where a pending file that could not be read was put aside.
template <class Record>
QList<Record> saveFinishedSession(const SessionLogEntry& log, const QString& tableFile, const Record& row,
                                  QString* setAside = nullptr);

extern template QList<TableRecord> saveFinishedSession<TableRecord>(const SessionLogEntry&, const QString&,
                                                                    const TableRecord&, QString*);
extern template QList<PexesoTableRecord> saveFinishedSession<PexesoTableRecord>(const SessionLogEntry&,
                                                                                const QString&,
                                                                                const PexesoTableRecord&,
                                                                                QString*);

// The end of a session on the table screen the exercise loaded: saves the
// session as above and puts the table as written into the screen's list, so
// showing it shows the new row among everyone's. A session kept pending
// joins the list on screen only, and the pupil is told once (naming the
// folder) that it will be saved as soon as the folder can be written again;
// practice goes on. A pending file that could not be read is told too. A
// null screen still gets the log record.
void recordFinishedSession(TTabulka1Form* table, const SessionLogEntry& log, const TableRecord& row);
void recordFinishedSession(TTabulka2Form* table, const SessionLogEntry& log, const PexesoTableRecord& row);
// The same for whichever table screen the exercise uses, the row given as
// the name and the fields after it (right, wrong, mark; or board, attempts).
void recordFinishedSession(TTabulkaForm* table, const SessionLogEntry& log, const QString& name,
                           const QStringList& rowFields);

} // namespace numlab
