#pragma once
// The form factory of the exercise screens: exercise number -> a function that
// creates its screen. Each exercise registers its creator once; the setup
// screen creates the screen of the chosen exercise through createExercise().
//
// Registration: registerExercises() (exercises/Exercises.h), which program
// start calls, registers every exercise before the setup screen can be used.
#include <QPointer>
#include <functional>

class QWidget;

namespace numlab {

class Screen;

// Creates the exercise screen as a screen of the stage. It reads the session
// settings during its creation; in print mode it prints and closes itself
// before it returns. Errors escape to the program-wide handler.
using ExerciseCreator = std::function<Screen*()>;

// Registers (or replaces) the creator of exercise 1 to 15; an empty creator
// removes the registration.
void registerExercise(int exercise, ExerciseCreator creator);
bool isExerciseAvailable(int exercise);

// Creates the screen of the exercise. For an exercise that has no screen yet
// the pupil is told so in an information message and nullptr is returned.
// The returned pointer becomes null once the screen frees itself.
QPointer<Screen> createExercise(int exercise);

// The message shown for an exercise without a screen.
QString exerciseUnavailableCaption();
QString exerciseUnavailableText();

} // namespace numlab

