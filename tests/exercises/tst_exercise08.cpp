// Exercise 08 without widgets: rounding a product to the compared number in
// every range (negative, huge and binary-inexact products included), the
// zero factor, the side order and texts, and the checking rule with the sign
// and the difference.
#include "TestSupport.h"
#include "Tables.h"
#include "Templates.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"
#include "base/ShortStringText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace numlab;
using namespace numlab::test;
using ex08::Problem;

namespace {

// Sets only the two compared values. The checking rule needs nothing else in the rows below.
Problem sides(double left, double right)
{
    Problem p;
    p.leftValue = left;
    p.rightValue = right;
    return p;
}

// "(-3)" and "4,5" as numbers.
double numberOf(const QString& text, bool brackets)
{
    // When brackets are required, a text without both outer parentheses yields NaN. That NaN then
    // fails the QCOMPARE against any real operand.
    QString t = text;
    if (brackets) {
        if (!t.startsWith(QLatin1Char('(')) || !t.endsWith(QLatin1Char(')')))
            return std::nan("");
        // Strips the first and last character, turning "(-3)" into "-3".
        t = t.mid(1, t.size() - 2);
    }
    return textToFloat(t);
}

} // namespace

// Registers Problem with the meta-type system so checking_data can store it as a column.
Q_DECLARE_METATYPE(numlab::ex08::Problem)

class Exercise08Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reseeded before each test so the generated pages, and the counts checked on them, repeat on
    // every run.
    void init()
    {
        m_random.seed(20080305);
        setRandomSource(&m_random);
    }
    void cleanup() { setRandomSource(nullptr); }

    void answerBoxUnderTheCard();
    void rounding_data();
    void rounding();
    void hugeProductsEnd();
    void generatedProblems_data();
    void generatedProblems();
    void zeroFactor();
    void binaryProductCutAfterRounding();
    void checking_data();
    void checking();
    void recordsPastCountEmpty();

private:
    // Seeded with 1 here, but init reseeds it before every test.
    EngineRandomSource m_random{1};
};

void Exercise08Test::answerBoxUnderTheCard()
{
    for (int k = 1; k <= 10; ++k) {
        const comparison::ProblemGeometry g = ex08::geometry(k);
        // The box lies under the card, 2 pixels below it, between the two sides.
        QVERIFY(g.answer.top() >= g.left.bottom() && g.answer.top() == g.sign.bottom() + 3);
        // The box is wider than the sign card and reaches past it on both sides.
        QVERIFY(g.answer.left() < g.sign.left() && g.answer.right() > g.sign.right());
        QVERIFY(QRect(0, 0, 640, 480).contains(g.answer));
    }
}

// The step is 10 in ranges 2 and 5, 100 in range 3, and 1 in range 4.
void Exercise08Test::rounding_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("up");
    QTest::newRow("56") << 2 << 56.0 << 50.0 << 60.0;
    // A product that is already a multiple of the step stays unchanged in both directions, as 10,
    // 300 and -20 show.
    QTest::newRow("10 stays") << 2 << 10.0 << 10.0 << 10.0;
    // Rounding down can reach 0, which is where the zero-factor case below comes from.
    QTest::newRow("7 to 0 or 10") << 2 << 7.0 << 0.0 << 10.0;
    QTest::newRow("204 to hundreds") << 3 << 204.0 << 200.0 << 300.0;
    QTest::newRow("300 stays") << 3 << 300.0 << 300.0 << 300.0;
    QTest::newRow("0,15") << 4 << 0.15 << 0.0 << 1.0;
    // Range 4 differs: a whole 12 still goes up to 13, so "up" is always the whole part plus one.
    QTest::newRow("whole 12 in range 4") << 4 << 12.0 << 12.0 << 13.0;
    // 0.57 * 100 is just below 57 in binary, yet "down" gives 57, so the value is cut only after a
    // tiny error is rounded away.
    QTest::newRow("0,57 . 100") << 4 << 0.57 * 100 << 57.0 << 58.0;
    // Negatives round down toward minus infinity: -23 gives -30 and -20, and -21 does the same.
    QTest::newRow("-23") << 5 << -23.0 << -30.0 << -20.0;
    QTest::newRow("-21") << 5 << -21.0 << -30.0 << -20.0;
    QTest::newRow("-20 stays") << 5 << -20.0 << -20.0 << -20.0;
    QTest::newRow("-7") << 5 << -7.0 << -10.0 << 0.0;
    QTest::newRow("63") << 5 << 63.0 << 60.0 << 70.0;
}

