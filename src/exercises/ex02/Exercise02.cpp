#include "Exercise02.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/Signs.h"

#include <algorithm>

namespace numlab::ex02 {

namespace {

using namespace twooperand;

enum class TemplateRange { Do100, Pres100, Desetinna };

// x is the line's first template, y its second. Forms 1 and 2 take x as the
// minuend, so 0 < x - y; form 3 takes x as the subtrahend and y as the
// difference, so the minuend is x + y. Up to 100 every number and result
// stays below 100.
bool meetsConditions(TemplateRange range, Missing missing, double x, double y)
{
    if (!(x > 0 && y > 0))
        return false;
    const bool do100 = range == TemplateRange::Do100;
    if (do100 && !(x < 100 && y < 100))
        return false;
    const double result = missing == Missing::Minuend ? x + y : x - y;
    return result > 0 && (!do100 || result < 100);
}

std::vector<Problem> generateFromTemplates(TemplateRange range, int count, const TemplateTable& table)
{
    Randomize();
    return generateForms<Missing>(formsWithHalfRule(count), table.fileName(),
                                  [&](Missing missing) -> std::optional<Problem> {
                                      const Draw d = drawTemplates(table, Swap::Never);
                                      const double x = table.numberFrom(d.xText);
                                      const double y = table.numberFrom(d.yText);
                                      if (!meetsConditions(range, missing, x, y))
                                          return std::nullopt;
                                      return makeProblem(missing, x, y, d.xText, d.yText);
                                  });
}

} // namespace

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise =
        twooperand::exerciseInfo(2, 1, worksheetData);
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("AB"), QStringLiteral("n0,"));
}

std::vector<Problem> VygenerujDo20(int count)
{
    Randomize();
    return generateForms<Missing>(formsWithHalfRule(count), QString(), [](Missing missing) -> std::optional<Problem> {
        const int x = Random(18) + 1;
        const int y = Random(18) + 1;
        // Forms 1 and 2: x is the minuend and the difference stays below
        // 20; form 3: x + y is the minuend, below 20.
        const int result = missing == Missing::Minuend ? x + y : x - y;
        if (!(result > 0 && result < 20))
            return std::nullopt;
        return makeProblem(missing, x, y, floatToText(x), floatToText(y));
    });
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Do100, count, table);
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Pres100, count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generateFromTemplates(TemplateRange::Desetinna, count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        const int line = table.drawLine();
        const QString xText = signedExpansion(table.templateAt(line, 1));
        const QString yText = signedExpansion(table.templateAt(line, 2));
        const double x = table.numberFrom(xText);
        const double y = table.numberFrom(yText);
        problems.push_back(makeProblem(Missing::Difference, x, y, signedLabel(x, xText), signedLabel(y, yText)));
    }
    return problems;
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    // Exercise 01's fractions: denominators 2 to 16 with a product of at
    // most 25. The difference may be negative or 0.
    return properFractions<Missing>(count, 15, 25);
}

const twooperand::Rules<Missing>& rules()
{
    static const twooperand::Rules<Missing> exercise{
        info, dataLayout, Operation::Subtraction, QString(signs::Minus),
        {VygenerujDo20, VygenerujDo100, VygenerujPres100, VygenerujDesetinna, VygenerujZaporna, VygenerujZlomky},
        nullptr,
    };
    return exercise;
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return rules().worksheet(numberRange, problemCount);
}

} // namespace numlab::ex02
