// What exercise 01 alone has, without widgets: how its half rule spreads the
// sums over a page, the variety of its template ranges, the signs of its
// negative range and the denominators of its fractions, and the layout of
// its page. Its generators, checking rules, data files and print generation
// are in the two-operand family's tables (tst_twooperand.cpp).
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex01/Exercise01.h"
#include "exercises/framework/Random.h"
#include "base/Errors.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "common/Shared.h"

#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace numlab;
using namespace numlab::test;
using ex01::Missing;
using ex01::Problem;

namespace {

// The range must have an entry in ex01::info(), since its result is dereferenced without a check;
// the file name it gives is passed on to packTable.
QString dataFileOf(int range)
{
    return ex01::info().range(range)->dataFile;
}

// Counts the problems that hide the sum; halfRule expects count / 2 of them, so a worksheet of 35
// must hold 17.
int countSums(const std::vector<Problem>& page)
{
    return static_cast<int>(std::count_if(page.begin(), page.end(),
                                          [](const Problem& p) { return p.missing == Missing::Sum; }));
}

// The value of a label as shown: "(-45)" is -45.
double labelValue(const QString& label)
{
    // One outer pair of brackets is stripped before parsing, so "(-45)" becomes "-45"; text
    // without an opening bracket is parsed as it is.
    QString t = label;
    if (t.startsWith(QLatin1Char('('))) {
        // NaN compares unequal to every value, so a label with an opening but no closing bracket
        // fails the QCOMPARE in range5ShowsSumsWithBrackets.
        if (!t.endsWith(QLatin1Char(')')))
            return std::nan("");
        t = t.mid(1, t.size() - 2);
    }
    return textToFloat(t);
}

// The three numbers of a + b = c with the missing one filled in.
struct Sum3 {
    double a, b, c;
};

// The missing number is rebuilt from the other two: a missing first addend with B = 3 and C = 10
// gives {7, 3, 10}, and a missing sum uses A + B.
Sum3 completed(const Problem& p)
{
    const ex01::ProblemRecord& r = p.record;
    switch (p.missing) {
    case Missing::FirstAddend: return {r.C - r.B, r.B, r.C};
    case Missing::SecondAddend: return {r.A, r.C - r.A, r.C};
    // A missing sum leaves the switch and uses the return below it, which also serves any other
    // value of missing.
    case Missing::Sum: break;
    }
    return {r.A, r.B, r.A + r.B};
}



} // namespace

// Every test runs with a seeded random source that init installs and cleanup removes, so the
// generated pages are the same on each run.
class Exercise01Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Reseeding before each test function gives each one the same draws whatever order the
        // tests run in.
        m_random.seed(20010305);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void layoutKeepsControlsApart();
    void halfRule_data();
    void halfRule();
    void templateRanges_data();
    void templateRanges();
    void range5ShowsSumsWithBrackets();
    void range6ProperFractions();

private:
    // The seed 1 given here is replaced by init before any test draws.
    EngineRandomSource m_random{1};
};

void Exercise01Test::layoutKeepsControlsApart()
{
    // k covers 20 problems: 1 to 10 in the whole-number layout, then 11 to 20 as fraction problems
    // 1 to 10, so k = 13 is fraction problem 3; each has three slots, and its mark and answer must
    // lie inside 640 by 480.
    for (int k = 1; k <= 20; ++k) {
        const bool fractions = k > 10;
        const int problem = fractions ? k - 10 : k;
        for (int slot = 0; slot < 3; ++slot) {
            const ex01::ProblemGeometry g = ex01::geometry(problem, fractions, slot);
            QVERIFY(QRect(0, 0, 640, 480).contains(g.mark) && QRect(0, 0, 640, 480).contains(g.answer));
            // Signs and mark stand clear of every number.
            for (const QRect& label : g.labels) {
                QVERIFY(!label.intersects(g.plusSign) && !label.intersects(g.equalsSign));
                QVERIFY(!label.intersects(g.mark));
            }
            if (fractions) {
                // In a fraction problem the third bar lies below the answer box and above the
                // denominator answer box.
                QVERIFY(g.bars[2].bottom() < g.denominatorAnswer.top());
                QVERIFY(g.bars[2].top() > g.answer.bottom());
            }
        }
    }
    // With whole numbers, 10 problems need only the left paper and 20 also need the right one;
    // with fractions, 10 already need the right one.
    QCOMPARE(ex01::papersFor(false, 10).left, true);
    QCOMPARE(ex01::papersFor(false, 10).right, false);
    QCOMPARE(ex01::papersFor(false, 20).right, true);
    QCOMPARE(ex01::papersFor(true, 10).right, true);
}

void Exercise01Test::halfRule_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    // Each range from 1 to 4 is tried with pages of 20 and 10 and worksheets of 50 and 35; the odd
    // 35 checks that count / 2 rounds down to 17.
    for (int range = 1; range <= 4; ++range) {
        QTest::addRow("range %d page of 20", range) << range << 20;
        QTest::addRow("range %d page of 10", range) << range << 10;
        QTest::addRow("range %d worksheet of 50", range) << range << 50;
        QTest::addRow("range %d worksheet of 35", range) << range << 35;
    }
}

