/*
 * Holds the fifteen exercise rows, the six category rows and the six range rows as constant
 * tables, and answers every catalogue lookup by indexing or scanning them. Exercise, category and
 * range numbers are 1-based and index their tables at number - 1, so each Rows entry must sit at
 * the position of its own number. Every lookup returns an empty string, 0 or nullptr for a number
 * outside its table instead of failing. Picture paths are built from the row number padded by
 * twoDigits and from the range's words.
 */
#include "ExerciseCatalogue.h"

#include "PrintRecords.h"

#include <array>

namespace numlab {

namespace {

using print::Tisk2Library;
using print::Tisk3Library;
using print::TiskLibrary;
using W = SubtitleWording;

// A range the exercise does not offer, one it offers without a worksheet,
// and one it prints through the entry point.
constexpr CatalogueRange No{false, nullptr};
constexpr CatalogueRange Screen{true, nullptr};
// Every range that prints is also offered, so a row with a print entry always passes offers()
// before printEntry() hands the entry back.
constexpr CatalogueRange Prints(const char* entry)
{
    return CatalogueRange{true, entry};
}

// The catalogue. Ranges: do 20, do 100, přes 100, desetinná, záporná, zlomky.
const std::array<CatalogueRow, ExerciseCount> Rows = {{
    {1, "Sčítání dvou čísel", 1, 1, TiskLibrary, W::El,
     {Prints("TR1"), Prints("TR1"), Prints("TR1"), Prints("TR1"), Prints("TR1"), Prints("TR1ZL")}},
    {2, "Odčítání dvou čísel", 1, 2, TiskLibrary, W::El,
     {Prints("TR2"), Prints("TR2"), Prints("TR2"), Prints("TR2"), Prints("TR2"), Prints("TR2ZL")}},
    {3, "Sčítání a odčítání tří čísel", 1, 3, TiskLibrary, W::La,
     {No, Prints("TR3"), Prints("TR3"), Prints("TR3"), Prints("TR3"), Prints("TR3ZL")}},
    {4, "Násobení dvou čísel", 2, 1, TiskLibrary, W::El,
     {No, Prints("TR4"), Prints("TR4"), Prints("TR4"), Prints("TR4"), Prints("TR4ZL")}},
    {5, "Dělení dvou čísel", 2, 2, Tisk2Library, W::El,
     {No, Prints("TR5"), Prints("TR5"), Prints("TR5"), Prints("TR5"), Prints("TR5ZL")}},
    {6, "Tři čísla a závorky", 2, 3, Tisk2Library, W::La,
     {No, Prints("TR6"), Prints("TR6"), Prints("TR6"), Prints("TR6"), No}},
    {7, "Porovnávání čísel", 3, 1, Tisk2Library, W::El,
     {No, Prints("TR7"), Prints("TR7"), Prints("TR7"), Prints("TR7"), No}},
    {8, "Porovnávání čísel (o kolik?)", 3, 2, Tisk2Library, W::La,
     {No, Prints("TR8"), Prints("TR8"), Prints("TR8"), Prints("TR8"), No}},
    {9, "Číselná osa", 3, 3, Tisk2Library, W::La,
     {No, Prints("TR9"), Prints("TR9"), Prints("TR9"), Prints("TR9"), Prints("TR9")}},
    {10, "Vláček", 4, 1, Tisk2Library, W::La,
     {No, Prints("TR10"), Prints("TR10"), Prints("TR10"), Prints("TR10"), No}},
    {11, "Pyramida", 4, 2, Tisk2Library, W::La,
     {No, Prints("TR11"), Prints("TR11"), Prints("TR11"), Prints("TR11"), No}},
    {12, "Čtverec 3 x 3", 5, 1, Tisk3Library, W::La,
     {No, Prints("TR12"), Prints("TR12"), Prints("TR12"), Prints("TR12"), Prints("TR12ZL")}},
    {13, "Tabulka", 5, 2, Tisk3Library, W::La,
     {No, Prints("TR13"), Prints("TR13"), Prints("TR13"), Prints("TR13"), No}},
    {14, "Porovnávání jednotek", 6, 1, Tisk3Library, W::La,
     {No, No, Prints("TR14"), Prints("TR14"), Prints("TR14"), Prints("TR14")}},
    {15, "Pexeso", 6, 2, nullptr, W::La, {No, No, Screen, Screen, Screen, Screen}},
}};

// One main menu category: the caption of its button and the picture of its exercise-list panel,
// both indexed by category - 1.
struct CategoryRow {
    const char* caption;
    const char* panelPicture;
};

// The order here gives the category numbers 1 to 6 that the rows' category fields refer to.
const std::array<CategoryRow, CategoryCount> Categories = {{
    {"Sčítání a odčítání", "right_01.bmp"},
    {"Násobení a dělení", "right_02.bmp"},
    {"Porovnávání a osa", "right_03.bmp"},
    {"Vláček a pyramida", "righ_042.bmp"},
    {"Čtverce a tabulky", "righ_052.bmp"},
    {"Jednotky a pexeso", "righ_062.bmp"},
}};

// One number range: its caption, the word used in data file names, and its subtitle word in each
// wording; ranges 1 to 3 use the same word everywhere.
struct RangeRow {
    const char* caption;
    const char* fileWord;
    // The subtitle picture's word in each wording (tt_<word>.bmp).
    const char* subtitleEl;
    const char* subtitleLa;
};

// Indexed by range - 1 in the order of NumberRangeCode, so RangeDes (4) reads the fourth row.
const std::array<RangeRow, RangeCount> Ranges = {{
    {"do 20", "do20", "do20", "do20"},
    {"do 100", "do100", "do100", "do100"},
    {"přes 100", "pres", "pres", "pres"},
    {"desetinná čísla", "des", "del", "dla"},
    {"záporná čísla", "zap", "zel", "zla"},
    {"zlomky", "zl", "zku", "zky"},
}};

// Guards every direct index into Ranges; CatalogueRow::offers does its own bounds check.
bool validRange(int range)
{
    return range >= 1 && range <= RangeCount;
}

bool validCategory(int category)
{
    return category >= 1 && category <= CategoryCount;
}

} // namespace

// Exercise 12 gives "\Bitmap\Mat\t_12.bmp" and exercise 3 gives "\Bitmap\Mat\t_03.bmp".
QString CatalogueRow::titlePicture() const
{
    return QStringLiteral("\\Bitmap\\Mat\\t_%1.bmp").arg(twoDigits(number));
}

QString CatalogueRow::subtitlePicture(int range) const
{
    // A range the row does not offer, or a number outside 1 to 6, yields an empty path rather than
    // a picture that would not exist.
    if (!offers(range))
        return QString();
    // Exercise 1 (El) in range 4 gives "tt_del.bmp", while exercise 3 (La) in the same range gives
    // "tt_dla.bmp"; in range 1 both give "tt_do20.bmp".
    const RangeRow& r = Ranges[range - 1];
    return QStringLiteral("\\Bitmap\\Mat\\tt_%1.bmp")
        .arg(QLatin1String(wording == SubtitleWording::El ? r.subtitleEl : r.subtitleLa));
}

QString CatalogueRow::helpPicture() const
{
    return QStringLiteral("\\Bitmap\\Help\\help%1.bmp").arg(twoDigits(number));
}

const CatalogueRow* catalogueRow(int exercise)
{
    // Relies on Rows holding exercise n at index n - 1, so exercise 15 reads Rows[14].
    return exercise >= 1 && exercise <= ExerciseCount ? &Rows[exercise - 1] : nullptr;
}

QString exerciseTitle(int exercise)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->titleText() : QString();
}

