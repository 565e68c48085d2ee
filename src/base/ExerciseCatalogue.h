#pragma once
// The exercise catalogue: one row per exercise, and everything the program
// states about an exercise or a number range derived from it. The main menu,
// the setup screen, the exercise screens, the results tables, printing, the
// data pack and the teacher's program all read it here, so a fact is written
// once. Adding an exercise means its folder (src/exercises/exNN/), its row in
// the table of ExerciseCatalogue.cpp and its data templates (datapack/).
//
// Per exercise a row gives its number, its title (as the session log writes
// it), the main menu's category and slot, the print library and the wording
// of its range subtitles; per number range whether the exercise offers it
// and the print entry point of its worksheet.
#include <QString>

namespace numlab {

constexpr int ExerciseCount = 15;
constexpr int RangeCount = 6;
constexpr int CategoryCount = 6;
// The pexeso memory game: board sizes instead of problem counts, no printing.
constexpr int MemoryGameExercise = 15;

// Number range codes.
enum NumberRangeCode { RangeDo20 = 1, RangeDo100 = 2, RangePres100 = 3, RangeDes = 4, RangeZap = 5, RangeZlomky = 6 };

// The subtitle pictures of ranges 4 to 6 come in two wordings ("del"/"zel"/
// "zku" or "dla"/"zla"/"zky"), after the gender of the exercise's title.
enum class SubtitleWording { El, La };

// What an exercise does with one number range.
struct CatalogueRange {
    bool offered = false;
    // The worksheet's entry point in the exercise's print library ("TR1",
    // "TR1ZL"); nullptr where the range prints nothing.
    const char* printEntry = nullptr;
};

// One row of the catalogue.
struct CatalogueRow {
    int number = 0;               // 1 to 15
    const char* title = "";       // UTF-8, as the session log writes it
    int category = 0;             // main menu category 1 to 6
    int slot = 0;                 // slot 1 to 3 in the category
    const char* library = nullptr; // "\Data\Tisk.dll"; nullptr: prints nothing
    SubtitleWording wording = SubtitleWording::El;
    CatalogueRange ranges[RangeCount] = {};

    QString titleText() const { return QString::fromUtf8(title); }
    bool offers(int range) const { return range >= 1 && range <= RangeCount && ranges[range - 1].offered; }
    // The entry point of an offered range that prints; nullptr otherwise.
    const char* printEntry(int range) const { return offers(range) ? ranges[range - 1].printEntry : nullptr; }
    // "\Bitmap\Mat\t_01.bmp"
    QString titlePicture() const;
    // "\Bitmap\Mat\tt_do20.bmp"; empty for a range not offered.
    QString subtitlePicture(int range) const;
    // "\Bitmap\Help\help01.bmp"
    QString helpPicture() const;
};

// The row of exercise 1 to 15; nullptr for any other number.
const CatalogueRow* catalogueRow(int exercise);

// Lookups, each derived from the rows.

// The title of exercise 1 to 15 ("Sčítání dvou čísel" ... "Pexeso"); empty
// outside 1 to 15.
QString exerciseTitle(int exercise);
// Whether the exercise offers the number range.
bool rangeOffered(int exercise, int range);
// Whether a worksheet can be printed for the exercise: whether it has a print
// library (all but the memory game).
bool printOffered(int exercise);
// The title picture of exercise 1 to 15; empty otherwise.
QString exerciseTitlePicture(int exercise);
// The number-range subtitle picture of an exercise and range; empty for a
// range the exercise does not offer.
QString rangeSubtitlePicture(int exercise, int range);

// The main menu's grouping: category 1 to 6 holds two or three exercises.
int categoryExerciseCount(int category);
// The exercise in slot 1 to 3 of the category, 0 when the slot is empty.
int exerciseInSlot(int category, int slot);
// The category (1 to 6) and the slot in it (1 to 3) of the exercise; 0 for
// a number that is no exercise.
int exerciseCategory(int exercise);
int exerciseSlot(int exercise);
// The caption of a category button ("Sčítání a odčítání").
QString categoryCaption(int category);
// The exercise-list panel of the category ("right_01.bmp", "righ_042.bmp").
QString categoryPanelPicture(int category);

// The caption of range 1 to 6 ("do 20", "do 100", "přes 100", "desetinná
// čísla", "záporná čísla", "zlomky"); empty outside 1 to 6.
QString rangeCaption(int range);
// The word of range 1 to 6 in file names ("do20", "do100", "pres", "des",
// "zap", "zl"); empty outside 1 to 6.
QString rangeWord(int range);
// Two digits: 1 -> "01".
QString twoDigits(int number);

namespace print {
// The library an exercise prints through ("\Data\Tisk.dll"), nullptr for the
// memory game and numbers that are no exercise.
const char* printLibraryFor(int exercise);
// The entry point for an exercise and number range (1 to 6), or nullptr where
// the exercise prints nothing in that range.
const char* printEntryPointFor(int exercise, int numberRange);
} // namespace print

} // namespace numlab
