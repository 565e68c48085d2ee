#include "Exercises.h"

#include "ex01/Main01.h"
#include "ex03/Main03.h"
#include "ex06/Main06.h"
#include "menus/ExerciseFactory.h"

namespace numlab {

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
    registerExercise(3, &createExerciseScreen<ex03::TMainForm03>);
    registerExercise(6, &createExerciseScreen<ex06::TMainForm06>);
}

} // namespace numlab
