// The answer keys of the comparison worksheets, worked out from the record
// texts alone: the number and quantity readers, keys equal to the screens'
// rules on generated problems, and every shipped line of exercise 14 true
// for each digit its "A" can become, its signs balanced, its unequal sides
// close and its negative quantities ones that can be below zero.
#include "ComparisonKeys.h"
#include "Templates.h"
#include "TestSupport.h"
#include "Tables.h"
#include "exercises/ex07/Exercise07.h"
#include "exercises/ex08/Exercise08.h"
#include "exercises/ex14/Exercise14.h"
#include "exercises/framework/Random.h"
#include "base/Locale.h"

#include <QtTest>

using namespace numlab;
using namespace numlab::test;
using namespace numlab::worksheets;

namespace {

} // namespace

// Each test function of this QtTest class runs alone; a slot ending in _data fills a table of
// rows, and the slot of the same name without that suffix runs once per row, reading its columns
// back with QFETCH.
class ComparisonKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function. Several tests pass setRandomSource the address of a local
    // source that goes out of scope when the test returns, so the setting is cleared here and not
    // left over for the next test.
    void cleanup() { setRandomSource(nullptr); }

    void numbers_data();
    void numbers();
    void quantities_data();
    void quantities();
    void differenceTexts_data();
    void differenceTexts();
    void expressionKeyMatchesScreen();
    void differenceKeyMatchesScreen();
    void shippedUnitLinesHoldForEveryDigit_data();
    void shippedUnitLinesHoldForEveryDigit();
    void shippedUnitSignsBalanced_data();
    void shippedUnitSignsBalanced();
    void shippedUnequalSidesClose_data();
    void shippedUnequalSidesClose();
    void negativeQuantitiesCanBeBelowZero();
};

// The readable rows use a decimal comma and allow brackets around either sign. A dot, an empty
// text, a lone minus and a 13-digit text give no value. Their 0.0 is never compared, because
// numbers checks the value only when reading succeeded.
void ComparisonKeysTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "45" << true << 45.0;
    QTest::newRow("decimal") << "0,125" << true << 0.125;
    QTest::newRow("negative in brackets") << "(-4,5)" << true << -4.5;
    QTest::newRow("positive in brackets") << "(7)" << true << 7.0;
    QTest::newRow("dot") << "4.5" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
    QTest::newRow("too long") << "1234567890123" << false << 0.0;
}

void ComparisonKeysTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    const std::optional<ExactValue> v = readNumber(text);
    QCOMPARE(bool(v), readable);
    if (v)
        QCOMPARE(v->toDouble(), value);
}

// Each row gives the sign quantityKey must return for left against right, where an empty sign
// means no key. Fractions of an hour, squared and cubed units, litres against dm^3, thousands of
// crowns and negative floors are all read. A floor is never compared with a length, and a bare
// ordinal or an ordinal before a unit gives no key.
void ComparisonKeysTest::quantities_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("sign");
    QTest::newRow("3 m = 300 cm") << "3 m" << "300 cm" << "=";
    QTest::newRow("0,05 km = 50 m") << "0,05 km" << "50 m" << "=";
    QTest::newRow("1/2 h = 30 min") << "1/2 h" << "30 min" << "=";
    QTest::newRow("1/3 h = 20 min") << "1/3 h" << "20 min" << "=";
    QTest::newRow("2 m^2 > 20 dm^2") << "2 m^2" << "20 dm^2" << ">";
    QTest::newRow("1 dm^3 = 1 l") << "1 dm^3" << "1 l" << "=";
    QTest::newRow("-3 °C < 2 °C") << "-3 °C" << "2 °C" << "<";
    QTest::newRow("-0,5 °C > -5 °C") << "-0,5 °C" << "-5 °C" << ">";
    QTest::newRow("4 ha = 400 a") << "4 ha" << "400 a" << "=";
    QTest::newRow("-3000 Kč = -3 tis. Kč") << "-3000 Kč" << "-3 tis. Kč" << "=";
    QTest::newRow("-399 Kč > -1 tis. Kč") << "-399 Kč" << "-1 tis. Kč" << ">";
    QTest::newRow("-2. patro < -1. patro") << "-2. patro" << "-1. patro" << "<";
    QTest::newRow("1. patro > -1. patro") << "1. patro" << "-1. patro" << ">";
    // Different kinds, unknown units, broken texts: no key.
    QTest::newRow("m against kg") << "1 m" << "1 kg" << "";
    QTest::newRow("unknown unit") << "1 loket" << "1 m" << "";
    QTest::newRow("division by zero") << "1/0 m" << "1 m" << "";
    QTest::newRow("no number") << "m" << "1 m" << "";
    QTest::newRow("marker left") << "A m" << "100 cm" << "";
    QTest::newRow("floor against metres") << "-1. patro" << "-1 m" << "";
    QTest::newRow("ordinal without unit") << "2." << "2" << "";
    QTest::newRow("dot before a length") << "2. m" << "2 m" << "";
}

