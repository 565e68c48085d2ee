#include "Exercises.h"

#include "ex01/Main01.h"
#include "ex02/Main02.h"
#include "ex03/Main03.h"
#include "ex04/Main04.h"
#include "ex05/Main05.h"
#include "ex06/Main06.h"
#include "ex07/Main07.h"
#include "ex08/Main08.h"
#include "ex09/Main09.h"
#include "ex10/Main10.h"
#include "ex11/Main11.h"
#include "ex12/Main12.h"
#include "ex13/Main13.h"
#include "ex14/Main14.h"
#include "ex15/Main15.h"
#include "menus/ExerciseFactory.h"

#include <iterator>

namespace numlab {

const ExerciseInfo* exerciseInfo(int exercise)
{
    using Info = const ExerciseInfo& (*)();
    static const Info infos[] = {
        ex01::info, ex02::info, ex03::info, ex04::info, ex05::info, ex06::info, ex07::info, ex08::info,
        ex09::info, ex10::info, ex11::info, ex12::info, ex13::info, ex14::info, ex15::info,
    };
    if (exercise < 1 || exercise > int(std::size(infos)))
        return nullptr;
    return &infos[exercise - 1]();
}

void registerExercises()
{
    registerExercise(1, &createExerciseScreen<ex01::TMainForm01>);
    registerExercise(2, &createExerciseScreen<ex02::TMainForm02>);
    registerExercise(3, &createExerciseScreen<ex03::TMainForm03>);
    registerExercise(4, &createExerciseScreen<ex04::TMainForm04>);
    registerExercise(5, &createExerciseScreen<ex05::TMainForm05>);
    registerExercise(6, &createExerciseScreen<ex06::TMainForm06>);
    registerExercise(7, &createExerciseScreen<ex07::TMainForm07>);
    registerExercise(8, &createExerciseScreen<ex08::TMainForm08>);
    registerExercise(9, &createExerciseScreen<ex09::TMainForm09>);
    registerExercise(10, &createExerciseScreen<ex10::TMainForm10>);
    registerExercise(11, &createExerciseScreen<ex11::TMainForm11>);
    registerExercise(12, &createExerciseScreen<ex12::TMainForm12>);
    registerExercise(13, &createExerciseScreen<ex13::TMainForm13>);
    registerExercise(14, &createExerciseScreen<ex14::TMainForm14>);
    registerExercise(15, &createExerciseScreen<ex15::TMainForm15>);
}

} // namespace numlab
