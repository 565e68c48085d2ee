// The periods at their edges: Czech half-years change on 1 February and the
// school year on 1 September; weeks begin on Monday; leap days.
#include "teacher/register/Periods.h"

#include <QtTest>

using namespace numlab::teacher;

// Registers Period with Qt's meta-type system, so that it can serve as a QTest column type and be
// read back with QFETCH.
Q_DECLARE_METATYPE(numlab::teacher::Period)

class TeacherPeriodsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a period, the day taken as today, and the inclusive first and last day
    // expected. For example, 31 January 2025 still lies in the first half-year, which began on 1
    // September 2024, while 1 February 2025 opens the second half-year, which runs to 31 August.
    void spans_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Takes the date in Czech order (day, month, year) and swaps it into QDate's year, month,
        // day, so each row reads as the date is written.
        const auto d = [](int day, int month, int year) { return QDate(year, month, day); };
        QTest::newRow("half-year on 31 January") << Period::ThisHalfYear << d(31, 1, 2025) << d(1, 9, 2024) << d(31, 1, 2025);
        QTest::newRow("half-year on 1 February") << Period::ThisHalfYear << d(1, 2, 2025) << d(1, 2, 2025) << d(31, 8, 2025);
        QTest::newRow("half-year on 31 August") << Period::ThisHalfYear << d(31, 8, 2025) << d(1, 2, 2025) << d(31, 8, 2025);
        QTest::newRow("half-year on 1 September") << Period::ThisHalfYear << d(1, 9, 2025) << d(1, 9, 2025) << d(31, 1, 2026);
        QTest::newRow("half-year on a leap day") << Period::ThisHalfYear << d(29, 2, 2024) << d(1, 2, 2024) << d(31, 8, 2024);
        QTest::newRow("last half-year on 1 February") << Period::LastHalfYear << d(1, 2, 2025) << d(1, 9, 2024) << d(31, 1, 2025);
        // On 31 January 2025 the current half-year is 1.9.2024–31.1.2025, so the half-year before
        // it is the second half of the previous school year, 1.2.2024–31.8.2024.
        QTest::newRow("last half-year on 31 January") << Period::LastHalfYear << d(31, 1, 2025) << d(1, 2, 2024) << d(31, 8, 2024);
        QTest::newRow("school year on 31 August") << Period::ThisSchoolYear << d(31, 8, 2025) << d(1, 9, 2024) << d(31, 8, 2025);
        QTest::newRow("school year on 1 September") << Period::ThisSchoolYear << d(1, 9, 2025) << d(1, 9, 2025) << d(31, 8, 2026);
        QTest::newRow("school year on 31 January") << Period::ThisSchoolYear << d(31, 1, 2025) << d(1, 9, 2024) << d(31, 8, 2025);
        QTest::newRow("last school year") << Period::LastSchoolYear << d(1, 9, 2025) << d(1, 9, 2024) << d(31, 8, 2025);
        QTest::newRow("month of a leap February") << Period::ThisMonth << d(29, 2, 2024) << d(1, 2, 2024) << d(29, 2, 2024);
        QTest::newRow("month on 31 January") << Period::ThisMonth << d(31, 1, 2025) << d(1, 1, 2025) << d(31, 1, 2025);
        // 2024 is a leap year, so the February before 31 March ends on the 29th, not on the 28th
        // or on a day copied from March.
        QTest::newRow("last month on 31 March") << Period::LastMonth << d(31, 3, 2024) << d(1, 2, 2024) << d(29, 2, 2024);
        QTest::newRow("last month in January") << Period::LastMonth << d(15, 1, 2025) << d(1, 12, 2024) << d(31, 12, 2024);
        // 29 February 2024 is a Thursday, so its Monday-to-Sunday week spans two months: 26.2 to
        // 3.3.
        QTest::newRow("week of a leap day (Thursday)") << Period::ThisWeek << d(29, 2, 2024) << d(26, 2, 2024) << d(3, 3, 2024);
        // A Sunday closes its week rather than opening a new one: 2.2.2025 belongs to the week
        // that began on Monday 27.1.
        QTest::newRow("week on a Sunday") << Period::ThisWeek << d(2, 2, 2025) << d(27, 1, 2025) << d(2, 2, 2025);
        QTest::newRow("week on a Monday") << Period::ThisWeek << d(3, 2, 2025) << d(3, 2, 2025) << d(9, 2, 2025);
        // 1 January 2025 is a Wednesday, so its week begins on 30.12.2024, and the week before it
        // runs from 23.12 to 29.12.2024.
        QTest::newRow("last week over a new year") << Period::LastWeek << d(1, 1, 2025) << d(23, 12, 2024) << d(29, 12, 2024);
        // Period::All is expected to have null dates at both ends, standing for no bound at all.
        QTest::newRow("everything") << Period::All << d(1, 1, 2025) << QDate() << QDate();
    }
    // Besides the exact bounds, this checks that neither end leaks: the day before the first day
    // and the day after the last day must both fall outside the span.
    void spans()
    {
        QFETCH(Period, period);
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const DateSpan span = periodSpan(period, today);
        QCOMPARE(span.from, from);
        QCOMPARE(span.to, to);
        // The null bounds of All have no neighbouring day to test, so All is left after the bound
        // comparison.
        if (period == Period::All)
            return;
        QVERIFY(!span.contains(from.addDays(-1)));
        QVERIFY(!span.contains(to.addDays(1)));
        // A period before ends the day before the current one begins.
        const QList<std::pair<Period, Period>> before{{Period::LastWeek, Period::ThisWeek},
                                                      {Period::LastMonth, Period::ThisMonth},
                                                      {Period::LastHalfYear, Period::ThisHalfYear},
                                                      {Period::LastSchoolYear, Period::ThisSchoolYear}};
        // A "last" period must not hold today, and it must end exactly one day before the matching
        // current period begins, with no gap and no overlap. For example, LastWeek on 1.1.2025
        // ends on 29.12.2024, and one day later is 30.12.2024, the start of ThisWeek.
        for (const auto& [last, current] : before) {
            if (period == last) {
                QVERIFY(!span.contains(today));
                QCOMPARE(span.to.addDays(1), periodSpan(current, today).from);
                return;
            }
        }
        // Every period that is not a "last" period must contain today.
        QVERIFY(span.contains(today));
    }

    void custom()
    {
        // The given today, 1.1.2025, lies outside 29.2–1.3.2024, so the bounds checked below come
        // from the two dates passed in.
        const DateSpan span = periodSpan(Period::Custom, QDate(2025, 1, 1), QDate(2024, 2, 29), QDate(2024, 3, 1));
        QVERIFY(span.contains(QDate(2024, 2, 29)));
        QVERIFY(span.contains(QDate(2024, 3, 1)));
        QVERIFY(!span.contains(QDate(2024, 2, 28)));
        // A bounded span refuses a null date, while the default DateSpan, which has no bounds,
        // accepts one.
        QVERIFY(!span.contains(QDate()));
        QVERIFY(DateSpan{}.contains(QDate())); // everything takes undated sessions too
        // Dates are written as d.M.yyyy without leading zeros and joined by an en dash. A span
        // with no end is written as "od" followed by its start.
        QCOMPARE(spanText(span), QStringLiteral("29.2.2024–1.3.2024"));
        QCOMPARE(spanText({QDate(2024, 9, 1), {}}), QStringLiteral("od 1.9.2024"));
        QCOMPARE(periodCaption(Period::ThisHalfYear), QStringLiteral("toto pololetí"));
        QCOMPARE(periodCaption(Period::ThisSchoolYear), QStringLiteral("tento školní rok"));
        // parseTeacherDate accepts both the dotted Czech form and ISO form. A day that does not
        // exist, such as 29.2 in the non-leap year 2023, gives an invalid date, as plain words do.
        QCOMPARE(parseTeacherDate(QStringLiteral("29.2.2024")), QDate(2024, 2, 29));
        QCOMPARE(parseTeacherDate(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
        QVERIFY(!parseTeacherDate(QStringLiteral("29.2.2023")).isValid());
        QVERIFY(!parseTeacherDate(QStringLiteral("zítra")).isValid());
    }
};

// The test runs without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TeacherPeriodsTest)
#include "tst_teacherperiods.moc"
