// Exercise 06 without widgets: the generators of ranges 2 to 5 with every
// type's number forms and conditions, the texts of the slotTexts as the printed
// expression reads them, the checking rule and the worksheet records.
#include "TestSupport.h"
#include "ThreeNumberSheets.h"
#include "TwoOperandSheets.h"
#include "exercises/ex06/Exercise06.h"
#include "exercises/framework/Answers.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <map>
#include <set>

using namespace numlab;
using namespace numlab::test;
using ex06::Problem;

namespace {

// x must lie in [low, high] and be a whole multiple of step within 1e-9; dividing first lets 0,3 /
// 0,1 count as 3 even when the quotient lands just off it.
bool whole(double x, double low, double high, double step = 1)
{
    const double k = x / step;
    return x >= low && x <= high && std::fabs(k - std::nearbyint(k)) < 1e-9;
}

// Whether x has the number form of the given name.
bool hasForm(const QString& form, double x)
{
    // digit covers 1 to 9; zero has no form here.
    const auto digit = [](double v) { return whole(v, 1, 9); };
    if (form == QLatin1String("d"))
        return digit(x);
    if (form == QLatin1String("tens"))
        return whole(x, 10, 90, 10);
    if (form == QLatin1String("hundreds"))
        return whole(x, 100, 900, 100);
    if (form == QLatin1String("thousands"))
        return whole(x, 1000, 9000, 1000);
    // "two" covers 11 to 99 without the multiples of ten, so 40 fails and 47 passes.
    if (form == QLatin1String("two"))
        return whole(x, 11, 99) && std::fmod(x, 10) != 0;
    if (form == QLatin1String("teen"))
        return whole(x, 11, 19);
    if (form == QLatin1String("oneTwo"))
        return x == 1 || x == 2;
    if (form == QLatin1String("tenths"))
        return whole(x, 0.1, 0.9, 0.1);
    if (form == QLatin1String("hundredths"))
        return whole(x, 0.01, 0.09, 0.01);
    if (form == QLatin1String("100"))
        return x == 100;
    if (form == QLatin1String("1+tenths"))
        return whole(x, 1.1, 1.9, 0.1);
    // Multiplying by ten and rounding picks out the tenths digit: 2,5 passes, while 3 is a
    // multiple of 0,1 but fails here.
    if (form == QLatin1String("d+tenths"))
        return whole(x, 1.1, 9.9, 0.1) && std::fmod(std::nearbyint(x * 10), 10) != 0;
    // The "13" forms join other forms; "13c" holds only 100, 10, 0,1 and 0,01.
    if (form == QLatin1String("13a"))
        return hasForm(QStringLiteral("tens"), x) || hasForm(QStringLiteral("hundreds"), x) ||
               hasForm(QStringLiteral("thousands"), x);
    if (form == QLatin1String("13b"))
        return digit(x) || hasForm(QStringLiteral("tenths"), x) || hasForm(QStringLiteral("hundredths"), x);
    if (form == QLatin1String("13c"))
        return x == 100 || x == 10 || x == 0.1 || x == 0.01;
    // An unknown form name gives false, so a misspelled row fails its test.
    return false;
}

bool meetsCondition(const QString& condition, double b, double c)
{
    // An empty condition always holds; an unknown one, like an unknown form, gives false.
    if (condition.isEmpty())
        return true;
    if (condition == QLatin1String("b+c<=10"))
        return b + c <= 10;
    if (condition == QLatin1String("b-c<=10"))
        return b - c <= 10;
    if (condition == QLatin1String("b>c"))
        return b > c;
    if (condition == QLatin1String("b+c<1"))
        return b + c < 1;
    return false;
}

// Problems of a range, generated once per run.
const std::vector<Problem>& problemsOf(int range)
{
    // Each range is generated once as 6000 problems and later calls return the cached vector;
    // std::map nodes stay in place on insert, so returned references stay valid.
    static std::map<int, std::vector<Problem>> cache;
    auto it = cache.find(range);
    if (it == cache.end()) {
        // The seed depends only on the range, so each range's problems are the same whichever test
        // asks first; the source is removed before it goes out of scope.
        EngineRandomSource random(19990101 + range);
        setRandomSource(&random);
        it = cache.emplace(range, ex06::generate(range, 6000)).first;
        setRandomSource(nullptr);
    }
    return it->second;
}

// The value of a number slot as shown: "(5", "5)", "(-5))", "-(4)" read as
// the number they show.
double slotNumber(QString slot)
{
    // All brackets are dropped, so "-(4)" reads -4 and "(-5))" reads -5.
    slot.remove(QLatin1Char('('));
    slot.remove(QLatin1Char(')'));
    return textToFloat(slot);
}

Problem problem(int type, double a, double b, double c)
{
    // Only type and operands are set, so isRight must work from these alone.
    Problem p;
    p.type = type;
    p.operands = {a, b, c};
    return p;
}

} // namespace

