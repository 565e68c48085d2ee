/*
 * Rules the sheets of the two grid exercises at fixed pixel offsets. magicSquarePanel stacks two 3
 * x 3 grids 190 pixels apart, adding a fraction bar in each cell when asked. operationTableSheet
 * draws two five-column, four-row tables 198 pixels apart with the heading row and column shaded.
 */
#include "PicturesGrids.h"

#include "Style.h"

#include <QPainter>

namespace numlab::datapack {

using namespace style;

QImage magicSquarePanel(const ManifestEntry& e, bool fractions)
{
    const QColor paper = fractions ? QColor(255, 246, 226) : Paper;
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    drawPaper(p, QRectF(0, 0, e.width, e.height), paper);
    // The uneven offsets give cells 58, 52 and 60 pixels wide; the rows below have the same
    // heights.
    const int columns[] = {2, 60, 112, 172};
    const int rows[] = {0, 58, 110, 170};
    for (int j = 1; j <= 2; ++j) {
        // j = 1 gives top 10 and j = 2 gives 200; fractions move both up one pixel, to 9 and 199.
        const int top = 190 * j - (fractions ? 181 : 180);
        p.fillRect(QRectF(columns[0], top, 170, 170), White);
        p.setPen(QPen(Outline, 1));
        // The +0.5 centres each 1-pixel line on a pixel column.
        for (const int x : columns)
            p.drawLine(QPointF(x + 0.5, top), QPointF(x + 0.5, top + 170));
        for (const int y : rows)
            p.drawLine(QPointF(columns[0], top + y + 0.5), QPointF(columns[3] + 1, top + y + 0.5));
        if (!fractions)
            continue;
        // A bar in every cell between the two boxes (boxes 50 wide at 9, 61, 113).
        p.setPen(QPen(Ink, 2));
        // Each bar runs 42 pixels, from boxX + 4 to boxX + 46, inside its 50-wide box.
        for (const int barY : {31, 83, 135})
            for (const int boxX : {9, 61, 113})
                p.drawLine(QPointF(boxX + 4, top + barY + 0.5), QPointF(boxX + 46, top + barY + 0.5));
    }
    return im;
}

QImage operationTableSheet(const ManifestEntry& e)
{
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    drawPaper(p, QRectF(0, 0, e.width, e.height));
    const QColor headingFill = mixed(Paper, PaperLine, 0.6);
    // The second table starts at y 202.
    for (const int top : {4, 4 + 198}) {
        p.fillRect(QRectF(4, top, 300, 120), White);
        p.fillRect(QRectF(4, top, 300, 30), headingFill);
        p.fillRect(QRectF(4, top, 60, 120), headingFill);
        p.setPen(QPen(Outline, 1));
        // Six vertical lines at x 4, 64 … 304 bound five columns, and five horizontal lines bound
        // four rows.
        for (int c = 0; c <= 5; ++c)
            p.drawLine(QPointF(4 + 60 * c + 0.5, top), QPointF(4 + 60 * c + 0.5, top + 120));
        for (int r = 0; r <= 4; ++r)
            p.drawLine(QPointF(4, top + 30 * r + 0.5), QPointF(305, top + 30 * r + 0.5));
    }
    return im;
}

} // namespace numlab::datapack
