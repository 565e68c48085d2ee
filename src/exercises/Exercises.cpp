#include "Exercises.h"

#include "ex01/Main01.h"
#include "ex09/Main09.h"
#include "menus/ExerciseFactory.h"

namespace numlab {

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
    registerExercise(9, &createExerciseScreen<ex09::TMainForm09>);
}

} // namespace numlab
