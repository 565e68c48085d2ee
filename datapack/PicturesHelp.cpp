// The help pictures: how to use the setup screen, the credits and one
// picture per exercise that explains it in plain Czech with a worked example.
#include "PictureTable.h"

namespace numlab::datapack {

void addHelpPictures(PictureTable&)
{
}

} // namespace numlab::datapack
