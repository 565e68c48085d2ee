#pragma once
// The programs' icons for the desktop's menu, in the pack's own art: a blue
// tile with a bright plus sign and, where there is room, two numbers for
// numlab; the same tile with three bars of a chart for numlab-ucitel, the
// teacher's view of the results.
#include <QImage>
#include <QString>

namespace numlab::datapack {

// The icons drawn at size x size pixels.
QImage appIcon(int size);
QImage teacherIcon(int size);

// The sizes written for the desktop (16 to 256 pixels).
inline constexpr int AppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes <dir>/hicolor/<N>x<N>/apps/numlab.png and numlab-ucitel.png for
// every size (the layout of an icon theme). Throws FileError when a file
// cannot be written.
void writeAppIcons(const QString& dir);

} // namespace numlab::datapack
