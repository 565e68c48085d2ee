#pragma once
// The register on the command line: --export-csv with --class, --from and
// --to, and --classes (the register's classes with their pupil counts).
#include "teacher/CommandLine.h"
#include "teacher/ExportCommand.h"

#include <QTextStream>

namespace numlab::teacher {

// The records of the selection: the pupils of the class (spellings folded,
// joins of the folder's register) with a date from..to. nullopt with a
// Czech error when the class is not in the register. What cannot be read
// from the register is reported on err.
std::optional<QList<int>> selectedRecords(const SessionData& data, const QString& folder, const Selection& selection,
                                          QString* error, QTextStream& err);
RecordPicker recordPicker(const Selection& selection, QTextStream& err);

// numlab-ucitel --classes: one line per class, "3.A<TAB>24" (pupils), an
// ended class marked, then the pupils of the log in no class. 0, or 2 with
// a Czech message.
int listClasses(const QString& folder, QTextStream& out, QTextStream& err);

} // namespace numlab::teacher
