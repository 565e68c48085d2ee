/*
 * Builds and checks the comparison problems of exercise 07. Range 2 draws its numbers directly.
 * Ranges 3 to 5 draw a line from one section of the template table and expand its templates A and
 * B into operands. makeProblem turns four operands and one operation into the two shown texts. The
 * check recomputes each side through operationOf and sideValue, rounds it to six places and
 * compares the two sides. Each generator calls Randomize once before drawing, and the print path
 * passes generate to generateWorksheet as its callback.
 */
#include "Exercise07.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/HalfRule.h"
#include "exercises/framework/Random.h"
#include "base/ExerciseCatalogue.h"

#include <algorithm>
#include <utility>

namespace numlab::ex07 {

namespace {

using comparison::numberText;


// The left and right texts from the four operands.
Problem makeProblem(int code, Operation operation, double a, double b, double c, double d, bool brackets)
{
    Problem p;
    p.operationCode = code;
    p.operands = {a, b, c, d};
    const QString op = operatorText(operation);
    // Both sides use the same operator text. With brackets set, numberText is asked to bracket
    // every number, as range 5 shows them.
    p.texts.left = numberText(a, brackets) + op + numberText(b, brackets);
    p.texts.right = numberText(c, brackets) + op + numberText(d, brackets);
    return p;
}

// Range 2 draws.
std::pair<double, double> drawDifference()
{
    // a runs from 10 to 98, so b below gets a range of width a - 10.
    const int a = Random(89) + 10;
    // 10 to a - 1; 10 when a is 10 (Random(0) is 0).
    const int b = Random(a - 10) + 10;
    return {a, b};
}

Problem do100Problem(bool product)
{
    if (product) {
        // A product side is two digits from 1 to 9, always operation code 3.
        const double a = Random(9) + 1, b = Random(9) + 1, c = Random(9) + 1, d = Random(9) + 1;
        return makeProblem(3, Operation::Multiplication, a, b, c, d, false);
    }
    // Only code 1 or 2 is drawn here; code 3 comes only from the half-rule product places.
    const int code = Random(2) + 1;
    if (code == 2) {
        const auto [a, b] = drawDifference();
        const auto [c, d] = drawDifference();
        return makeProblem(code, Operation::Subtraction, a, b, c, d, false);
    }
    int a = 0, b = 0, c = 0, d = 0;
    // Every redraw of the sums passes through guard.attempt, the same as the record draws below.
    DrawGuard guard{QString()};
    do {
        guard.attempt();
        a = Random(89) + 10;
        b = Random(89) + 10;
        c = Random(89) + 10;
        d = Random(89) + 10;
    } while (!(a + b < 100 && c + d < 100));
    return makeProblem(code, Operation::Addition, a, b, c, d, false);
}

// The section a range draws an operation's record from.
int sectionOf(int numberRange, Operation operation)
{
    // Range 5 has only two sections, so its multiplication uses section 2, which other ranges give
    // to subtraction.
    if (numberRange == RangeZap)
        return operation == Operation::Addition ? 1 : 2;
    switch (operation) {
    case Operation::Addition: return 1;
    case Operation::Subtraction: return 2;
    case Operation::Multiplication:
    case Operation::Division: break;
    }
    // Multiplication and Division share section 3.
    return 3;
}


// Swaps the operands when Random(2) is 0.
void maybeSwap(double& x, double& y)
{
    if (Random(2) == 0)
        std::swap(x, y);
}

// Ranges 3 to 5: a record from the section of the operation; template A
// gives a and c, template B b and d, each expansion with its own digits.
// Range 3: digits 3 to 9, whole numbers; sums and products swapped.
// Range 4: decimals rounded to six places, a difference drawn again from the
// same record until its first number is the greater; sums swapped.
// Range 5: "-" kept, sums (section 1) or products (section 2), every number
// in brackets; sums swapped.
Problem problemFromRecord(int numberRange, const TemplateTable& table)
{
    // Codes run from 1 to 2 in range 5 and from 1 to 3 otherwise, so operationOf always succeeds
    // here and its result is not checked.
    const int code = Random(numberRange == RangeZap ? 2 : 3) + 1;
    Operation op = Operation::Addition;
    operationOf(numberRange, code, &op);
    const int line = table.drawSectionLine(sectionOf(numberRange, op));
    const QString patternA = table.templateAt(line, 1);
    const QString patternB = table.templateAt(line, 2);
    // Range 3 expands its digit placeholders to 3 to 9; ranges 4 and 5 use 1 to 9.
    const int lowDigit = numberRange == RangePres100 ? 3 : 1;
    // The string passed to expandTemplate depends on the range: "0" in range 3, plus "," for
    // decimals and "-" for negatives.
    const QString used = numberRange == RangePres100 ? QStringLiteral("0")
                         : numberRange == RangeDes   ? QStringLiteral("0,")
                                                     : QStringLiteral("0,-");
    const auto number = [&](const QString& pattern) {
        const double value = table.numberFrom(expandTemplate(pattern, lowDigit, 9, used));
        return numberRange == RangeDes ? Multi6(value) : value;
    };
    // A record that can never give a greater first number is a fault of the
    // data file, not an endless wait.
    const auto pair = [&]() {
        DrawGuard guard(table.fileName());
        while (true) {
            guard.attempt();
            const double x = number(patternA);
            const double y = number(patternB);
            // Only range-4 differences are redrawn, and x must be strictly greater, so equal
            // halves are drawn again.
            if (numberRange != RangeDes || op != Operation::Subtraction || x > y)
                return std::pair<double, double>{x, y};
        }
    };
    // Both sides expand the same record line, each with its own digits.
    auto [a, b] = pair();
    auto [c, d] = pair();
    // Sums are swapped in every range and products only in range 3. A range-5 product (code 2)
    // keeps its order.
    if (op == Operation::Addition || (numberRange == RangePres100 && op == Operation::Multiplication)) {
        maybeSwap(a, b);
        maybeSwap(c, d);
    }
    return makeProblem(code, op, a, b, c, d, numberRange == RangeZap);
}

std::vector<Problem> generateFromRecords(int numberRange, int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k)
        problems.push_back(problemFromRecord(numberRange, table));
    return problems;
}

} // namespace