void Exercise08Test::rounding()
{
    QFETCH(int, range);
    QFETCH(double, p);
    QFETCH(double, down);
    QFETCH(double, up);
    // false asks for the lower multiple and true for the upper one.
    QCOMPARE(ex08::roundedProduct(range, p, false), down);
    QCOMPARE(ex08::roundedProduct(range, p, true), up);
}

void Exercise08Test::hugeProductsEnd()
{
    // 99999 . 99999 and products past 2^53, where p + 1 rounds back to p.
    const double big = 99999.0 * 99999.0;
    // 99999 . 99999 = 9999800001, which rounds down to 9999800000 and up to 9999800010.
    QCOMPARE(ex08::roundedProduct(2, big, false), 9999800000.0);
    QCOMPARE(ex08::roundedProduct(2, big, true), 9999800010.0);
    // Every whole p below 2^53 gets an exact multiple within one step.
    const double wide = std::ldexp(1.0, 52) + 3;
    QCOMPARE(ex08::roundedProduct(2, wide, false), wide - 9);
    QCOMPARE(std::fmod(ex08::roundedProduct(2, wide, true), 10.0), 0.0);
    QCOMPARE(ex08::roundedProduct(2, wide, true) - ex08::roundedProduct(2, wide, false), 10.0);
    // The negated value in range 5 must also lie between two multiples exactly one step of 10
    // apart.
    QCOMPARE(ex08::roundedProduct(5, -wide, true) - ex08::roundedProduct(5, -wide, false), 10.0);
    // Past 2^53 (p + 1 == p) the rounding still ends, next to p.
    const double huge = std::ldexp(1.0, 60) + std::ldexp(1.0, 9);
    for (const bool up : {false, true}) {
        for (const int range : {2, 3, 5}) {
            // Range 5 takes the negative product, so the negative path is tested at this size too.
            const double q = ex08::roundedProduct(range, range == 5 ? -huge : huge, up);
            QVERIFY(std::isfinite(q));
            QVERIFY(std::fabs(std::fabs(q) - huge) <= 1e-12 * huge);
        }
    }
}

void Exercise08Test::generatedProblems_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("count");
    for (int range = 2; range <= 5; ++range) {
        QTest::addRow("range %d page", range) << range << 10;
        QTest::addRow("range %d worksheet", range) << range << 50;
    }
}

