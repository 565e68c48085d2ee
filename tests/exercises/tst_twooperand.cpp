// Exercises 01, 02, 04 and 05 without widgets: the generators of every offered
// range over many seeded pages and worksheets (forms, half rule, conditions,
// records agreeing with labels), the checking rules, data files that can
// never give a problem, and the shipped data files.
#include "TestSupport.h"
#include "Tables.h"
#include "TwoOperandAnswers.h"
#include "Templates.h"
#include "exercises/ex01/Exercise01.h"
#include "exercises/ex02/Exercise02.h"
#include "exercises/ex04/Exercise04.h"
#include "exercises/ex05/Exercise05.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>

using namespace numlab;
using namespace numlab::test;
using twooperand::Record;

namespace {

// A problem of any of the four exercises as the tests look at it.
struct Shown {
    // Taken from the problem's missing kind as an int.
    int form = 0; // 1 to 3; 0 in the fraction range
    // Index 0, 1 or 2 of the missing number among A, B and C, as given by missingSlot().
    int slot = 2;
    Record record{};
    // The shown texts of A, B, C and D in that order; D is filled only in the fraction range.
    std::array<QString, 4> labels;
};

// Copies each generated problem into a Shown. In the fraction range the form is forced to 0, so
// the checks below can tell fraction problems from the others.
template <typename P>
std::vector<Shown> shownOf(const std::vector<P>& problems, bool fractions)
{
    std::vector<Shown> out;
    for (const P& p : problems)
        out.push_back(Shown{fractions ? 0 : int(p.missing), p.missingSlot(), p.record, p.labels});
    return out;
}

// Any number other than 1, 2 and 4 falls through to exercise 05.
const ExerciseInfo& infoOf(int exercise)
{
    switch (exercise) {
    case 1: return ex01::info();
    case 2: return ex02::info();
    case 4: return ex04::info();
    default: return ex05::info();
    }
}

// Exercise 04, like any number other than 1 and 5, takes exercise 02's data layout.
DataFileLayout layoutOf(int exercise)
{
    switch (exercise) {
    case 1: return ex01::dataLayout();
    case 5: return ex05::dataLayout();
    default: return ex02::dataLayout();
    }
}

// Range 6 is the fraction range for all four exercises.
std::vector<Shown> generate(int exercise, int range, int count, const TemplateTable& table)
{
    const bool fr = range == 6;
    switch (exercise) {
    case 1: return shownOf(ex01::rules().generate(range, count, table), fr);
    case 2: return shownOf(ex02::rules().generate(range, count, table), fr);
    case 4: return shownOf(ex04::rules().generate(range, count, table), fr);
    default: return shownOf(ex05::rules().generate(range, count, table), fr);
    }
}

// The value of a label as shown: "(-45)" is -45.
double labelValue(const QString& label)
{
    // A bracketed label must also end with ")". Otherwise the result is NaN, which makes every
    // later "< tolerance" check fail. For example, "(-45)" gives "-45" and then -45, while "(-45"
    // gives NaN.
    QString t = label;
    if (t.startsWith(QLatin1Char('('))) {
        if (!t.endsWith(QLatin1Char(')')))
            return std::nan("");
        t = t.mid(1, t.size() - 2);
    }
    double v = 0;
    return tryTextToFloat(t, &v) ? v : std::nan("");
}

// The three numbers of "a op b = c" with the missing one worked out.
struct Triple {
    double a, b, c;
};

// The nested conditional picks which of a, b or c to overwrite. That one becomes
// missingNumber(exercise, record, slot), so the triple is the full equation.
Triple completed(int exercise, const Shown& s)
{
    Triple t{s.record.A, s.record.B, s.record.C};
    (s.slot == 0 ? t.a : s.slot == 1 ? t.b : t.c) = missingNumber(exercise, s.record, s.slot);
    return t;
}

bool isWhole(double v)
{
    // Counts as whole when it lies within 1e-9 of the nearest integer.
    return std::fabs(v - std::nearbyint(v)) < 1e-9;
}

// Returns the smallest d from 0 to 9 for which v times 10^d is whole within 1e-6. For example,
// 4.08 fails at 0 and 1, and at d = 2 gives 408, so the result is 2. Returns 10 when no d up to 9
// works.
int decimalsOf(double v)
{
    for (int d = 0; d <= 9; ++d) {
        const double scaled = v * std::pow(10.0, d);
        if (std::fabs(scaled - std::nearbyint(scaled)) < 1e-6)
            return d;
    }
    return 10;
}

// Builds a failure message: the four labels joined by blanks, then the form.
QString describe(const Shown& s)
{
    return QStringList(s.labels.begin(), s.labels.end()).join(QLatin1Char(' ')) +
           QStringLiteral(" form %1").arg(s.form);
}

} // namespace

class TwoOperandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reseeds with the same value before every test function, so each one sees the same sequence
    // whatever order the functions run in.
    void init()
    {
        m_random.seed(20010402);
        setRandomSource(&m_random);
    }
    // Clears the source so that later code does not keep a pointer to m_random.
    void cleanup() { setRandomSource(nullptr); }

    void layouts();
    void generators_data();
    void generators();
    void ex04Range2FormsUseTheirLines();
    void ex04Range3SmallFactor();
    void ex04ShippedRangesStayOnLevel_data();
    void ex04ShippedRangesStayOnLevel();
    void ex04Range5MultipleTest_data();
    void ex04Range5MultipleTest();
    void ex05Range4DrawsFirstS3Lines();
    void rightAnswers_data();
    void rightAnswers();
    void fractionAnswers_data();
    void fractionAnswers();
    void badDataEndsInFileError_data();
    void badDataEndsInFileError();
    void shippedFiles_data();
    void shippedFiles();
    void shippedSection3LinesPassAlone_data();
    void shippedSection3LinesPassAlone();
    void printGenerationUsesInstalledFiles();

private:
    // The seed given here is replaced in init() before any test uses it.
    EngineRandomSource m_random{1};
};

