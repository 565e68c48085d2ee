#pragma once
// Whether finished sessions can be saved in the results folder (HD).
//
// Program start checks that the folder and the session log Vysledky.dat can
// be written. When not (a read-only or full share, wrong permissions), the
// user is told once, with the folder or file named, that results will not be
// saved, and the program goes on: a pupil may still practise. Finished
// sessions then only show in the table on screen; nothing is written.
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

// False once the start found the results folder not writable.
bool resultsSaved();
void setResultsSaved(bool saved);

} // namespace numlab
