#pragma once
// Printing a report from the teacher's window: the print preview, from
// where the usual print dialog prints it or saves it as PDF.
#include "teacher/reports/Report.h"

class QWidget;

namespace numlab::teacher {

// Shows the report of the records in the print preview over parent; a
// failure is shown as a message.
void previewReport(QWidget* parent, const SessionData& data, const ReportRequest& request);

} // namespace numlab::teacher
