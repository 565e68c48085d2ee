// The exercise framework without widgets: the random source, Multi and the
// answer rules, and the page state of a session.
#include "TestSupport.h"
#include "exercises/framework/Answers.h"
#include "base/Arithmetic.h"
#include "exercises/framework/PageSession.h"
#include "exercises/framework/Random.h"
#include "results/Grading.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <numeric>

using namespace numlab;
using namespace numlab::test;

// Tests reach the global Random and Randomize through whatever source is installed; a test that
// installs its own source uninstalls it with setRandomSource(nullptr) before it ends.
class FrameworkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exactOperations_data();
    void exactOperations();
    void randomStaysInBounds_data();
    void randomStaysInBounds();
    void randomCoversEveryValue();
    void fixedSeedRepeatsAndClockSeedDiffers();
    void installedSourceIsUsed();
    void roundingTiesGoToEven_data();
    void roundingTiesGoToEven();
    void multi_data();
    void multi();
    void readAnswer_data();
    void readAnswer();
    void fractionRule_data();
    void fractionRule();
    void pages_data();
    void pages();
    void checkCountsOncePerPage();
    void controlsFollowState();
    void outcomeMarksOverProblemCount();
};

void FrameworkTest::randomStaysInBounds_data()
{
    QTest::addColumn<int>("n");
    // Non-positive n is a legal input: Random must then return 0 rather than fail.
    QTest::newRow("negative") << -5;
    QTest::newRow("zero") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("eighteen") << 18;
    QTest::newRow("large") << 1000000;
}

void FrameworkTest::randomStaysInBounds()
{
    QFETCH(int, n);
    for (int i = 0; i < 2000; ++i) {
        // This class installs no source here, so these draws come from the default source.
        const int v = Random(n);
        if (n <= 0)
            QCOMPARE(v, 0);
        else
            QVERIFY2(v >= 0 && v < n, qPrintable(QString::number(v)));
    }
}

void FrameworkTest::randomCoversEveryValue()
{
    EngineRandomSource source(7);
    setRandomSource(&source);
    // 18000 draws over 18 values expect 1000 of each; the bounds 800 and 1200 allow a 20 per cent
    // spread.
    std::vector<int> counts(18, 0);
    for (int i = 0; i < 18000; ++i)
        ++counts[static_cast<size_t>(Random(18))];
    // Uninstalled before the checks: a failing QVERIFY returns at once and would otherwise leave a
    // pointer to this local source installed.
    setRandomSource(nullptr);
    for (int c : counts)
        QVERIFY2(c > 800 && c < 1200, qPrintable(QString::number(c)));
}

void FrameworkTest::fixedSeedRepeatsAndClockSeedDiffers()
{
    // Installs the source, calls Randomize, takes 50 draws below 1000 and uninstalls it again, so
    // both engines go through the same calls.
    auto sequence = [](RandomSource& source) {
        setRandomSource(&source);
        Randomize(); // a fixed seed is kept: the sequence stays reproducible
        std::vector<int> values;
        for (int i = 0; i < 50; ++i)
            values.push_back(Random(1000));
        setRandomSource(nullptr);
        return values;
    };
    // Two engines seeded with 42 must yield the same 50 values.
    EngineRandomSource a(42);
    EngineRandomSource b(42);
    QCOMPARE(sequence(a), sequence(b));

    // Clock seeding: two generators seeded at once still differ.
    EngineRandomSource c;
    EngineRandomSource d;
    // With 50 values in 0 to 999 each, a chance match of the two sequences is vanishingly
    // unlikely.
    QVERIFY(sequence(c) != sequence(d));
}

void FrameworkTest::installedSourceIsUsed()
{
    // A stub source: draw(n) returns n - 1 and randomize only counts its calls, so Random(10)
    // giving 9 and a count of 1 show that both calls reach the installed source.
    class Constant : public RandomSource {
    public:
        void randomize() override { ++randomized; }
        int draw(int n) override { return n - 1; }
        int randomized = 0;
    } constant;
    setRandomSource(&constant);
    Randomize();
    QCOMPARE(constant.randomized, 1);
    QCOMPARE(Random(10), 9);
    setRandomSource(nullptr);
    // Once uninstalled, randomSource() falls back to another source instead of the local one.
    QVERIFY(&randomSource() != &constant);
}

void FrameworkTest::roundingTiesGoToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, -3.5 to -4.
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("-3.5") << -3.5 << 0 << -4.0;
    QTest::newRow("2.51") << 2.51 << 0 << 3.0;
    // 0.125 and 0.375 are exact in binary, so they are true ties at two places: 0.125 goes down to
    // 0.12 and 0.375 up to 0.38, each to an even last digit, while 2.51 is no tie and goes up.
    QTest::newRow("0.125 to 2") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 to 2") << 0.375 << 2 << 0.38;
}

