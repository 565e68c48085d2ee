#pragma once
// numlab-ucitel --export-csv FILE / --export-xlsx FILE [--folder DIR]: every
// session of a results folder as CSV or as an Excel workbook, without a
// window.
#include "SessionRecord.h"

#include <QString>
#include <QTextStream>

namespace numlab::teacher {

// Reads the sessions of a folder's log (the configured folder when
// folderArgument is empty) into data; `report` gets the report of skipped
// pieces. False with the Czech message in `error` when the folder or its
// log cannot be read or nothing in the log can be read.
bool readFolderSessions(const QString& folderArgument, SessionData& data, QString& error, QString& report);

// Reads <folder>/Vysledky.dat (the configured folder when folder is empty)
// and writes every session to file. Skipped pieces of the log are reported
// on err. Returns 0, or 2 with a Czech message on err and no file written
// when the folder or its log cannot be read, nothing in the log can be read,
// or the file cannot be written.
int exportCsv(const QString& folder, const QString& file, QTextStream& err);
int exportXlsx(const QString& folder, const QString& file, QTextStream& err);

} // namespace numlab::teacher
