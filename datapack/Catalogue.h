#pragma once
// What the pictures name beyond the program's own catalogue: the captions of
// the main menu's category buttons. Which exercise stands in which category
// and slot is the menu's (menus/ExerciseCatalog.h); titles and range
// captions are the program's shared names (common/Names.h).
#include "menus/ExerciseCatalog.h"
#include "common/Names.h"

#include <QString>

namespace numlab::datapack {


// The caption of a category button.
QString categoryCaption(int category);

} // namespace numlab::datapack
