#pragma once
// Exercise 14, comparing units ("Porovnávání jednotek"), without widgets.
// Each problem shows two quantities from a line of the range's data file
// ("3 m" and "300 cm") with a sign card between them; the pupil clicks the
// card to "=", "<" or ">". The right sign is not computed: it is the one
// written in the data line, which holds for every digit its "A" can become.
// The quantity texts keep their "^" and "_" markers: the screen's labels
// raise or lower the next character, the worksheet prints it so.
#include "exercises/comparison/Comparison.h"
#include "exercises/framework/Exercise.h"

#include <QString>
#include <vector>

namespace numlab::ex14 {

using comparison::ProblemRecord;
using comparison::Sign;
using comparison::Worksheet;

struct Problem {
    // The two quantities as shown and printed ("3 m^2", "300 dm^2").
    comparison::Sides texts;
    // CorrectSigns: the comparison character of the data line, "<", "=" or
    // ">".
    QString correctSign;
    // The digit that replaced every "A" of the line, 1 to 9.
    int digit = 1;
};

// Title, pictures, print library, ranges 3 to 6 with their files; page size
// 20, the session ends when 9 or fewer problems remain.
const ExerciseInfo& info();
// The problem data files: the comparison format, 150 lines.
DataFileLayout dataLayout();

// Where the controls of problem k stand: as exercise 07, the labels tall
// enough for a lowered character.
comparison::ProblemGeometry geometry(int k);
inline constexpr int LabelHeight = 26;

// A template with every "A" replaced by the digit (1 to 9); every other
// character is kept.
QString withDigit(const QString& pattern, int digit);

// The generator of every range (they differ only in the data file): seeds
// the random source (Randomize) and makes count problems from the loaded
// table, each from a random line with one digit Random(9) + 1 for both
// sides. The signs are balanced over the count (balancedKinds): each sign
// of the file is asked for count div 3 times or once more, its line drawn
// among the lines of that sign.
std::vector<Problem> generate(int count, const TemplateTable& table);
std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table);
std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table);
std::vector<Problem> VygenerujZlomky(int count, const TemplateTable& table);

// The checking rule: right when a sign is chosen and it is the line's.
bool isRight(const Problem& problem, const QString& chosenSign);

// The print path's generation: loads the range's data file (from DataDir)
// and generates problemCount problems (at most 50); an empty list for a
// range the exercise does not offer. Throws FileError.
std::vector<Problem> generateForPrint(int numberRange, int problemCount);
// The exercise's print function: the records of generateForPrint.
print::WorksheetData worksheetData(int numberRange, int problemCount);

} // namespace numlab::ex14
