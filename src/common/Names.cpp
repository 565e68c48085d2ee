/*
 * Holds the fixed exercise titles and the range captions and words. Each is indexed by number
 * minus one after a range check, so a number outside the range gives an empty string instead of a
 * read past the table.
 */
#include "Names.h"

#include <array>

namespace numlab {

namespace {

const std::array<const char*, ExerciseCount> Titles = {
    "Sčítání dvou čísel",
    "Odčítání dvou čísel",
    "Sčítání a odčítání tří čísel",
    "Násobení dvou čísel",
    "Dělení dvou čísel",
    "Tři čísla a závorky",
    "Porovnávání čísel",
    "Porovnávání čísel (o kolik?)",
    "Číselná osa",
    "Vláček",
    "Pyramida",
    "Čtverec 3 x 3",
    "Tabulka",
    "Porovnávání jednotek",
    "Pexeso",
};

const std::array<const char*, RangeCount> Captions = {
    "do 20", "do 100", "přes 100", "desetinná čísla", "záporná čísla", "zlomky",
};

// These words are plain ASCII and are read as Latin-1; the titles and captions hold Czech letters
// and are read as UTF-8.
const std::array<const char*, RangeCount> Words = {"do20", "do100", "pres", "des", "zap", "zl"};

bool validExercise(int exercise)
{
    return exercise >= 1 && exercise <= ExerciseCount;
}

bool validRange(int range)
{
    return range >= 1 && range <= RangeCount;
}

} // namespace

QString exerciseTitle(int exercise)
{
    return validExercise(exercise) ? QString::fromUtf8(Titles[exercise - 1]) : QString();
}

QString rangeCaption(int range)
{
    return validRange(range) ? QString::fromUtf8(Captions[range - 1]) : QString();
}

QString rangeWord(int range)
{
    return validRange(range) ? QString::fromLatin1(Words[range - 1]) : QString();
}

QString twoDigits(int number)
{
    // Width 2 is only a minimum: 7 gives "07", and 123 stays "123".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace numlab
