// Exact arithmetic (Rational) and the answer rules built on it: rounding
// halves to even, the worked number-line offsets, values in tenths, the
// "any equal fraction" rule beside the lowest-terms rule.
#include "exercises/framework/Answers.h"
#include "base/Rational.h"
#include "base/Errors.h"
#include "base/Locale.h"

#include <QtTest>
#include <functional>

using namespace numlab;

// Lets QTest data columns hold residual functions, as equalFractionRule_data does.
Q_DECLARE_METATYPE(std::function<double(double, double)>)

class ExactAnswersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Texts in every row below use the comma as the decimal separator.
    void initTestCase() { installCzechLocale(); }

    void roundHalfToEvenOfRatios_data();
    void roundHalfToEvenOfRatios();
    void numberLineOffsets_data();
    void numberLineOffsets();
    void tenthsAreTheNearestDouble();
    void fromText_data();
    void fromText();
    void fromDouble_data();
    void fromDouble();
    void toText_data();
    void toText();
    void arithmeticIsExact();
    void multiBoundaryIsExact_data();
    void multiBoundaryIsExact();
    void overflowAndZeroDivisionAreConversionErrors();
    void answerEquals_data();
    void answerEquals();
    void equalFractionRule_data();
    void equalFractionRule();
    void lowestTermsRuleWithResidual_data();
    void lowestTermsRuleWithResidual();
};

// Exact halves go to the even neighbour: 5/2 = 2,5 gives 2, and 7/2 = 3,5 gives 4. Other values go
// to the nearest integer: 306/10 = 30,6 gives 31. The sign follows the value, so 7/-2 = -3,5 gives
// -4.
void ExactAnswersTest::roundHalfToEvenOfRatios_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("2,5") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("3,5") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("-2,5") << qint64(-5) << qint64(2) << qint64(-2);
    QTest::newRow("-3,5") << qint64(-7) << qint64(2) << qint64(-4);
    QTest::newRow("40,5") << qint64(405) << qint64(10) << qint64(40);
    QTest::newRow("12,5") << qint64(125) << qint64(10) << qint64(12);
    QTest::newRow("30,6") << qint64(306) << qint64(10) << qint64(31);
    QTest::newRow("-30,6") << qint64(-306) << qint64(10) << qint64(-31);
    QTest::newRow("0,4999") << qint64(4999) << qint64(10000) << qint64(0);
    QTest::newRow("negative denominator") << qint64(7) << qint64(-2) << qint64(-4);
    QTest::newRow("whole") << qint64(42) << qint64(1) << qint64(42);
}

void ExactAnswersTest::roundHalfToEvenOfRatios()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, rounded);
    // The free function and the Rational member must agree on every row.
    QCOMPARE(roundHalfToEven(numerator, denominator), rounded);
    QCOMPARE(Rational(numerator, denominator).roundHalfToEven(), rounded);
}

void ExactAnswersTest::numberLineOffsets_data()
{
    // The arrow's offset is step x n rounded, halves to even: the places the
    // number-line pictures are drawn for. A floating-point port gets some of
    // these wrong (41 for 8,1 x 5, 13 for 12,5 x 1).
    QTest::addColumn<QString>("step");
    // Worked: 12,5 × 3 = 37,5 gives 38, but 12,5 × 5 = 62,5 gives 62. 8,1 × 5 = 40,5 gives 40, and
    // 10,2 × 3 = 30,6 gives 31.
    QTest::addColumn<QList<qint64>>("offsets"); // n = 0, 1, 2, ...
    QTest::newRow("10,2") << "10,2"
                          << QList<qint64>{0, 10, 20, 31, 41, 51, 61, 71, 82, 92, 102, 112, 122, 133, 143, 153};
    QTest::newRow("12,5") << "12,5" << QList<qint64>{0, 12, 25, 38, 50, 62, 75, 88, 100, 112, 125, 138, 150};
    QTest::newRow("8,1") << "8,1" << QList<qint64>{0, 8, 16, 24, 32, 40, 49, 57, 65, 73, 81};
    QTest::newRow("6,7") << "6,7" << QList<qint64>{0, 7, 13, 20, 27, 34, 40, 47, 54, 60, 67, 74, 80};
    QTest::newRow("8,2") << "8,2" << QList<qint64>{0, 8, 16, 25, 33, 41, 49, 57, 66, 74};
    QTest::newRow("6,8") << "6,8" << QList<qint64>{0, 7, 14, 20, 27, 34, 41, 48, 54, 61, 68, 75, 82};
}