void TwoOperandTest::layouts()
{
    // Exercise 05: the dividend is 58 wide; its ":" stands in the gap
    // before the divisor, where x = 146 lies.
    const twooperand::ProblemGeometry g = twooperand::geometry(2, false, 0, ex05::slotLayout(2));
    QCOMPARE(g.labels[0], QRect(83, 145, 58, 20));
    QCOMPARE(g.answer, QRect(83, 145, 50, 20));
    QVERIFY(g.operatorSign.left() <= 146 && g.operatorSign.right() >= 146);
    // The sign starts right where the dividend label ends, 83 + 58 = 141, and is 16 wide, so it
    // covers x = 146.
    QCOMPARE(g.operatorSign, QRect(141, 145, 16, 20));
    // Range 4: dividend at 81 (70 wide), divisor at 161 (46 wide), ":" at
    // 153; the boxes keep the usual places.
    const twooperand::ProblemGeometry d = twooperand::geometry(12, false, 1, ex05::slotLayout(4));
    // Problem 12 sits in the second column, whose x positions are the first column's plus 290: 81
    // + 290 = 371, 161 + 290 = 451 and 153 + 290 = 443.
    QCOMPARE(d.labels[0], QRect(371, 145, 70, 20));
    QCOMPARE(d.labels[1], QRect(451, 145, 46, 20));
    QCOMPARE(d.answer, QRect(447, 145, 50, 20));
    QVERIFY(d.operatorSign.left() <= 153 + 290 && d.operatorSign.right() >= 153 + 290);
    QCOMPARE(d.equalsSign, QRect(497, 145, 24, 20));
    // Fractions: the signs at the height of the bars, where the operator x of
    // each exercise (142, 143, 141) lies, and "=" where exercise 04 puts it (214).
    const twooperand::ProblemGeometry f = twooperand::geometry(2, true, 2, ex05::slotLayout(6));
    for (int x : {141, 142, 143})
        QVERIFY(f.operatorSign.left() <= x && f.operatorSign.right() >= x);
    QVERIFY(f.equalsSign.left() <= 214 && f.equalsSign.right() >= 214);
    QCOMPARE(f.equalsSign.y(), 53 + 140);
    // For every problem index 1 to 20 in column 2, and for ranges 2 and 4, no label may overlap
    // the operator, the equals sign or the mark.
    for (int k = 1; k <= 20; ++k) {
        for (int range : {2, 4}) {
            const twooperand::ProblemGeometry r = twooperand::geometry(k, false, 2, ex05::slotLayout(range));
            for (const QRect& label : {r.labels[0], r.labels[1], r.labels[2]})
                QVERIFY(!label.intersects(r.operatorSign) && !label.intersects(r.equalsSign) &&
                        !label.intersects(r.mark));
        }
    }
}

void TwoOperandTest::generators_data()
{
    // Adds the "exercise" and "range" rows fetched below, one per offered range of the four
    // exercises.
    addOfferedRangeRows({1, 2, 4, 5});
}

