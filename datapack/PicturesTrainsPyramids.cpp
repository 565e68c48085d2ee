// The pictures of exercises 10 and 11: the locomotives and wagons of the
// number trains, and the sheet with the bricks of two number pyramids.
#include "PicturesTrainsPyramids.h"

#include "ExerciseArt.h"
#include "Style.h"
#include "exercises/ex11/Exercise11.h"

#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack {

using namespace style;

namespace {

// The light band along the top of every wagon, where the exercise writes
// the operations over the couplings in red.
const QColor Band(226, 242, 255);
const QColor WagonBody(120, 200, 90);
const QColor WagonRoof(86, 160, 64);
const QColor Panel(250, 255, 244);
// Couplings sit at this height in every piece, so neighbours join up.
constexpr qreal CouplingY = 52;

void drawCoupling(QPainter& p, qreal from, qreal to)
{
    p.save();
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(QColor(70, 70, 82));
    p.drawRect(QRectF(std::min(from, to), CouplingY - 2.5, std::abs(to - from), 5));
    p.restore();
}

// A wagon as the rows with the locomotive on the left draw it: the number
// panel at x 21 to 71, y 28 to 48 (the start label or an answer box covers
// it), the band along the top 22 pixels, wheels in the lowest pixels.
QImage leftWagon(bool end)
{
    QImage im = canvas(83, 75);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 83, 22), Band);
    p.setPen(QPen(mixed(Band, Outline, 0.25), 1));
    p.drawLine(QPointF(0, 21.5), QPointF(83, 21.5));
    // Couplings: to the wagon (or locomotive) in front on the left, and,
    // unless this is the last wagon, to the next one on the right.
    drawCoupling(p, 0, 14);
    if (!end)
        drawCoupling(p, 78, 83);
    // Body with a roof strip.
    p.setPen(QPen(Outline, 2));
    p.setBrush(WagonBody);
    p.drawRoundedRect(QRectF(13, 24, 65, 35), 5, 5);
    p.setBrush(WagonRoof);
    p.drawRoundedRect(QRectF(11, 23, 69, 4), 2, 2);
    // The number panel.
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(Panel);
    p.drawRoundedRect(QRectF(19.5, 27.5, 53, 22), 3, 3);
    // Wheels.
    p.setPen(QPen(Outline, 1.5));
    for (const qreal cx : {28.0, 63.0}) {
        p.setBrush(QColor(50, 50, 60));
        p.drawEllipse(QPointF(cx, 65), 8.5, 8.5);
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(QPointF(cx, 65), 2.5, 2.5);
    }
    return im;
}

QImage mirrored(const QImage& im)
{
    return im.mirrored(true, false);
}

// A locomotive with its wagons on the right (facing left, away from them),
// or mirrored. Everything drawn stays in the top 74 pixels: the lowest 15
// lie under the next row's wagons.
QImage locomotive(bool wagonsOnRight)
{
    QImage im = canvas(130, 89);
    QPainter p(&im);
    art::drawLocomotive(p, QRectF(0, 0, 122, 74), false);
    drawCoupling(p, 112, 130);
    p.end();
    return wagonsOnRight ? im : mirrored(im);
}

// The sheet of exercise 11: two pyramids of 60 x 30 bricks, each brick
// centred on the place of its base label or answer box. The given bricks
// of the base are light, for the red numbers; the bricks to fill in are
// warmer, around their answer boxes.
QImage pyramidSheet(const ManifestEntry& e)
{
    QImage im = canvas(e.width, e.height);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(1, 1, e.width - 7, e.height - 6);
    drawPaper(p, sheet);
    // Both papers show this picture: pyramids 1 and 2 on the left paper
    // give the places, relative to the paper.
    const QPoint paper = ex11::paperRect(1).topLeft();
    for (int k = 1; k <= 2; ++k) {
        for (int cell = 0; cell < ex11::BaseCount + ex11::BoxCount; ++cell) {
            const QRectF brick = QRectF(ex11::brickRect(k, cell).translated(-paper)).adjusted(0.5, 0.5, 0.5, 0.5);
            const bool given = cell < ex11::BaseCount;
            p.setPen(QPen(QColor(150, 70, 40), 1.5));
            p.setBrush(given ? QColor(255, 246, 232) : QColor(238, 170, 120));
            p.drawRect(brick.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    return im;
}

} // namespace

void addTrainAndPyramidPictures(PictureTable& table)
{
    const QString dir = QStringLiteral("\\Bitmap\\Mat\\");
    table.add(dir + QStringLiteral("vlloko.bmp"), [](const ManifestEntry&) { return locomotive(true); });
    table.add(dir + QStringLiteral("vrloko.bmp"), [](const ManifestEntry&) { return locomotive(false); });
    table.add(dir + QStringLiteral("vlmid.bmp"), [](const ManifestEntry&) { return leftWagon(false); });
    table.add(dir + QStringLiteral("vlend.bmp"), [](const ManifestEntry&) { return leftWagon(true); });
    table.add(dir + QStringLiteral("vrmid.bmp"), [](const ManifestEntry&) { return mirrored(leftWagon(false)); });
    table.add(dir + QStringLiteral("vrend.bmp"), [](const ManifestEntry&) { return mirrored(leftWagon(true)); });
    table.add(dir + QStringLiteral("11obyc.bmp"), pyramidSheet);
}

} // namespace numlab::datapack