void ExactAnswersTest::numberLineOffsets()
{
    QFETCH(QString, step);
    QFETCH(QList<qint64>, offsets);
    // Every step text here parses, so value() is safe to call on the result.
    const Rational s = Rational::fromText(step).value();
    for (int n = 0; n < offsets.size(); ++n) {
        // s × n is exact rational multiplication, and rounding happens only afterwards.
        QCOMPARE((s * n).roundHalfToEven(), offsets.at(n));
        // Negative places mirror the positive ones.
        QCOMPARE((s * -n).roundHalfToEven(), -offsets.at(n));
    }
}

void ExactAnswersTest::tenthsAreTheNearestDouble()
{
    // k x b multiplied by one tenth gives the double nearest to k x b / 10,
    // the value a reader of "0,3" gets: 3 x 0,1 is 0,3, not 0,30000000000000004.
    for (qint64 m = -100000; m <= 100000; ++m) {
        // Tests 200001 values. Division of m by 10.0 in double is correctly rounded, so the exact
        // tenth converted once must land on the same double.
        const double value = (Rational(m) / 10).toDouble();
        if (value != static_cast<double>(m) / 10.0)
            QFAIL(qPrintable(QStringLiteral("%1 / 10").arg(m)));
    }
    QCOMPARE((Rational(3) * Rational(1, 10)).toDouble(), 0.3);
    QCOMPARE(floatToText((Rational(3) * Rational(1, 10)).toDouble()), QStringLiteral("0,3"));
}

// Results come back reduced: "+7,5" gives 15/2, "0,30" gives 3/10 and "8,25" gives 33/4. Eighteen
// digits are accepted and nineteen rejected, and eighteen places after the comma give the
// denominator 10^18.
void ExactAnswersTest::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::newRow("whole") << "12" << true << qint64(12) << qint64(1);
    QTest::newRow("negative") << "-3" << true << qint64(-3) << qint64(1);
    QTest::newRow("plus") << "+7,5" << true << qint64(15) << qint64(2);
    QTest::newRow("trailing zeros") << "0,30" << true << qint64(3) << qint64(10);
    QTest::newRow("leading comma") << ",5" << true << qint64(1) << qint64(2);
    QTest::newRow("trailing comma") << "7," << true << qint64(7) << qint64(1);
    QTest::newRow("blanks") << "  8,25 " << true << qint64(33) << qint64(4);
    QTest::newRow("minus zero") << "-0" << true << qint64(0) << qint64(1);
    // 123456789123456789 is odd and does not end in 5, so the fraction cannot be reduced and keeps
    // 10^9 as its denominator.
    QTest::newRow("18 digits") << "123456789,123456789" << true << qint64(123456789123456789) << qint64(1000000000);
    QTest::newRow("19 digits") << "1234567890,123456789" << false << qint64(0) << qint64(0);
    QTest::newRow("many zeros") << "0,000000000000000001" << true << qint64(1) << qint64(1000000000000000000);
    QTest::newRow("empty") << "" << false << qint64(0) << qint64(0);
    QTest::newRow("lone minus") << "-" << false << qint64(0) << qint64(0);
    QTest::newRow("lone comma") << "," << false << qint64(0) << qint64(0);
    QTest::newRow("dot") << "7.5" << false << qint64(0) << qint64(0);
    QTest::newRow("two commas") << "1,2,3" << false << qint64(0) << qint64(0);
    QTest::newRow("letters") << "1e5" << false << qint64(0) << qint64(0);
    QTest::newRow("inner minus") << "1-2" << false << qint64(0) << qint64(0);
}

void ExactAnswersTest::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    const std::optional<Rational> r = Rational::fromText(text);
    // An invalid text gives an empty optional rather than an exception.
    QCOMPARE(r.has_value(), valid);
    if (valid) {
        QCOMPARE(r->numerator(), numerator);
        QCOMPARE(r->denominator(), denominator);
    }
}

void ExactAnswersTest::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::newRow("0.1") << 0.1 << qint64(1) << qint64(10);
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << qint64(3) << qint64(10);
    QTest::newRow("8.1") << 8.1 << qint64(81) << qint64(10);
    QTest::newRow("-45") << -45.0 << qint64(-45) << qint64(1);
    QTest::newRow("1e6") << 1e6 << qint64(1000000) << qint64(1);
    QTest::newRow("0.000125") << 0.000125 << qint64(1) << qint64(8000);
    QTest::newRow("zero") << 0.0 << qint64(0) << qint64(1);
}

void ExactAnswersTest::fromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    const Rational r = Rational::fromDouble(value);
    QCOMPARE(r.numerator(), numerator);
    QCOMPARE(r.denominator(), denominator);
}

