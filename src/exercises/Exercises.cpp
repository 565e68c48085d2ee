/*
 * Registered pairs each exercise's catalogue function with the creator of its screen, in order of
 * exercise number. exerciseInfo() looks an entry up by its position in that table.
 * registerExercises() hands every creator to the factory, keyed by the number its info reports.
 */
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

namespace {

// Every exercise once: its catalogue door and its screen's creator, in the
// order of their numbers.
struct RegisteredExercise {
    const ExerciseInfo& (*info)();
    Screen* (*create)();
};

const RegisteredExercise Registered[] = {
    {ex01::info, &createExerciseScreen<ex01::TMainForm01>}, {ex02::info, &createExerciseScreen<ex02::TMainForm02>},
    {ex03::info, &createExerciseScreen<ex03::TMainForm03>}, {ex04::info, &createExerciseScreen<ex04::TMainForm04>},
    {ex05::info, &createExerciseScreen<ex05::TMainForm05>}, {ex06::info, &createExerciseScreen<ex06::TMainForm06>},
    {ex07::info, &createExerciseScreen<ex07::TMainForm07>}, {ex08::info, &createExerciseScreen<ex08::TMainForm08>},
    {ex09::info, &createExerciseScreen<ex09::TMainForm09>}, {ex10::info, &createExerciseScreen<ex10::TMainForm10>},
    {ex11::info, &createExerciseScreen<ex11::TMainForm11>}, {ex12::info, &createExerciseScreen<ex12::TMainForm12>},
    {ex13::info, &createExerciseScreen<ex13::TMainForm13>}, {ex14::info, &createExerciseScreen<ex14::TMainForm14>},
    {ex15::info, &createExerciseScreen<ex15::TMainForm15>},
};
// The table length must equal ExerciseCount, so the range check in exerciseInfo() keeps every
// index inside the table.
static_assert(std::size(Registered) == ExerciseCount);

} // namespace

const ExerciseInfo* exerciseInfo(int exercise)
{
    if (exercise < 1 || exercise > ExerciseCount)
        return nullptr;
    // The index is the number minus one, which relies on the table order: exerciseInfo(7) reads
    // Registered[6], the ex07 entry.
    return &Registered[exercise - 1].info();
}

void registerExercises()
{
    for (const RegisteredExercise& e : Registered)
        registerExercise(e.info().number, e.create);
}

} // namespace numlab