// Registering Problem lets the data functions use it as a column type.
Q_DECLARE_METATYPE(numlab::ex06::Problem)

class Exercise06Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operatorLabels();
    void typesOfRanges2To4_data();
    void typesOfRanges2To4();
    void productOrders_data();
    void productOrders();
    void range5TypesAndBrackets();
    void printedTextsGiveTheValue_data();
    void printedTextsGiveTheValue();
    void numbersShowTheirShortestForm();
    void rightAnswers_data();
    void rightAnswers();
    void printedExpressions_data();
    void printedExpressions();
    void worksheetRecords();
};

void Exercise06Test::operatorLabels()
{
    // The dot gets a blank on each side; the minus in this call stays bare.
    QCOMPARE(ex06::operatorLabel(QLatin1Char('.'), 5), QStringLiteral(" . "));
    QCOMPARE(ex06::operatorLabel(QLatin1Char('-'), 4), QStringLiteral("-"));
}

void Exercise06Test::typesOfRanges2To4_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("formA");
    QTest::addColumn<QString>("formB");
    QTest::addColumn<QString>("formC");
    QTest::addColumn<QString>("condition");
    struct Row {
        int type;
        const char* a;
        const char* b;
        const char* c;
        const char* condition;
    };
    // Per range, the 13 types with the forms of a, b and c and a condition on b and c; range 3
    // type 10 needs a in hundreds, b of two digits, c a digit and b > c.
    const std::map<int, std::vector<Row>> table = {
        {2,
         {{1, "d", "d", "d", ""}, {2, "d", "d", "d", ""}, {3, "d", "d", "d", "b+c<=10"}, {4, "d", "d", "d", "b+c<=10"},
          {5, "d", "d", "d", "b>c"}, {6, "d", "d", "d", "b>c"}, {7, "d", "d", "d", ""}, {8, "tens", "d", "d", ""},
          {9, "tens", "d", "d", ""}, {10, "tens", "d", "d", "b>c"}, {11, "two", "d", "d", ""},
          {12, "two", "d", "d", ""}, {13, "d", "d", "oneTwo", ""}}},
        {3,
         {{1, "d", "d", "tens", ""}, {2, "d", "d", "tens", ""}, {3, "tens", "d", "d", "b+c<=10"},
          {4, "tens", "d", "d", "b+c<=10"}, {5, "tens", "teen", "d", "b-c<=10"}, {6, "tens", "teen", "d", "b-c<=10"},
          {7, "tens", "tens", "tens", ""}, {8, "hundreds", "d", "tens", ""}, {9, "hundreds", "d", "d", ""},
          {10, "hundreds", "two", "d", "b>c"}, {11, "hundreds", "tens", "tens", ""},
          {12, "hundreds", "tens", "tens", ""}, {13, "d", "d", "oneTwo", ""}}},
        {4,
         {{1, "tenths", "tenths", "tenths", ""}, {2, "tenths", "tenths", "tenths", ""},
          {3, "hundredths", "tenths", "tenths", "b+c<1"}, {4, "hundredths", "tenths", "tenths", "b+c<1"},
          {5, "100", "1+tenths", "tenths", ""}, {6, "100", "1+tenths", "tenths", ""},
          {7, "tens", "tenths", "hundredths", ""}, {8, "d", "tenths", "tenths", ""}, {9, "d", "tenths", "tenths", ""},
          {10, "tens", "d+tenths", "tenths", ""}, {11, "d", "tenths", "hundredths", ""},
          {12, "d", "tenths", "hundredths", ""}, {13, "13a", "13b", "13c", ""}}},
    };
    for (const auto& [range, rows] : table)
        for (const Row& r : rows)
            QTest::addRow("range %d type %d", range, r.type)
                << range << r.type << QString::fromLatin1(r.a) << QString::fromLatin1(r.b) << QString::fromLatin1(r.c)
                << QString::fromLatin1(r.condition);
}

