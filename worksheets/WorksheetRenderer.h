#pragma once
// Lays a worksheet out on A4 portrait and paints it with QPainter on any paint
// device: a printer, a PDF writer or an image. The problem pages come first,
// then the same pages again with the answers filled in (the answer key), so a
// teacher can lay them side by side.
//
// Coordinates are tenths of a millimetre on the A4 page (2100 x 2970); a page
// is scaled to fill the device, keeping its proportions.
//
// Rows: every problem is a row of terms (Worksheet.h); the n-th terms of all
// rows share one width, so a column of problems lines up. As many columns as
// fit side by side (at most three, two where they fit, so a short worksheet
// still reads as two neat columns), as few pages as that allows, the problems
// shared out evenly. A row wider than the page is scaled down to fit; a row
// a little too wide for two columns is scaled down to three quarters of its
// size at the least, where two columns then take fewer pages.
#include "Worksheet.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QPagedPaintDevice;

namespace numlab::worksheets {

class WorksheetRenderer {
public:
    explicit WorksheetRenderer(Worksheet sheet);

    // Problem pages followed by as many answer-key pages.
    int pageCount() const { return 2 * m_problemPages; }
    int problemPageCount() const { return m_problemPages; }
    // Columns of problems on a page, and the size rows are drawn at (1 is
    // their natural size).
    int columnCount() const { return m_columns; }
    double rowScale() const { return m_rowScale; }

    // Paints page `index` (0-based) onto the painter's device.
    void paintPage(QPainter& painter, int index) const;

    // Paints pages first to last (0-based, clamped to the pages there are),
    // starting a new device page between them. False when the device refuses
    // a new page.
    bool paintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last) const;
    // Paints the problem pages alone (key false) or the key pages alone,
    // with a new device page before the first when newPageFirst. False when
    // the device refuses a new page.
    bool paintPart(QPainter& painter, QPagedPaintDevice& device, bool key, bool newPageFirst) const;

    static constexpr double PageWidth = 2100;
    static constexpr double PageHeight = 2970;

private:
    struct Placement {
        int problem;
        QPointF origin; // left end of the row, on its centre line
    };

    void layOut();
    double termWidth(const Term& term) const;
    double termHeight(const Term& term) const;
    double pictureScale(const Picture& picture) const;
    QSizeF cellSize(const Figure& figure) const;
    QSizeF figureSize(const Figure& figure) const;
    double markedWidth(const QFont& font, const QString& marked) const;
    void paintMarked(QPainter& painter, const QRectF& rect, const QFont& font, const QString& marked) const;
    void paintFraction(QPainter& painter, const QRectF& slot, const QString& n, const QString& d) const;
    void paintPicture(QPainter& painter, const Picture& picture, const QRectF& slot) const;
    void paintFigure(QPainter& painter, const Figure& figure, const QRectF& slot, bool key) const;
    void paintCell(QPainter& painter, const Cell& cell, const QRectF& rect, bool key) const;
    void paintHeader(QPainter& painter, bool key, int page) const;
    void paintFooter(QPainter& painter, bool key, int page) const;
    void paintProblem(QPainter& painter, const Placement& place, bool key) const;
    void paintTerm(QPainter& painter, const Term& term, const QRectF& slot, bool key) const;
    void paintBox(QPainter& painter, const QRectF& box, const QString& answer, bool key) const;

    Worksheet m_sheet;
    QFont m_titleFont;
    QFont m_headerFont;
    QFont m_headerBoldFont;
    QFont m_instructionFont;
    QFont m_numberFont;
    QFont m_labelFont;
    QFont m_answerFont;
    QFont m_footerFont;

    QList<double> m_slotWidths; // width of each term position, the same in every row
    double m_rowHeight = 0;     // natural height of the tallest row
    double m_rowWidth = 0;      // natural width of a row, its number included
    double m_rowScale = 1;      // below 1 where a row is wider than a column
    double m_pitch = 0;         // distance between rows
    int m_columns = 1;
    int m_rowsPerColumn = 1;
    int m_problemPages = 1;
    double m_columnWidth = 0;
    QList<QList<Placement>> m_pages; // placements of each problem page
};

} // namespace numlab::worksheets
