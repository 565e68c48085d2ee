#pragma once
// The sheets of the grid exercises: exercise 12's panels with two magic
// squares each, exercise 13's sheet with two operation tables.
#include "Manifest.h"

#include <QImage>

namespace numlab::datapack {

// 12obyc.bmp and 12zl.bmp (200 x 369): two 3 x 3 grids of 170 x 170 pixels,
// columns at x 2, 60, 112 and 172, rows at Y, Y + 58, Y + 110 and Y + 170
// with Y 10 and 200 (9 and 199 with fractions, which add a fraction bar in
// every cell at Y + 31, + 83 and + 135, between the numerator's and the
// denominator's box).
QImage magicSquarePanel(const ManifestEntry& e, bool fractions);

// 13obyc.bmp (310 x 328): two tables of five columns 60 wide from x 4 and
// four rows 30 high from y 4, the second 198 lower; the heading row and
// column shaded.
QImage operationTableSheet(const ManifestEntry& e);

} // namespace numlab::datapack
