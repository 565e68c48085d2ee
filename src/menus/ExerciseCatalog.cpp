/*
 * Answers the menus' questions about the exercises from two constant tables: Offered, one row of
 * six range flags per exercise, and Slots, the three slot entries of each category with 0 marking
 * an empty slot. Every public function first checks its 1-based input and returns false, 0 or an
 * empty string when it falls outside, then indexes the tables at the number minus one.
 * exerciseCategory and exerciseSlot search Slots, so the menu grouping comes from that table
 * alone. Whether an exercise prints is left to the print library lookup.
 */
#include "ExerciseCatalog.h"

#include "../printing/PrintRecords.h"

#include <array>

namespace numlab {

namespace {

// Ranges 1 to 6 offered by exercises 1 to 15.
constexpr bool Y = true;
constexpr bool N = false;
// Row exercise - 1, column range - 1; for example exercise 03 with range 1 is N, so
// rangeOffered(3, 1) is false.
constexpr bool Offered[ExerciseCount][RangeCount] = {
    {Y, Y, Y, Y, Y, Y}, // 01
    {Y, Y, Y, Y, Y, Y}, // 02
    {N, Y, Y, Y, Y, Y}, // 03
    {N, Y, Y, Y, Y, Y}, // 04
    {N, Y, Y, Y, Y, Y}, // 05
    {N, Y, Y, Y, Y, N}, // 06
    {N, Y, Y, Y, Y, N}, // 07
    {N, Y, Y, Y, Y, N}, // 08
    {N, Y, Y, Y, Y, Y}, // 09
    {N, Y, Y, Y, Y, N}, // 10
    {N, Y, Y, Y, Y, N}, // 11
    {N, Y, Y, Y, Y, Y}, // 12
    {N, Y, Y, Y, Y, N}, // 13
    {N, N, Y, Y, Y, Y}, // 14
    {N, N, Y, Y, Y, Y}, // 15
};

// Exercises of categories 1 to 6 in slots 1 to 3.
constexpr int Slots[CategoryCount][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 0}, {12, 13, 0}, {14, 15, 0},
};

// Indexed by category - 1, and it holds bare file names only, with no folder.
const std::array<const char*, CategoryCount> Panels = {
    "right_01.bmp", "right_02.bmp", "right_03.bmp", "righ_042.bmp", "righ_052.bmp", "righ_062.bmp",
};

bool validExercise(int exercise)
{
    return exercise >= 1 && exercise <= ExerciseCount;
}

bool validRange(int range)
{
    return range >= 1 && range <= RangeCount;
}

bool validCategory(int category)
{
    return category >= 1 && category <= CategoryCount;
}

} // namespace

bool rangeOffered(int exercise, int range)
{
    // The range checks run before the indexing, so an out-of-range number never reads outside the
    // table.
    return validExercise(exercise) && validRange(range) && Offered[exercise - 1][range - 1];
}

bool printOffered(int exercise)
{
    return print::printLibraryFor(exercise) != nullptr;
}

int categoryExerciseCount(int category)
{
    if (!validCategory(category))
        return 0;
    int count = 0;
    // Counts the non-zero entries; category 4, {10, 11, 0}, gives 2.
    for (int exercise : Slots[category - 1])
        count += exercise != 0;
    return count;
}

int exerciseInSlot(int category, int slot)
{
    if (!validCategory(category) || slot < 1 || slot > 3)
        return 0;
    // Yields 0 both for an invalid category or slot and for an empty slot.
    return Slots[category - 1][slot - 1];
}

int exerciseCategory(int exercise)
{
    for (int category = 1; category <= CategoryCount; ++category) {
        for (int slot = 1; slot <= 3; ++slot) {
            // The exercise != 0 test stops 0 from matching the empty third slot of category 4 and
            // returning 4.
            if (exercise != 0 && exerciseInSlot(category, slot) == exercise)
                return category;
        }
    }
    return 0;
}

int exerciseSlot(int exercise)
{
    const int category = exerciseCategory(exercise);
    // When the exercise has no category, category is 0 and the loop never runs, so the result is
    // 0.
    for (int slot = 1; category && slot <= 3; ++slot) {
        if (exerciseInSlot(category, slot) == exercise)
            return slot;
    }
    return 0;
}

QString categoryPanelPicture(int category)
{
    return validCategory(category) ? QString::fromLatin1(Panels[category - 1]) : QString();
}

} // namespace numlab
