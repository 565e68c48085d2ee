#include "AppIcon.h"

#include "Style.h"
#include "base/Errors.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack {

namespace {

// The tile both icons stand on: the screens' blue with a soft light from
// above, on a 64 x 64 grid. Returns the outline width for the size.
qreal drawTile(QPainter& p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    const qreal outline = size < 32 ? 3.0 : 2.0;
    const QRectF tile(1.5, 1.5, 61, 61);
    QLinearGradient ground(0, 0, 0, 64);
    ground.setColorAt(0, style::GroundLight);
    ground.setColorAt(1, style::GroundDark);
    p.setPen(QPen(style::Outline, outline));
    p.setBrush(ground);
    p.drawRoundedRect(tile, 12, 12);
    return outline;
}

QImage blankIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage appIcon(int size)
{
    QImage image = blankIcon(size);
    QPainter p(&image);
    const qreal outline = drawTile(p, size);

    // Two numbers on the tile where they can be read.
    if (size >= 48) {
        p.setPen(style::White);
        p.setFont(style::font(20));
        p.drawText(QRectF(6, 4, 22, 24), Qt::AlignCenter, QStringLiteral("2"));
        p.drawText(QRectF(36, 36, 22, 24), Qt::AlignCenter, QStringLiteral("3"));
    }

    // The plus sign, a button of the pack: yellow gradient, dark outline.
    const qreal arm = size >= 48 ? 11 : 14;
    const qreal reach = size >= 48 ? 21 : 25;
    QPainterPath plus;
    plus.addRoundedRect(QRectF(32 - arm / 2, 32 - reach, arm, 2 * reach), 3, 3);
    plus.addRoundedRect(QRectF(32 - reach, 32 - arm / 2, 2 * reach, arm), 3, 3);
    plus = plus.simplified();
    QLinearGradient button(0, 32 - reach, 0, 32 + reach);
    button.setColorAt(0, style::ButtonTop);
    button.setColorAt(1, style::ButtonBottom);
    p.setPen(QPen(style::Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(button);
    p.drawPath(plus);
    p.end();
    return image;
}

QImage teacherIcon(int size)
{
    QImage image = blankIcon(size);
    QPainter p(&image);
    const qreal outline = drawTile(p, size);
    // Three bars of a chart, buttons of the pack, on a white base line.
    QLinearGradient button(0, 12, 0, 52);
    button.setColorAt(0, style::ButtonTop);
    button.setColorAt(1, style::ButtonBottom);
    p.setPen(QPen(style::Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(button);
    const qreal heights[] = {18, 34, 26};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(11 + 15 * i, 51 - heights[i], 12, heights[i]), 2, 2);
    p.setPen(QPen(style::White, size >= 32 ? 3 : 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 53), QPointF(56, 53));
    p.end();
    return image;
}

void writeAppIcons(const QString& dir)
{
    const struct {
        const char* name;
        QImage (*draw)(int);
    } icons[] = {{"numlab", appIcon}, {"numlab-ucitel", teacherIcon}};
    for (int size : AppIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        for (const auto& icon : icons) {
            const QString file = folder + QStringLiteral("/%1.png").arg(QLatin1String(icon.name));
            if (!QDir().mkpath(folder) || !icon.draw(size).save(file, "PNG"))
                throw FileError(QStringLiteral("Cannot write file %1").arg(file));
        }
    }
}

} // namespace numlab::datapack