// Finite decimals are written in full with a comma (-97/8 is "-12,125"); 1/3 is cut to fifteen
// places; zero has no sign or comma.
void ExactAnswersTest::toText_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << qint64(40) << qint64(1) << "40";
    QTest::newRow("tenths") << qint64(3) << qint64(10) << "0,3";
    QTest::newRow("negative") << qint64(-97) << qint64(8) << "-12,125";
    QTest::newRow("small") << qint64(1) << qint64(8000) << "0,000125";
    QTest::newRow("third") << qint64(1) << qint64(3) << "0,333333333333333";
    QTest::newRow("zero") << qint64(0) << qint64(5) << "0";
}

void ExactAnswersTest::toText()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(QString, text);
    QCOMPARE(Rational(numerator, denominator).toText(), text);
}

// Results are kept reduced with a positive denominator, so -6/8 and 3/-4 are equal and both have
// denominator 4.
void ExactAnswersTest::arithmeticIsExact()
{
    const Rational a = Rational::fromText(QStringLiteral("0,1")).value();
    const Rational b = Rational::fromText(QStringLiteral("0,2")).value();
    QCOMPARE(a + b, Rational(3, 10));
    QCOMPARE(Rational(1, 2) + Rational(1, 3), Rational(5, 6));
    QCOMPARE(Rational(5, 6) - Rational(1, 3), Rational(1, 2));
    QCOMPARE(Rational(-6, 8), Rational(3, -4));
    QCOMPARE(Rational(-6, 8).denominator(), qint64(4));
    QCOMPARE(Rational(7) / Rational(2) * 2, Rational(7));
    // A train: 100 - 4 = 96, : 3 = 32, . 5 = 160, + 7 = 167.
    QCOMPARE((((Rational(100) - 4) / 3) * 5 + 7), Rational(167));
    QVERIFY(Rational(1, 3) < Rational(1, 2));
    QVERIFY(Rational(-1, 2) < Rational(-1, 3));
    QCOMPARE(Rational(-7, 2).floor(), qint64(-4));
    QCOMPARE(Rational(-7, 2).ceil(), qint64(-3));
    QCOMPARE(Rational(7, 2).floor(), qint64(3));
    // Halves go to even here too: 1/8 = 0,125 gives 0,12, while 2/3 = 0,666… gives 0,67.
    QCOMPARE(Rational(2, 3).roundedToPlaces(2), Rational(67, 100));
    QCOMPARE(Rational(1, 8).roundedToPlaces(2), Rational(12, 100)); // 0,125 -> 0,12
}

void ExactAnswersTest::multiBoundaryIsExact_data()
{
    // Multi(x) rounds to nine places with halves to even: 0,0000000005 rounds
    // to 0, anything above it to 0,000000001.
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("half of the ninth place") << "0,0000000005" << true;
    QTest::newRow("minus half") << "-0,0000000005" << true;
    QTest::newRow("just above half") << "0,00000000050000001" << false;
    QTest::newRow("ninth place") << "0,000000001" << false;
    QTest::newRow("just below half") << "0,00000000049999999" << true;
}

void ExactAnswersTest::multiBoundaryIsExact()
{
    QFETCH(QString, x);
    QFETCH(bool, zero);
    // The rows sit on both sides of the nine-place half, so any rounding error would flip a row.
    QCOMPARE(isZeroAfterMulti(Rational::fromText(x).value()), zero);
}

void ExactAnswersTest::overflowAndZeroDivisionAreConversionErrors()
{
    const Rational big(qint64(1) << 62);
    // 2^62 squared is 2^124, far beyond qint64.
    QVERIFY_THROWS_EXCEPTION(ConversionError, big * big);
    QVERIFY_THROWS_EXCEPTION(ConversionError, Rational(1) / Rational(0));
    QVERIFY_THROWS_EXCEPTION(ConversionError, Rational(1, 0));
    // A zero denominator, whether from a constructor or a division, and a NaN double all raise
    // ConversionError.
    QVERIFY_THROWS_EXCEPTION(ConversionError, Rational::fromDouble(std::numeric_limits<double>::quiet_NaN()));
}

// The box text is compared with an exact value: "0,30" matches 0,3, nine places of 1/3 pass while
// eight do not, and a 23-digit number is simply wrong.
void ExactAnswersTest::answerEquals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::newRow("0,3") << "0,3" << "0,3" << true;
    QTest::newRow("0,30") << "0,30" << "0,3" << true;
    QTest::newRow("0,4") << "0,4" << "0,3" << false;
    QTest::newRow("-1,5") << "-1,5" << "-1,5" << true;
    QTest::newRow("1,5 for -1,5") << "1,5" << "-1,5" << false;
    QTest::newRow("empty") << "" << "0" << false;
    QTest::newRow("lone minus") << "-" << "0" << false;
    QTest::newRow("a third to nine places") << "0,333333333" << "1/3" << true;
    QTest::newRow("a third to eight places") << "0,33333333" << "1/3" << false;
    // Too many digits for an exact difference with 1/3: judged in floating
    // point, never an error.
    QTest::newRow("long digits") << "0,333333333333333333" << "1/3" << true;
    QTest::newRow("huge") << "99999999999999999999999" << "1" << false;
}