void Exercise06Test::typesOfRanges2To4()
{
    QFETCH(int, range);
    QFETCH(int, type);
    QFETCH(QString, formA);
    QFETCH(QString, formB);
    QFETCH(QString, formC);
    QFETCH(QString, condition);
    int seen = 0;
    bool zero = false;
    // All 6000 cached problems of the range are scanned, and those of other types are skipped.
    for (const Problem& p : problemsOf(range)) {
        QVERIFY(p.type >= 1 && p.type <= 13);
        if (p.type != type)
            continue;
        ++seen;
        const auto [a, b, c] = p.operands;
        const QString shown = QStringList(p.slotTexts.begin(), p.slotTexts.end()).join(QLatin1Char(' '));
        QVERIFY2(hasForm(formA, a) && hasForm(formB, b) && hasForm(formC, c), qPrintable(shown));
        // The three operands are always distinct.
        QVERIFY2(a != b && a != c && b != c, qPrintable(shown));
        QVERIFY2(meetsCondition(condition, b, c), qPrintable(shown));
        // The value is never negative, and in range 2 it is at most 100.
        QVERIFY2(p.value() >= 0, qPrintable(shown));
        if (range == 2)
            QVERIFY2(p.value() <= 100, qPrintable(shown));
        zero = zero || p.value() == 0;
    }
    // Each of the thirteen types is about as likely as the others.
    QVERIFY2(seen > 6000 / 13 * 0.7, qPrintable(QString::number(seen)));
    Q_UNUSED(zero);
}

void Exercise06Test::productOrders_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("orders");
    // Range 2 keeps the operands in the order a, b, c; ranges 3 and 4 show all six orders.
    QTest::newRow("range 2 keeps a b c") << 2 << 1;
    QTest::newRow("range 3 all six orders") << 3 << 6;
    QTest::newRow("range 4 all six orders") << 4 << 6;
}

void Exercise06Test::productOrders()
{
    QFETCH(int, range);
    QFETCH(int, orders);
    std::set<std::array<int, 3>> seen;
    for (const Problem& p : problemsOf(range)) {
        if (p.type != 13)
            continue;
        // Type 13 multiplies all three numbers.
        QCOMPARE(p.operators[0], QLatin1Char('.'));
        QCOMPARE(p.operators[1], QLatin1Char('.'));
        std::array<int, 3> order{};
        for (int slot = 0; slot < 3; ++slot) {
            // Each shown number is matched to an operand within the isZeroAfterMulti tolerance;
            // the operands are distinct, so the first match is the only one.
            const double shown = slotNumber(p.slotTexts[size_t(slot)]);
            const auto at = std::find_if(p.operands.begin(), p.operands.end(),
                                         [shown](double x) { return isZeroAfterMulti(x - shown); });
            QVERIFY(at != p.operands.end());
            order[size_t(slot)] = int(at - p.operands.begin());
        }
        // The three slots show three different operands, so order is a permutation.
        QCOMPARE(std::set<int>(order.begin(), order.end()).size(), size_t(3));
        seen.insert(order);
    }
    QCOMPARE(int(seen.size()), orders);
    if (orders == 1)
        QVERIFY(seen.count({0, 1, 2}) == 1);
}

