// The exercise screens' common pictures: background, the four big buttons,
// right and wrong marks, title and range pictures, the paper sheets and
// the scratch pads.
#include "base/ExerciseCatalogue.h"
#include "PictureTable.h"
#include "PicturesGrids.h"
#include "ScreenParts.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack {

using namespace style;

namespace {

const QString Dir = QStringLiteral("\\Bitmap\\Mat\\");

// The sheet of the two-number exercises: a line under every problem row.
// The sheet ends bottomMargin pixels above the picture's bottom (its shadow
// shows below it where that leaves room).
QImage rowSheet(const ManifestEntry& e, int firstBase, int step, int rows, int bottomMargin = 6)
{
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    const QRectF sheet(1, 1, e.width - 7, e.height - bottomMargin);
    drawPaper(p, sheet);
    drawRules(p, sheet, firstBase, step, rows);
    return im;
}

QImage mark(bool right)
{
    QImage im = canvas(32, 32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Outline, 2));
    p.setBrush(right ? Right : Wrong);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    if (right)
        drawTick(p, QRectF(7, 8, 18, 16), White, 4);
    else
        drawCross(p, QRectF(4, 4, 24, 24), White, 4);
    return im;
}

// The scratch pad: squared paper.
QImage pad(const ManifestEntry& e)
{
    QImage im = canvas(e.width, e.height, Paper);
    QPainter p(&im);
    p.setPen(QPen(PaperLine, 1));
    for (int x = 6; x < e.width; x += 12)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, e.height));
    for (int y = 6; y < e.height; y += 12)
        p.drawLine(QPointF(0, y + 0.5), QPointF(e.width, y + 0.5));
    p.setPen(QPen(Outline, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, e.width - 2, e.height - 2));
    return im;
}

// The tab by which a scratch pad is pulled out: a yellow strip with a grip
// and a small arrow pointing into the screen.
QImage padTab(const ManifestEntry& e, bool pointsRight)
{
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, e.width, 0);
    g.setColorAt(0, pointsRight ? ButtonBottom : ButtonTop);
    g.setColorAt(1, pointsRight ? ButtonTop : ButtonBottom);
    p.setBrush(g);
    p.setPen(QPen(Outline, 2));
    p.drawRoundedRect(QRectF(pointsRight ? -8 : 1, 1, e.width + 7, e.height - 2), 6, 6);
    p.setPen(QPen(Outline, 1.5));
    for (int y = 30; y <= 90; y += 6)
        p.drawLine(QPointF(4, y), QPointF(e.width - 4, y));
    QPolygonF tri;
    if (pointsRight)
        tri << QPointF(3, 8) << QPointF(11, 15) << QPointF(3, 22);
    else
        tri << QPointF(11, 8) << QPointF(3, 15) << QPointF(11, 22);
    p.setBrush(Outline);
    p.drawPolygon(tri);
    return im;
}

} // namespace

void addMatPictures(PictureTable& table)
{
    table.add(Dir + QStringLiteral("bckgrnd.bmp"), [](const ManifestEntry& e) { return canvas(e.width, e.height); });

    struct Big {
        const char* name;
        Icon icon;
        const char* label;
        Tint tint;
    };
    const Big bigs[] = {{"mzpet", Icon::Back, "Zpět", Yellow},
                        {"mtab", Icon::Table, "Výsledky", categoryTint(4)},
                        {"mnove", Icon::New, "Nové", SkyTint},
                        {"mkont", Icon::Check, "Kontrola", GreenTint}};
    for (const Big& b : bigs) {
        const QString label = QString::fromUtf8(b.label);
        const Icon icon = b.icon;
        const Tint tint = b.tint;
        table.add(Dir + QString::fromLatin1(b.name) + QStringLiteral(".bmp"), [=](const ManifestEntry& e) {
            return bigButtonImage(e.width, e.height, icon, label, Look::Normal, tint);
        });
        table.add(Dir + QString::fromLatin1(b.name) + QStringLiteral("h.bmp"), [=](const ManifestEntry& e) {
            return bigButtonImage(e.width, e.height, icon, label, Look::Highlighted, tint);
        });
    }

    table.add(Dir + QStringLiteral("ok.bmp"), [](const ManifestEntry&) { return mark(true); });
    table.add(Dir + QStringLiteral("ko.bmp"), [](const ManifestEntry&) { return mark(false); });

    for (int ex = 1; ex <= 15; ++ex)
        table.add(Dir + QStringLiteral("t_%1.bmp").arg(twoDigits(ex)), [ex](const ManifestEntry& e) {
            QImage im = canvas(e.width, e.height);
            QPainter p(&im);
            drawExerciseTitle(p, QRectF(2, 0, e.width - 4, e.height), ex, White, true);
            return im;
        });
    const std::pair<const char*, int> tags[] = {{"tt_do20", 1}, {"tt_do100", 2}, {"tt_pres", 3},
                                                {"tt_del", 4},  {"tt_zel", 5},   {"tt_zku", 6},
                                                {"tt_dla", 4},  {"tt_zla", 5},   {"tt_zky", 6}};
    for (const auto& [name, range] : tags) {
        const int r = range;
        table.add(Dir + QString::fromLatin1(name) + QStringLiteral(".bmp"), [r](const ManifestEntry& e) {
            QImage im = canvas(e.width, e.height);
            QPainter p(&im);
            drawRangeTag(p, QRectF(0, 0, e.width, e.height), r);
            return im;
        });
    }

    // Exercises 01, 02, 04, 05: a line under each of the ten rows (rows lie
    // 35 pixels apart from 6 pixels below the sheet's top); fractions: a
    // line under each of the five problems.
    table.add(Dir + QStringLiteral("01obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 31, 35, 10); });
    table.add(Dir + QStringLiteral("01zl.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 58, 70, 5); });
    // Exercises 03 and 06: one column of ten rows 35 pixels apart from 5 or
    // 6 pixels below the sheet's top, a line under each but the last, which
    // the sheet's edge closes; exercise 03's fractions: five rows 70 pixels
    // apart.
    table.add(Dir + QStringLiteral("03obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 30, 35, 9); });
    table.add(Dir + QStringLiteral("03zl.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 57, 70, 4); });
    table.add(Dir + QStringLiteral("06obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 31, 35, 9); });
    // Exercises 07 and 14: a rule under each expression of the first nine
    // rows (the tenth ends at the sheet's edge, which reaches below the
    // tenth sign card);
    // exercise 08: under each of the five rows, below the difference box.
    table.add(Dir + QStringLiteral("07obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 32, 35, 9, 2); });
    table.add(Dir + QStringLiteral("08obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 59, 70, 5); });
    // Number lines and their arrow lie on this sheet with its own colour, so
    // the sheet is plain.
    table.add(Dir + QStringLiteral("09obyc.bmp"), [](const ManifestEntry& e) { return rowSheet(e, 0, 70, 0); });
    table.add(Dir + QStringLiteral("12obyc.bmp"), [](const ManifestEntry& e) { return magicSquarePanel(e, false); });
    table.add(Dir + QStringLiteral("12zl.bmp"), [](const ManifestEntry& e) { return magicSquarePanel(e, true); });
    table.add(Dir + QStringLiteral("13obyc.bmp"), operationTableSheet);

    table.add(Dir + QStringLiteral("papir.bmp"), pad);
    table.add(Dir + QStringLiteral("papirend.bmp"), [](const ManifestEntry& e) { return padTab(e, true); });
    table.add(Dir + QStringLiteral("ppapiren.bmp"), [](const ManifestEntry& e) { return padTab(e, false); });
}

} // namespace numlab::datapack
