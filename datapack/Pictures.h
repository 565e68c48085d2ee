#pragma once
#include "Manifest.h"

#include <QImage>

namespace numlab::datapack {

// Draws the picture of a manifest entry at its size.
QImage drawPicture(const ManifestEntry& entry);

} // namespace numlab::datapack