void FrameworkTest::roundingTiesGoToEven()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    QCOMPARE(roundToPlaces(value, places), expected);
}

void FrameworkTest::multi_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<double>("expected"); // NaN: compare only zero
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.1 + 0.2 - 0.3 leaves about 5.55e-17 in doubles; Multi must read such leftovers as zero.
    QTest::newRow("decimal error") << (0.1 + 0.2 - 0.3) << true << 0.0;
    QTest::newRow("7,5 and 7,50") << (7.0 + 0.5 - 7.50) << true << 0.0;
    QTest::newRow("sum of hundredths") << (123.45 + 6.789 - 130.239) << true << 0.0;
    // 1e-10 counts as zero while 1e-9 survives, which puts the cut between these two places.
    QTest::newRow("below nine places") << 1e-10 << true << 0.0;
    QTest::newRow("ninth place") << 1e-9 << false << 1e-9;
    QTest::newRow("a hundredth") << 0.01 << false << 0.01;
    // Values past the 64-bit integer range and infinity must come back unchanged, and none of
    // these rows counts as zero.
    QTest::newRow("past a 64-bit integer") << 1e19 << false << 1e19;
    QTest::newRow("huge") << 1e300 << false << 1e300;
    QTest::newRow("huge negative") << -1e300 << false << -1e300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false
                              << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << nan << false << nan;
}

void FrameworkTest::multi()
{
    QFETCH(double, value);
    QFETCH(bool, zero);
    QFETCH(double, expected);
    QCOMPARE(isZeroAfterMulti(value), zero);
    // NaN never compares equal to itself, so for that row only the zero test runs.
    if (!std::isnan(expected))
        QCOMPARE(Multi(value), expected);
    // Six places for exercise 07.
    QCOMPARE(Multi6(2.0000004), 2.0);
}

// Answers use a decimal comma: "7.5" is rejected and ",5" reads as 0.5, while a lone sign or
// comma, blank text or 400 nines (beyond the double range) holds no number.
void FrameworkTest::readAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("blank") << QStringLiteral("  ") << false << 0.0;
    QTest::newRow("minus alone") << QStringLiteral("-") << false << 0.0;
    QTest::newRow("comma alone") << QStringLiteral(",") << false << 0.0;
    QTest::newRow("minus comma") << QStringLiteral("-,") << false << 0.0;
    QTest::newRow("too long for a double") << QString(400, QLatin1Char('9')) << false << 0.0;
    QTest::newRow("dot") << QStringLiteral("7.5") << false << 0.0;
    QTest::newRow("whole") << QStringLiteral("12") << true << 12.0;
    QTest::newRow("negative") << QStringLiteral("-3") << true << -3.0;
    QTest::newRow("comma") << QStringLiteral("7,5") << true << 7.5;
    QTest::newRow("trailing zero") << QStringLiteral("7,50") << true << 7.5;
    QTest::newRow("leading comma") << QStringLiteral(",5") << true << 0.5;
}

void FrameworkTest::readAnswer()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    // Whatever the system locale says, the comma is the decimal separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::optional<double> read = numlab::readAnswer(text);
    // Restored before any QCOMPARE, since a failing one returns at once and would leave the
    // English default in force for later tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(read.has_value(), number);
    if (number)
        QCOMPARE(*read, value);
    // A box that holds no number is simply wrong.
    if (!number)
        QVERIFY(!answerIsRight(text, [](double) { return 0.0; }));
}

// Right only for whole parts, a nonzero denominator, lowest terms and the given value: 2/4 and 2/2
// fail despite their value, while 0/7, 7/6 and 1/-6 pass.
void FrameworkTest::fractionRule_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("right");
    QTest::newRow("1/2") << "1" << "2" << 0.5 << true;
    QTest::newRow("2/4 not lowest") << "2" << "4" << 0.5 << false;
    QTest::newRow("empty numerator") << "" << "2" << 0.5 << false;
    QTest::newRow("empty denominator") << "1" << "" << 0.5 << false;
    QTest::newRow("zero denominator") << "1" << "0" << 0.5 << false;
    QTest::newRow("minus alone") << "-" << "2" << -0.5 << false;
    QTest::newRow("not whole") << "0,5" << "1" << 0.5 << false;
    QTest::newRow("improper 7/6") << "7" << "6" << 7.0 / 6.0 << true;
    QTest::newRow("one as 1/1") << "1" << "1" << 1.0 << true;
    QTest::newRow("one as 2/2") << "2" << "2" << 1.0 << false;
    QTest::newRow("negative numerator") << "-1" << "6" << -1.0 / 6.0 << true;
    QTest::newRow("negative denominator") << "1" << "-6" << -1.0 / 6.0 << true;
    QTest::newRow("zero over any") << "0" << "7" << 0.0 << true;
    QTest::newRow("wrong value") << "1" << "3" << 0.5 << false;
    QTest::newRow("huge") << QString(400, QLatin1Char('9')) << "1" << 0.5 << false;
}

