#pragma once
// What the program knows about its fifteen exercises and six number ranges:
// titles, range captions and file-name words, which ranges each exercise
// offers, and how the main menu groups the exercises into categories. Every
// screen that needs one of these texts takes it from here.
#include <QString>

namespace numlab {

constexpr int ExerciseCount = 15;
constexpr int RangeCount = 6;
constexpr int CategoryCount = 6;
// The pexeso memory game: board sizes instead of problem counts, no printing.
constexpr int MemoryGameExercise = 15;
// The longest pupil name the setup screen takes.
constexpr int MaxPupilNameLength = 35;

// Number range codes.
enum NumberRangeCode { RangeDo20 = 1, RangeDo100 = 2, RangePres100 = 3, RangeDes = 4, RangeZap = 5, RangeZlomky = 6 };

// The text that names exercise 1 to 15 in the session log ("Sčítání dvou
// čísel" ... "Pexeso"); empty outside 1 to 15.
QString exerciseTitle(int exercise);
// The caption of range 1 to 6 ("do 20", "do 100", "přes 100", "desetinná
// čísla", "záporná čísla", "zlomky"); empty outside 1 to 6.
QString rangeCaption(int range);
// The word of range 1 to 6 in file names ("do20", "do100", "pres", "des",
// "zap", "zl"); empty outside 1 to 6.
QString rangeWord(int range);
// Two digits: 1 -> "01".
QString twoDigits(int number);

// Whether the exercise offers the number range.
bool rangeOffered(int exercise, int range);
// Whether a worksheet can be printed for the exercise (all but the memory game).
bool printOffered(int exercise);

// The main menu's grouping: category 1 to 6 holds two or three exercises.
int categoryExerciseCount(int category);
// The exercise in slot 1 to 3 of the category, 0 when the slot is empty.
int exerciseInSlot(int category, int slot);
// The exercise-list panel of the category ("right_01.bmp", "righ_042.bmp").
QString categoryPanelPicture(int category);

} // namespace numlab
