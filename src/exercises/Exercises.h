#pragma once
// The exercises the program has: their screens, made known to the exercise
// factory, and their catalogue entries.

namespace numlab {

struct ExerciseInfo;

// The catalogue entry (title, ranges, print function) of exercise 1 to 15;
// nullptr for any other number. With worksheetFor() (PrintProblems.h) it
// gives the worksheet records of any exercise, range and count from a given
// random source, as the exercise's screen prints them.
const ExerciseInfo* exerciseInfo(int exercise);

// Registers the creator of every exercise screen with the factory
// (ExerciseFactory.h). Program start calls it once, before the setup screen
// can create an exercise.
void registerExercises();

} // namespace numlab