bool rangeOffered(int exercise, int range)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row && row->offers(range);
}

bool printOffered(int exercise)
{
    // Only the memory game's row has no library, so this is false for exercise 15 and for any
    // number outside 1 to 15.
    return print::printLibraryFor(exercise) != nullptr;
}

QString exerciseTitlePicture(int exercise)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->titlePicture() : QString();
}

QString rangeSubtitlePicture(int exercise, int range)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->subtitlePicture(range) : QString();
}

int categoryExerciseCount(int category)
{
    int count = 0;
    // Counts by scanning, so category 1 gives 3 (exercises 1 to 3), category 6 gives 2, and a
    // category outside 1 to 6 gives 0.
    for (const CatalogueRow& row : Rows)
        count += row.category == category;
    return count;
}

int exerciseInSlot(int category, int slot)
{
    // The first row matching both category and slot wins; exercise 15 is found for category 6,
    // slot 2, and slot 3 of that category gives 0.
    for (const CatalogueRow& row : Rows) {
        if (row.category == category && row.slot == slot)
            return row.number;
    }
    return 0;
}

int exerciseCategory(int exercise)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->category : 0;
}

int exerciseSlot(int exercise)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->slot : 0;
}

QString categoryCaption(int category)
{
    return validCategory(category) ? QString::fromUtf8(Categories[category - 1].caption) : QString();
}

QString categoryPanelPicture(int category)
{
    return validCategory(category) ? QString::fromLatin1(Categories[category - 1].panelPicture) : QString();
}

QString rangeCaption(int range)
{
    return validRange(range) ? QString::fromUtf8(Ranges[range - 1].caption) : QString();
}

QString rangeWord(int range)
{
    return validRange(range) ? QString::fromLatin1(Ranges[range - 1].fileWord) : QString();
}

QString twoDigits(int number)
{
    // Pads to at least two digits with leading zeros: 7 gives "07", 15 stays "15", and 100 stays
    // "100".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

namespace print {

const char* printLibraryFor(int exercise)
{
    const CatalogueRow* row = catalogueRow(exercise);
    return row ? row->library : nullptr;
}

const char* printEntryPointFor(int exercise, int numberRange)
{
    const CatalogueRow* row = catalogueRow(exercise);
    // Needs both a library and an entry for the range, so exercise 15 gives nullptr even where it
    // offers the range on screen, and exercise 6 gives nullptr in range 6.
    return row && row->library ? row->printEntry(numberRange) : nullptr;
}

} // namespace print

} // namespace numlab
