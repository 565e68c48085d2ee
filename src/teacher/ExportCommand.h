#pragma once
// numlab-ucitel --export-csv FILE / --export-xlsx FILE [--folder DIR]: every
// session of a results folder (or those a class and a period pick) as CSV or
// as an Excel workbook, without a window.
#include "SessionRecord.h"

#include <QList>
#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

namespace numlab::teacher {

// The folder a command reads: the one given, else the configured one;
// empty with a Czech error when it is not set or cannot be read.
QString commandFolder(const QString& folderArgument, QString* error);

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
//
// pick, when given, chooses the records (indices in the log's order) from
// what was read in folder; nullopt with a Czech error (exit 2, no file).
using RecordPicker =
    std::function<std::optional<QList<int>>(const SessionData& data, const QString& folder, QString* error)>;
int exportCsv(const QString& folder, const QString& file, QTextStream& err, const RecordPicker& pick = {});
int exportXlsx(const QString& folder, const QString& file, QTextStream& err, const RecordPicker& pick = {});

} // namespace numlab::teacher