void FrameworkTest::fractionRule()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(double, value);
    QFETCH(bool, right);
    QCOMPARE(fractionAnswerIsRight(numerator, denominator, value), right);
}

void FrameworkTest::pages_data()
{
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("endAtMost");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("50 by 20") << 50 << 20 << 9 << QList<int>{20, 20, 10};
    QTest::newRow("40 by 20") << 40 << 20 << 9 << QList<int>{20, 20};
    QTest::newRow("30 by 20") << 30 << 20 << 9 << QList<int>{20, 10};
    QTest::newRow("10 by 20") << 10 << 20 << 9 << QList<int>{10};
    QTest::newRow("50 fractions") << 50 << 10 << 9 << QList<int>{10, 10, 10, 10, 10};
    QTest::newRow("30 by 5") << 30 << 5 << 4 << QList<int>{5, 5, 5, 5, 5, 5};
    QTest::newRow("10 by 4") << 10 << 4 << 1 << QList<int>{4, 4, 2};
    QTest::newRow("20 by 6") << 20 << 6 << 1 << QList<int>{6, 6, 6, 2};
}

void FrameworkTest::pages()
{
    QFETCH(int, problemCount);
    QFETCH(int, pageSize);
    QFETCH(int, endAtMost);
    QFETCH(QList<int>, shown);
    // PageRules takes the page size and the endAtMost column; each page shows the page size or
    // what remains, as in 50 by 20 giving 20, 20, then 10.
    PageSession session(problemCount, PageRules{pageSize, endAtMost});
    QList<int> seen;
    // The guard caps the loop at 100 pages in case the session never reports its end.
    for (int guard = 0; guard < 100; ++guard) {
        QCOMPARE(session.state(), PageState::Answering);
        QCOMPARE(session.PageNumber(), seen.size() + 1);
        seen << session.ShownCount();
        // Every shown problem is marked right, so RightCount must come to the sum of the page
        // sizes.
        QVERIFY(session.recordCheck(std::vector<bool>(static_cast<size_t>(session.ShownCount()), true)));
        if (session.continueToNextPage() == PageSession::Step::SessionEnded)
            break;
    }
    QCOMPARE(seen, shown);
    QCOMPARE(session.state(), PageState::Finished);
    QCOMPARE(session.RightCount(), std::accumulate(shown.begin(), shown.end(), 0));
}

void FrameworkTest::checkCountsOncePerPage()
{
    PageSession session(30, PageRules{20, 9});
    // Continue before a check does nothing.
    QCOMPARE(session.continueToNextPage(), PageSession::Step::Ignored);
    std::vector<bool> verdicts(20, false);
    // 17 right and 3 wrong on the first page of 20.
    for (int k = 0; k < 17; ++k)
        verdicts[static_cast<size_t>(k)] = true;
    QVERIFY(session.recordCheck(verdicts));
    QCOMPARE(session.RightCount(), 17);
    QCOMPARE(session.WrongCount(), 3);
    // A second check of the same page counts nothing.
    QVERIFY(!session.recordCheck(verdicts));
    QCOMPARE(session.RightCount() + session.WrongCount(), 20);
    QCOMPARE(session.continueToNextPage(), PageSession::Step::NextPage);
    // The second page shows the 10 left of the 30, and RemainingCount still includes them.
    QCOMPARE(session.ShownCount(), 10);
    QCOMPARE(session.RemainingCount(), 10);
    // Verdicts missing for shown problems count as wrong; extra ones are ignored.
    QVERIFY(session.recordCheck({true, true}));
    // Two more right make 19; the 8 shown problems with no verdict join the 3 earlier wrong ones
    // for 11.
    QCOMPARE(session.RightCount(), 19);
    QCOMPARE(session.WrongCount(), 11);
    QCOMPARE(session.continueToNextPage(), PageSession::Step::SessionEnded);
    // After SessionEnded, neither continuing nor checking has any effect.
    QCOMPARE(session.continueToNextPage(), PageSession::Step::Ignored);
    QVERIFY(!session.recordCheck({true}));
}

