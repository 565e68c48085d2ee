/*
 * Implements exercise 01's generators and attaches them to the shared two-operand core. Ranges 1
 * to 4 pass generateForms a lambda that draws two numbers and returns nothing when the draw breaks
 * the range's conditions. Range 1 draws integers directly, and ranges 2 to 4 draw templates from
 * the loaded table. Range 5 builds sums from signed templates with no filter, range 6 uses
 * properFractions, and rules() gathers all six generators with info, dataLayout and the plus sign.
 */
#include "Exercise01.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/HalfRule.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <algorithm>

namespace numlab::ex01 {

namespace {

using namespace twooperand;

enum class TemplateRange { Do100, Pres100, Desetinna };

// x is the given first addend, and y is the second addend in the sum form and the given sum
// otherwise. Example up to 100: x 30, y 80 passes as 30 + ? = 80 (50) but fails as a sum (110).
bool meetsConditions(TemplateRange range, Missing missing, double x, double y)
{
    // The negated form also rejects NaN, whose comparisons are all false.
    if (!(x > 0 && y > 0))
        return false;
    if (range == TemplateRange::Do100 && !(x < 100 && y < 100))
        return false;
    const double result = missing == Missing::Sum ? x + y : y - x;
    if (!(result > 0))
        return false;
    // Only the up-to-100 range caps the result; the other two accept any positive result.
    return range != TemplateRange::Do100 || result < 100;
}

std::vector<Problem> generateFromTemplates(TemplateRange range, int count, const TemplateTable& table)
{
    Randomize();
    return generateForms<Missing>(formsWithHalfRule(count), table.fileName(),
                                  [&](Missing missing) -> std::optional<Problem> {
                                      // Swap::Random lets either template of the drawn line become
                                      // x.
                                      const Draw d = drawTemplates(table, Swap::Random);
                                      const double x = table.numberFrom(d.xText);
                                      const double y = table.numberFrom(d.yText);
                                      if (!meetsConditions(range, missing, x, y))
                                          return std::nullopt;
                                      return makeProblem(missing, x, y, d.xText, d.yText);
                                  });
}

} // namespace

ProblemGeometry geometry(int k, bool fractions, int missingSlot)
{
    ProblemGeometry g;
    // Assigning through the base reference fills only the inherited fields; plusSign then repeats
    // the operator's rectangle.
    static_cast<twooperand::ProblemGeometry&>(g) = twooperand::geometry(k, fractions, missingSlot);
    g.plusSign = g.operatorSign;
    return g;
}

Papers papersFor(bool fractions, int shownCount)
{
    return twooperand::papersFor(fractions, shownCount);
}

const ExerciseInfo& info()
{
    // Built once, on the first call; later calls return the same object.
    static const ExerciseInfo exercise =
        twooperand::exerciseInfo(1, 1, worksheetData);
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
        // Random(18) + 1 gives 1 to 18. Example: x 7, y 15 passes as 7 + ? = 15 (8) but is
        // rejected as a sum, since 22 is not below 20.
        const int x = Random(18) + 1;
        const int y = Random(18) + 1;
        // Form 1: the sum stays below 20. Forms 2 and 3: the given sum y is
        // larger than the given addend x (and so below 20 too).
        if (!(missing == Missing::Sum ? x + y < 20 : y - x > 0))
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
    // No condition is checked here: every drawn line yields a problem, always with the sum
    // missing.
    for (int k = 0; k < count; ++k) {
        const int line = table.drawLine();
        const bool inOrder = drawInOrder();
        QString texts[2];
        double values[2];
        for (int i = 0; i < 2; ++i) {
            // With inOrder true, template 1 gives the first addend and template 2 the second; with
            // it false the two swap.
            texts[i] = signedExpansion(table.templateAt(line, (i == 0) == inOrder ? 1 : 2));
            values[i] = table.numberFrom(texts[i]);
        }
        // Each label is built from both the parsed value and its expanded text.
        problems.push_back(makeProblem(Missing::Sum, values[0], values[1], signedLabel(values[0], texts[0]),
                                       signedLabel(values[1], texts[1])));
    }
    return problems;
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    // Denominators 2 to 16 whose product is at most 25.
    return properFractions<Missing>(count, 15, 25);
}

const twooperand::Rules<Missing>& rules()
{
    // The generators are listed in range order, VygenerujDo20 first and VygenerujZlomky sixth.
    static const twooperand::Rules<Missing> exercise{
        info, dataLayout, Operation::Addition, QStringLiteral("+"),
        {VygenerujDo20, VygenerujDo100, VygenerujPres100, VygenerujDesetinna, VygenerujZaporna, VygenerujZlomky},
        nullptr,
    };
    return exercise;
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return rules().worksheet(numberRange, problemCount);
}

} // namespace numlab::ex01