void TwoOperandTest::generators()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    // Builds the template table from the data file of the range under test.
    const TemplateTable table = packTable(layoutOf(exercise), infoOf(exercise).range(range)->dataFile);
    const bool fractions = range == 6;
    // These ranges may only ask for form 1.
    const bool onlyForm1 = ((exercise == 1 || exercise == 2) && range == 5) ||
                           (exercise == 4 && (range == 3 || range == 4)) || (exercise == 5 && range == 4);
    // Under the half rule, exactly half of each page is form 1: 10 of 20, or 25 of 50.
    const bool halfRule = !onlyForm1 && !fractions && exercise != 5;
    // A fraction page holds 10 problems. Every sixth round (round % 6 == 5) asks for 50, the
    // worksheet size, instead.
    const int pageSize = fractions ? 10 : 20;
    QSet<int> forms;
    QSet<int> formOneCounts;
    int negatives = 0;
    int zeros = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 120; ++round) {
        const int count = round % 6 == 5 ? 50 : pageSize;
        const std::vector<Shown> problems = generate(exercise, range, count, table);
        QCOMPARE(int(problems.size()), count);
        int formOne = 0;
        for (const Shown& p : problems) {
            const Record& r = p.record;
            if (fractions) {
                QCOMPARE(p.form, 0);
                // Here A/B and C/D are the two fractions, and both denominators are at least 2.
                QVERIFY(r.B >= 2 && r.D >= 2);
                if (exercise == 4) {
                    // Exercise 04's fractions allow any sign and zero numerators, but keep the
                    // denominator product and the numerator product below 30. Negatives and zeros
                    // are counted for the check after the loop.
                    QVERIFY(r.B <= 29 && r.D <= 29 && r.B * r.D < 30);
                    QVERIFY(r.A >= -30 && r.A <= 30 && r.C >= -30 && r.C <= 30);
                    QVERIFY(std::fabs(r.A * r.C) < 30);
                    negatives += r.A < 0 || r.C < 0;
                    zeros += r.A == 0 || r.C == 0;
                } else {
                    // Exercise 02 takes exercise 01's fractions.
                    const bool likeAddition = exercise == 1 || exercise == 2;
                    // Addition and subtraction keep proper positive fractions with smaller
                    // denominators. Their denominator product may reach 25, while exercise 05's
                    // must stay below 29 and 30.
                    const int maxDenominator = likeAddition ? 16 : 29;
                    QVERIFY(r.B <= maxDenominator && r.D <= maxDenominator);
                    QVERIFY(likeAddition ? r.B * r.D <= 25 : r.B * r.D < 30);
                    QVERIFY(r.A >= 1 && r.A < r.B && r.C >= 1 && r.C < r.D);
                }
                // Reading A to D by indexing from &r.A needs the four fields to follow one another
                // in Record.
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(p.labels[size_t(i)], QString::number((&r.A)[i]));
                continue;
            }
            forms.insert(p.form);
            formOne += p.form == 1;
            // Outside fractions the fourth field is never used and stays 0.
            QCOMPARE(r.D, 0.0);
            // The labels: "0" on the missing slot, the others read back as the
            // record, negative ones in brackets, no leading zeros.
            const double fields[3] = {r.A, r.B, r.C};
            for (int i = 0; i < 3; ++i) {
                const QString& label = p.labels[size_t(i)];
                if (i == p.slot) {
                    QCOMPARE(label, QStringLiteral("0"));
                    QCOMPARE(fields[i], 0.0);
                    continue;
                }
                // The tolerance grows with the number's size and is never below 1e-9, so large
                // products are not failed for rounding.
                QVERIFY2(std::fabs(labelValue(label) - fields[i]) < 1e-9 * std::max(1.0, std::fabs(fields[i])),
                         qPrintable(describe(p)));
                QCOMPARE(label.startsWith(QLatin1Char('(')), fields[i] < 0);
                // Rejects a 0 followed by a digit, even after "(" or "-": "07" and "(-05)" fail,
                // but "0,5" passes because a comma follows the 0.
                QVERIFY2(!QRegularExpression(QStringLiteral("^\\(?-?0\\d")).match(label).hasMatch(),
                         qPrintable(describe(p)));
                QVERIFY2(label.size() <= 7, qPrintable(describe(p)));
                // No shown number is 0. Shown negatives are counted so the end of the test can
                // check in which range they appear.
                QVERIFY(fields[i] != 0);
                negatives += fields[i] < 0;
            }
            const Triple t = completed(exercise, p);
            const QString what = describe(p);
            if (exercise == 1) {
                // Checks the sum on the completed triple, then the bounds of each range. Ranges 1
                // to 4 are positive, and ranges up to 3 are whole.
                QVERIFY2(std::fabs(t.a + t.b - t.c) < 1e-9 * std::max(1.0, std::fabs(t.c)), qPrintable(what));
                if (range <= 4)
                    QVERIFY2(t.a > 0 && t.b > 0 && t.c > 0, qPrintable(what));
                if (range == 1)
                    QVERIFY2(t.c < 20 && isWhole(t.a) && isWhole(t.b), qPrintable(what));
                if (range == 2)
                    QVERIFY2(t.a < 100 && t.b < 100 && t.c < 100, qPrintable(what));
                if (range <= 3)
                    QVERIFY(isWhole(t.a) && isWhole(t.b) && isWhole(t.c));
            } else if (exercise == 2) {
                // The same checks for the difference. The tolerance is absolute here, not scaled.
                QVERIFY2(std::fabs(t.a - t.b - t.c) < 1e-9, qPrintable(what));
                if (range <= 4)
                    QVERIFY2(t.a > 0 && t.b > 0 && t.c > 0, qPrintable(what));
                if (range == 1)
                    QVERIFY2(t.a < 20 && isWhole(t.a) && isWhole(t.b), qPrintable(what));
                if (range == 2)
                    QVERIFY2(t.a < 100 && t.b < 100 && t.c < 100, qPrintable(what));
                if (range <= 3)
                    QVERIFY(isWhole(t.a) && isWhole(t.b) && isWhole(t.c));
            } else if (exercise == 4) {
                QVERIFY2(std::fabs(t.a * t.b - t.c) < 1e-9 * std::max(1.0, std::fabs(t.c)), qPrintable(what));
                if (range != 5)
                    QVERIFY(t.a > 0 && t.b > 0);
                // In range 2, a product to find uses times-table factors up to 9. A factor to find
                // gives a product up to 99 and a whole missing factor.
                if (range == 2 && p.form == 1)
                    QVERIFY2(t.a <= 9 && t.b <= 9, qPrintable(what));
                if (range == 2 && p.form != 1)
                    QVERIFY2(t.c <= 99 && isWhole(p.slot == 0 ? t.a : t.b), qPrintable(what));
                // A product in range 4 has at most three decimals, for example 1,2 · 3,4 = 4,08
                // with two.
                if (range == 4)
                    QVERIFY2(decimalsOf(t.c) <= 3, qPrintable(what));
                // In range 5, a factor to find must come out positive and whole, even when the
                // given numbers are negative or decimal.
                if (range == 5 && p.form != 1) {
                    const double missing = p.slot == 0 ? t.a : t.b;
                    QVERIFY2(missing > 0 && isWhole(missing), qPrintable(what));
                }
            } else {
                // No number of a quotient may be 0, and all are whole except in range 4.
                QVERIFY2(std::fabs(t.a / t.b - t.c) < 1e-9 * std::max(1.0, std::fabs(t.c)), qPrintable(what));
                QVERIFY(t.b != 0 && t.c != 0 && t.a != 0);
                if (range != 4)
                    QVERIFY2(isWhole(t.a) && isWhole(t.b) && isWhole(t.c), qPrintable(what));
                // In range 2 the divisor is 1 to 9. The quotient stays below 10 unless the divisor
                // is the missing number.
                if (range == 2) {
                    QVERIFY2(t.b >= 1 && t.b < 10, qPrintable(what));
                    if (p.form != 3)
                        QVERIFY2(t.c < 10, qPrintable(what));
                }
                // Range 4's dividends are decimals between 0.000001 and 1000000.
                if (range == 4)
                    QVERIFY2(t.a > 0.000001 && t.a < 1000000, qPrintable(what));
            }
        }
        // The half rule is checked per page, 50-problem worksheets included.
        if (halfRule)
            QCOMPARE(formOne, count / 2);
        // Only 20-problem pages are gathered, so that for exercise 05 the spread of form-1 counts
        // compares pages of one size.
        if (!fractions && count == pageSize)
            formOneCounts.insert(formOne);
    }
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    if (fractions) {
        // Over 120 pages, exercise 04 fractions must show more than 100 negatives and more than 10
        // zero numerators.
        if (exercise == 4)
            QVERIFY(negatives > 100 && zeros > 10);
        return;
    }
    // Every page together must show all three forms, or only form 1 where the range allows nothing
    // else.
    QCOMPARE(forms, onlyForm1 ? QSet<int>{1} : (QSet<int>{1, 2, 3}));
    // Exercise 05 draws each form on its own: the pages differ in how many
    // quotients they ask for.
    if (exercise == 5 && !onlyForm1)
        QVERIFY(formOneCounts.size() > 3);
    // Shown negatives occur in range 5 and in no other range.
    QCOMPARE(negatives > 0, range == 5);
}

