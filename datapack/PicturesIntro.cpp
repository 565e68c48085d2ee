// The intro picture shown while the program starts.
#include "ExerciseArt.h"
#include "base/Signs.h"
#include "PictureTable.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace numlab::datapack {

using namespace style;

namespace {

// A balloon carrying a digit or a sign, on a string.
void drawBalloon(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, const QString& sign)
{
    // Saving here and restoring before drawOutlinedText leaves the caller's pen, brush and hints
    // untouched, so the sign is drawn with the painter state the caller had.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 230, 240), 1.2));
    QPainterPath string;
    // The string starts 1.15 radius below the centre, at the balloon's bottom edge, swings left
    // then right and ends 2.8 radius down; for radius 26 that is from 29.9 to 72.8 pixels below
    // the centre.
    string.moveTo(centre.x(), centre.y() + radius * 1.15);
    string.cubicTo(centre.x() - radius * 0.4, centre.y() + radius * 1.8, centre.x() + radius * 0.4,
                   centre.y() + radius * 2.2, centre.x(), centre.y() + radius * 2.8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    // The gradient is centred up and to the left of the middle, so the whitened highlight falls on
    // the balloon's upper left.
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    g.setColorAt(0, mixed(colour, White, 0.55));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(Outline, 2));
    // The balloon is taller than wide: 2 radius across, 2.3 radius high, centred on the centre
    // point.
    p.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius * 1.15, radius * 2, radius * 2.3));
    QPolygonF knot;
    // The knot's tip sits just inside the balloon's bottom edge (1.12 against 1.15 radius), with
    // an 8-pixel-wide base below it.
    knot << QPointF(centre.x(), centre.y() + radius * 1.12) << QPointF(centre.x() - 4, centre.y() + radius * 1.3)
         << QPointF(centre.x() + 4, centre.y() + radius * 1.3);
    p.setBrush(colour);
    p.drawPolygon(knot);
    p.restore();
    // The sign fills a square of 2 radius around the centre at a size of 1.2 radius; radius 26
    // gives 31 and radius 20 gives 24.
    drawOutlinedText(p, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), sign,
                     static_cast<int>(radius * 1.2), White, Outline);
}

// Every position below is a fixed pixel coordinate and is not scaled to the entry's width and
// height.
QImage intro(const ManifestEntry& e)
{
    QImage image = canvas(e.width, e.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(320, 220), 360);
    glow.setColorAt(0, GroundLight);
    glow.setColorAt(1, Ground);
    p.fillRect(image.rect(), glow);

    // Balloons along the top and the sides.
    const QColor colours[] = {QColor(255, 200, 60), QColor(110, 210, 90), QColor(255, 120, 160),
                              QColor(100, 190, 255), QColor(255, 150, 80), QColor(190, 140, 255)};
    // The signs and places pair up by index; the six colours repeat, so balloons 6 to 9 reuse
    // colours 0 to 3.
    const QString signs[] = {QStringLiteral("1"), QStringLiteral("+"), QStringLiteral("5"), QStringLiteral("="),
                             QStringLiteral("7"), QString(signs::Minus), QStringLiteral("3"),
                             QString(signs::Times), QStringLiteral("9"), QStringLiteral(":")};
    const QPointF places[] = {{60, 70},   {140, 48},  {505, 52},  {585, 82},  {40, 300},
                              {600, 290}, {46, 412},  {594, 412}, {230, 40},  {420, 38}};
    // The first eight balloons have radius 26; the two middle-top ones, places 8 and 9, are
    // smaller at 20.
    for (int i = 0; i < 10; ++i)
        drawBalloon(p, places[i], i < 8 ? 26 : 20, colours[i % 6], signs[i]);

    // The name of the program.
    drawLogo(p, QRectF(118, 104, 420, 84));

    // A sheet with a worked sum.
    const QRectF sheet(170, 210, 300, 150);
    drawPaper(p, sheet);
    // Two rules 50 pixels apart, starting 80 below the sheet's top, one for each of the two
    // expressions.
    drawRules(p, sheet, sheet.top() + 80, 50, 2);
    const QString sum = QStringLiteral("3 + 4 = [7] ok");
    // Measuring the width first lets the expression start at centre minus half its width, so it is
    // centred on the sheet.
    const qreal w = art::expressionWidth(sum, 34);
    art::drawExpression(p, QPointF(sheet.center().x() - w / 2, sheet.top() + 56), sum, 34);
    const QString product = QStringLiteral("2 * 5 = [10] ok");
    const qreal w2 = art::expressionWidth(product, 34);
    art::drawExpression(p, QPointF(sheet.center().x() - w2 / 2, sheet.top() + 106), product, 34);

    drawOutlinedText(p, QRectF(60, 392, 520, 40), QStringLiteral("Procvičuj počítání hrou!"), 30, Sun, Outline);
    drawOutlinedText(p, QRectF(60, 434, 520, 34), QStringLiteral("Klikni myší a můžeme začít."), 20, White, Outline);
    return image;
}

} // namespace

void addIntroPictures(PictureTable& table)
{
    // The table keeps intro as the generator for this name and hands it the matching manifest
    // entry.
    table.add(QStringLiteral("\\Bitmap\\Intro\\bckgrnd.bmp"), intro);
}

} // namespace numlab::datapack