void Exercise06Test::range5TypesAndBrackets()
{
    // Per type: how each slot shows its number. B always in brackets "(x)",
    // S in brackets only when negative, O after an opening bracket "(x",
    // C before a closing one "x')", N "-(x)". And which operand it shows.
    const std::map<int, std::pair<QString, std::array<int, 3>>> forms = {
        {1, {"BBS", {0, 1, 2}}},  {2, {"BBS", {0, 1, 2}}}, {3, {"BOC", {0, 1, 2}}},  {4, {"OCB", {1, 2, 0}}},
        {7, {"BBB", {0, 1, 2}}},  {8, {"SBB", {0, 1, 2}}}, {9, {"SOC", {0, 1, 2}}},  {14, {"NBB", {0, 1, 2}}},
        {15, {"SOC", {0, 1, 2}}}, {16, {"SSS", {0, 1, 2}}}};
    // Counts the problems of each type.
    std::map<int, int> types;
    std::set<int> numbers;
    const std::vector<Problem>& problems = problemsOf(5);
    for (const Problem& p : problems) {
        ++types[p.type];
        QVERIFY2(forms.count(p.type) == 1, qPrintable(QString::number(p.type)));
        const auto& [pattern, operandOf] = forms.at(p.type);
        for (int slot = 0; slot < 3; ++slot) {
            // operandOf maps a slot to the operand it shows; type 4 shows b, c and then a.
            const double x = p.operands[size_t(operandOf[size_t(slot)])];
            QCOMPARE(std::floor(x), x);
            numbers.insert(int(x));
            const QString n = floatToText(x);
            const QString bracketed = QStringLiteral("(") + n + QStringLiteral(")");
            // Here only negatives get brackets: -3 shows "(-3)", 3 shows "3".
            const QString plain = x < 0 ? bracketed : n;
            QString expected;
            switch (pattern.at(slot).toLatin1()) {
            case 'B': expected = bracketed; break;
            case 'S': expected = plain; break;
            case 'O': expected = QStringLiteral("(") + n; break;
            case 'C': expected = plain + QStringLiteral(")"); break;
            // The default is 'N', a minus before a bracketed number, so -4 shows "-(-4)".
            default: expected = QStringLiteral("-") + bracketed; break;
            }
            QCOMPARE(p.slotTexts[size_t(slot)], expected);
        }
    }
    // Only the ten types, each about a tenth.
    QCOMPARE(int(types.size()), 10);
    // 6000 problems give 600 per type, and each type must be within 150 of that.
    for (const auto& [type, n] : types)
        QVERIFY2(std::abs(n - int(problems.size()) / 10) < int(problems.size()) / 40,
                 qPrintable(QStringLiteral("type %1: %2").arg(type).arg(n)));
    // 19 distinct integers from -9 to 9 means every integer in that span occurs, zero included.
    QCOMPARE(int(numbers.size()), 19);
    QCOMPARE(*numbers.begin(), -9);
    QCOMPARE(*numbers.rbegin(), 9);
}

void Exercise06Test::printedTextsGiveTheValue_data()
{
    QTest::addColumn<int>("range");
    for (int range = 2; range <= 5; ++range)
        QTest::addRow("range %d", range) << range;
}

void Exercise06Test::printedTextsGiveTheValue()
{
    QFETCH(int, range);
    for (const Problem& p : problemsOf(range)) {
        // recordOf turns the problem into the short-string record the worksheet stores.
        const ex06::ProblemRecord r = ex06::recordOf(p);
        // The record holds what the labels show, operators as one character.
        QCOMPARE(print::fromShortString(r.slot1), p.slotTexts[0]);
        QCOMPARE(print::fromShortString(r.slot2), p.slotTexts[1]);
        QCOMPARE(print::fromShortString(r.slot3), p.slotTexts[2]);
        // Operator labels are stored trimmed, so " . " is kept as ".".
        QCOMPARE(print::fromShortString(r.operator1), ex06::operatorLabel(p.operators[0], range).trimmed());
        QCOMPARE(print::fromShortString(r.operator2), ex06::operatorLabel(p.operators[1], range).trimmed());
        QCOMPARE(print::fromShortString(r.equals), QStringLiteral("="));
        // Read as printed, the expression has the value the check uses.
        const QString expression = worksheets::bracketExpression(r);
        const std::optional<double> value = worksheets::expressionValue(expression);
        QVERIFY2(value, qPrintable(expression));
        QVERIFY2(isZeroAfterMulti(*value - p.value()), qPrintable(expression));
    }
}

void Exercise06Test::numbersShowTheirShortestForm()
{
    // An optional minus and bracket, one to four digits, at most two decimals after a comma and up
    // to two closing brackets: "-(4)", "(-5))" and "0,07" match.
    const QRegularExpression number(QStringLiteral("^-?\\(?-?\\d{1,4}(,\\d{1,2})?\\)?\\)?$"));
    int decimals = 0;
    for (int range = 2; range <= 5; ++range) {
        for (const Problem& p : problemsOf(range)) {
            for (const QString& slot : p.slotTexts) {
                // 3 x 0,1 reads 0,3, not 0,30000000000000004.
                QVERIFY2(number.match(slot).hasMatch(), qPrintable(slot));
                decimals += slot.contains(QLatin1Char(','));
            }
        }
    }
    // Over 1000 slots across ranges 2 to 5 must show a comma.
    QVERIFY(decimals > 1000);
}

