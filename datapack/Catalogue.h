#pragma once
// What the pictures name: the fifteen exercises, their menu categories and
// the six number ranges, with the Czech texts the screens show.
#include <QString>

namespace numlab::datapack {

// The exercise's title, "Sčítání dvou čísel" (1) to "Pexeso" (15).
QString exerciseTitle(int exercise);
// The menu category (1 to 6) an exercise belongs to.
int exerciseCategory(int exercise);
// The exercises of a category, first and last.
int firstExercise(int category);
int lastExercise(int category);
// The caption of a category button.
QString categoryCaption(int category);
// The range caption, "do 20" (1) to "zlomky" (6).
QString rangeCaption(int range);
// Two digits: 1 -> "01".
QString twoDigits(int n);

} // namespace numlab::datapack
