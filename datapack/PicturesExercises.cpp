// The pictures of the individual exercises: comparison signs, number
// lines, train, magic-square tiles, table corners and memory cards.
#include "PictureTable.h"

namespace numlab::datapack {

void addExercisePictures(PictureTable&)
{
}

} // namespace numlab::datapack
