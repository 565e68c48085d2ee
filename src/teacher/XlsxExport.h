#pragma once
// Sessions as an Excel workbook (.xlsx, written by libxlsxwriter) with typed
// cells: dates and times as dates and times, counts and marks as numbers,
// names as text (never a formula, whatever a pupil typed). One sheet per
// view: "Sezení" (every given session), "Žáci" (each pupil's figures) and
// "Třída" (the class per exercise and number range), each with its header
// row frozen and its columns sized.
#include "SessionRecord.h"

#include <QList>
#include <QString>

namespace numlab::teacher {

// The sheet names, in the workbook's order.
QStringList xlsxSheetNames();

// Writes the workbook of the given records (indices into data.records; the
// pupils' and the class's figures are worked out from the same records) to
// `path`, whole or not at all. Throws FileWriteError with a Czech message
// naming the file and the reason.
void writeXlsxFile(const QString& path, const SessionData& data, const QList<int>& rows);

} // namespace numlab::teacher
