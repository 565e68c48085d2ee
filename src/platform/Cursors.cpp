#include "Cursors.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace numlab {

namespace {

// Draws a shape into a 32 x 32 monochrome cursor: the bitmap holds the black
// pixels, the mask says which pixels are drawn at all (white outline + black
// body).
QCursor monochrome(const QPainterPath& shape, QPoint hot)
{
    QBitmap bits(32, 32);
    QBitmap mask(32, 32);
    bits.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        QPainter pm(&mask);
        pm.setRenderHint(QPainter::Antialiasing, false);
        pm.setPen(QPen(Qt::color1, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pm.setBrush(Qt::color1);
        pm.drawPath(shape);
    }
    {
        QPainter pb(&bits);
        pb.setRenderHint(QPainter::Antialiasing, false);
        pb.setPen(QPen(Qt::color1, 1));
        pb.setBrush(Qt::NoBrush);
        pb.drawPath(shape);
    }
    return QCursor(bits, mask, hot.x(), hot.y());
}

QPainterPath arrowShape()
{
    QPolygon p;
    p << QPoint(15, 10) << QPoint(15, 27) << QPoint(19, 23) << QPoint(22, 30) << QPoint(25, 29)
      << QPoint(22, 22) << QPoint(27, 22) << QPoint(15, 10);
    QPainterPath path;
    path.addPolygon(p);
    return path;
}

QPainterPath handShape()
{
    QPainterPath path;
    // Pointing finger with its tip at (15, 7), then the fist below it.
    path.addRoundedRect(QRectF(13, 7, 5, 12), 2, 2);
    path.addRoundedRect(QRectF(10, 16, 15, 12), 3, 3);
    path.addRoundedRect(QRectF(18, 14, 4, 6), 2, 2);
    path.addRoundedRect(QRectF(21, 15, 4, 6), 2, 2);
    return path.simplified();
}

QPainterPath helpShape()
{
    QPainterPath path;
    // A question mark whose top lies at (12, 7).
    path.moveTo(7, 12);
    path.cubicTo(7, 4, 18, 4, 18, 11);
    path.cubicTo(18, 16, 13, 16, 13, 21);
    path.moveTo(13, 25);
    path.addEllipse(QRectF(11, 25, 4, 4));
    return path;
}

ScreenCursor g_current = ScreenCursor::Pointer;

} // namespace

QPoint cursorHotSpot(ScreenCursor which)
{
    switch (which) {
    case ScreenCursor::Pointer: return {15, 10};
    case ScreenCursor::Hand: return {15, 7};
    case ScreenCursor::Help: return {12, 7};
    }
    return {0, 0};
}

QCursor makeCursor(ScreenCursor which)
{
    switch (which) {
    case ScreenCursor::Pointer: return monochrome(arrowShape(), cursorHotSpot(which));
    case ScreenCursor::Hand: return monochrome(handShape(), cursorHotSpot(which));
    case ScreenCursor::Help: return monochrome(helpShape(), cursorHotSpot(which));
    }
    return QCursor();
}

void setScreenCursor(ScreenCursor which)
{
    g_current = which;
    static QCursor cursors[3] = {makeCursor(ScreenCursor::Pointer), makeCursor(ScreenCursor::Hand),
                                 makeCursor(ScreenCursor::Help)};
    const QCursor& c = cursors[static_cast<int>(which) - 1];
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(c);
    else
        QGuiApplication::setOverrideCursor(c);
}

ScreenCursor currentScreenCursor()
{
    return g_current;
}

} // namespace numlab