// In ranges 2 to 4 the code minus one is cast to Operation, so the enum must list Addition,
// Subtraction, Multiplication in that order. A null operation pointer only tests whether the code
// is valid.
bool operationOf(int numberRange, int operationCode, Operation* operation)
{
    Operation op = Operation::Addition;
    if (numberRange == RangeZap) {
        if (operationCode == 1)
            op = Operation::Addition;
        else if (operationCode == 2)
            op = Operation::Multiplication;
        else
            return false;
    } else if (numberRange >= RangeDo100 && numberRange <= RangeDes && operationCode >= 1 && operationCode <= 3) {
        op = static_cast<Operation>(operationCode - 1);
    } else {
        return false;
    }
    if (operation)
        *operation = op;
    return true;
}

QString operatorText(Operation operation)
{
    switch (operation) {
    case Operation::Addition: return QStringLiteral(" + ");
    case Operation::Subtraction: return QStringLiteral(" - ");
    case Operation::Multiplication:
    case Operation::Division: break;
    }
    // Division also gets the multiplication dot.
    return QStringLiteral(" . ");
}

const ExerciseInfo& info()
{
    // Built once on first call. Page rules 20 and 9 give the page size and the remainder that ends
    // the session.
    static const ExerciseInfo exercise = comparison::comparisonInfo(
        7, worksheetData,
        {
            {2, QStringLiteral("\\Data\\P07do.dat")},
            {3, QStringLiteral("\\Data\\P07pres.dat")},
            {4, QStringLiteral("\\Data\\P07des.dat")},
            {5, QStringLiteral("\\Data\\P07zap.dat")},
        },
        QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp"), PageRules{20, 9});
    return exercise;
}

DataFileLayout dataLayout()
{
    return markerLayout(QStringLiteral("AB"), QStringLiteral("n0,-"), true);
}

comparison::ProblemGeometry geometry(int k)
{
    return comparison::twentyPlaceGeometry(k);
}

std::vector<Problem> VygenerujDo100(int count)
{
    Randomize();
    std::vector<Problem> problems;
    // halfRulePlaces supplies one flag per problem, so count problems come out.
    for (const bool product : halfRulePlaces(count))
        problems.push_back(do100Problem(product));
    return problems;
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    return generateFromRecords(RangePres100, count, table);
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    return generateFromRecords(RangeDes, count, table);
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    return generateFromRecords(RangeZap, count, table);
}

// Range 2 ignores the table.
std::vector<Problem> generate(int numberRange, int count, const TemplateTable& table)
{
    switch (numberRange) {
    case RangeDo100: return VygenerujDo100(count);
    case RangePres100: return VygenerujPres100(count, table);
    case RangeDes: return VygenerujDesetinna(count, table);
    case RangeZap: return VygenerujZaporna(count, table);
    default: return {};
    }
}

// value must point to storage. Rounding makes 0,1 + 0,2 (0.30000000000000004) equal to 0,15 + 0,15
// (0.3): both become 0.3.
bool sideValue(int numberRange, int operationCode, double x, double y, double* value)
{
    Operation op = Operation::Addition;
    if (!operationOf(numberRange, operationCode, &op))
        return false;
    *value = Multi6(apply(op, x, y));
    return true;
}

// If either side has a code the range does not use, the result is None.
Sign rightSign(int numberRange, const Problem& problem)
{
    double left = 0;
    double right = 0;
    const auto& o = problem.operands;
    if (!sideValue(numberRange, problem.operationCode, o[0], o[1], &left)
        || !sideValue(numberRange, problem.operationCode, o[2], o[3], &right))
        return Sign::None;
    if (left == right)
        return Sign::Equal;
    return left < right ? Sign::Less : Sign::Greater;
}

bool isRight(int numberRange, const Problem& problem, const QString& chosenSign)
{
    const Sign chosen = comparison::signFromText(chosenSign);
    // A chosen None is wrong even when rightSign also gives None.
    return chosen != Sign::None && chosen == rightSign(numberRange, problem);
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    // Loading the data file and limiting the count are left to generateWorksheet; generate is
    // called with the loaded table.
    return generateWorksheet(info(), dataLayout(), numberRange, problemCount, generate);
}


print::WorksheetData worksheetData(int numberRange, int problemCount)
{
    return print::WorksheetData::of(comparison::worksheetRecords(generateForPrint(numberRange, problemCount)));
}

} // namespace numlab::ex07
