#pragma once
// The exercise screens the program has, made known to the exercise factory.

namespace numlab {

// Registers the creator of every exercise screen with the factory
// (ExerciseFactory.h). Program start calls it once, before the setup screen
// can create an exercise.
void registerExercises();

} // namespace numlab