void TwoOperandTest::ex04Range2FormsUseTheirLines()
{
    // Three-digit numbers on the product lines, one digit and a product of
    // up to two on the last line.
    const TemplateTable table =
        tableOf(layoutOf(4), {"A nnn B nnn", "A nnn0 B nnn", "A n B nn"}, QStringLiteral("P04do.dat"));
    QSet<QString> products;
    for (int page = 0; page < 100; ++page) {
        for (const Shown& p : shownOf(ex04::VygenerujDo100(20, table), false)) {
            // The given factor is the label that is not missing: the second if the first is
            // missing, otherwise the first.
            const QString x = p.labels[size_t(p.slot == 0 ? 1 : 0)];
            if (p.form == 1) {
                QVERIFY2(p.labels[0].size() >= 3 && p.labels[1].size() >= 3, qPrintable(describe(p)));
            } else {
                QVERIFY2(x.size() == 1 && x != QLatin1String("0"), qPrintable(describe(p)));
                QVERIFY(p.labels[2].size() <= 2);
                products.insert(p.labels[2]);
            }
        }
    }
    // A product of "05" is shown as 5.
    QVERIFY(products.contains(QStringLiteral("5")));
    // One line alone cannot serve both kinds of problem.
    const TemplateTable single = tableOf(layoutOf(4), {"A n B nn"}, QStringLiteral("P04do.dat"));
    // With the single two-factor line, generation must stop with a FileError.
    QVERIFY_THROWS_EXCEPTION(FileError, ex04::VygenerujDo100(20, single));
}

void TwoOperandTest::ex04Range3SmallFactor()
{
    // Each problem must use 2 as one factor. Over 50 pages, both orders (2 first and 2 second)
    // must appear.
    const TemplateTable byTwo = tableOf(layoutOf(4), {"A n B nn", "A nnn B nn0"}, QStringLiteral("P04pres.dat"));
    QSet<int> orders;
    for (int page = 0; page < 50; ++page) {
        for (const Shown& p : shownOf(ex04::VygenerujPres100(20, byTwo), false)) {
            QVERIFY2(p.record.A == 2 || p.record.B == 2, qPrintable(describe(p)));
            orders.insert(p.record.A == 2 ? 1 : 2);
        }
    }
    QCOMPARE(orders.size(), 2);
    // A lone "n" gives 2 to 9; the large factor's digits 0 to 9 may lead with 0.
    const TemplateTable small = tableOf(layoutOf(4), {"A n B nnn"}, QStringLiteral("P04pres.dat"));
    QSet<int> smallFactors;
    bool shorter = false;
    for (int page = 0; page < 50; ++page) {
        for (const Shown& p : shownOf(ex04::VygenerujPres100(20, small), false)) {
            // One factor is always 2 to 9. Over 50 pages both 2 and 9 must appear, and so must a
            // large factor below 100, which shows that a leading 0 was dropped. The first label
            // must match floatToText of A.
            const bool aSmall = p.record.A >= 2 && p.record.A <= 9;
            QVERIFY2(aSmall || (p.record.B >= 2 && p.record.B <= 9), qPrintable(describe(p)));
            smallFactors.insert(int(aSmall ? p.record.A : p.record.B));
            shorter = shorter || std::max(p.record.A, p.record.B) < 100;
            QCOMPARE(p.labels[0], floatToText(p.record.A));
        }
    }
    QVERIFY(smallFactors.contains(2) && smallFactors.contains(9));
    QVERIFY(shorter);
}

void TwoOperandTest::ex04ShippedRangesStayOnLevel_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("do 100") << 2;
    QTest::newRow("pres 100") << 3;
}

void TwoOperandTest::ex04ShippedRangesStayOnLevel()
{
    // "do 100" practises the times table up to 10 x 10, the factor to find
    // included; "přes 100" multiplies a number of two or more places to a
    // product over 100.
    QFETCH(int, range);
    // Takes the range's real data file over 300 pages, so rare templates are reached too.
    const TemplateTable table = packTable(layoutOf(4), infoOf(4).range(range)->dataFile);
    for (int page = 0; page < 300; ++page) {
        for (const Shown& p : generate(4, range, 20, table)) {
            const Triple t = completed(4, p);
            QVERIFY2(isWhole(t.a) && isWhole(t.b) && t.a * t.b == t.c, qPrintable(describe(p)));
            if (range == 2) {
                QVERIFY2(t.a >= 1 && t.a <= ex04::TimesTableLimit && t.b >= 1 && t.b <= ex04::TimesTableLimit,
                         qPrintable(describe(p)));
            } else {
                // For "přes 100", the larger factor is at least 10 and the product is above 100.
                QVERIFY2(std::max(t.a, t.b) >= 10 && t.c > 100, qPrintable(describe(p)));
            }
        }
    }
}

void TwoOperandTest::ex04Range5MultipleTest_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("whole");
    // The rows pair a given factor x with a product y. 1,14 is 2 × 0,57 and -12 is 3 × -4, so both
    // are whole. 10 is 2,5 × 4, so it is not. An x of 0 is refused, and so is 0,00004, though 1 is
    // 25000 times it.
    QTest::newRow("0,57 and 1,14") << 0.57 << 1.14 << true;
    QTest::newRow("0,3 and 0,9") << 0.3 << 0.9 << true;
    QTest::newRow("-4 and -12") << -4.0 << -12.0 << true;
    QTest::newRow("4 and 10") << 4.0 << 10.0 << false;
    QTest::newRow("x 0,00004") << 0.00004 << 1.0 << false;
    QTest::newRow("x 0") << 0.0 << 5.0 << false;
}

void TwoOperandTest::ex04Range5MultipleTest()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, whole);
    QCOMPARE(ex04::missingFactorIsWhole(x, y), whole);
}

void TwoOperandTest::ex05Range4DrawsFirstS3Lines()
{
    // s1 = 3, s3 = 2: only the first two lines (divisors of one and two
    // places) serve.
    const TemplateTable table = tableOf(
        layoutOf(5), {"A n,n B n", "A n,n B nn", "A n,n B nnn", ";", "A n B n", "$", "A nn B n", "A nn B n"},
        QStringLiteral("P05des.dat"));
    QSet<int> places;
    for (int page = 0; page < 50; ++page) {
        for (const Shown& p : shownOf(ex05::VygenerujDesetinna(20, table), false)) {
            // Every problem must be form 1, and the divisor labels must be one or two places long
            // only.
            QCOMPARE(p.form, 1);
            places.insert(int(p.labels[1].size()));
        }
    }
    QCOMPARE(places, (QSet<int>{1, 2}));
}

