#pragma once
// What the menus know about the fifteen exercises: which ranges each one
// offers, whether it prints, and how the main menu groups the exercises into
// categories. Titles, range captions and file-name words are in common/Names.h.
#include "common/Names.h"

#include <QString>

namespace numlab {

constexpr int CategoryCount = 6;
// The pexeso memory game: board sizes instead of problem counts, no printing.
constexpr int MemoryGameExercise = 15;
// The longest pupil name the setup screen takes.
constexpr int MaxPupilNameLength = 35;

// Whether the exercise offers the number range.
bool rangeOffered(int exercise, int range);
// Whether a worksheet can be printed for the exercise: whether it has a print
// library (all but the memory game).
bool printOffered(int exercise);

// The main menu's grouping: category 1 to 6 holds two or three exercises.
int categoryExerciseCount(int category);
// The exercise in slot 1 to 3 of the category, 0 when the slot is empty.
int exerciseInSlot(int category, int slot);
// The category (1 to 6) and the slot in it (1 to 3) of the exercise; 0 for
// a number that is no exercise.
int exerciseCategory(int exercise);
int exerciseSlot(int exercise);
// The exercise-list panel of the category ("right_01.bmp", "righ_042.bmp").
QString categoryPanelPicture(int category);

} // namespace numlab
