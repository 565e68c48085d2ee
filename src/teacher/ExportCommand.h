#pragma once
// numlab-ucitel --export-csv FILE [--folder DIR]: every session of a results
// folder as CSV, without a window.
#include <QString>
#include <QTextStream>

namespace numlab::teacher {

// Reads <folder>/Vysledky.dat (the configured folder when folder is empty)
// and writes every session to file. Skipped pieces of the log are reported
// on err. Returns 0, or 2 with a Czech message on err and no file written
// when the folder or its log cannot be read or the file cannot be written.
int exportCsv(const QString& folder, const QString& file, QTextStream& err);

} // namespace numlab::teacher
