#pragma once
// The look of numlab's pictures, in one place: palette, font, and the way
// buttons, highlighted twins and disabled forms are drawn.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace numlab::datapack::style {

// The screens' own blue, the ground of every screen.
inline const QColor Ground(33, 89, 140);
inline const QColor GroundDark(20, 58, 96);
inline const QColor Paper(255, 250, 238);
inline const QColor Outline(24, 38, 64);
inline const QColor Ink(30, 30, 40);
inline const QColor ButtonTop(255, 214, 92);
inline const QColor ButtonBottom(242, 160, 40);
inline const QColor Disabled(170, 170, 176);

enum class Look { Normal, Highlighted, Disabled };

// DejaVu Sans in the given pixel size; bold for buttons.
QFont font(int pixelSize, bool bold = true);

// A new picture of the given size filled with the ground colour.
QImage canvas(int width, int height, const QColor& fill = Ground);

// A rounded button with a dark outline, a soft gradient and a centred bold
// label; highlighted is brighter with a glow, disabled is greyed.
void drawButton(QPainter& p, const QRectF& rect, const QString& label, Look look,
                const QColor& top = ButtonTop, const QColor& bottom = ButtonBottom);

// A whole picture that is one button.
QImage buttonImage(int width, int height, const QString& label, Look look,
                   const QColor& top = ButtonTop, const QColor& bottom = ButtonBottom);

// Text fitted into a rectangle: the largest size up to maxPixelSize that fits.
void drawFittedText(QPainter& p, const QRectF& rect, const QString& text, int maxPixelSize,
                    const QColor& colour = Ink, bool bold = true, int flags = 0x0084 /* centre */);

// Saves as a Windows bitmap (24-bit); throws FileError when it cannot.
void saveBitmap(const QImage& image, const QString& path);

} // namespace numlab::datapack::style
