#include "Style.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace numlab::datapack::style {

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void drawFittedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize, const QColor& colour,
                    bool bold, int flags)
{
    int size = maxPixelSize;
    for (; size > 7; --size) {
        QFontMetricsF fm(font(size, bold));
        const QRectF need = fm.boundingRect(rect, flags | Qt::TextWordWrap, text);
        if (need.width() <= rect.width() && need.height() <= rect.height())
            break;
    }
    p.setFont(font(size, bold));
    p.setPen(colour);
    p.drawText(rect, flags | Qt::TextWordWrap, text);
}

void drawButton(QPainter& p, const QRectF& rect, const QString& label, Look look, const QColor& top,
                const QColor& bottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(rect.height(), rect.width()) * 0.25;
    QColor t = top, b = bottom;
    if (look == Look::Highlighted) {
        t = top.lighter(125);
        b = bottom.lighter(125);
        // Glow around the button.
        for (int i = 3; i >= 1; --i) {
            QColor glow(255, 255, 200, 50 * (4 - i));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawRoundedRect(rect.adjusted(-i + 1, -i + 1, i - 1, i - 1), radius + i, radius + i);
        }
    } else if (look == Look::Disabled) {
        t = Disabled.lighter(115);
        b = Disabled;
    }
    const QRectF body = rect.adjusted(3, 3, -3, -3);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, t);
    g.setColorAt(1, b);
    p.setBrush(g);
    p.setPen(QPen(look == Look::Disabled ? Disabled.darker(140) : Outline, 2.5));
    p.drawRoundedRect(body, radius, radius);
    // A soft shine on the upper half.
    QPainterPath shine;
    shine.addRoundedRect(body.adjusted(4, 3, -4, -body.height() / 2), radius * 0.7, radius * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, look == Look::Disabled ? 30 : 60));
    p.drawPath(shine);
    const QColor ink = look == Look::Disabled ? QColor(110, 110, 118) : Ink;
    drawFittedText(p, body.adjusted(6, 2, -6, -2), label, static_cast<int>(body.height() * 0.45), ink);
    p.restore();
}

QImage buttonImage(int width, int height, const QString& label, Look look, const QColor& top, const QColor& bottom)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    drawButton(p, QRectF(0, 0, width, height), label, look, top, bottom);
    return image;
}

void saveBitmap(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw FileError(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace numlab::datapack::style
