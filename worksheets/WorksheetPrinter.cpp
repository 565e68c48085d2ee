/*
 * Routes a finished worksheet to one of three outputs, checked in this order. The first is a page
 * target registered through setPageTarget and kept in a function-local static pointer. The second
 * is a PDF file named by an environment variable, and the third is the print dialog. The PDF and
 * dialog routes set up a portrait A4 QPrinter without printer margins, and paint lays the sheet
 * out with WorksheetRenderer and paints the chosen pages. The target route paints only the problem
 * or key part into a painter the caller already opened, and counts pages in the target so the next
 * sheet starts on a fresh page.
 */
#include "WorksheetPrinter.h"

#include "WorksheetRenderer.h"
#include "base/ShortStringText.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QtGlobal>
#include <algorithm>

namespace numlab::worksheets {

namespace {

// An empty caption or pupil name is skipped together with its separator, so a sheet with only a
// title is named by its title alone.
QString documentName(const Worksheet& sheet)
{
    QString name = sheet.title;
    if (!sheet.rangeCaption.isEmpty())
        name += QStringLiteral(" - ") + sheet.rangeCaption;
    if (!sheet.pupilName.isEmpty())
        name += QStringLiteral(" - ") + sheet.pupilName;
    return name;
}

// Where a PDF goes when the teacher prints to a file: the documents folder,
// named after the worksheet.
QString suggestedPdfPath(const Worksheet& sheet)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::homePath();
    QString file = documentName(sheet);
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Slashes, backslashes, colons, wildcards, quotes, angle brackets, the bar and control
    // characters each become "_", and the name is cut to 120 characters before ".pdf" is added.
    for (QChar& c : file) {
        if (forbidden.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    }
    return QDir(dir).filePath(file.left(120) + QStringLiteral(".pdf"));
}

void prepare(QPrinter& printer, const Worksheet& sheet)
{
    printer.setDocName(documentName(sheet));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The renderer keeps its own margins, wider than any printer's.
    printer.setFullPage(true);
}

print::PrintStatus paint(QPrinter& printer, const Worksheet& sheet)
{
    const WorksheetRenderer renderer(sheet);
    QPainter painter;
    if (!painter.begin(&printer))
        return print::PrintStatusFailed;
    // A page range chosen in the dialog counts pages from 1.
    int first = 0;
    int last = renderer.pageCount() - 1;
    // fromPage 0 means no range was chosen; a range of pages 2 to 5 on a three-page sheet paints
    // indexes 1 to 2.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::min(last, printer.toPage() - 1);
    }
    const bool complete = renderer.paintPages(painter, printer, first, last);
    // A page that could not be started aborts the run, so the result is a failure rather than a
    // partly printed sheet reported as printed.
    if (!complete)
        printer.abort();
    painter.end();
    if (!complete || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return print::PrintStatusFailed;
    return print::PrintStatusPrinted;
}

print::PageTarget*& pageTarget()
{
    // Only the pointer is kept; the target stays with its caller, and this code never frees it.
    static print::PageTarget* target = nullptr;
    return target;
}

print::PrintStatus paintIntoTarget(print::PageTarget& target, Worksheet sheet)
{
    if (!target.painter || !target.device || !target.painter->isActive())
        return print::PrintStatusFailed;
    // The sheet is a copy, so the code and variant set here do not reach the caller's worksheet.
    sheet.code = print::fromShortString(target.code);
    sheet.variant = print::fromShortString(target.variant);
    const WorksheetRenderer renderer(sheet);
    const bool key = target.part == print::PagePartKey;
    // Every sheet after the first starts on a new page. pagesPainted grows by the problem page
    // count whichever part is painted, since the key has as many pages as the problems.
    if (!renderer.paintPart(*target.painter, *target.device, key, target.pagesPainted > 0))
        return print::PrintStatusFailed;
    target.pagesPainted += renderer.problemPageCount();
    return print::PrintStatusPrinted;
}

} // namespace

print::PrintStatus setPageTarget(print::PageTarget* target)
{
    // nullptr skips the size check and clears the target.
    if (target && target->size < sizeof(print::PageTarget))
        return print::PrintStatusFailed;
    pageTarget() = target;
    return print::PrintStatusPrinted;
}

print::PrintStatus printWorksheet(const Worksheet& sheet)
{
    // While a target is set, the environment variable and the dialog are not consulted.
    if (print::PageTarget* target = pageTarget())
        return paintIntoTarget(*target, sheet);

    const QString pdfOutput = qEnvironmentVariable(PdfOutputVariable);
    if (!pdfOutput.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfOutput);
        prepare(printer, sheet);
        return paint(printer, sheet);
    }

    // The dialog needs a widget application; the program is one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return print::PrintStatusFailed;

    // QPrinter starts on the default printer. Without any printer it would
    // quietly print to PDF anyway; say so in the dialog with a file name.
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(suggestedPdfPath(sheet));
    }
    prepare(printer, sheet);

    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Tisk pracovního listu"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return print::PrintStatusCancelled;
    return paint(printer, sheet);
}

} // namespace numlab::worksheets
