#pragma once
#include "Manifest.h"

#include <QImage>

namespace numlab::datapack {

// Draws the picture of a manifest entry at its size.
QImage drawPicture(const ManifestEntry& entry);
// Whether the picture has a drawing of its own (not the generic fallback).
bool hasOwnDrawing(const ManifestEntry& entry);

} // namespace numlab::datapack
