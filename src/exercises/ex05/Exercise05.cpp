#include "Exercise05.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"

#include <algorithm>
#include <cmath>

namespace numlab::ex05 {

using namespace twooperand;

namespace {

// How the numbers of ranges 2, 3 and 5 are built and which divisors a
// problem with the divisor missing may need.
struct SectionRules {
    bool signs = false;         // range 5: a random sign at every expansion
    bool divisorBelow10 = false; // range 2: x div y < 10
};

// The characters a template expands to; a "-" of the file stays (and so a
// signed "--5" is no number, a fault of the file).
const QString UsedCharacters = QStringLiteral("0,-");

struct Numbers {
    QString xText;
    QString yText;
    double x = 0;
    double y = 0;
};

Numbers expand(const TemplateTable& table, int line, const SectionRules& rules)
{
    Numbers n;
    const QString xPattern = table.templateAt(line, 1);
    const QString yPattern = table.templateAt(line, 2);
    n.xText = rules.signs ? signedExpansion(xPattern, UsedCharacters) : expandTemplate(xPattern, 1, 9, UsedCharacters);
    n.yText = rules.signs ? signedExpansion(yPattern, UsedCharacters) : expandTemplate(yPattern, 1, 9, UsedCharacters);
    n.x = table.numberFrom(n.xText);
    n.y = table.numberFrom(n.yText);
    return n;
}

QString shown(double value, const QString& text)
{
    return signedLabel(value, text);
}

std::vector<Problem> generateBySections(int count, const TemplateTable& table, const SectionRules& rules)
{
    Randomize();
    std::vector<Problem> problems;
    for (const int form : randomForms(count)) {
        const Missing missing = static_cast<Missing>(form);
        DrawGuard guard(table.fileName());
        if (missing == Missing::Divisor) {
            // One line of section 3, expanded again and again until the
            // divisor to find is whole (and, up to 100, below 10).
            const int line = table.drawSectionLine(3);
            while (true) {
                guard.attempt();
                const Numbers n = expand(table, line, rules);
                if (n.x == 0 || !isWholeMultiple(n.x, n.y))
                    continue;
                if (rules.divisorBelow10 && !(std::trunc(n.x / n.y) < 10))
                    continue;
                problems.push_back(makeProblem(missing, n.x, n.y, shown(n.x, n.xText), shown(n.y, n.yText)));
                break;
            }
            continue;
        }
        while (true) {
            guard.attempt();
            const Numbers n = expand(table, table.drawSectionLine(form), rules);
            // A number that reads 0 leaves a problem without an answer
            // ("? : 0 = 5") or with every answer right: draw again.
            if (n.x == 0 || n.y == 0)
                continue;
            if (missing == Missing::Quotient) {
                const double p = n.x * n.y;
                problems.push_back(makeProblem(missing, p, n.y, shown(p, floatToText(p)), shown(n.y, n.yText)));
            } else {
                problems.push_back(makeProblem(missing, n.x, n.y, shown(n.x, n.xText), shown(n.y, n.yText)));
            }
            break;
        }
    }
    return problems;
}

} // namespace

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise =
        twooperand::exerciseInfo(5, 2, worksheetData);
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true);
}

SlotLayout slotLayout(int numberRange)
{
    if (numberRange == RangeZlomky)
        return {};
    if (numberRange == RangeDes)
        return SlotLayout{{81, 161, 231}, {70, 46, 50}};
    return SlotLayout{{83, 157, 231}, {58, 50, 50}};
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateBySections(count, table, SectionRules{false, true});
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateBySections(count, table, SectionRules{false, false});
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generateBySections(count, table, SectionRules{true, false});
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    // The lines are drawn among the first s3 of the file: with more lines in
    // section 3 than in section 1 that would reach the ";" line and beyond.
    const int s1 = table.SectionCount(1);
    const int s3 = table.SectionCount(3);
    if (s3 > s1)
        table.failData(QStringLiteral("section 3 is longer than section 1"));
    Randomize();
    return generateForms<Missing>(onlyForm1(count), table.fileName(), [&](Missing missing) -> std::optional<Problem> {
        const int line = table.drawLineAmongFirst(s3);
        const QString xText = expandTemplate(table.templateAt(line, 1), 1, 9, UsedCharacters);
        const QString yText = expandTemplate(table.templateAt(line, 2), 1, 9, UsedCharacters);
        const double x = table.numberFrom(xText);
        const double y = table.numberFrom(yText);
        const double p = x * y;
        if (y == 0 || !(p > 0.000001 && p < 1000000))
            return std::nullopt;
        return makeProblem(missing, p, y, floatToText(p), yText);
    });
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    // Denominators 2 to 29 whose product is below 30.
    return properFractions<Missing>(count, 28, 29);
}

const twooperand::Rules<Missing>& rules()
{
    static const twooperand::Rules<Missing> exercise{
        info, dataLayout, Operation::Division, QStringLiteral(":"),
        {nullptr, VygenerujDo100, VygenerujPres100, VygenerujDesetinna, VygenerujZaporna, VygenerujZlomky},
        ex05::slotLayout,
    };
    return exercise;
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return rules().worksheet(numberRange, problemCount);
}

} // namespace numlab::ex05
