#include "AppIcon.h"

#include "Style.h"
#include "platform/Errors.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack {

QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The tile: the screens' blue with a soft light from above.
    const qreal outline = size < 32 ? 3.0 : 2.0;
    const QRectF tile(1.5, 1.5, 61, 61);
    QLinearGradient ground(0, 0, 0, 64);
    ground.setColorAt(0, style::GroundLight);
    ground.setColorAt(1, style::GroundDark);
    p.setPen(QPen(style::Outline, outline));
    p.setBrush(ground);
    p.drawRoundedRect(tile, 12, 12);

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

void writeAppIcons(const QString& dir)
{
    for (int size : AppIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        const QString file = folder + QStringLiteral("/numlab.png");
        if (!QDir().mkpath(folder) || !appIcon(size).save(file, "PNG"))
            throw FileError(QStringLiteral("Cannot write file %1").arg(file));
    }
}

} // namespace numlab::datapack
