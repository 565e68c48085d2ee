// The shared routines: greatest common divisor and the wait that keeps the
// program responsive without burning a core.
#include "TestSupport.h"
#include "base/Clock.h"
#include "common/Shared.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <ctime>

using namespace numlab;

class SharedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gcd_data();
    void gcd();
    void gcdEndsOnHugeAndTinyValues();
    void waitRunsHandlersAndDoesNotSpin();
    void waitOfZeroReturnsAtOnce();
};

void SharedTest::gcd_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("result");
    QTest::newRow("12,18") << 12.0 << 18.0 << 6.0;
    QTest::newRow("-4,6") << -4.0 << 6.0 << 2.0;
    QTest::newRow("7,7") << 7.0 << 7.0 << 7.0;
    // A zero operand yields 1, not the other operand.
    QTest::newRow("0,5") << 0.0 << 5.0 << 1.0;
    QTest::newRow("5,0") << 5.0 << 0.0 << 1.0;
    QTest::newRow("coprime") << 9.0 << 28.0 << 1.0;
    // Negative operands give a positive divisor: for -15 and -25 the result is 5.
    QTest::newRow("both negative") << -15.0 << -25.0 << 5.0;
    QTest::newRow("large") << 1e12 << 4e11 << 2e11;
}

void SharedTest::gcd()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, result);
    // QCOMPARE on doubles is fuzzy, so "large" passes even if the division leaves tiny rounding.
    QCOMPARE(GreatestCommonDivisor(a, b), result);
}

void SharedTest::gcdEndsOnHugeAndTinyValues()
{
    // By repeated subtraction these would run for ages; they must end at once.
    QElapsedTimer t;
    t.start();
    QVERIFY(GreatestCommonDivisor(1e20, 3) > 0);
    QVERIFY(GreatestCommonDivisor(1e300, 7e-300) > 0);
    QVERIFY(GreatestCommonDivisor(0.1, 1e18) > 0);
    // Infinity yields 1.0 instead of looping.
    QCOMPARE(GreatestCommonDivisor(std::numeric_limits<double>::infinity(), 3), 1.0);
    QVERIFY(t.elapsed() < 1000);
}

void SharedTest::waitRunsHandlersAndDoesNotSpin()
{
    bool handled = false;
    // The timer fires only if WaitMilliseconds processes events while it waits.
    QTimer::singleShot(50, [&] { handled = true; });
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpuBefore = std::clock();
    WaitMilliseconds(500);
    // std::clock measures processor time of this process, not wall time.
    const double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    QVERIFY(wall.elapsed() >= 500);
    QVERIFY(handled);
    // A spinning wait would use about 500 ms of processor time.
    QVERIFY2(cpuMs < 100, qPrintable(QString::number(cpuMs)));
}

void SharedTest::waitOfZeroReturnsAtOnce()
{
    QElapsedTimer wall;
    wall.start();
    WaitMilliseconds(0);
    // A negative wait behaves like zero.
    WaitMilliseconds(-5);
    QVERIFY(wall.elapsed() < 50);
}

QTEST_MAIN(SharedTest)
#include "tst_shared.moc"
