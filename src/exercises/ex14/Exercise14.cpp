/*
 * Sets up exercise 14: its catalogue entry, layout and placement come from the comparison
 * framework. Each problem takes a drawn data line, one digit for both sides and the line's sign as
 * its answer. The four range generators all forward to generate. The print path runs the same
 * generator through generateWorksheet and turns the problems into comparison records.
 */
#include "Exercise14.h"

#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>

namespace numlab::ex14 {

const ExerciseInfo& info()
{
    // Built once on first call: ranges 3 to 6 each name one data file, and PageRules{20, 9} sets
    // pages of 20 and ends the session at 9 or fewer remaining.
    static const ExerciseInfo exercise = comparison::comparisonInfo(
        14, worksheetData,
        {
            {3, QStringLiteral("\\Data\\P14pres.dat")},
            {4, QStringLiteral("\\Data\\P14des.dat")},
            {5, QStringLiteral("\\Data\\P14zap.dat")},
            {6, QStringLiteral("\\Data\\P14zl.dat")},
        },
        QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp"), PageRules{20, 9});
    return exercise;
}

DataFileLayout dataLayout()
{
    return comparisonLayout();
}

comparison::ProblemGeometry geometry(int k)
{
    return comparison::twentyPlaceGeometry(k, LabelHeight);
}

QString withDigit(const QString& pattern, int digit)
{
    QString text = pattern;
    // Every "A" becomes one digit character; the clamp keeps it within "0" to "9". For example,
    // digit 7 turns "A m" into "7 m".
    text.replace(QLatin1Char('A'), QChar(QLatin1Char('0').unicode() + std::clamp(digit, 0, 9)));
    return text;
}

std::vector<Problem> generate(int count, const TemplateTable& table)
{
    // Reseeded on each call, the print path included.
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        // Field 2 of the line is the sign; fields 1 and 3 are the two quantities.
        const int line = table.drawLine();
        Problem p;
        p.correctSign = table.templateAt(line, 2);
        // One digit serves both sides. For example, with 4, "A m" and "A00 cm" become "4 m" and
        // "400 cm".
        p.digit = Random(9) + 1;
        p.texts.left = withDigit(table.templateAt(line, 1), p.digit);
        p.texts.right = withDigit(table.templateAt(line, 3), p.digit);
        problems.push_back(p);
    }
    return problems;
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generate(count, table);
}

std::vector<Problem> VygenerujZlomky(int count, const TemplateTable& table)
{
    return generate(count, table);
}

bool isRight(const Problem& problem, const QString& chosenSign)
{
    // A card that names no sign is never right; otherwise its text must equal the line's sign
    // exactly.
    return comparison::signFromText(chosenSign) != Sign::None && chosenSign == problem.correctSign;
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    // The range argument is dropped: generate needs only the loaded table.
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount,
                             [](int, int count, const TemplateTable& table) { return generate(count, table); });
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(comparison::worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex14
