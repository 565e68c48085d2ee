#include "Exercise07.h"

#include "exercises/framework/Answers.h"
#include "exercises/framework/HalfRule.h"
#include "exercises/framework/Random.h"
#include "shell/Names.h"

#include <algorithm>
#include <utility>

namespace numlab::ex07 {

namespace {

using comparison::numberText;

RangeSettings rangeSettings(int range, const char* subtitle, const char* results, const char* data)
{
    RangeSettings r;
    r.numberRange = range;
    r.subtitleBitmap = QString::fromLatin1(subtitle);
    r.resultsFile = QString::fromLatin1(results);
    r.dataFile = QString::fromLatin1(data);
    r.paperBitmap = QStringLiteral("\\Bitmap\\Mat\\07obyc.bmp");
    r.pages = PageRules{20, 9};
    r.printEntry = QStringLiteral("TR7");
    return r;
}

double apply(Operation operation, double x, double y)
{
    switch (operation) {
    case Operation::Addition: return x + y;
    case Operation::Subtraction: return x - y;
    case Operation::Multiplication: break;
    }
    return x * y;
}

// The left and right texts from the four operands.
Problem makeProblem(int code, Operation operation, double a, double b, double c, double d, bool brackets)
{
    Problem p;
    p.operationCode = code;
    p.operands = {a, b, c, d};
    const QString op = operatorText(operation);
    p.texts.left = numberText(a, brackets) + op + numberText(b, brackets);
    p.texts.right = numberText(c, brackets) + op + numberText(d, brackets);
    return p;
}

// Range 2 draws.
std::pair<double, double> drawDifference()
{
    const int a = Random(89) + 10;
    // 10 to a - 1; 10 when a is 10 (Random(0) is 0).
    const int b = Random(a - 10) + 10;
    return {a, b};
}

Problem do100Problem(bool product)
{
    if (product) {
        const double a = Random(9) + 1, b = Random(9) + 1, c = Random(9) + 1, d = Random(9) + 1;
        return makeProblem(3, Operation::Multiplication, a, b, c, d, false);
    }
    const int code = Random(2) + 1;
    if (code == 2) {
        const auto [a, b] = drawDifference();
        const auto [c, d] = drawDifference();
        return makeProblem(code, Operation::Subtraction, a, b, c, d, false);
    }
    int a = 0, b = 0, c = 0, d = 0;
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
    if (numberRange == RangeZap)
        return operation == Operation::Addition ? 1 : 2;
    switch (operation) {
    case Operation::Addition: return 1;
    case Operation::Subtraction: return 2;
    case Operation::Multiplication: break;
    }
    return 3;
}

// Swaps the operands when Random(2) is 0.
void maybeSwap(double& x, double& y)
{
    if (Random(2) == 0)
        std::swap(x, y);
}

} // namespace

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
    case Operation::Multiplication: break;
    }
    return QStringLiteral(" . ");
}

