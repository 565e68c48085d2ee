#pragma once
// The program's icon for the desktop's menu, in the pack's own art: a blue
// tile with a bright plus sign and, where there is room, two numbers.
#include <QImage>
#include <QString>

namespace numlab::datapack {

// The icon drawn at size x size pixels.
QImage appIcon(int size);

// The sizes written for the desktop (16 to 256 pixels).
inline constexpr int AppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes <dir>/hicolor/<N>x<N>/apps/numlab.png for every size (the layout of
// an icon theme). Throws FileError when a file cannot be written.
void writeAppIcons(const QString& dir);

} // namespace numlab::datapack
