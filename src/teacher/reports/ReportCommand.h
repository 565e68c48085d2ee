#pragma once
// numlab-ucitel --report-pupil NAME --output FILE / --report-class --output
// FILE [--folder DIR] [--from DATE] [--to DATE]: "Přehled žáka" or
// "Přehled třídy" as a PDF file, without a display.
#include <QStringList>
#include <QTextStream>

namespace numlab::teacher {

// Whether the arguments (program name first) ask for a report.
bool isReportCommand(const QStringList& arguments);

// Runs the command; 0 when the file is written, else 2 with the Czech
// message on err and no file.
int runReportCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace numlab::teacher
