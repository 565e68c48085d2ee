#include "Cursors.h"

#include "base/FileLock.h"

#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace numlab {

namespace {

// Draws a shape into a 32 x 32 two-colour cursor: a white body with a wide
// edge, its outline in black, everything else transparent. A picture, not a
// bitmap and mask pair: Qt's Wayland platform draws only pictures as
// pointers (a bitmap pair gives it an empty buffer, and no pointer).
QCursor monochrome(const QPainterPath& shape, QPoint hot, qreal scale)
{
    const int side = qRound(32 * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(shape);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    return QCursor(QPixmap::fromImage(image), qRound(hot.x() * scale), qRound(hot.y() * scale));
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
qreal g_scale = 1.0;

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

QCursor makeCursor(ScreenCursor which, qreal scale)
{
    switch (which) {
    case ScreenCursor::Pointer: return monochrome(arrowShape(), cursorHotSpot(which), scale);
    case ScreenCursor::Hand: return monochrome(handShape(), cursorHotSpot(which), scale);
    case ScreenCursor::Help: return monochrome(helpShape(), cursorHotSpot(which), scale);
    }
    return QCursor();
}

void setScreenCursor(ScreenCursor which)
{
    g_current = which;
    static qreal madeAt = 0;
    static QCursor cursors[3];
    if (madeAt != g_scale) {
        madeAt = g_scale;
        for (ScreenCursor kind : {ScreenCursor::Pointer, ScreenCursor::Hand, ScreenCursor::Help})
            cursors[static_cast<int>(kind) - 1] = makeCursor(kind, g_scale);
    }
    const QCursor& c = cursors[static_cast<int>(which) - 1];
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(c);
    else
        QGuiApplication::setOverrideCursor(c);
}

void setScreenCursorScale(qreal scale)
{
    // Below 1 the pointer keeps its size: a smaller one is hard to find.
    scale = std::max<qreal>(1.0, scale);
    if (qFuzzyCompare(scale, g_scale))
        return;
    g_scale = scale;
    // The pointer on the screen now takes the new size.
    if (QGuiApplication::overrideCursor())
        setScreenCursor(g_current);
}

qreal screenCursorScale()
{
    return g_scale;
}

ScreenCursor currentScreenCursor()
{
    return g_current;
}

void showBusyCursorWhileWaitingForLocks()
{
    setLockWaitIndicator({[] { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); },
                          [] { QGuiApplication::restoreOverrideCursor(); }});
}

} // namespace numlab
