#pragma once
// What the pictures name beyond the program's shared names (exercise titles
// and range captions, shell/Names.h): the main menu's categories.
#include "common/Names.h"

#include <QString>

namespace numlab::datapack {

// The menu category (1 to 6) an exercise belongs to.
int exerciseCategory(int exercise);
// The exercises of a category, first and last.
int firstExercise(int category);
int lastExercise(int category);
// The caption of a category button.
QString categoryCaption(int category);

} // namespace numlab::datapack
