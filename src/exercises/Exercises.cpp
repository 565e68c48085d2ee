#include "Exercises.h"

#include "ex01/Main01.h"
#include "menus/ExerciseFactory.h"

namespace numlab {

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
}

} // namespace numlab