void Exercise06Test::rightAnswers_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Type 3 is 7 · (2 + 8) = 70; reading it without the brackets, 7 · 2 + 8 = 22, is wrong.
    const Problem seventy = problem(3, 7, 2, 8);
    QTest::newRow("7 . (2 + 8) = 70") << seventy << "70" << true;
    QTest::newRow("7 . 2 + 8 is not it") << seventy << "22" << false;
    // -(-4) + (2) · (-3) = 4 - 6 = -2.
    const Problem minusTwo = problem(14, -4, 2, -3);
    QTest::newRow("-(-4) + (2) . (-3) = -2") << minusTwo << "-2" << true;
    QTest::newRow("without the sign") << minusTwo << "2" << false;
    // 7 * 0.01 is computed in double, so 2,1 must be accepted within rounding, and "2,10" as well.
    const Problem product = problem(13, 3000, 7 * 0.01, 0.01);
    QTest::newRow("0,07 . 3000 . 0,01 = 2,1") << product << "2,1" << true;
    QTest::newRow("2,10") << product << "2,10" << true;
    // Type 16 with 10, 2 and 0,5 has the value 12,5.
    const Problem twelveAndHalf = problem(16, 10, 2, 0.5);
    QTest::newRow("12,50 for 12,5") << twelveAndHalf << "12,50" << true;
    QTest::newRow("empty") << twelveAndHalf << "" << false;
    QTest::newRow("minus alone") << twelveAndHalf << "-" << false;
    QTest::newRow("too long for a double") << twelveAndHalf << QString(400, QLatin1Char('9')) << false;
    // 3 · 0,1 is not exactly 0,3 in double arithmetic.
    QTest::newRow("3 x 0,1 is 0,3") << problem(13, 3, 0.1, 1) << "0,3" << true;
}

void Exercise06Test::rightAnswers()
{
    QFETCH(Problem, problem);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QCOMPARE(ex06::isRight(problem, answer), right);
}

void Exercise06Test::printedExpressions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");
    QTest::newRow("brackets first") << "7 . (2 + 8)" << "70";
    QTest::newRow("dot before minus") << "20 - 3 . 4" << "8";
    // Dot comes before plus and minus, brackets first, and equal ranks go left to right: 10 - 4 +
    // 3 is 9, not 3.
    QTest::newRow("from the left") << "10 - 4 + 3" << "9";
    QTest::newRow("signs") << "-(-4) + (2) . (-3)" << "-2";
    QTest::newRow("sign after bracket") << "(-3 + (-5)) . (2)" << "-16";
    // The middle dot is read as multiplication, like ".".
    QTest::newRow("middle dot") << "0,07 · 3000 · 0,01" << "2,1";
    // An empty value marks an expression that must not parse.
    QTest::newRow("open bracket") << "7 . (2 + 8" << "";
    QTest::newRow("two numbers") << "7 8" << "";
    QTest::newRow("comma alone") << "7 + ," << "";
    QTest::newRow("operator at the end") << "7 . 2 +" << "";
    QTest::newRow("empty") << "" << "";
}

void Exercise06Test::printedExpressions()
{
    QFETCH(QString, expression);
    QFETCH(QString, value);
    const std::optional<double> v = worksheets::expressionValue(expression);
    if (value.isEmpty()) {
        QVERIFY(!v);
        return;
    }
    QVERIFY(v);
    // resultText gives the value in its shortest comma form, such as "2,1".
    QCOMPARE(worksheets::resultText(*v), value);
}

void Exercise06Test::worksheetRecords()
{
    // Ten problems of VygenerujZaporna come from a source of its own with seed 7, which is cleared
    // again right after.
    EngineRandomSource random(7);
    setRandomSource(&random);
    const std::vector<Problem> problems = ex06::VygenerujZaporna(10);
    setRandomSource(nullptr);
    const ex06::Worksheet sheet = ex06::worksheetRecords(problems);
    for (int k = 0; k < MaxProblems; ++k) {
        const ex06::ProblemRecord& r = sheet[size_t(k)];
        if (k < 10) {
            QCOMPARE(print::fromShortString(r.slot1), problems[size_t(k)].slotTexts[0]);
            // Each operator is stored as one character.
            QCOMPARE(r.operator1.length, 1);
            QCOMPARE(print::fromShortString(r.equals), QStringLiteral("="));
        } else {
            // Empty strings past the count: every byte zero.
            const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
            QVERIFY(std::all_of(bytes, bytes + sizeof r, [](unsigned char b) { return b == 0; }));
        }
    }
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application.
QTEST_GUILESS_MAIN(Exercise06Test)
#include "tst_exercise06.moc"
