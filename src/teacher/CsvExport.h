#pragma once
// Sessions as CSV that LibreOffice Calc and a Czech Excel open as they are:
// UTF-8 with a byte order mark, ";" between fields, CR LF line ends, the
// Czech header row, a field quoted when it holds ";", a quote or a line
// break. A field a variant has not is empty. Dates and times are ISO 8601
// ("2024-09-02", "09:05"), which a spreadsheet reads as a date and a time
// whether or not it detects special numbers; a memory game's board is
// written "4×4", which no spreadsheet takes for a date.
#include "SessionRecord.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace numlab::teacher {

// Datum;Čas;Žák;Cvičení;Obor čísel;Příkladů;Správně;Chybně;Známka;Pokusy
QStringList csvHeader();
QStringList csvFields(const SessionData& data, const SessionRecord& record);
QString csvField(const QString& text);
// "2024-09-02", "09:05", "4×4" (the log's "4 x 4").
QString isoDate(const QDate& date);
QString isoTime(int minutes);
QString boardText(const QString& board);
// A text from the log as a spreadsheet takes it as text: one that begins
// like a formula ("=", "+", "-", "@", a tab or carriage return), which a
// pupil may have typed as a name, gets an apostrophe in front, so opening
// the file never runs it.
QString spreadsheetText(const QString& text);

// The whole file: the given records (indices into data.records) in order.
QByteArray csvBytes(const SessionData& data, const QList<int>& rows);
// Writes the file whole or not at all (a new file renamed over the old one).
// Throws FileWriteError with a Czech message naming the file.
void writeCsvFile(const QString& path, const SessionData& data, const QList<int>& rows);

// Every record in the log's order.
QList<int> allRows(const SessionData& data);

} // namespace numlab::teacher
