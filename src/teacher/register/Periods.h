#pragma once
// The periods a teacher looks at: this week, this month, this half-year,
// this school year, the ones before them, or two dates. A Czech school year
// runs from 1 September to 31 August; its first half-year ends on 31
// January, the second begins on 1 February. Weeks begin on Monday.
#include <QDate>
#include <QList>
#include <QString>

namespace numlab::teacher {

// From and to, both days included; an invalid end is open.
struct DateSpan {
    QDate from;
    QDate to;

    bool isAll() const { return !from.isValid() && !to.isValid(); }
    bool contains(const QDate& date) const
    {
        if (isAll())
            return true;
        if (!date.isValid())
            return false;
        return (!from.isValid() || date >= from) && (!to.isValid() || date <= to);
    }
    bool operator==(const DateSpan&) const = default;
};

enum class Period {
    All,
    ThisWeek,
    LastWeek,
    ThisMonth,
    LastMonth,
    ThisHalfYear,
    LastHalfYear,
    ThisSchoolYear,
    LastSchoolYear,
    Custom,
};

// Every period in the order a choice lists them.
QList<Period> periods();
// "tento týden", "toto pololetí", "vlastní", ...
QString periodCaption(Period period);

// The span of a period on the day today; Custom gives from and to.
DateSpan periodSpan(Period period, const QDate& today, const QDate& from = {}, const QDate& to = {});

DateSpan weekOf(const QDate& day);
DateSpan monthOf(const QDate& day);
// 1 September to 31 January, or 1 February to 31 August.
DateSpan halfYearOf(const QDate& day);
// 1 September to 31 August.
DateSpan schoolYearOf(const QDate& day);

// "1.9.2025-31.1.2026", "od 1.9.2025", "vše".
QString spanText(const DateSpan& span);

// A date typed by a teacher: d.m.yyyy (or d.m.yy, yyyy-mm-dd). Invalid when
// it cannot be read.
QDate parseTeacherDate(const QString& text);

} // namespace numlab::teacher
