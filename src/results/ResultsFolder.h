#pragma once
// Whether finished sessions can be saved in the results folder (HD).
//
// Program start checks that the folder and the session log Vysledky.dat can
// be written. When not (a read-only or full share, wrong permissions), the
// user is told once, with the folder or file named, that results will be
// saved as soon as it can be written again, and the program goes on: a pupil
// may still practise. Finished sessions that cannot be written meanwhile wait
// in the pending file (PendingResults.h) and show in the table on screen.
#include <QString>

namespace numlab {

enum class ResultsFolderState { Writable, FolderNotWritable, LogNotWritable };

// Creates and removes a temporary file in ResultsDir, then opens
// Vysledky.dat for writing without changing it. A missing Vysledky.dat is
// left to the start's check of the results files and to the end of a
// session, which reports it.
ResultsFolderState checkResultsFolder();

// The start check: on a folder or log that cannot be written, shows the
// information message naming it and turns saving off.
void announceUnwritableResultsFolder();

// A file is replaced by writing a new file beside it ("P01do20.res.qMBUOM")
// and renaming it over the old one; a program killed in between leaves the
// new file behind. Program start removes such leftovers of this program's
// own naming, older than LeftoverAgeMs, from the results folder (beside the
// session log and the tables, and the folder's write probes) and from the
// folder of the pending file: each one only while holding the lock of the
// file it was written for, which every writer of that file holds while its
// new file exists, so a write in progress on another computer keeps its
// file. A leftover whose lock is busy waits for the next start. Returns how
// many were removed.
constexpr qint64 LeftoverAgeMs = 10 * 60 * 1000;
int removeSafeWriteLeftovers();

// Writes the sessions left pending by an earlier run, in order (program
// start). What still cannot be written stays pending; nothing is shown.
void flushPendingResultsAtStart();

// The pending file was not read (not a regular file of a sane size) and was
// renamed aside to asideFile: tells the user once, naming both, that the
// file waits there for a person to look at.
void announcePendingFileSetAside(const QString& asideFile);

// A finished session was kept pending because these files could not be
// written: tells the pupil, once until results are saved again, that the
// result will be saved as soon as the folder (named) can be written again.
void announcePendingResults(const QStringList& failedFiles);

// False while the user has been told that results wait to be saved (at
// start or at the end of a session) and none was saved since.
bool resultsSaved();
void setResultsSaved(bool saved);

} // namespace numlab
