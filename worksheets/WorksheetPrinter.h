#pragma once
// Sends a worksheet to a printer chosen in the print dialog, or to a PDF file.
#include "Worksheet.h"
#include "base/PrintRecords.h"

namespace numlab::worksheets {

// When this environment variable names a file, the print dialog is skipped and
// the worksheet is written straight to that PDF file. Tests use it; so can a
// teacher's script.
inline constexpr const char* PdfOutputVariable = "NUMLAB_WORKSHEET_PDF";

// Shows the print dialog with the default printer selected; without any
// printer installed, printing to a PDF file is preselected. Cancelling prints
// nothing. Returns the status the entry point hands back to the program.
//
// While a page target is set (a class set, "TRCIL"), the sheet is painted
// into it instead: its problem pages or its key pages, with the target's
// code and variant, after the pages already there.
print::PrintStatus printWorksheet(const Worksheet& sheet);

// Sets the page target the following worksheets are painted into; nullptr
// goes back to the print dialog. A target whose size field is smaller than
// this library's PageTarget is refused (PrintStatusFailed).
print::PrintStatus setPageTarget(print::PageTarget* target);

} // namespace numlab::worksheets
