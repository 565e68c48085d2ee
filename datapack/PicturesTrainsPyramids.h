#pragma once
#include "PictureTable.h"

namespace numlab::datapack {

// The locomotives and wagons of exercise 10 and the pyramid sheet of
// exercise 11 (11obyc.bmp).
void addTrainAndPyramidPictures(PictureTable& table);

} // namespace numlab::datapack
