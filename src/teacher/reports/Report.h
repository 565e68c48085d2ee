#pragma once
// Printed reports of numlab-ucitel: "Přehled žáka" (one pupil, for the
// parents) and "Přehled třídy" (the class, for the school's records). Real
// text and vector charts, laid out by QTextDocument over as many A4 pages
// as the rows need, each page with a header and its page number; painted
// on any page device (a printer, the print preview, a PDF writer).
#include "teacher/SessionRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace numlab::teacher {

struct ReportRequest {
    QDate from; // the period; invalid: from the first session
    QDate to;   // invalid: to the last session
    QDate printed = QDate::currentDate();
    int pupil = -1; // id in SessionData for "Přehled žáka"; -1: the class
};

// The records of the period (both ends included); all when both are invalid.
SessionData recordsOfPeriod(const SessionData& data, const QDate& from, const QDate& to);

// Paints the report on the device (A4 portrait, set up by the caller or by
// prepareReportDevice). Empty when done, else a Czech message.
QString paintReport(const SessionData& data, const ReportRequest& request, QPagedPaintDevice& device);

// A4 portrait with the report's margins.
void prepareReportDevice(QPagedPaintDevice& device);

// The report as a PDF document in memory; empty with the Czech message in
// `failure` when it cannot be made.
QByteArray reportPdf(const SessionData& data, const ReportRequest& request, QString& failure);

// The report's title: "Přehled žáka – Eva Malá", "Přehled třídy".
QString reportTitle(const SessionData& data, const ReportRequest& request);

} // namespace numlab::teacher