namespace {

// One answer-checking case: the exercise, its form, and the record with 0 in the missing slot.
struct Case {
    int exercise;
    int form;
    Record record;
};

// Builds a problem of the chosen exercise from the form and record, then asks that exercise's
// rules whether the typed answer is right. Any number other than 1, 2 and 4 goes to exercise 05.
bool judge(const Case& c, const QString& answer)
{
    switch (c.exercise) {
    case 1: {
        ex01::Problem p;
        p.missing = ex01::Missing(c.form);
        p.record = c.record;
        return ex01::rules().isRight(p, answer);
    }
    case 2: {
        ex02::Problem p;
        p.missing = ex02::Missing(c.form);
        p.record = c.record;
        return ex02::rules().isRight(p, answer);
    }
    case 4: {
        ex04::Problem p;
        p.missing = ex04::Missing(c.form);
        p.record = c.record;
        return ex04::rules().isRight(p, answer);
    }
    default: {
        ex05::Problem p;
        p.missing = ex05::Missing(c.form);
        p.record = c.record;
        return ex05::rules().isRight(p, answer);
    }
    }
}

// Only the record is set. The fraction check gets the typed numerator n and denominator m
// separately.
bool judgeFraction(int exercise, const Record& r, const QString& n, const QString& m)
{
    switch (exercise) {
    case 1: {
        ex01::Problem p;
        p.record = r;
        return ex01::rules().isFractionRight(p, n, m);
    }
    case 2: {
        ex02::Problem p;
        p.record = r;
        return ex02::rules().isFractionRight(p, n, m);
    }
    case 4: {
        ex04::Problem p;
        p.record = r;
        return ex04::rules().isFractionRight(p, n, m);
    }
    default: {
        ex05::Problem p;
        p.record = r;
        return ex05::rules().isFractionRight(p, n, m);
    }
    }
}

} // namespace

void TwoOperandTest::rightAnswers_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Exercise 01: form 1 sum, 2 second addend, 3 first addend; the
    // missing number is 0 in the record.
    QTest::newRow("01 7 + 0,5 = 7,5") << 1 << 1 << 7.0 << 0.5 << 0.0 << "7,5" << true;
    QTest::newRow("01 7 + 0,5 = 7,50") << 1 << 1 << 7.0 << 0.5 << 0.0 << "7,50" << true;
    QTest::newRow("01 7 + 0,5 = 7,4") << 1 << 1 << 7.0 << 0.5 << 0.0 << "7,4" << false;
    QTest::newRow("01 dot") << 1 << 1 << 7.0 << 0.5 << 0.0 << "7.5" << false;
    QTest::newRow("01 empty") << 1 << 1 << 7.0 << 0.5 << 0.0 << "" << false;
    QTest::newRow("01 minus alone") << 1 << 1 << 7.0 << 0.5 << 0.0 << "-" << false;
    QTest::newRow("01 huge") << 1 << 1 << 7.0 << 0.5 << 0.0 << QString(400, QLatin1Char('9')) << false;
    QTest::newRow("01 many digits") << 1 << 1 << 7.0 << 0.5 << 0.0 << QString(300, QLatin1Char('9')) << false;
    QTest::newRow("01 (-5) + 2 = -3") << 1 << 1 << -5.0 << 2.0 << 0.0 << "-3" << true;
    QTest::newRow("01 (-5) + 2 = 3") << 1 << 1 << -5.0 << 2.0 << 0.0 << "3" << false;
    QTest::newRow("01 ? + 7 = 12") << 1 << 3 << 0.0 << 7.0 << 12.0 << "5" << true;
    QTest::newRow("01 ? + 7 = 12, 7") << 1 << 3 << 0.0 << 7.0 << 12.0 << "7" << false;
    QTest::newRow("01 5 + ? = 12") << 1 << 2 << 5.0 << 0.0 << 12.0 << "7" << true;
    QTest::newRow("01 5 + ? = 12, 5") << 1 << 2 << 5.0 << 0.0 << 12.0 << "5" << false;
    QTest::newRow("01 0,1 + ? = 0,3") << 1 << 2 << 0.1 << 0.0 << 0.3 << "0,2" << true;
    QTest::newRow("01 9876 + 5432") << 1 << 1 << 9876.0 << 5432.0 << 0.0 << "15308" << true;
    // Exercise 02: form 1 difference, 2 subtrahend, 3 minuend.
    QTest::newRow("02 (-5) - 3 = -8") << 2 << 1 << -5.0 << 3.0 << 0.0 << "-8" << true;
    QTest::newRow("02 (-5) - 3 = 8") << 2 << 1 << -5.0 << 3.0 << 0.0 << "8" << false;
    QTest::newRow("02 42 - ? = 30") << 2 << 2 << 42.0 << 0.0 << 30.0 << "12" << true;
    QTest::newRow("02 ? - 5 = 15") << 2 << 3 << 0.0 << 5.0 << 15.0 << "20" << true;
    QTest::newRow("02 ? - 5 = 15, 10") << 2 << 3 << 0.0 << 5.0 << 15.0 << "10" << false;
    QTest::newRow("02 7,5 - 2,25 = 5,25") << 2 << 1 << 7.5 << 2.25 << 0.0 << "5,250" << true;
    QTest::newRow("02 empty") << 2 << 1 << 7.0 << 2.0 << 0.0 << "" << false;
    QTest::newRow("02 minus alone") << 2 << 1 << 7.0 << 2.0 << 0.0 << "-" << false;
    QTest::newRow("02 1e5") << 2 << 1 << 100005.0 << 5.0 << 0.0 << "1e5" << false;
    // Exercise 04: form 1 product, 2 second factor, 3 first factor.
    QTest::newRow("04 1,2 . 3,4 = 4,08") << 4 << 1 << 1.2 << 3.4 << 0.0 << "4,08" << true;
    QTest::newRow("04 1,2 . 3,4 = 4,080") << 4 << 1 << 1.2 << 3.4 << 0.0 << "4,080" << true;
    QTest::newRow("04 1,2 . 3,4 = 4,8") << 4 << 1 << 1.2 << 3.4 << 0.0 << "4,8" << false;
    QTest::newRow("04 (-3) . ? = (-12)") << 4 << 2 << -3.0 << 0.0 << -12.0 << "4" << true;
    QTest::newRow("04 (-3) . ? = (-12), -4") << 4 << 2 << -3.0 << 0.0 << -12.0 << "-4" << false;
    QTest::newRow("04 ? . 8 = 24") << 4 << 3 << 0.0 << 8.0 << 24.0 << "3" << true;
    QTest::newRow("04 1e5") << 4 << 1 << 1000.0 << 100.0 << 0.0 << "1e5" << false;
    QTest::newRow("04 minus alone") << 4 << 1 << 2.0 << 3.0 << 0.0 << "-" << false;
    // Exercise 05: form 1 quotient, 2 dividend, 3 divisor.
    QTest::newRow("05 (-42) : ? = 6") << 5 << 3 << -42.0 << 0.0 << 6.0 << "-7" << true;
    QTest::newRow("05 (-42) : ? = 6, 7") << 5 << 3 << -42.0 << 0.0 << 6.0 << "7" << false;
    QTest::newRow("05 divisor 0") << 5 << 3 << 0.0 << 0.0 << 0.0 << "0" << false;
    QTest::newRow("05 36 : ? = 9, 0") << 5 << 3 << 36.0 << 0.0 << 9.0 << "0" << false;
    QTest::newRow("05 36 : ? = 9") << 5 << 3 << 36.0 << 0.0 << 9.0 << "4" << true;
    QTest::newRow("05 ? : 5 = 4") << 5 << 2 << 0.0 << 5.0 << 4.0 << "20" << true;
    QTest::newRow("05 ? : 5 = 4, 0,8") << 5 << 2 << 0.0 << 5.0 << 4.0 << "0,8" << false;
    // The dividend is computed as 1.2 * 3.4 in double, not written as 4.08, so it may not equal
    // 4.08 exactly.
    QTest::newRow("05 4,08 : 3,4 = 1,2") << 5 << 1 << 1.2 * 3.4 << 3.4 << 0.0 << "1,2" << true;
    QTest::newRow("05 56 : 8 = 7") << 5 << 1 << 56.0 << 8.0 << 0.0 << "7" << true;
    QTest::newRow("05 empty") << 5 << 1 << 56.0 << 8.0 << 0.0 << "" << false;
    QTest::newRow("05 1e5") << 5 << 2 << 0.0 << 1000.0 << 100.0 << "1e5" << false;
}

