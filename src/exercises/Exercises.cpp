#include "Exercises.h"

#include "ex01/Main01.h"
#include "ex07/Main07.h"
#include "ex08/Main08.h"
#include "ex14/Main14.h"
#include "menus/ExerciseFactory.h"

namespace numlab {

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
    registerExercise(7, &createExerciseScreen<ex07::TMainForm07>);
    registerExercise(8, &createExerciseScreen<ex08::TMainForm08>);
    registerExercise(14, &createExerciseScreen<ex14::TMainForm14>);
}

} // namespace numlab
