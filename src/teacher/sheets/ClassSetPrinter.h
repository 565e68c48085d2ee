#pragma once
// Prints a class set through the exercise's print library (Tisk, Tisk2 or
// Tisk3 from the data directory, the file the pupils' program loads): the
// library paints every sheet, then every answer key, into one document, each
// page with the sheet's code in its top right corner, each key headed with
// its variant. The library is loaded once for the whole set.
#include "ClassSet.h"

#include <QByteArray>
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

// The set as a PDF document in memory: empty with the Czech message in
// `failure` when it cannot be painted.
QByteArray classSetPdf(const ClassSet& set, QString& failure);

// Writes the set to a PDF file, whole or not at all: a failure (a full disk,
// a folder that may not be written) leaves no file, and an older file of
// that name as it was. Empty when done, else a Czech message naming the file
// and the reason.
QString writeClassSetPdf(const ClassSet& set, const QString& path);

} // namespace numlab::sheets
