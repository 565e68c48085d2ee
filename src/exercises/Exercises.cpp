#include "Exercises.h"

#include "ex01/Main01.h"
#include "ex02/Main02.h"
#include "ex04/Main04.h"
#include "ex05/Main05.h"
#include "menus/ExerciseFactory.h"

namespace numlab {

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
    registerExercise(2, &createExerciseScreen<ex02::TMainForm02>);
    registerExercise(4, &createExerciseScreen<ex04::TMainForm04>);
    registerExercise(5, &createExerciseScreen<ex05::TMainForm05>);
}

} // namespace numlab
