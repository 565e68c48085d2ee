#pragma once
// Prints a class set through the exercise's print library (Tisk, Tisk2 or
// Tisk3 from the data directory, the file the pupils' program loads): the
// library paints every sheet, then every answer key, into one document, each
// page with the sheet's code in its top right corner, each key headed with
// its variant. The library is loaded once for the whole set.
#include "ClassSet.h"

#include <QString>

class QPrinter;

namespace numlab::sheets {

// Sets a printer up as the worksheets need it: A4 portrait, the whole page
// (the library keeps its own margins), the document named after the set.
void preparePrinter(QPrinter& printer, const ClassSet& set);

// Paints the set into a printer made ready by preparePrinter (a real
// printer, a PDF file or the print preview). Empty when done, else a Czech
// message of what went wrong.
QString printClassSet(const ClassSet& set, QPrinter& printer);

// Writes the set to a PDF file. The file is written under a temporary name
// in its folder and renamed over `path` only when complete, so a failure
// leaves no file (and an older file of that name as it was). Empty when
// done, else a Czech message.
QString writeClassSetPdf(const ClassSet& set, const QString& path);

} // namespace numlab::sheets