void FrameworkTest::controlsFollowState()
{
    PageSession session(20, PageRules{20, 9});
    // Before a check, the answer, check, new set and table controls are on and continue is off;
    // recording a check flips every one of them.
    QVERIFY(session.answersEnabled() && session.checkEnabled() && session.newSetEnabled() && session.tableEnabled());
    QVERIFY(!session.continueEnabled());
    session.recordCheck({});
    QVERIFY(!session.answersEnabled() && !session.checkEnabled() && !session.newSetEnabled() && !session.tableEnabled());
    QVERIFY(session.continueEnabled());
    QCOMPARE(session.WrongCount(), 20); // all boxes empty: every problem wrong
}

void FrameworkTest::outcomeMarksOverProblemCount()
{
    // The grading table is global, so it is saved and put back before the comparisons, since a
    // failing QCOMPARE returns at once.
    const QList<GradingBand> saved = gradingTable();
    // Bands read as from, to, mark: 17 of 20 is 85 per cent and lands in {85, 95, 2}, so a band
    // includes its lower bound.
    setGradingTable({{0, 50, 5}, {50, 70, 4}, {70, 85, 3}, {85, 95, 2}, {95, 100, 1}});
    PageSession session(20, PageRules{20, 9});
    std::vector<bool> verdicts(20, true);
    verdicts[0] = verdicts[1] = verdicts[2] = false;
    session.recordCheck(verdicts);
    session.continueToNextPage();
    const SessionOutcome out = session.outcome();
    setGradingTable(saved);
    QCOMPARE(out.rightText, QStringLiteral("17"));
    QCOMPARE(out.wrongText, QStringLiteral("3"));
    QCOMPARE(out.markText, QStringLiteral("2")); // 85 per cent
}

// The exact operations the checking rules and the answer keys share: results
// in lowest terms, none for a division by 0 or a result past 64-bit parts.
void FrameworkTest::exactOperations_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("c");
    QTest::addColumn<qint64>("d");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    // Operations go in as ints and are cast back to Operation in the test.
    const int add = int(Operation::Addition), sub = int(Operation::Subtraction);
    const int mul = int(Operation::Multiplication), div = int(Operation::Division);
    const qint64 big = std::numeric_limits<qint64>::max();
    QTest::newRow("1/2 + 1/3") << add << qint64(1) << qint64(2) << qint64(1) << qint64(3) << true << qint64(5) << qint64(6);
    // 1/2 - 3/4 = -1/4: the sign sits on the numerator and the denominator stays positive.
    QTest::newRow("1/2 - 3/4, sign on top") << sub << qint64(1) << qint64(2) << qint64(3) << qint64(4) << true << qint64(-1) << qint64(4);
    QTest::newRow("2/3 x 3/4 reduced") << mul << qint64(2) << qint64(3) << qint64(3) << qint64(4) << true << qint64(1) << qint64(2);
    QTest::newRow("1/2 : 1/4 whole") << div << qint64(1) << qint64(2) << qint64(1) << qint64(4) << true << qint64(2) << qint64(1);
    // 3/5 - 6/10 is zero, which must come out as 0/1.
    QTest::newRow("0 result is 0/1") << sub << qint64(3) << qint64(5) << qint64(6) << qint64(10) << true << qint64(0) << qint64(1);
    // Dividing by 0/7 divides by zero, so there is no result.
    QTest::newRow("division by 0") << div << qint64(1) << qint64(2) << qint64(0) << qint64(7) << false << qint64(0) << qint64(0);
    // The maximum times itself overflows 64 bits, but max/3 times 3/max cancels to 1/1, so the
    // result must not hinge on forming the unreduced product.
    QTest::newRow("past 64 bits") << mul << big << qint64(1) << big << qint64(1) << false << qint64(0) << qint64(0);
    QTest::newRow("huge parts cancel") << mul << big << qint64(3) << qint64(3) << big << true << qint64(1) << qint64(1);
}

void FrameworkTest::exactOperations()
{
    QFETCH(int, operation);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, c);
    QFETCH(qint64, d);
    QFETCH(bool, defined);
    const std::optional<Rational> result = applyExactly(Operation(operation), Rational(a, b), Rational(c, d));
    QCOMPARE(result.has_value(), defined);
    // Undefined rows stop here, since there is no result to read.
    if (!defined)
        return;
    // QTEST compares with the named column of the current data row.
    QTEST(result->numerator(), "numerator");
    QTEST(result->denominator(), "denominator");
    // The floating operation agrees where the values are small.
    if (qAbs(a) < 1000 && qAbs(c) < 1000)
        QVERIFY(qAbs(apply(Operation(operation), double(a) / double(b), double(c) / double(d)) - result->toDouble()) < 1e-12);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(FrameworkTest)
#include "tst_framework.moc"
