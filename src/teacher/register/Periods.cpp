/*
 * Turns the named periods into date spans measured from a given day and writes periods and spans
 * as Czech text. periodSpan picks the calendar helper for each period; each "last" period is the
 * span holding the day before the current span begins. A span with both ends invalid stands for
 * all dates.
 */
#include "Periods.h"

#include "teacher/SessionRecord.h"

namespace numlab::teacher {

namespace {

QString dayText(const QDate& d)
{
    // No zero padding: 1 September 2025 reads 1.9.2025.
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

} // namespace

QList<Period> periods()
{
    return {Period::All,          Period::ThisWeek,     Period::LastWeek,       Period::ThisMonth,
            Period::LastMonth,    Period::ThisHalfYear, Period::LastHalfYear,   Period::ThisSchoolYear,
            Period::LastSchoolYear, Period::Custom};
}

QString periodCaption(Period period)
{
    switch (period) {
    case Period::All: return QStringLiteral("celé období");
    case Period::ThisWeek: return QStringLiteral("tento týden");
    case Period::LastWeek: return QStringLiteral("minulý týden");
    case Period::ThisMonth: return QStringLiteral("tento měsíc");
    case Period::LastMonth: return QStringLiteral("minulý měsíc");
    case Period::ThisHalfYear: return QStringLiteral("toto pololetí");
    case Period::LastHalfYear: return QStringLiteral("minulé pololetí");
    case Period::ThisSchoolYear: return QStringLiteral("tento školní rok");
    case Period::LastSchoolYear: return QStringLiteral("minulý školní rok");
    case Period::Custom: return QStringLiteral("vlastní");
    }
    return {};
}

DateSpan weekOf(const QDate& day)
{
    // Qt numbers days from Monday 1 to Sunday 7, so a Sunday steps back six days to its Monday.
    const QDate monday = day.addDays(1 - day.dayOfWeek());
    return {monday, monday.addDays(6)};
}

DateSpan monthOf(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    // One month on, less a day, gives the last day whatever the month's length: February 2024 ends
    // on 29.2.2024.
    return {first, first.addMonths(1).addDays(-1)};
}

DateSpan halfYearOf(const QDate& day)
{
    const int m = day.month();
    if (m >= 9)
        return {QDate(day.year(), 9, 1), QDate(day.year() + 1, 1, 31)};
    // January still belongs to the half-year that began the previous September.
    if (m == 1)
        return {QDate(day.year() - 1, 9, 1), QDate(day.year(), 1, 31)};
    return {QDate(day.year(), 2, 1), QDate(day.year(), 8, 31)};
}

DateSpan schoolYearOf(const QDate& day)
{
    // September to December start a school year in the same calendar year; January to August
    // belong to one that began the year before.
    const int start = day.month() >= 9 ? day.year() : day.year() - 1;
    return {QDate(start, 9, 1), QDate(start + 1, 8, 31)};
}

DateSpan periodSpan(Period period, const QDate& today, const QDate& from, const QDate& to)
{
    switch (period) {
    case Period::All: return {};
    case Period::ThisWeek: return weekOf(today);
    case Period::LastWeek: return weekOf(today.addDays(-7));
    case Period::ThisMonth: return monthOf(today);
    case Period::LastMonth: return monthOf(monthOf(today).from.addDays(-1));
    case Period::ThisHalfYear: return halfYearOf(today);
    // The day before this half-year begins falls in the previous one: on 15.3.2026 that day is
    // 31.1.2026, giving 1.9.2025–31.1.2026.
    case Period::LastHalfYear: return halfYearOf(halfYearOf(today).from.addDays(-1));
    case Period::ThisSchoolYear: return schoolYearOf(today);
    case Period::LastSchoolYear: return schoolYearOf(schoolYearOf(today).from.addDays(-1));
    // Either date may be invalid, which leaves that end open.
    case Period::Custom: return {from, to};
    }
    return {};
}

QString spanText(const DateSpan& span)
{
    // Checked first, as the open-end cases below each assume one end is valid.
    if (span.isAll())
        return QStringLiteral("vše");
    if (!span.to.isValid())
        return QStringLiteral("od %1").arg(dayText(span.from));
    if (!span.from.isValid())
        return QStringLiteral("do %1").arg(dayText(span.to));
    if (span.from == span.to)
        return dayText(span.from);
    return QStringLiteral("%1–%2").arg(dayText(span.from), dayText(span.to));
}

QDate parseTeacherDate(const QString& text)
{
    return parseLogDate(text);
}

} // namespace numlab::teacher
