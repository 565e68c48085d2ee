#pragma once
// The face font of the screens: a sans-serif font with Czech letters at a
// character height in pixels (the screens use 16; the scratch pads' "=" 23).
#include <QFont>
#include <QString>

namespace numlab {

QFont screenFont(int pixelHeight = 16);

// The screen face at pixelSize (and weight), or the largest smaller size
// down to smallest at which text fits into width pixels; smallest when
// nothing fits.
QFont fittingFace(const QString& text, int width, int pixelSize, int smallest,
                  QFont::Weight weight = QFont::Normal);

// text as it fits into width pixels in font: whole, or shortened at the end
// to whole characters followed by "...", never cut inside a letter.
QString elidedAtEnd(const QString& text, const QFont& font, int width);

} // namespace numlab
