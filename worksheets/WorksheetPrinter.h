#pragma once
// Sends a worksheet to a printer chosen in the print dialog, or to a PDF file.
#include "Worksheet.h"
#include "printing/PrintRecords.h"

namespace numlab::worksheets {

// When this environment variable names a file, the print dialog is skipped and
// the worksheet is written straight to that PDF file. Tests use it; so can a
// teacher's script.
inline constexpr const char* PdfOutputVariable = "NUMLAB_WORKSHEET_PDF";

// Shows the print dialog with the default printer selected; without any
// printer installed, printing to a PDF file is preselected. Cancelling prints
// nothing. Returns the status the entry point hands back to the program.
print::PrintStatus printWorksheet(const Worksheet& sheet);

} // namespace numlab::worksheets
