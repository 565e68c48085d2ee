/*
 * Generators and rules of exercise 04, multiplication, on the shared two-operand core. Each
 * table-driven generator seeds the random source and hands generateForms a list of forms and a
 * lambda that builds one problem, or returns nullopt to ask for another draw. VygenerujZlomky
 * instead draws its integers directly and reads no table. rules() bundles the generators with
 * info, dataLayout and the times sign, and worksheetData prints through it.
 */
#include "Exercise04.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/Signs.h"

#include <algorithm>
#include <cmath>

namespace numlab::ex04 {

using namespace twooperand;

const ExerciseInfo& info()
{
    // Built on the first call only; every later call returns the same object.
    static const ExerciseInfo exercise =
        twooperand::exerciseInfo(4, 2, worksheetData);
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("AB"), QStringLiteral("n0,"));
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    // Form 1 draws from every line but the last, forms 2 and 3 from the last
    // alone: a file needs both.
    if (table.TemplateCount() < 2)
        table.failData(QStringLiteral("needs a line for the products and a last line for the factors"));
    Randomize();
    // Lines are numbered from 1, so the count is also the number of the last line.
    const int last = table.TemplateCount();
    return generateForms<Missing>(formsWithHalfRule(count), table.fileName(),
                                  [&](Missing missing) -> std::optional<Problem> {
                                      if (missing == Missing::Product) {
                                          const int line = Random(last - 1) + 1;
                                          const Draw d = expandLine(table, line, drawInOrder());
                                          const double x = table.numberFrom(d.xText);
                                          const double y = table.numberFrom(d.yText);
                                          // The negated test also rejects a NaN read from a
                                          // template, not only 0 or a negative value.
                                          if (!(x > 0 && y > 0))
                                              return std::nullopt;
                                          return makeProblem(missing, x, y, d.xText, d.yText);
                                      }
                                      // x, the factor shown, gets digits 1 to 9 and so never
                                      // reads 0; the product y gets 0 to 9.
                                      const Draw d = expandLine(table, last, drawInOrder(), 1, 0);
                                      const double x = table.numberFrom(d.xText);
                                      const double y = table.numberFrom(d.yText);
                                      // With x = 7, y = 56 passes as a whole multiple and 56 <=
                                      // 70, so the factor to find is 8. y = 77 is rejected because
                                      // the factor would be 11.
                                      if (!(x > 0 && y > 0 && isWholeMultiple(y, x) && y <= TimesTableLimit * x))
                                          return std::nullopt;
                                      // The product without leading zeros: "05" shows 5.
                                      return makeProblem(missing, x, y, d.xText, floatToText(y));
                                  });
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    Randomize();
    return generateForms<Missing>(onlyForm1(count), table.fileName(), [&](Missing missing) -> std::optional<Problem> {
        // Forms are unused here; onlyForm1 makes every problem a product to find.
        const int line = table.drawLine();
        const QString smallPattern = table.templateAt(line, 1);
        const QString largePattern = table.templateAt(line, 2);
        // A large pattern "nn" or "nn0" fixes the small factor at 2 and ignores its own template.
        const bool byTwo = largePattern == QLatin1String("nn") || largePattern == QLatin1String("nn0");
        const QString smallText = byTwo ? QStringLiteral("2")
                                        : expandTemplate(smallPattern, smallPattern == QLatin1String("n") ? 2 : 1, 9);
        const QString largeText = expandTemplate(largePattern, 0, 9);
        const double small = table.numberFrom(smallText);
        const double large = table.numberFrom(largeText);
        // The order is drawn after both numbers, so it does not depend on them.
        const bool smallFirst = drawInOrder();
        if (!(small > 0 && large > 0))
            return std::nullopt;
        const double x = smallFirst ? small : large;
        const double y = smallFirst ? large : small;
        // Both numbers are re-rendered from their values, which drops any leading zeros of the
        // expansion.
        return makeProblem(missing, x, y, floatToText(x), floatToText(y));
    });
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    Randomize();
    return generateForms<Missing>(onlyForm1(count), table.fileName(), [&](Missing missing) -> std::optional<Problem> {
        // The order of the two templates is left to drawTemplates through Swap::Random.
        const Draw d = drawTemplates(table, Swap::Random);
        const double x = table.numberFrom(d.xText);
        const double y = table.numberFrom(d.yText);
        if (!(x > 0 && y > 0))
            return std::nullopt;
        return makeProblem(missing, x, y, d.xText, d.yText);
    });
}

