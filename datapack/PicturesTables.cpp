// The two results-table screens: a sheet with the column headings and
// striped rows under the row labels the screen fills in.
#include "PictureTable.h"
#include "Style.h"

#include <QPainter>

namespace numlab::datapack {

using namespace style;

namespace {

// A column's heading spans left to left + width in screen pixels; the medals use the first
// column's middle.
struct Column {
    int left;
    int width;
    QString heading;
};

// The canvas takes the manifest's size, but the heading, sheet and rows sit at fixed places made
// for a 640 x 480 screen.
QImage tableScreen(const ManifestEntry& e, const std::vector<Column>& columns, const QString& heading)
{
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    drawOutlinedText(p, QRectF(244, 12, 296, 62), heading, 30, Sun, Outline);

    const QRectF sheet(18, 100, 604, 368);
    drawPaper(p, sheet);
    // Heading row.
    const QRectF head(sheet.left() + 6, sheet.top() + 8, sheet.width() - 12, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 222, 120));
    p.drawRoundedRect(head, 8, 8);
    // Each heading gets 6 more pixels on both sides for long words.
    for (const Column& c : columns)
        drawFittedText(p, QRectF(c.left - 6, head.top(), c.width + 12, head.height()), c.heading, 17, Ink, true,
                       Qt::AlignCenter | Qt::TextSingleLine);
    // Ten rows, labels 30 pixels apart from top 165; every other row striped.
    for (int r = 0; r < 10; ++r) {
        // Row r covers y 160 + 30r to 190 + 30r, so the row labels at 165, 195 and on fall inside
        // it.
        const QRectF band(sheet.left() + 6, 160 + 30 * r, sheet.width() - 12, 30);
        if (r % 2 == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(226, 238, 250));
            p.drawRoundedRect(band, 5, 5);
        }
    }
    // Medals behind the first three ranks.
    const QColor medals[] = {QColor(255, 204, 40), QColor(206, 212, 222), QColor(222, 150, 90)};
    // The first column must be the rank column, and columns must not be empty.
    const Column& rank = columns.front();
    for (int r = 0; r < 3; ++r) {
        p.setPen(QPen(Outline, 1.5));
        p.setBrush(medals[r]);
        // Medal centres fall in the middle of rows 0 to 2 (y 175, 205, 235); the rank column of
        // both tables gives x 57.
        p.drawEllipse(QPointF(rank.left + rank.width / 2.0, 175 + 30 * r), 13, 13);
    }
    return im;
}

} // namespace

void addTablePictures(PictureTable& table)
{
    // The first table has five columns and the second four; only the rank column's place is the
    // same.
    table.add(QStringLiteral("\\Bitmap\\Tab\\table1.bmp"), [](const ManifestEntry& e) {
        return tableScreen(e,
                           {{32, 50, QStringLiteral("Pořadí")},
                            {91, 260, QStringLiteral("Jméno")},
                            {376, 70, QStringLiteral("Správně")},
                            {464, 70, QStringLiteral("Chybně")},
                            {544, 70, QStringLiteral("Známka")}},
                           QStringLiteral("Tabulka výsledků"));
    });
    table.add(QStringLiteral("\\Bitmap\\Tab\\table2.bmp"), [](const ManifestEntry& e) {
        return tableScreen(e,
                           {{32, 50, QStringLiteral("Pořadí")},
                            {140, 260, QStringLiteral("Jméno")},
                            {430, 70, QStringLiteral("Pole")},
                            {544, 70, QStringLiteral("Pokusy")}},
                           QStringLiteral("Tabulka výsledků"));
    });
}

} // namespace numlab::datapack
