/*
 * Opens a report in a modal print preview over the window; printing and saving are left to the
 * preview dialog, and a failure met while painting is shown once the dialog closes.
 */
#include "ReportPrinting.h"

#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace numlab::teacher {

void previewReport(QWidget* parent, const SessionData& data, const ReportRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportTitle(data, request));
    prepareReportDevice(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("reportPreview"));
    preview.setWindowTitle(reportTitle(data, request));
    QString failure;
    // The lambda holds failure by reference; exec() is modal, so it runs only while this
    // function's locals still exist. Each repaint overwrites failure, so only the outcome of the
    // last paint is reported.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent, [&](QPrinter* target) {
        failure = paintReport(data, request, *target);
        if (failure.isEmpty() && target->printerState() == QPrinter::Error)
            failure = QStringLiteral("Při tisku se vyskytla chyba tiskárny.");
    });
    preview.resize(900, 1000);
    preview.exec();
    if (!failure.isEmpty())
        QMessageBox::warning(parent, QStringLiteral("Výsledky žáků"), failure);
}

} // namespace numlab::teacher
