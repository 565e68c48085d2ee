/*
 * Problems of exercise 06: three numbers joined by two operators, for ranges 2 to 5. Each problem
 * has a type from 1 to 16 that fixes its expression, evaluated by typeValue, and how it is shown,
 * set by fillPositive or fillNegative. generate picks the generator of a range, isRight compares
 * an answer with the expression's value, and worksheetRecords turns problems into print records
 * for worksheetData. Ranges 2 to 4 redraw numbers until the type's conditions hold; range 5 draws
 * signed digits with no conditions.
 */
#include "Exercise06.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace numlab::ex06 {

namespace {

RangeSettings rangeSettings(int range)
{
    RangeSettings r;
    r.numberRange = range;
    // One sheet behind the column of rows, visible from the start.
    r.papers = {PaperSheet{QRect(166, 104, 303, 349), QStringLiteral("\\Bitmap\\Mat\\06obyc.bmp"), true}};
    r.pages = PageRules{Rows, Rows - 1};
    return r;
}

// The number shapes the generators draw from; d is Random(9) + 1, a new
// draw at every use.
double d()
{
    // Random(9) + 1 gives 1 to 9, so no shape built on d is ever 0.
    return Random(9) + 1;
}
double tens() { return 10 * d(); }
double hundreds() { return 100 * d(); }
double thousands() { return 1000 * d(); }
double tenths() { return d() * 0.1; }
double hundredths() { return d() * 0.01; }
double twoDigit()
{
    const double t = 10 * d();
    // Two separate draws, tens then units, give 11 to 99 and never a multiple of ten. For example,
    // 40 + 7 = 47.
    return t + d();
}

struct Triple {
    double a = 0;
    double b = 0;
    double c = 0;
};

// Draws a, b and c (in this order) for a type of range 2, 3 or 4, and tells
// whether the type's own condition holds.
struct Draw {
    Triple numbers;
    // Starts true, so a type with no condition always passes this test.
    bool condition = true;
};

// Types 1 to 7 fall to the default case; only 3 to 6 and 10 add a condition.
Draw drawDo100(int type)
{
    Draw r;
    Triple& t = r.numbers;
    switch (type) {
    case 8: case 9: case 10:
        t.a = tens();
        t.b = d();
        t.c = d();
        break;
    case 11: case 12:
        t.a = twoDigit();
        t.b = d();
        t.c = d();
        break;
    case 13:
        t.a = d();
        t.b = d();
        // Type 13's c is only 1 or 2, which bounds the product a * b * c at 162.
        t.c = Random(2) + 1;
        break;
    default:
        t.a = d();
        t.b = d();
        t.c = d();
        break;
    }
    // Types 3 and 4 keep b + c at most 10. The test on 5 and 6 always holds here, since b and c
    // are both single digits. Type 10 needs b > c, so a - (b - c) never adds to a.
    if (type == 3 || type == 4)
        r.condition = t.b + t.c <= 10;
    else if (type == 5 || type == 6)
        r.condition = t.b - t.c <= 10;
    else if (type == 10)
        r.condition = t.b > t.c;
    return r;
}

Draw drawPres100(int type)
{
    Draw r;
    Triple& t = r.numbers;
    switch (type) {
    case 1: case 2:
        t.a = d();
        t.b = d();
        t.c = tens();
        break;
    case 3: case 4:
        t.a = tens();
        t.b = d();
        t.c = d();
        // For example, b = 4 and c = 7 give 11 and are redrawn.
        r.condition = t.b + t.c <= 10;
        break;
    case 5: case 6:
        t.a = tens();
        // b runs from 11 to 19 and c from 1 to 9. For example, b = 15 and c = 4 give 11 and are
        // redrawn, while c = 5 gives 10 and is kept.
        t.b = 10 + d();
        t.c = d();
        r.condition = t.b - t.c <= 10;
        break;
    case 7:
        t.a = tens();
        t.b = tens();
        t.c = tens();
        break;
    case 8:
        t.a = hundreds();
        t.b = d();
        t.c = tens();
        break;
    case 9:
        t.a = hundreds();
        t.b = d();
        t.c = d();
        break;
    case 10:
        t.a = hundreds();
        t.b = twoDigit();
        t.c = d();
        // b is 11 to 99, so this only fails when b is below 10 + c, for example 12 against 9
        // passes and 11 against 9 passes too.
        r.condition = t.b > t.c;
        break;
    case 11: case 12:
        t.a = hundreds();
        t.b = tens();
        t.c = tens();
        break;
    default: // 13
        t.a = d();
        t.b = d();
        t.c = Random(2) + 1;
        break;
    }
    return r;
}

Draw drawDesetinna(int type)
{
    Draw r;
    Triple& t = r.numbers;
    switch (type) {
    case 1: case 2:
        t.a = tenths();
        t.b = tenths();
        t.c = tenths();
        break;
    case 3: case 4:
        t.a = hundredths();
        t.b = tenths();
        t.c = tenths();
        // As drawn, without rounding.
        r.condition = t.b + t.c < 1;
        break;
    case 5: case 6:
        // a is fixed at 100 for types 5 and 6, so only b and c vary, and b is at least 1,1.
        t.a = 100;
        t.b = 1 + tenths();
        t.c = tenths();
        break;
    case 7:
        t.a = tens();
        t.b = tenths();
        t.c = hundredths();
        break;
    case 8: case 9:
        t.a = d();
        t.b = tenths();
        t.c = tenths();
        break;
    case 10: {
        t.a = tens();
        const double whole = d();
        // A whole part plus tenths, for example 3 + 0,4 = 3,4.
        t.b = whole + tenths();
        t.c = tenths();
        break;
    }
    case 11: case 12:
        t.a = d();
        t.b = tenths();
        t.c = hundredths();
        break;
    default: { // 13
        // Each of type 13's numbers picks its own magnitude: a from tens, hundreds or thousands,
        // and b from units, tenths or hundredths.
        switch (Random(3) + 1) {
        case 1: t.a = tens(); break;
        case 2: t.a = hundreds(); break;
        default: t.a = thousands(); break;
        }
        switch (Random(3) + 1) {
        case 1: t.b = d(); break;
        case 2: t.b = tenths(); break;
        default: t.b = hundredths(); break;
        }
        // c is one of four fixed values, so a * b * c only shifts the decimal point of a * b.
        switch (Random(4) + 1) {
        case 1: t.c = 100; break;
        case 2: t.c = 10; break;
        case 3: t.c = 0.1; break;
        default: t.c = 0.01; break;
        }
        break;
    }
    }
    return r;
}

QString number(double x)
{
    return floatToText(x);
}

// Range 5: [x] always in brackets, x' in brackets only when negative.
QString bracketed(double x)
{
    return QStringLiteral("(") + number(x) + QStringLiteral(")");
}
QString signedPlain(double x)
{
    // A negative number is bracketed, and a number of 0 or more stays plain.
    return x < 0 ? bracketed(x) : number(x);
}

const QChar Dot = QLatin1Char('.');
const QChar Plus = QLatin1Char('+');
const QChar Minus = QLatin1Char('-');
const QString Open = QStringLiteral("(");
const QString Close = QStringLiteral(")");

// The slotTexts and operators of a type in ranges 2 to 4. Type 13 shows its
// numbers in the order given.
void fillPositive(Problem& p, const std::array<double, 3>& shownOrder)
{
    const QString a = number(p.operands[0]);
    const QString b = number(p.operands[1]);
    const QString c = number(p.operands[2]);
    switch (p.type) {
    // slotTexts follow the shown order, not operand order. For example, type 2 shows "c + a . b",
    // and type 4 shows "(b + c) . a" with the brackets glued to the first and second slot.
    case 1: p.slotTexts = {a, b, c}; p.operators = {Dot, Plus}; break;
    case 2: p.slotTexts = {c, a, b}; p.operators = {Plus, Dot}; break;
    case 3: p.slotTexts = {a, Open + b, c + Close}; p.operators = {Dot, Plus}; break;
    case 4: p.slotTexts = {Open + b, c + Close, a}; p.operators = {Plus, Dot}; break;
    case 5: p.slotTexts = {a, Open + b, c + Close}; p.operators = {Dot, Minus}; break;
    case 6: p.slotTexts = {Open + b, c + Close, a}; p.operators = {Minus, Dot}; break;
    case 7: p.slotTexts = {a, b, c}; p.operators = {Dot, Minus}; break;
    case 8: p.slotTexts = {a, b, c}; p.operators = {Minus, Dot}; break;
    case 9: p.slotTexts = {a, Open + b, c + Close}; p.operators = {Minus, Plus}; break;
    case 10: p.slotTexts = {a, Open + b, c + Close}; p.operators = {Minus, Minus}; break;
    case 11: p.slotTexts = {a, b, c}; p.operators = {Minus, Plus}; break;
    case 12: p.slotTexts = {a, b, c}; p.operators = {Minus, Minus}; break;
    default: // 13
        // Only type 13 uses shownOrder; all other types build their texts from operands directly.
        p.slotTexts = {number(shownOrder[0]), number(shownOrder[1]), number(shownOrder[2])};
        p.operators = {Dot, Dot};
        break;
    }
}

// The slotTexts and operators of a type in range 5. A number right after an
// opening bracket in the same slot is shown plain, even when negative.
void fillNegative(Problem& p)
{
    const double a = p.operands[0];
    const double b = p.operands[1];
    const double c = p.operands[2];
    switch (p.type) {
    // Types 1 and 2 look the same in range 5: "(a) . (b) + c".
    case 1: case 2: p.slotTexts = {bracketed(a), bracketed(b), signedPlain(c)}; p.operators = {Dot, Plus}; break;
    case 3:
        p.slotTexts = {bracketed(a), Open + number(b), signedPlain(c) + Close};
        p.operators = {Dot, Plus};
        break;
    case 4:
        p.slotTexts = {Open + number(b), signedPlain(c) + Close, bracketed(a)};
        p.operators = {Plus, Dot};
        break;
    case 7: p.slotTexts = {bracketed(a), bracketed(b), bracketed(c)}; p.operators = {Dot, Minus}; break;
    case 8: p.slotTexts = {signedPlain(a), bracketed(b), bracketed(c)}; p.operators = {Minus, Dot}; break;
    case 9:
        p.slotTexts = {signedPlain(a), Open + number(b), signedPlain(c) + Close};
        p.operators = {Minus, Plus};
        break;
    case 14:
        // Shows "-(a) + (b) . (c)", matching typeValue's -a + b * c.
        p.slotTexts = {QStringLiteral("-") + bracketed(a), bracketed(b), bracketed(c)};
        p.operators = {Plus, Dot};
        break;
    case 15:
        p.slotTexts = {signedPlain(a), Open + number(b), signedPlain(c) + Close};
        p.operators = {Plus, Plus};
        break;
    default: // 16
        p.slotTexts = {signedPlain(a), signedPlain(b), signedPlain(c)};
        p.operators = {Plus, Plus};
        break;
    }
}

// Type 13's order of the shown numbers: 1 a b c, 2 a c b, 3 b a c, 4 b c a,
// 5 c a b, 6 c b a.
std::array<double, 3> productOrder(int order, double a, double b, double c)
{
    // Order 1 and any value outside 2 to 6 keep a, b, c.
    switch (order) {
    case 2: return {a, c, b};
    case 3: return {b, a, c};
    case 4: return {b, c, a};
    case 5: return {c, a, b};
    case 6: return {c, b, a};
    default: return {a, b, c};
    }
}

// Ranges 2 to 4: the type first, then a, b and c drawn again with the same
// type until they differ pairwise, meet the type's condition and give a
// value of 0 or more (range 2: also 100 or less).
std::vector<Problem> generatePositive(int numberRange, int count, const std::function<Draw(int)>& draw)
{
    Randomize();
    std::vector<Problem> problems;
    problems.reserve(size_t(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        Problem p;
        // Types are drawn from 1 to 13 before any numbers; the numbers are then redrawn under that
        // fixed type.
        p.type = Random(13) + 1;
        // guard.attempt() counts every redraw of this problem; the guard names no file because
        // these ranges read none.
        DrawGuard guard{QString()};
        while (true) {
            guard.attempt();
            const Draw r = draw(p.type);
            const Triple& t = r.numbers;
            // All three numbers must differ pairwise, so 4, 4, 7 is always redrawn.
            if (t.a == t.b || t.a == t.c || t.b == t.c || !r.condition)
                continue;
            const double value = typeValue(p.type, t.a, t.b, t.c);
            // Only range 2 also caps the value at 100. For example, type 13 with 9, 8 and 2 gives
            // 144 and is redrawn there.
            if (value < 0 || (numberRange == RangeDo100 && value > 100))
                continue;
            p.operands = {t.a, t.b, t.c};
            break;
        }
        // Range 2 keeps type 13 in a, b, c order; other ranges shuffle it, which leaves the
        // product unchanged.
        const int order = p.type == 13 && numberRange != RangeDo100 ? Random(6) + 1 : 1;
        fillPositive(p, productOrder(order, p.operands[0], p.operands[1], p.operands[2]));
        problems.push_back(p);
    }
    return problems;
}

} // namespace

double typeValue(int type, double a, double b, double c)
{
    // Types 1 and 2, 15 and 16 share their meaning with different display; a type outside 1 to 16
    // gives NaN.
    switch (type) {
    case 1: case 2: return a * b + c;
    case 3: return a * (b + c);
    case 4: return (b + c) * a;
    case 5: return a * (b - c);
    case 6: return (b - c) * a;
    case 7: return a * b - c;
    case 8: return a - b * c;
    case 9: return a - (b + c);
    case 10: return a - (b - c);
    case 11: return a - b + c;
    case 12: return a - b - c;
    case 13: return a * b * c;
    case 14: return -a + b * c;
    case 15: return a + (b + c);
    case 16: return a + b + c;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

QString operatorLabel(QChar op, int numberRange)
{
    // Range 5 pads the operator with spaces on both sides; other ranges show it bare.
    if (numberRange == RangeZap)
        return QLatin1Char(' ') + op + QLatin1Char(' ');
    return QString(op);
}

ProblemRecord recordOf(const Problem& problem)
{
    ProblemRecord r;
    r.slot1 = print::toShortString(problem.slotTexts[0]);
    r.slot2 = print::toShortString(problem.slotTexts[1]);
    r.slot3 = print::toShortString(problem.slotTexts[2]);
    r.operator1 = print::toShortString(QString(problem.operators[0]));
    r.operator2 = print::toShortString(QString(problem.operators[1]));
    // Every record carries its own "=" sign.
    r.equals = print::toShortString(QStringLiteral("="));
    return r;
}

RowGeometry geometry(int k)
{
    RowGeometry g;
    // Rows are 35 apart. For example, row 1 has its numbers at y 110 and its mark at 105.
    const int y = 35 * k + 75;
    g.mark = QRect(469, 35 * k + 70, 32, 32);
    // Slots are 50 wide and 74 apart. Each sign stands 6 right of its slot's end, for example 182
    // + 50 + 6 = 238, and the third sign is the "=" before the answer at 404.
    g.numberSlots = {QRect(182, y, 50, 20), QRect(256, y, 50, 20), QRect(330, y, 50, 20)};
    g.signs = {QPoint(238, y), QPoint(312, y), QPoint(386, y)};
    g.answer = QRect(404, y, 50, 20);
    return g;
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 6;
        e.worksheet = worksheetData;
        // The answer boxes take the light colour of exercises 01 to 05.
        e.answerColour = QColor(255, 236, 182);
        // Only ranges 2 to 5 exist for this exercise; there is no fraction range.
        e.ranges = {rangeSettings(2), rangeSettings(3), rangeSettings(4), rangeSettings(5)};
        return e;
    }();
    return exercise;
}

std::vector<Problem> VygenerujDo100(int count)
{
    return generatePositive(RangeDo100, count, drawDo100);
}

std::vector<Problem> VygenerujPres100(int count)
{
    return generatePositive(RangePres100, count, drawPres100);
}

std::vector<Problem> VygenerujDesetinna(int count)
{
    return generatePositive(RangeDes, count, drawDesetinna);
}

std::vector<Problem> VygenerujZaporna(int count)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        Problem p;
        // Types 5, 6 and 10 to 13 are drawn again; the other ten are equally
        // likely.
        do
            p.type = Random(16) + 1;
        while (std::find(NegativeRangeTypes.begin(), NegativeRangeTypes.end(), p.type) == NegativeRangeTypes.end());
        // Each number is -9 to 9, including 0, and no condition or redraw applies.
        for (double& x : p.operands)
            x = Random(19) - 9;
        // fillNegative's default case covers type 16.
        fillNegative(p);
        problems.push_back(p);
    }
    return problems;
}

std::vector<Problem> generate(int numberRange, int count)
{
    switch (numberRange) {
    case RangeDo100: return VygenerujDo100(count);
    case RangePres100: return VygenerujPres100(count);
    case RangeDes: return VygenerujDesetinna(count);
    case RangeZap: return VygenerujZaporna(count);
    // Any other range gives no problems.
    default: return {};
    }
}

bool isRight(const Problem& problem, const QString& answer)
{
    const double value = problem.value();
    // The lambda gives the difference between the expected value and a typed value; answerIsRight
    // decides from it.
    return answerIsRight(answer, [value](double v) { return value - v; });
}

Worksheet worksheetRecords(const std::vector<Problem>& problems)
{
    Worksheet sheet{};
    // Problems beyond the sheet's capacity are dropped, and unused records stay value-initialised.
    const size_t n = std::min(problems.size(), sheet.size());
    for (size_t k = 0; k < n; ++k)
        sheet[k] = recordOf(problems[k]);
    return sheet;
}


std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    return generate(numberRange, worksheetCount(problemCount));
}

print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    // Problems are drawn afresh for every printed worksheet.
    return print::WorksheetData::of(worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex06
