#pragma once
// The face font of the screens: a sans-serif font with Czech letters at a
// character height in pixels (the screens use 16; the scratch pads' "=" 23).
#include <QFont>

namespace numlab {

QFont screenFont(int pixelHeight = 16);

} // namespace numlab