void ExactAnswersTest::answerEquals()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    Rational value;
    // An expected "a/b" stands for a value with no finite decimal, such as 1/3, and is split into
    // two integers.
    if (expected.contains(QLatin1Char('/'))) {
        const QStringList parts = expected.split(QLatin1Char('/'));
        value = Rational(parts[0].toLongLong(), parts[1].toLongLong());
    } else {
        value = Rational::fromText(expected).value();
    }
    QCOMPARE(numlab::answerEquals(box, value), right);
}

// The residual takes the typed numerator and denominator as doubles and is zero for a right
// answer.
void ExactAnswersTest::equalFractionRule_data()
{
    using Residual = std::function<double(double, double)>;
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<Residual>("residual");
    QTest::addColumn<bool>("right");
    // Exercise 09: the arrow at -6/8.
    const Residual minusSixEighths = [](double n, double m) { return -6.0 / 8.0 - n / m; };
    QTest::newRow("-6/8") << "-6" << "8" << minusSixEighths << true;
    QTest::newRow("-3/4") << "-3" << "4" << minusSixEighths << true;
    QTest::newRow("3/-4") << "3" << "-4" << minusSixEighths << true;
    QTest::newRow("6/8 wrong") << "6" << "8" << minusSixEighths << false;
    // The numerator may be a decimal: -0,75 over 1 leaves 0.
    QTest::newRow("-0,75/1") << "-0,75" << "1" << minusSixEighths << true;
    const Residual half = [](double n, double m) { return 0.5 - n / m; };
    QTest::newRow("0,5 over 1") << "0,5" << "1" << half << true;
    QTest::newRow("2/4") << "2" << "4" << half << true;
    const Residual zero = [](double n, double m) { return 0.0 - n / m; };
    QTest::newRow("0/5 for 0") << "0" << "5" << zero << true;
    // A whole number typed without a denominator is that whole number, as
    // the answer key prints it.
    QTest::newRow("0 over empty") << "0" << "" << zero << true;
    // An empty numerator is wrong, and a denominator that parses to zero is wrong in any spelling:
    // "0", "00", "0,0" or "-0".
    QTest::newRow("empty over 5") << "" << "5" << zero << false;
    QTest::newRow("denominator 0") << "0" << "0" << zero << false;
    QTest::newRow("denominator 00") << "1" << "00" << half << false;
    QTest::newRow("denominator 0,0") << "1" << "0,0" << half << false;
    QTest::newRow("denominator -0") << "1" << "-0" << half << false;
    QTest::newRow("lone minus") << "-" << "2" << half << false;
    // Exercise 12: a cell of b/d = 3/4 against the typed n/m: n x d / m - b.
    const Residual cell = [](double n, double m) { return n * 4 / m - 3; };
    QTest::newRow("cell 3/4") << "3" << "4" << cell << true;
    QTest::newRow("cell 9/12") << "9" << "12" << cell << true;
    QTest::newRow("cell 1/4") << "1" << "4" << cell << false;
}

void ExactAnswersTest::equalFractionRule()
{
    using Residual = std::function<double(double, double)>;
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(Residual, residual);
    QFETCH(bool, right);
    QCOMPARE(equalFractionAnswerIsRight(numerator, denominator, residual), right);
}

// The value must also be in lowest terms with whole parts: 4/2 has the right value but is not
// reduced, and 2,5/1 is not whole. -2/-1 is accepted as 2/1.
void ExactAnswersTest::lowestTermsRuleWithResidual_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("right");
    // Exercise 05: 1/2 : 1/4 = 2, typed as a fraction in lowest terms.
    QTest::newRow("2/1") << "2" << "1" << true;
    QTest::newRow("4/2 not reduced") << "4" << "2" << false;
    QTest::newRow("2,5/1 not whole") << "2,5" << "1" << false;
    QTest::newRow("-2/-1") << "-2" << "-1" << true;
    QTest::newRow("zero denominator") << "2" << "0" << false;
}

void ExactAnswersTest::lowestTermsRuleWithResidual()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, right);
    // 2 - n/m, zero only for a value of 2.
    const auto residual = [](double n, double m) { return (1.0 / 2.0) / (1.0 / 4.0) - n / m; };
    QCOMPARE(fractionAnswerIsRight(numerator, denominator, residual), right);
    // The value form is the same rule.
    QCOMPARE(fractionAnswerIsRight(numerator, denominator, 2.0), right);
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ExactAnswersTest)
#include "tst_exactanswers.moc"
