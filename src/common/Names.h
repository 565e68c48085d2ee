#pragma once
// The names every part of the program shares: the fifteen exercises' titles
// (as the session log writes them), the six number ranges' captions and the
// words that stand for them in file names.
#include <QString>

namespace numlab {

constexpr int ExerciseCount = 15;
constexpr int RangeCount = 6;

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

} // namespace numlab