void Exercise01Test::halfRule()
{
    QFETCH(int, range);
    QFETCH(int, count);
    // Range 1 gets an empty table because it reads no template file; ranges 2 to 4 load theirs
    // from the data pack.
    const TemplateTable table = range == 1 ? TemplateTable() : packTable(ex01::dataLayout(), dataFileOf(range));
    // Positions that held a sum on any of the 50 pages; the final compare needs every position
    // from 0 to count - 1 to have held one at least once.
    QSet<int> firstPlaces;
    for (int page = 0; page < 50; ++page) {
        const std::vector<Problem> problems = ex01::rules().generate(range, count, table);
        QCOMPARE(int(problems.size()), count);
        QCOMPARE(countSums(problems), count / 2);
        for (int k = 0; k < count; ++k) {
            if (problems[size_t(k)].missing == Missing::Sum)
                firstPlaces.insert(k);
        }
    }
    // The sums to find are spread over the page, not heaped at its start.
    QCOMPARE(firstPlaces.size(), count);
}

void Exercise01Test::templateRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::newRow("do 100") << 2;
    QTest::newRow("přes 100") << 3;
    QTest::newRow("desetinná") << 4;
}

void Exercise01Test::templateRanges()
{
    QFETCH(int, range);
    const TemplateTable table = packTable(ex01::dataLayout(), dataFileOf(range));
    QSet<QString> shapes;
    bool sawDecimal = false;
    bool sawOver100 = false;
    // Each range is drawn as 100 pages of 20 problems, 2000 in all.
    for (int page = 0; page < 100; ++page) {
        for (const Problem& p : ex01::rules().generate(range, 20, table)) {
            const Sum3 s = completed(p);
            QVERIFY(s.a > 0 && s.b > 0 && s.c > 0);
            if (range == 2)
                QVERIFY2(s.a < 100 && s.b < 100 && s.c < 100, qPrintable(QStringList(p.labels.begin(), p.labels.end()).join(QLatin1Char(0x20))));
            sawOver100 = sawOver100 || s.c > 100;
            // The labels show the expanded texts; they read back as the record.
            const int slot = p.missingSlot();
            const double values[3] = {s.a, s.b, s.c};
            for (int i = 0; i < 3; ++i) {
                if (i == slot) {
                    QCOMPARE(p.labels[i], QStringLiteral("0"));
                    continue;
                }
                // Decimals use a comma, never a point, and each shown label must parse back to
                // exactly the completed number.
                QVERIFY(!p.labels[i].contains(QLatin1Char('.')));
                QCOMPARE(textToFloat(p.labels[i]), values[i]);
                sawDecimal = sawDecimal || p.labels[i].contains(QLatin1Char(','));
                QString shape = p.labels[i];
                // Digits 1 to 9 become n while zeros and commas stay, so "340" gives "nn0" and
                // "2,5" gives "n,n".
                shape.replace(QRegularExpression(QStringLiteral("[1-9]")), QStringLiteral("n"));
                shapes.insert(shape);
            }
        }
    }
    // Only range 4 shows decimals, and range 2 is the only one that never goes over 100.
    QCOMPARE(sawDecimal, range == 4);
    QCOMPARE(sawOver100, range != 2);
    // A good variety of number shapes.
    QVERIFY2(shapes.size() >= (range == 2 ? 3 : 5), qPrintable(QStringList(shapes.values()).join(QLatin1Char(' '))));
}

void Exercise01Test::range5ShowsSumsWithBrackets()
{
    const TemplateTable table = packTable(ex01::dataLayout(), dataFileOf(5));
    int negatives = 0;
    int positives = 0;
    for (int page = 0; page < 100; ++page) {
        // VygenerujZaporna is called directly with the range 5 table, and each of its 20 problems
        // hides the sum, whose label is "0".
        const std::vector<Problem> problems = ex01::VygenerujZaporna(20, table);
        QCOMPARE(countSums(problems), 20);
        for (const Problem& p : problems) {
            QCOMPARE(p.labels[2], QStringLiteral("0"));
            const double values[2] = {p.record.A, p.record.B};
            for (int i = 0; i < 2; ++i) {
                const QString& label = p.labels[i];
                // Neither addend is ever zero, so each one counts toward exactly one sign.
                QVERIFY(values[i] != 0);
                QCOMPARE(labelValue(label), values[i]);
                if (values[i] < 0) {
                    ++negatives;
                    QVERIFY2(label.startsWith(QStringLiteral("(-")) && label.endsWith(QLatin1Char(')')),
                             qPrintable(label));
                } else {
                    ++positives;
                    QVERIFY(!label.contains(QLatin1Char('(')));
                }
            }
        }
    }
    // Each sign has an even chance.
    QVERIFY(negatives > 1700 && positives > 1700);
}

void Exercise01Test::range6ProperFractions()
{
    QSet<int> denominators;
    for (int page = 0; page < 200; ++page) {
        // VygenerujZlomky takes no table; in each record A / B and C / D are the two fractions,
        // and A < B and C < D keep both proper.
        for (const Problem& p : ex01::VygenerujZlomky(10)) {
            const auto& r = p.record;
            QVERIFY(r.B >= 2 && r.B <= 16 && r.D >= 2 && r.D <= 16);
            // With the other denominator at least 2, the product limit of 25 caps each denominator
            // at 12: 12 · 2 = 24 passes and 13 · 2 = 26 does not, which is why the set expected
            // below stops at 12 although 16 is allowed above.
            QVERIFY(r.B * r.D <= 25);
            QVERIFY(r.A >= 1 && r.A < r.B);
            QVERIFY(r.C >= 1 && r.C < r.D);
            // The first label shows A and the fourth D, as plain integers.
            QCOMPARE(p.labels[0], QString::number(r.A));
            QCOMPARE(p.labels[3], QString::number(r.D));
            denominators.insert(int(r.B));
        }
    }
    QCOMPARE(denominators, (QSet<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

QTEST_MAIN(Exercise01Test)
#include "tst_exercise01.moc"