void ComparisonKeysTest::quantities()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, sign);
    QCOMPARE(quantityKey(left, right), sign);
}

// A difference is expected only for an unequal pair. For example, 7 . 8 is 56, which is 4 below
// 60, and 0,5 . 0,3 is 0,15, which is 0,85 below 1. (-3) . (7) is -21, which is 9 above -30. Equal
// pairs and an unreadable "x" give an empty difference.
void ComparisonKeysTest::differenceTexts_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("difference");
    QTest::newRow("7 . 8 against 60") << "7 . 8" << "60" << "<" << "4";
    QTest::newRow("50 against 7 . 8") << "50" << "7 . 8" << "<" << "6";
    QTest::newRow("0,5 . 0,3 against 1") << "0,5 . 0,3" << "1" << "<" << "0,85";
    QTest::newRow("2 . 5 against 10") << "2 . 5" << "10" << "=" << "";
    QTest::newRow("(-3) . (7) against (-30)") << "(-3) . (7)" << "(-30)" << ">" << "9";
    QTest::newRow("0,57 . 100 against 57") << "0,57 . 100" << "57" << "=" << "";
    QTest::newRow("unreadable") << "7 x 8" << "60" << "" << "";
}

void ComparisonKeysTest::differenceTexts()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, sign);
    QFETCH(QString, difference);
    const DifferenceKey key = differenceKey(left, right);
    QCOMPARE(key.sign, sign);
    QCOMPARE(key.difference, difference);
}

void ComparisonKeysTest::expressionKeyMatchesScreen()
{
    // Seed 7 fixes the problems, so a failure repeats on every run. Each range from 2 to 5 is
    // checked on 40 sheets of 50 problems, 2000 problems per range.
    EngineRandomSource random(7);
    setRandomSource(&random);
    for (int range = 2; range <= 5; ++range) {
        const TemplateTable table = packTable(ex07::dataLayout(), ex07::info().range(range)->dataFile);
        for (int sheet = 0; sheet < 40; ++sheet) {
            for (const ex07::Problem& p : ex07::generate(range, 50, table)) {
                const QString key = expressionKey(p.texts.left, p.texts.right);
                // A generated problem that cannot be keyed fails here, with both texts in the
                // message.
                QVERIFY2(!key.isEmpty(), qPrintable(p.texts.left + QStringLiteral(" | ") + p.texts.right));
                QCOMPARE(key, comparison::signText(ex07::rightSign(range, p)));
                QVERIFY(ex07::isRight(range, p, key));
            }
        }
    }
    // In doubles, 0.1 + 0.2 is not equal to 0.3. This key must still come out "=".
    QCOMPARE(expressionKey(QStringLiteral("0,1 + 0,2"), QStringLiteral("0,3 + 0")), QStringLiteral("="));
}

void ComparisonKeysTest::differenceKeyMatchesScreen()
{
    EngineRandomSource random(8);
    setRandomSource(&random);
    for (int range = 2; range <= 5; ++range) {
        const TemplateTable table = packTable(ex08::dataLayout(), ex08::info().range(range)->dataFile);
        for (int sheet = 0; sheet < 40; ++sheet) {
            for (const ex08::Problem& p : ex08::generate(range, 50, table)) {
                const DifferenceKey key = differenceKey(p.texts.left, p.texts.right);
                const QString context = p.texts.left + QStringLiteral(" | ") + p.texts.right;
                // The sign must match the screen's rule, and the sign and difference together must
                // be an answer the screen accepts.
                QCOMPARE(key.sign, comparison::signText(ex08::rightSign(p)));
                // What the key says is what the screen accepts.
                QVERIFY2(ex08::isRight(p, key.sign, key.difference), qPrintable(context + QStringLiteral(" ") + key.difference));
                // An equal pair has an empty difference, so the numeric check is made only for "<"
                // and ">".
                if (key.sign != QLatin1String("="))
                    QCOMPARE(textToFloat(key.difference), ex08::rightDifference(p));
            }
        }
    }
}

// Ranges 3 to 6 of exercise 14. The two tests after this one reuse these rows.
void ComparisonKeysTest::shippedUnitLinesHoldForEveryDigit_data()
{
    QTest::addColumn<int>("range");
    for (int range = 3; range <= 6; ++range)
        QTest::addRow("range %d", range) << range;
}

void ComparisonKeysTest::shippedUnitLinesHoldForEveryDigit()
{
    QFETCH(int, range);
    // Table lines and columns count from 1. Column 1 is the left text, column 2 the stored sign
    // and column 3 the right text.
    const TemplateTable table = packTable(ex14::dataLayout(), ex14::info().range(range)->dataFile);
    // Requiring at least 30 lines stops an empty or cut-down table from passing with nothing
    // checked.
    QVERIFY(table.TemplateCount() >= 30);
    for (int line = 1; line <= table.TemplateCount(); ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            const QString left = ex14::withDigit(table.templateAt(line, 1), digit);
            const QString right = ex14::withDigit(table.templateAt(line, 3), digit);
            // Every digit from 1 to 9 put in for the marker must give the stored sign. A line that
            // holds for some digits but not others therefore fails, and the message names the line
            // and the digit.
            QVERIFY2(quantityKey(left, right) == table.templateAt(line, 2),
                     qPrintable(QStringLiteral("line %1, digit %2: %3 %4 %5 (key %6)")
                                    .arg(line)
                                    .arg(digit)
                                    .arg(left, table.templateAt(line, 2), right, quantityKey(left, right))));
        }
    }
}

