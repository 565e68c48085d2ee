#pragma once
// Printing a worksheet through one of the print libraries Tisk, Tisk2, Tisk3.
//
// An exercise screen in print mode generates its worksheet records (layouts
// in PrintRecords.h) and makes one call:
//
//     const PrintResult r = printWorksheet(print::TiskLibrary, "TR1", sheet,
//                                          ProblemCount, range, pupilName, RangeTitle);
//
// and then closes itself, whatever the result. The call loads DataDir +
// "\Data\Tisk.dll" as the shared library of that base name in the platform's
// form (Data/Tisk.so, found ignoring letter case), looks up the entry point by
// its exact name, calls it and releases the library before it returns. The
// count goes over as its low byte, the name and caption as length-prefixed
// cp1250 strings cut to 255 characters.
//
// The entry point for an exercise and range comes from
// print::printEntryPointFor(exercise, range); where it is nullptr the range
// prints nothing and the call returns NotOffered without loading anything.
//
// Messages are shown here, through the message service; the caller shows none:
// - a printer failure (or a broken library) shows "Upozornění při tisku" with
//   the information icon;
// - a worksheet the library cannot print yet shows a short notice;
// - a missing library and a cancelled print dialog show nothing.
// Nothing is thrown.
#include "base/PrintRecords.h"
#include "WorksheetData.h"

#include <QLibrary>
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace numlab {

enum class PrintResult {
    Printed,      // sent to a printer or written to a PDF file
    Cancelled,    // the print dialog was cancelled; nothing printed, no message
    NoLibrary,    // the library file is missing or cannot be loaded; nothing printed, no message
    NotOffered,   // no entry point (nullptr): the range prints nothing; no call, no message
    NotAvailable, // the library cannot print this worksheet yet; the notice was shown
    Failed,       // printer failure, or the library lacks the entry point; the warning was shown
};

inline const QString PrintWarningCaption = QStringLiteral("Upozornění při tisku");
inline const QString PrintWarningText = QStringLiteral(
    "Není nainstalována žádná tiskárna nebo se vyskytla neočekávaná chyba při práci s tiskárnou.");
inline const QString NotAvailableText =
    QStringLiteral("Pracovní list tohoto cvičení zatím nelze vytisknout.");

// Any worksheet: loads the library, finds the entry point of the data's
// kind and calls it with the records, the extra array and, for "TR9", the
// number range code; shows the messages above. What every exercise screen
// calls.
PrintResult printWorksheet(const QString& library, const char* entryPoint, const print::WorksheetData& sheet,
                           int problemCount, int numberRange, const QString& pupilName,
                           const QString& rangeCaption);

// The binding to one print library, loaded while the object lives: the
// pupil's worksheet (printWorksheet above) and the teacher's class sets go
// through it alike. A page target handed to the library is taken back
// before the library is released. Shows no message.
class PrintLibraryBinding {
public:
    // library: the name under the data directory ("\Data\Tisk.dll").
    explicit PrintLibraryBinding(const QString& library);
    ~PrintLibraryBinding();
    PrintLibraryBinding(const PrintLibraryBinding&) = delete;
    PrintLibraryBinding& operator=(const PrintLibraryBinding&) = delete;

    // The file loaded (or that could not be loaded).
    QString fileName() const;
    bool isLoaded() const;
    // The entry point of that name, when the library exports it and the
    // libraries' table (print::EntryPoints) gives it that kind; nullptr
    // otherwise: a name outside the table, or one called with other
    // parameters, would read the wrong stack.
    QFunctionPointer entry(const char* name, print::EntryKind kind) const;
    // Whether the library takes a page target ("TRCIL").
    bool takesPageTargets() const;
    // Hands the library a page target (nullptr takes it back); false when
    // the library takes none or refuses it.
    bool setPageTarget(print::PageTarget* target);
    // Calls an entry point of this library of the data's kind with the
    // count's low byte and the name and caption as length-prefixed cp1250
    // strings; returns the library's status.
    std::int32_t call(QFunctionPointer entry, const print::WorksheetData& sheet, int problemCount, int numberRange,
                      const QString& pupilName, const QString& rangeCaption) const;

private:
    QLibrary m_library;
    print::PageTargetEntry m_pageTarget = nullptr;
    bool m_targetSet = false;
};

// The file the binding loads for a library name: DataDir + "\Data\Tisk.dll"
// becomes <DataDir>/Data/Tisk.so, each component matched ignoring case.
QString printLibraryPath(const QString& library);

} // namespace numlab