const ExerciseInfo& info()
{
    static const ExerciseInfo exercise = [] {
        ExerciseInfo e;
        e.number = 7;
        e.title = exerciseTitle(7);
        e.titleBitmap = QStringLiteral("\\Bitmap\\Mat\\t_07.bmp");
        e.helpBitmap = QStringLiteral("\\Bitmap\\Help\\help07.bmp");
        e.printLibrary = QStringLiteral("\\Data\\Tisk2.dll");
        e.ranges = {
            rangeSettings(2, "\\Bitmap\\Mat\\tt_do100.bmp", "\\P07do100.res", "\\Data\\P07do.dat"),
            rangeSettings(3, "\\Bitmap\\Mat\\tt_pres.bmp", "\\P07pres.res", "\\Data\\P07pres.dat"),
            rangeSettings(4, "\\Bitmap\\Mat\\tt_del.bmp", "\\P07des.res", "\\Data\\P07des.dat"),
            rangeSettings(5, "\\Bitmap\\Mat\\tt_zel.bmp", "\\P07zap.res", "\\Data\\P07zap.dat"),
        };
        return e;
    }();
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

Papers papersFor(int shownCount)
{
    return Papers{shownCount >= comparison::RowsPerColumn, shownCount >= 2 * comparison::RowsPerColumn};
}

bool usesSecondColumn(int shownCount)
{
    return shownCount > comparison::RowsPerColumn;
}

std::vector<Problem> VygenerujDo100(int count)
{
    Randomize();
    std::vector<Problem> problems;
    for (const bool product : halfRulePlaces(count))
        problems.push_back(do100Problem(product));
    return problems;
}

std::vector<Problem> VygenerujPres100(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    for (int k = 0; k < count; ++k) {
        const int code = Random(3) + 1;
        const Operation op = static_cast<Operation>(code - 1);
        const int line = table.drawSectionLine(sectionOf(RangePres100, op));
        const QString patternA = table.templateAt(line, 1);
        const QString patternB = table.templateAt(line, 2);
        const QString used = QStringLiteral("0");
        double a = table.numberFrom(expandTemplate(patternA, 3, 9, used));
        double b = table.numberFrom(expandTemplate(patternB, 3, 9, used));
        double c = table.numberFrom(expandTemplate(patternA, 3, 9, used));
        double d = table.numberFrom(expandTemplate(patternB, 3, 9, used));
        if (op != Operation::Subtraction) {
            maybeSwap(a, b);
            maybeSwap(c, d);
        }
        problems.push_back(makeProblem(code, op, a, b, c, d, false));
    }
    return problems;
}

std::vector<Problem> VygenerujDesetinna(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    const QString used = QStringLiteral("0,");
    for (int k = 0; k < count; ++k) {
        const int code = Random(3) + 1;
        const Operation op = static_cast<Operation>(code - 1);
        const int line = table.drawSectionLine(sectionOf(RangeDes, op));
        const QString patternA = table.templateAt(line, 1);
        const QString patternB = table.templateAt(line, 2);
        // One pair of operands from the record; a difference again, with new
        // digits, until the first is the greater. A record that can never
        // give that is a fault of the data file.
        const auto drawPair = [&]() {
            DrawGuard guard(table.fileName());
            while (true) {
                guard.attempt();
                const double x = Multi6(table.numberFrom(expandTemplate(patternA, 1, 9, used)));
                const double y = Multi6(table.numberFrom(expandTemplate(patternB, 1, 9, used)));
                if (op != Operation::Subtraction || x > y)
                    return std::pair<double, double>{x, y};
            }
        };
        auto [a, b] = drawPair();
        auto [c, d] = drawPair();
        if (op == Operation::Addition) {
            maybeSwap(a, b);
            maybeSwap(c, d);
        }
        problems.push_back(makeProblem(code, op, a, b, c, d, false));
    }
    return problems;
}

std::vector<Problem> VygenerujZaporna(int count, const TemplateTable& table)
{
    Randomize();
    std::vector<Problem> problems;
    const QString used = QStringLiteral("0,-");
    for (int k = 0; k < count; ++k) {
        const int code = Random(2) + 1;
        const Operation op = code == 1 ? Operation::Addition : Operation::Multiplication;
        const int line = table.drawSectionLine(sectionOf(RangeZap, op));
        const QString patternA = table.templateAt(line, 1);
        const QString patternB = table.templateAt(line, 2);
        double a = table.numberFrom(expandTemplate(patternA, 1, 9, used));
        double b = table.numberFrom(expandTemplate(patternB, 1, 9, used));
        double c = table.numberFrom(expandTemplate(patternA, 1, 9, used));
        double d = table.numberFrom(expandTemplate(patternB, 1, 9, used));
        if (op == Operation::Addition) {
            maybeSwap(a, b);
            maybeSwap(c, d);
        }
        problems.push_back(makeProblem(code, op, a, b, c, d, true));
    }
    return problems;
}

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

bool sideValue(int numberRange, int operationCode, double x, double y, double* value)
{
    Operation op = Operation::Addition;
    if (!operationOf(numberRange, operationCode, &op))
        return false;
    *value = Multi6(apply(op, x, y));
    return true;
}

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
    return chosen != Sign::None && chosen == rightSign(numberRange, problem);
}

std::vector<Problem> generateForPrint(int numberRange, int problemCount)
{
    const RangeSettings* settings = info().range(numberRange);
    if (!settings)
        return {};
    TemplateTable table(dataLayout());
    loadRangeData(table, *settings);
    return generate(numberRange, std::clamp(problemCount, 0, MaxProblems), table);
}

} // namespace numlab::ex07