// For each range and count, 200 pages are generated, and the values, texts and rounding of every
// problem are checked.
void Exercise08Test::generatedProblems()
{
    QFETCH(int, range);
    QFETCH(int, count);
    const TemplateTable table = packTable(ex08::dataLayout(), ex08::info().range(range)->dataFile);
    // Only range 5 writes operands in parentheses.
    const bool brackets = range == 5;
    QSet<bool> productSides;
    QSet<QString> signs;
    for (int page = 0; page < 200; ++page) {
        const std::vector<Problem> problems = ex08::generate(range, count, table);
        QCOMPARE(int(problems.size()), count);
        for (const Problem& p : problems) {
            // The product is recomputed from the factors, so leftValue or rightValue must equal x
            // . y exactly.
            const double product = p.x * p.y;
            productSides.insert(p.productOnLeft);
            signs.insert(comparison::signText(ex08::rightSign(p)));
            // SideValues: the product and q on the sides the texts show.
            QCOMPARE(p.productOnLeft ? p.leftValue : p.rightValue, product);
            QCOMPARE(p.productOnLeft ? p.rightValue : p.leftValue, p.q);
            const QString productText = p.productOnLeft ? p.texts.left : p.texts.right;
            const QString roundText = p.productOnLeft ? p.texts.right : p.texts.left;
            // The product text must split into exactly two factor texts on " . ".
            const QStringList factors = productText.split(QStringLiteral(" . "));
            QCOMPARE(factors.size(), 2);
            QCOMPARE(numberOf(factors[0], brackets), p.x);
            QCOMPARE(numberOf(factors[1], brackets), p.y);
            QCOMPARE(numberOf(roundText, brackets), p.q);
            QCOMPARE(productText.contains(QLatin1Char('(')), brackets);
            if (range == 4) {
                // q is the whole part of p or one more.
                const double whole = std::trunc(std::round(product * 1e9) / 1e9);
                QVERIFY2(p.q == whole || p.q == whole + 1, qPrintable(productText + QStringLiteral(" / ") + roundText));
            } else {
                // Ranges 2 and 5 use tens and range 3 hundreds. q must be a multiple of the step
                // and less than one step from the product, unless q is 0.
                const double step = range == 3 ? 100 : 10;
                QCOMPARE(std::fmod(p.q, step), 0.0);
                QVERIFY(std::fabs(p.q - product) < step || p.q == 0);
            }
            // q is 0 only when one of the factors is 0.
            if (p.q == 0)
                QVERIFY(p.x == 0 || p.y == 0);
        }
    }
    // Over all pages, the product appears on both sides, and both "<" and ">" occur as the right
    // sign.
    QCOMPARE(productSides.size(), 2);
    QVERIFY(signs.contains(QStringLiteral("<")) && signs.contains(QStringLiteral(">")));
}

void Exercise08Test::zeroFactor()
{
    // Products below 10 rounded down show one factor as 0 against 0.
    const TemplateTable table = tableOf(ex08::dataLayout(), {QStringLiteral("X n Y n")}, QStringLiteral("P08test.dat"));
    int zeros = 0;
    QSet<int> zeroed;
    for (int page = 0; page < 300; ++page) {
        for (const Problem& p : ex08::VygenerujDo100(10, table)) {
            if (p.q != 0)
                continue;
            ++zeros;
            // Records which factor was zeroed. Both x and y must get zeroed on some draw.
            zeroed.insert(p.x == 0 ? 1 : 2);
            QVERIFY(p.x == 0 || p.y == 0);
            QCOMPARE(p.leftValue, 0.0);
            QCOMPARE(p.rightValue, 0.0);
            QVERIFY(p.texts.left == QLatin1String("0") || p.texts.right == QLatin1String("0"));
            // Both sides are 0, so "=" is right with an empty difference.
            QVERIFY(ex08::isRight(p, QStringLiteral("="), QString()));
        }
    }
    QVERIFY(zeros > 50);
    QCOMPARE(zeroed, (QSet<int>{1, 2}));
}

void Exercise08Test::binaryProductCutAfterRounding()
{
    // 0,57 . 100 is 56.99999999999999 in binary: it is shown against 57 or
    // 58, never 56.
    QCOMPARE(0.57 * 100 < 57, true);
    // The binary product is just below 57, yet it is compared against 57 or 58.
    QCOMPARE(ex08::roundedProduct(4, 0.57 * 100, false), 57.0);
    QCOMPARE(ex08::roundedProduct(4, 0.57 * 100, true), 58.0);
    // And on generated problems of the shipped range 4 file.
    const TemplateTable des = packTable(ex08::dataLayout(), ex08::info().range(4)->dataFile);
    int checked = 0;
    // Up to 2000 pages are scanned, stopping once 50 matching problems are found.
    for (int page = 0; page < 2000 && checked < 50; ++page) {
        for (const Problem& p : ex08::VygenerujDesetinna(10, des)) {
            const double product = p.x * p.y;
            // Rounding to four places recovers the intended decimal value. The filter keeps
            // products whose intended value is whole but whose binary value falls just below it.
            const double exact = std::round(product * 1e4) / 1e4;
            if (exact == std::floor(exact) && product < exact && p.q != 0) {
                ++checked;
                // q must be that whole value or one more, never one less.
                QVERIFY(p.q == exact || p.q == exact + 1);
            }
        }
    }
    QVERIFY(checked > 0);
}