void TwoOperandTest::rightAnswers()
{
    QFETCH(int, exercise);
    QFETCH(int, form);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    // The fourth record field is 0 for these non-fraction cases.
    QCOMPARE(judge(Case{exercise, form, {a, b, c, 0}}, answer), right);
}

void TwoOperandTest::fractionAnswers_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("m");
    QTest::addColumn<bool>("right");
    // Each list is numerator, denominator, numerator, denominator. By the rows, the result must be
    // in lowest terms (2/4 and 14/12 are wrong). The sign may sit on either part, a zero result
    // takes any nonzero denominator, and a 0 denominator is always wrong.
    const QList<double> quarters = {1, 4, 1, 4};
    QTest::newRow("01 1/4 + 1/4 = 1/2") << 1 << quarters << "1" << "2" << true;
    QTest::newRow("01 1/4 + 1/4 = 2/4") << 1 << quarters << "2" << "4" << false;
    QTest::newRow("01 empty numerator") << 1 << quarters << "" << "2" << false;
    QTest::newRow("01 empty denominator") << 1 << quarters << "1" << "" << false;
    QTest::newRow("01 zero denominator") << 1 << quarters << "1" << "0" << false;
    QTest::newRow("01 minus alone") << 1 << quarters << "-" << "2" << false;
    const QList<double> halves = {1, 2, 1, 2};
    QTest::newRow("01 1/2 + 1/2 = 1/1") << 1 << halves << "1" << "1" << true;
    QTest::newRow("01 1/2 + 1/2 = 2/2") << 1 << halves << "2" << "2" << false;
    const QList<double> improper = {1, 2, 2, 3};
    QTest::newRow("01 1/2 + 2/3 = 7/6") << 1 << improper << "7" << "6" << true;
    QTest::newRow("01 1/2 + 2/3 = 14/12") << 1 << improper << "14" << "12" << false;
    QTest::newRow("01 1/2 + 2/3 = 3/5") << 1 << improper << "3" << "5" << false;
    const QList<double> thirdHalf = {1, 3, 1, 2};
    QTest::newRow("02 1/3 - 1/2 = -1/6") << 2 << thirdHalf << "-1" << "6" << true;
    QTest::newRow("02 1/3 - 1/2 = 1/-6") << 2 << thirdHalf << "1" << "-6" << true;
    QTest::newRow("02 1/3 - 1/2 = 1/6") << 2 << thirdHalf << "1" << "6" << false;
    QTest::newRow("02 1/3 - 1/2 = -2/12") << 2 << thirdHalf << "-2" << "12" << false;
    const QList<double> zero = {1, 2, 2, 4};
    QTest::newRow("02 1/2 - 2/4 = 0/1") << 2 << zero << "0" << "1" << true;
    QTest::newRow("02 1/2 - 2/4 = 0/7") << 2 << zero << "0" << "7" << true;
    QTest::newRow("02 1/2 - 2/4 = 0/0") << 2 << zero << "0" << "0" << false;
    QTest::newRow("02 1/2 - 2/4 empty") << 2 << zero << "" << "1" << false;
    const QList<double> product = {-3, 4, 2, 5};
    QTest::newRow("04 -3/4 . 2/5 = -3/10") << 4 << product << "-3" << "10" << true;
    QTest::newRow("04 -3/4 . 2/5 = 3/-10") << 4 << product << "3" << "-10" << true;
    QTest::newRow("04 -3/4 . 2/5 = -6/20") << 4 << product << "-6" << "20" << false;
    QTest::newRow("04 -3/4 . 2/5 = 3/10") << 4 << product << "3" << "10" << false;
    QTest::newRow("04 -3/4 . 2/5 minus alone") << 4 << product << "-" << "10" << false;
    QTest::newRow("04 0/3 . 2/5 = 0/1") << 4 << QList<double>{0, 3, 2, 5} << "0" << "1" << true;
    const QList<double> quotient = {1, 2, 1, 4};
    QTest::newRow("05 1/2 : 1/4 = 2/1") << 5 << quotient << "2" << "1" << true;
    QTest::newRow("05 1/2 : 1/4 = 4/2") << 5 << quotient << "4" << "2" << false;
    QTest::newRow("05 1/2 : 1/4 = 2/0") << 5 << quotient << "2" << "0" << false;
    QTest::newRow("05 1/2 : 1/4 = 1e5") << 5 << quotient << "1e5" << "1" << false;
}

