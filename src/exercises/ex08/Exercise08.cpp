#include "Exercise08.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <optional>

namespace numlab::ex08 {

namespace {

using comparison::numberText;


// p moved to a multiple of step: down towards minus infinity, up towards
// plus infinity; a multiple stays. The remainder of fmod is exact for every
// double, so this ends and gives the same multiple for every whole p, where
// stepping p by 1 would stall once p + 1 rounds back to p.
double toMultiple(double p, double step, bool up)
{
    const double remainder = std::fmod(p, step); // the sign of p
    if (remainder == 0 || !std::isfinite(remainder))
        return p;
    const double down = remainder > 0 ? p - remainder : p - remainder - step;
    return up ? down + step : down;
}

// One factor from its template: in range 5 a sign drawn first, then the
// digits; the comma only in range 4.
double drawFactor(int numberRange, const TemplateTable& table, const QString& pattern)
{
    QString text;
    if (numberRange == RangeZap && Random(18) - 9 < 0)
        text = QStringLiteral("-");
    text += expandTemplate(pattern, 1, 9, numberRange == RangeDes ? QStringLiteral("0,") : QStringLiteral("0"));
    return table.numberFrom(text);
}

Problem makeProblem(int numberRange, const TemplateTable& table)
{
    Problem problem;
    const int line = table.drawLine();
    double x = drawFactor(numberRange, table, table.templateAt(line, 1));
    double y = drawFactor(numberRange, table, table.templateAt(line, 2));
    // Down or up with equal chances: draw 1 rounds up to tens or hundreds
    // and, in range 4, keeps the whole part; draw 2 the other way.
    const bool first = Random(2) + 1 == 1;
    const bool up = numberRange == RangeDes ? !first : first;
    const double q = roundedProduct(numberRange, x * y, up);
    if (q == 0) {
        // The product becomes 0 too: one factor is 0.
        if (Random(2) + 1 == 1)
            x = 0;
        else
            y = 0;
    }
    problem.x = x;
    problem.y = y;
    problem.q = q;
    problem.productOnLeft = Random(2) + 1 == 1;
    const bool brackets = numberRange == RangeZap;
    const QString productText = numberText(x, brackets) + QStringLiteral(" . ") + numberText(y, brackets);
    const QString roundText = numberText(q, brackets);
    const double product = x * y;
    problem.texts = problem.productOnLeft ? comparison::Sides{productText, roundText}
                                          : comparison::Sides{roundText, productText};
    problem.leftValue = problem.productOnLeft ? product : q;
    problem.rightValue = problem.productOnLeft ? q : product;
    return problem;
}

std::vector<Problem> generateRange(int numberRange, int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k)
        problems.push_back(makeProblem(numberRange, table));
    return problems;
}

} // namespace

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = comparison::comparisonInfo(
        8, worksheetData,
        {
            {2, QStringLiteral("\\Data\\P08do.dat")},
            {3, QStringLiteral("\\Data\\P08pres.dat")},
            {4, QStringLiteral("\\Data\\P08des.dat")},
            {5, QStringLiteral("\\Data\\P08zap.dat")},
        },
        QStringLiteral("\\Bitmap\\Mat\\08obyc.bmp"), PageRules{10, 4}, true);
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("XY"), QStringLiteral("n0,"));
}

comparison::ProblemGeometry geometry(int k)
{
    const GridCell cell = gridCell(k, RowsPerColumn);
    const int dx = 290 * cell.column;
    const int r = cell.row;
    comparison::ProblemGeometry g;
    g.mark = QRect(299 + dx, 70 * r + 36, 32, 32);
    g.sign = QRect(comparison::SignX + dx, 70 * r + 36, comparison::SignWidth, comparison::SignHeight);
    g.left = QRect(comparison::LeftSideX + dx, 70 * r + 41, comparison::SideLabelWidth, 20);
    g.right = QRect(comparison::RightSideX + dx, 70 * r + 41, comparison::SideLabelWidth, 20);
    // Under the card with a gap of 2 pixels.
    g.answer = QRect(158 + dx, 70 * r + 70, 51, 20);
    return g;
}

double roundedProduct(int numberRange, double p, bool up)
{
    switch (numberRange) {
    case RangePres100: return toMultiple(p, 100, up);
    case RangeDes: {
        // Cut after rounding to nine places: 0,57 . 100 is 56.99999999999999
        // in binary and must count as 57.
        const double whole = std::trunc(Multi(p));
        return up ? whole + 1 : whole;
    }
    default: return toMultiple(p, 10, up);
    }
}

std::vector<Problem> VygenerujDo100(int count, const TemplateTable& table)
{
    return generateRange(RangeDo100, count, table);
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateRange(RangePres100, count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generateRange(RangeDes, count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generateRange(RangeZap, count, table);
}

std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table)
{
    if (numberRange < RangeDo100 || numberRange > RangeZap)
        return {};
    return generateRange(numberRange, count, table);
}

bool isRight(const Problem& problem, const QString& chosenSign, const QString& difference)
{
    const double L = problem.leftValue;
    const double R = problem.rightValue;
    switch (comparison::signFromText(chosenSign)) {
    case Sign::None: return false;
    case Sign::Equal: return Multi(L - R) == 0;
    case Sign::Greater:
    case Sign::Less: break;
    }
    const std::optional<double> d = readAnswer(difference);
    if (!d)
        return false;
    // The sign must hold as well: a negative or zero difference with the
    // wrong sign would otherwise balance the equation (">" and -4 for 56
    // against 60).
    if (comparison::signFromText(chosenSign) == Sign::Greater)
        return Multi(L - R) > 0 && Multi(L - *d - R) == 0;
    return Multi(L - R) < 0 && Multi(*d + L - R) == 0;
}

Sign rightSign(const Problem& problem)
{
    const double difference = Multi(problem.leftValue - problem.rightValue);
    if (difference == 0)
        return Sign::Equal;
    return difference > 0 ? Sign::Greater : Sign::Less;
}

double rightDifference(const Problem& problem)
{
    return std::fabs(Multi(problem.leftValue - problem.rightValue));
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount, generate);
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(comparison::worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex08