void ComparisonKeysTest::shippedUnitSignsBalanced_data()
{
    shippedUnitLinesHoldForEveryDigit_data();
}

void ComparisonKeysTest::shippedUnitSignsBalanced()
{
    // Over many pages each sign is the answer about a third of the time:
    // clicking every card to the same sign scores no mark.
    QFETCH(int, range);
    const TemplateTable table = packTable(ex14::dataLayout(), ex14::info().range(range)->dataFile);
    // The seed 1400 + range gives each range its own fixed sequence of draws.
    EngineRandomSource random(quint64(1400 + range));
    setRandomSource(&random);
    QHash<QString, int> answers;
    int total = 0;
    // 200 pages of 20 problems make 4000 answers. Each sign's share must fall between 20 and 45
    // percent, where an exact third would be about 33.
    for (int page = 0; page < 200; ++page) {
        for (const ex14::Problem& p : ex14::generate(20, table)) {
            ++answers[p.correctSign];
            ++total;
        }
    }
    for (const char* sign : {"<", "=", ">"}) {
        const double share = 100.0 * answers.value(QLatin1String(sign)) / total;
        QVERIFY2(share >= 20 && share <= 45, qPrintable(QStringLiteral("%1: %2 %").arg(QLatin1String(sign)).arg(share)));
    }
}

void ComparisonKeysTest::shippedUnequalSidesClose_data()
{
    shippedUnitLinesHoldForEveryDigit_data();
}

void ComparisonKeysTest::shippedUnequalSidesClose()
{
    // A wrong side never gives itself away: of two quantities of one sign
    // the larger is at most ten times the smaller.
    QFETCH(int, range);
    const TemplateTable table = packTable(ex14::dataLayout(), ex14::info().range(range)->dataFile);
    for (int line = 1; line <= table.TemplateCount(); ++line) {
        if (table.templateAt(line, 2) == QLatin1String("="))
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            const QString left = ex14::withDigit(table.templateAt(line, 1), digit);
            const QString right = ex14::withDigit(table.templateAt(line, 3), digit);
            const std::optional<Quantity> l = readQuantity(left);
            const std::optional<Quantity> r = readQuantity(right);
            QVERIFY(l && r);
            // A product of signs at or below zero means opposite signs or a zero value. Such pairs
            // are already told apart by sign, so only pairs of one sign are checked for size.
            if (l->value.sign() * r->value.sign() <= 0)
                continue; // a sign or a zero tells them apart, as it should
            const double a = std::abs(l->value.toDouble());
            const double b = std::abs(r->value.toDouble());
            // The 1e-9 allows for rounding in the doubles. For example, values 2 and 25 fail,
            // because 25 is more than 10 × 2 = 20, while 2 and 20 pass.
            QVERIFY2(std::max(a, b) <= 10 * std::min(a, b) + 1e-9,
                     qPrintable(QStringLiteral("line %1: %2 %3 %4").arg(line).arg(left, table.templateAt(line, 2), right)));
        }
    }
}

void ComparisonKeysTest::negativeQuantitiesCanBeBelowZero()
{
    // Below zero are temperatures, heights and depths, money owed, floors
    // under the ground and time before an event; never a mass, an area or
    // a volume.
    const QStringList belowZero = {QStringLiteral("temperature"), QStringLiteral("length"), QStringLiteral("money"),
                                   QStringLiteral("floor"), QStringLiteral("time")};
    // Only range 5 is read, with the digit 5 put in for the marker on both the left and the right
    // side of every line.
    const TemplateTable table = packTable(ex14::dataLayout(), ex14::info().range(5)->dataFile);
    QHash<QString, int> kinds;
    for (int line = 1; line <= table.TemplateCount(); ++line) {
        for (int side : {1, 3}) {
            const QString text = ex14::withDigit(table.templateAt(line, side), 5);
            const std::optional<Quantity> q = readQuantity(text);
            // Every side must read as a quantity. A side that cannot be read fails here, before
            // its sign is looked at.
            QVERIFY2(q, qPrintable(text));
            if (q->value.sign() < 0) {
                QVERIFY2(belowZero.contains(q->kind), qPrintable(text));
                ++kinds[q->kind];
            }
        }
    }
    // Each of them, and converted units among them.
    for (const QString& kind : belowZero)
        QVERIFY2(kinds.value(kind) > 0, qPrintable(kind));
}

// QTEST_MAIN provides main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ComparisonKeysTest)
#include "tst_comparison_keys.moc"