void TwoOperandTest::fractionAnswers()
{
    QFETCH(int, exercise);
    QFETCH(QList<double>, fractions);
    QFETCH(QString, n);
    QFETCH(QString, m);
    QFETCH(bool, right);
    QCOMPARE(judgeFraction(exercise, {fractions[0], fractions[1], fractions[2], fractions[3]}, n, m), right);
}

void TwoOperandTest::badDataEndsInFileError_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("lines");
    // Each row gives template lines from which the range can never make a valid problem, for
    // example three-digit addends for sums under 100, or section 3 lines that can never divide.
    QTest::newRow("01 do 100 from three digits") << 1 << 2 << QStringList{"A nnn B nn"};
    QTest::newRow("01 do 100 from round hundreds") << 1 << 2 << QStringList{"A n00 B n00", "A nn0 B n00"};
    QTest::newRow("01 do 100 sums never below 100") << 1 << 2 << QStringList{"A n0 B 90"};
    QTest::newRow("01 přes 100 only zeros") << 1 << 3 << QStringList{"A 0 B nnn"};
    QTest::newRow("01 empty templates") << 1 << 3 << QStringList{"A B"};
    QTest::newRow("01 zap empty templates") << 1 << 5 << QStringList{"A B"};
    QTest::newRow("01 two commas") << 1 << 4 << QStringList{"A n,n,n B n"};
    QTest::newRow("05 section 3 can never divide") << 5 << 2 << QStringList{"A n B n", ";", "A n B n", "$", "A n B nn"};
    QTest::newRow("05 section 3 divisor never below 10") << 5 << 2 << QStringList{"A n B n", ";", "A n B n", "$", "A nn0 B 1"};
    QTest::newRow("05 section 3 reads 0") << 5 << 3 << QStringList{"A n B n", ";", "A n B n", "$", "A 0 B n"};
    QTest::newRow("05 templates read 0") << 5 << 3 << QStringList{"A 0 B n", ";", "A n B 0", "$", "A 0 B 0"};
    QTest::newRow("05 range 4 s3 > s1") << 5 << 4 << QStringList{"A n,n B n", ";", "A n B n", "$", "A n B n", "A n B n"};
    QTest::newRow("05 range 4 products too small") << 5 << 4 << QStringList{"A 0,000n B 0,000n", ";", "A n B n", "$", "A n B n"};
    QTest::newRow("05 range 5 section 3 never whole") << 5 << 5 << QStringList{"A n B n", ";", "A n B n", "$", "A n,n B n0"};
    QTest::newRow("04 range 2 one line") << 4 << 2 << QStringList{"A n B nn"};
    QTest::newRow("04 range 2 never a multiple") << 4 << 2 << QStringList{"A n B n", "A n,n B n,n"};
    QTest::newRow("04 range 5 never a whole factor") << 4 << 5 << QStringList{"A 0,00000n B n"};
    QTest::newRow("04 range 3 only zeros") << 4 << 3 << QStringList{"A 0 B 0"};
    QTest::newRow("02 range 2 difference never positive") << 2 << 2 << QStringList{"A n B nn"};
    QTest::newRow("02 range 3 empty templates") << 2 << 3 << QStringList{"A B"};
}

void TwoOperandTest::badDataEndsInFileError()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    QFETCH(QStringList, lines);
    // The error message must name the file, here for example "P01bad.dat".
    const QString name = QStringLiteral("P0%1bad.dat").arg(exercise);
    const TemplateTable table = tableOf(layoutOf(exercise), lines, name);
    QElapsedTimer timer;
    timer.start();
    try {
        // Twenty pages give generation the chance to run into the bad lines. Reaching QFAIL means
        // none of them threw.
        for (int page = 0; page < 20; ++page)
            generate(exercise, range, 20, table);
        QFAIL("generation should stop with a data-file error");
    } catch (const FileError& e) {
        QVERIFY2(e.message().contains(name), qPrintable(e.message()));
    }
    // The error must come within 5 s, so a bad file cannot make generation spin.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void TwoOperandTest::shippedFiles_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("range");
    // Ranges 2 to 5 of each of the four exercises, 16 rows in all.
    for (int exercise : {1, 2, 4, 5}) {
        for (int range = 2; range <= 5; ++range)
            QTest::addRow("P0%d range %d", exercise, range) << exercise << range;
    }
}