void Exercise08Test::checking_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<bool>("right");
    const Problem less = sides(56, 60);
    // The difference is the larger value minus the smaller, written as a positive number: 60 - 56
    // = 4.
    QTest::newRow("56 < 60 by 4") << less << "<" << "4" << true;
    // "4,0" parses to 4, so trailing zeros in the answer are accepted.
    QTest::newRow("56 < 60 by 4,0") << less << "<" << "4,0" << true;
    QTest::newRow("56 < 60 by 5") << less << "<" << "5" << false;
    QTest::newRow("56 > 60 by -4") << less << ">" << "-4" << false;
    QTest::newRow("56 = 60") << less << "=" << "4" << false;
    QTest::newRow("56 ? 60") << less << "?" << "4" << false;
    // An empty, lone-minus or wordy difference fails whenever the sides differ.
    QTest::newRow("56 < 60 empty") << less << "<" << "" << false;
    QTest::newRow("56 < 60 minus alone") << less << "<" << "-" << false;
    QTest::newRow("56 < 60 letters") << less << "<" << "čtyři" << false;
    const Problem greater = sides(56, 50);
    QTest::newRow("56 > 50 by 6") << greater << ">" << "6" << true;
    QTest::newRow("56 < 50 by -6") << greater << "<" << "-6" << false;
    const Problem equal = sides(10, 10);
    // With equal sides, only the sign counts, and the difference text is ignored.
    QTest::newRow("10 = 10 empty") << equal << "=" << "" << true;
    QTest::newRow("10 = 10 any text") << equal << "=" << "abc" << true;
    QTest::newRow("10 > 10 by 0") << equal << ">" << "0" << false;
    QTest::newRow("10 < 10 by 0") << equal << "<" << "0" << false;
    QTest::newRow("10 ? 10") << equal << "?" << "" << false;
    const Problem decimals = sides(0.15, 1);
    // 1 - 0,15 = 0,85, so 0,86 is wrong.
    QTest::newRow("0,15 < 1 by 0,85") << decimals << "<" << "0,85" << true;
    QTest::newRow("0,15 < 1 by 0,86") << decimals << "<" << "0,86" << false;
    const Problem negative = sides(-21, -30);
    // -21 - (-30) = 9, so (-21) is the larger side.
    QTest::newRow("(-21) > (-30) by 9") << negative << ">" << "9" << true;
    QTest::newRow("(-21) < (-30) by -9") << negative << "<" << "-9" << false;
}

void Exercise08Test::checking()
{
    QFETCH(Problem, problem);
    QFETCH(QString, sign);
    QFETCH(QString, difference);
    QFETCH(bool, right);
    QCOMPARE(ex08::isRight(problem, sign, difference), right);
    // The key agrees with the rule.
    if (right && sign != QLatin1String("=")) {
        QCOMPARE(comparison::signText(ex08::rightSign(problem)), sign);
        // rightDifference must equal the accepted difference text read as a number.
        QCOMPARE(ex08::rightDifference(problem), textToFloat(difference));
    }
}

void Exercise08Test::recordsPastCountEmpty()
{
    // Range 3 uses the shipped data file, and 30 problems fill only part of the worksheet.
    const std::vector<Problem> problems =
        ex08::generate(3, 30, packTable(ex08::dataLayout(), ex08::info().range(3)->dataFile));
    const ex08::Worksheet sheet = comparison::worksheetRecords(problems);
    for (int k = 0; k < 30; ++k) {
        QCOMPARE(print::fromShortString(sheet[size_t(k)].left), problems[size_t(k)].texts.left);
        QCOMPARE(print::fromShortString(sheet[size_t(k)].right), problems[size_t(k)].texts.right);
    }
    // Records 30 and 49 are the first and last past the count, and both must hold empty short
    // strings.
    QCOMPARE(sheet[30].left.length, std::uint8_t(0));
    QCOMPARE(sheet[49].right.length, std::uint8_t(0));
}

QTEST_MAIN(Exercise08Test)
#include "tst_exercise08.moc"
