#pragma once
// Exercise 09, the number line ("Číselná osa"): the problems, the generators
// of ranges 2 to 6 and the checking rules, without widgets. The screen
// TMainForm09 shows each problem's number line with its arrow and calls these.
//
// A problem is a number line of the range (one of three kinds) and a place
// on it; the arrow stands under that place and the pupil types the number
// there, in range 6 as a fraction.
#include "NumberLines.h"

#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace numlab::ex09 {

using ProblemRecord = print::NumberLineRecord;

struct Problem {
    const NumberLineKind* line = nullptr;
    int place = 0;
    // Pixels from the arrow's base left edge to where it stands.
    int offset = 0;
    // The number at the arrow: place x the line's value per place.
    double value = 0;

    // The number-line picture under DataDir: "\Bitmap\Mat\osa_07.bmp".
    QString picture() const;
    // The value as a fraction (range 6; whole and decimal lines too):
    // place x numerator over the denominator, not reduced.
    std::int64_t valueNumerator() const { return std::int64_t(place) * line->valueNumerator; }
    std::int64_t valueDenominator() const { return line->valueDenominator; }
};

inline const QString ArrowPicture = QStringLiteral("\\Bitmap\\Mat\\osa_sip.bmp");

// A problem of the given line at the given place.
Problem problemAt(const NumberLineKind& line, int place);

// The generators: each seeds the random source (Randomize) and makes count
// problems of its range, the kind drawn with Random(3), the place with the
// line's own draw.
std::vector<Problem> VygenerujDo100(int count);
std::vector<Problem> VygenerujPres100(int count);
std::vector<Problem> VygenerujDesetinna(int count);
std::vector<Problem> VygenerujZaporna(int count);
std::vector<Problem> VygenerujZlomky(int count);
// The generator of a number range (2 to 6); an empty list for another one.
std::vector<Problem> generate(int numberRange, int count);

// Ranges 2 to 5: right when the box holds the number at the arrow (0,30 is
// as good as 0,3). Empty, a lone "-" or no number is wrong.
bool isRight(const Problem& problem, const QString& answer);
// Range 6: right when numerator / denominator equals the value at the
// arrow, reduced or not, the minus on either box; an empty box or a
// denominator that reads 0 is wrong.
bool isFractionRight(const Problem& problem, const QString& numerator, const QString& denominator);

// What the print library receives: records 1 to count with the full paths
// of the picture and the arrow (DataDir + relative name; the relative name
// alone where the full path does not fit the record), the offsets, and
// zeros after them.
struct Worksheet {
    std::array<ProblemRecord, MaxProblems> records{};
    std::array<std::int32_t, MaxProblems> arrowOffsets{};
};
Worksheet worksheetRecords(const std::vector<Problem>& problems, const QString& dataDir);
// The print path's generation: problemCount problems (at most 50) of the
// range; an empty list for a range the exercise does not offer.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint with the
// pictures under DataDir, and the arrow offsets.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex09