void TwoOperandTest::shippedFiles()
{
    QFETCH(int, exercise);
    QFETCH(int, range);
    const QString file = infoOf(exercise).range(range)->dataFile;
    const QStringList lines = datapack::templateLines(file);
    // A file needs at least two lines.
    QVERIFY2(lines.size() >= 2, qPrintable(file));
    const TemplateTable table = tableOf(layoutOf(exercise), lines, file);
    // Exercise 01's files give a choice of at least five lines.
    if (exercise == 1)
        QVERIFY2(table.TemplateCount() >= 5, qPrintable(file));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(file));
        // Templates never carry a minus, and a comma appears only in range 4's files. If a line
        // has a comma while the range is not 4, the two sides of the comparison differ.
        QVERIFY2(!line.contains(QLatin1Char('-')), qPrintable(line));
        QCOMPARE(line.contains(QLatin1Char(',')), line.contains(QLatin1Char(',')) && range == 4);
        // ";" and "$" end sections 1 and 2 and hold no templates. templateAt counts lines from 1,
        // hence i + 1.
        if (line == QLatin1String(";") || line == QLatin1String("$"))
            continue;
        const QString first = table.templateAt(i + 1, 1);
        const QString second = table.templateAt(i + 1, 2);
        QVERIFY2(first.contains(QLatin1Char('n')) && second.contains(QLatin1Char('n')), qPrintable(line));
        if (exercise == 2) {
            // The first template is the minuend: it has at least as many
            // whole places as the second.
            QVERIFY2(first.section(QLatin1Char(','), 0, 0).size() >= second.section(QLatin1Char(','), 0, 0).size(),
                     qPrintable(line));
        }
    }
    // Exercise 04's "do 100" file is all "A n B n" lines with a last "A n B nn".
    if (exercise == 4 && range == 2) {
        for (int i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines[i], QStringLiteral("A n B n"));
        QCOMPARE(lines.last(), QStringLiteral("A n B nn"));
    }
    if (exercise == 4 && range == 3) {
        // The first factor (digits 1 to 9) has two or more places; the
        // second (digits 0 to 9, never 0 itself) cannot make the product
        // 100 or less: at its least its last "n" is 1, the others 0.
        for (int i = 1; i <= table.TemplateCount(); ++i) {
            const QString first = table.templateAt(i, 1);
            QString second = table.templateAt(i, 2);
            QVERIFY2(first.size() >= 2 && second != QLatin1String("nn") && second != QLatin1String("nn0"),
                     qPrintable(lines[i - 1]));
            // For example, first "nnn" and second "n": the least values are 111 and 1, giving 111,
            // which is above 100.
            const qsizetype last = second.lastIndexOf(QLatin1Char('n'));
            second.replace(QLatin1Char('n'), QLatin1Char('0'));
            second[last] = QLatin1Char('1');
            const double least = QString(first).replace(QLatin1Char('n'), QLatin1Char('1')).toDouble() * second.toDouble();
            QVERIFY2(least > 100, qPrintable(lines[i - 1]));
        }
    }
    if (exercise == 5) {
        // Exercise 05 files need all three sections, and range 4's section 3 has as many lines as
        // section 1.
        QVERIFY(table.SectionCount(1) > 0 && table.SectionCount(2) > 0 && table.SectionCount(3) > 0);
        if (range == 4)
            QCOMPARE(table.SectionCount(3), table.SectionCount(1));
        if (range == 2 || range == 5) {
            for (int line = 1; line <= table.TemplateCount(); ++line) {
                // Lines of one character are the separators.
                if (lines[line - 1].size() == 1)
                    continue;
                const bool third = line > table.SectionCount(1) + table.SectionCount(2) + 2;
                // In ranges 2 and 5, section 3 lines have a two-character first template. All
                // other first templates, and every second template, are one character.
                QCOMPARE(table.templateAt(line, 1).size(), third ? 2 : 1);
                QCOMPARE(table.templateAt(line, 2).size(), 1);
            }
        }
    }
    // Many pages and worksheets in program seeding, quickly.
    setRandomSource(nullptr);
    QElapsedTimer timer;
    timer.start();
    // 200 rounds, every fourth a 50-problem worksheet, within 10 s.
    for (int round = 0; round < 200; ++round)
        QCOMPARE(int(generate(exercise, range, round % 4 == 0 ? 50 : 20, table).size()), round % 4 == 0 ? 50 : 20);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

void TwoOperandTest::shippedSection3LinesPassAlone_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("line");
    for (int range : {2, 3, 5}) {
        const TemplateTable table = packTable(layoutOf(5), infoOf(5).range(range)->dataFile);
        // The first line after sections 1 and 2 and their two separators. Each section 3 line of
        // ranges 2, 3 and 5 becomes its own row.
        const int from = table.SectionCount(1) + table.SectionCount(2) + 3;
        for (int line = from; line <= table.TemplateCount(); ++line)
            QTest::addRow("range %d line %d", range, line)
                << range << QStringLiteral("A %1 B %2").arg(table.templateAt(line, 1), table.templateAt(line, 2));
    }
}

void TwoOperandTest::shippedSection3LinesPassAlone()
{
    QFETCH(int, range);
    QFETCH(QString, line);
    const TemplateTable table =
        tableOf(layoutOf(5), {"A n B n", ";", "A n B n", "$", line}, QStringLiteral("P05one.dat"));
    setRandomSource(nullptr);
    int divisors = 0;
    for (int page = 0; page < 30; ++page) {
        for (const Shown& p : shownOf(ex05::rules().generate(range, 20, table), false))
            divisors += p.form == 3;
    }
    QVERIFY(divisors > 100);
}

void TwoOperandTest::printGenerationUsesInstalledFiles()
{
    // Writes an ini file and a full data pack, then loads them, so the print generators below read
    // installed files, not tables built in the test.
    Installation inst;
    inst.writeStandardIni();
    inst.writeFullPack();
    inst.load();
    for (int range = 1; range <= 6; ++range) {
        const std::vector<ex01::Problem> sheet = ex01::rules().generateForPrint(range, 50);
        QCOMPARE(int(sheet.size()), 50);
        // The half rule counts over the whole worksheet.
        if (range <= 4)
            QCOMPARE(std::count_if(sheet.begin(), sheet.end(),
                                   [](const ex01::Problem& p) { return p.missing == ex01::Missing::Sum; }),
                     25);
        // A 30-problem worksheet fills records 0 to 29 and leaves records 30 to 49 zero.
        const ex01::Worksheet sums = ex01::worksheetRecords(ex01::rules().generateForPrint(range, 30));
        QVERIFY(sums[29].B != 0 || sums[29].A != 0);
        QCOMPARE(sums[30].A, 0.0);
        QCOMPARE(sums[49].D, 0.0);
        QCOMPARE(int(ex02::rules().generateForPrint(range, 50).size()), 50);
        const auto records = twooperand::worksheetRecords(ex02::rules().generateForPrint(range, 30));
        QVERIFY(records[29].A != 0 || records[29].B != 0);
        QCOMPARE(records[30].A, 0.0);
        if (range >= 2) {
            QCOMPARE(int(ex04::rules().generateForPrint(range, 50).size()), 50);
            QCOMPARE(int(ex05::rules().generateForPrint(range, 40).size()), 40);
        }
    }
    // Ranges that an exercise does not offer give empty worksheets: range 7 for exercise 01, and
    // range 1 for 04 and 05.
    QVERIFY(ex01::rules().generateForPrint(7, 20).empty());
    QVERIFY(ex04::rules().generateForPrint(1, 20).empty());
    QVERIFY(ex05::rules().generateForPrint(1, 20).empty());
    // The half rule counts over the whole worksheet.
    const std::vector<ex04::Problem> sheet = ex04::rules().generateForPrint(2, 50);
    QCOMPARE(std::count_if(sheet.begin(), sheet.end(), [](const ex04::Problem& p) { return p.missing == ex04::Missing::Product; }),
             25);
}

QTEST_MAIN(TwoOperandTest)
#include "tst_twooperand.moc"