bool missingFactorIsWhole(double x, double y)
{
    // Scaling by 10000 and rounding turns numbers with up to four decimals into whole numbers. For
    // example, x = 0,5 and y = 2,5 give 5000 and 25000, a multiple, so the missing factor is 5.
    const double scaledX = std::nearbyint(x * 10000);
    const double scaledY = std::nearbyint(y * 10000);
    // The zero test comes first, so isWholeMultiple never receives a zero divisor.
    return scaledX != 0 && isWholeMultiple(scaledY, scaledX);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    Randomize();
    return generateForms<Missing>(formsWithHalfRule(count), table.fileName(),
                                  [&](Missing missing) -> std::optional<Problem> {
                                      const int line = table.drawLine();
                                      const bool inOrder = drawInOrder();
                                      // inOrder chooses which template of the line makes x and
                                      // which makes y.
                                      const QString xText = signedExpansion(table.templateAt(line, inOrder ? 1 : 2));
                                      const QString yText = signedExpansion(table.templateAt(line, inOrder ? 2 : 1));
                                      const double x = table.numberFrom(xText);
                                      const double y = table.numberFrom(yText);
                                      // A zero factor or product is always rejected, whatever the
                                      // form.
                                      if (x == 0 || y == 0)
                                          return std::nullopt;
                                      // Only a factor to find needs a whole, positive quotient; y
                                      // / x > 0,01 rules out negative and zero quotients.
                                      if (missing != Missing::Product &&
                                          !(y / x > 0.01 && missingFactorIsWhole(x, y)))
                                          return std::nullopt;
                                      // signedLabel shapes the shown text from both the value and
                                      // its expansion.
                                      return makeProblem(missing, x, y, signedLabel(x, xText), signedLabel(y, yText));
                                  });
}

std::vector<Problem> VygenerujZlomky(int count)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        int b = 0;
        int d = 0;
        do {
            // Random(28) + 2 gives denominators 2 to 29. For example, b = 5 and d = 5 give 25 and
            // are kept, while b = 6 and d = 5 give 30 and are redrawn.
            b = Random(28) + 2;
            d = Random(28) + 2;
        } while (b * d >= 30);
        int a = 0;
        int c = 0;
        do {
            // Random(61) - 30 gives -30 to 30. A 0 in either numerator makes a * c equal 0, which
            // passes, so a zero product can occur.
            a = Random(61) - 30;
            c = Random(61) - 30;
        } while (!(-30 < a * c && a * c < 30));
        problems.push_back(makeFractionProblem<Missing>(a, b, c, d));
    }
    return problems;
}

const twooperand::Rules<Missing>& rules()
{
    // Built once. The generator list starts with a null entry, and the rest follow ranges 2 to 6
    // in the header's order. The final nullptr leaves no slot-layout function, unlike exercise 05.
    static const twooperand::Rules<Missing> exercise{
        info, dataLayout, Operation::Multiplication, QString(signs::Times),
        {nullptr, VygenerujDo100, VygenerujPres100, VygenerujDesetinna, VygenerujZaporna, VygenerujZlomky},
        nullptr,
    };
    return exercise;
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    // Generation and record building for printing both happen inside rules().worksheet.
    return rules().worksheet(numberRange, problemCount);
}

} // namespace numlab::ex04
