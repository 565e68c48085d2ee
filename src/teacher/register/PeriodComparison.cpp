/*
 * Puts one pupil's per-exercise, per-range totals from two periods side by side and formats the
 * change in share right and in average mark. comparePeriods fills each row's two sides from
 * pupilSummary of each period; the two text functions take one row's two Totals.
 */
#include "PeriodComparison.h"

#include <QMap>

#include <cmath>

namespace numlab::teacher {

QList<ComparedGroup> comparePeriods(const SessionData& first, int pupilFirst, const SessionData& second,
                                    int pupilSecond)
{
    // Keyed by exercise rank, then range rank, so values() returns the rows in that order; a side
    // with no data keeps a default Totals.
    QMap<std::pair<int, int>, ComparedGroup> rows;
    const auto take = [&](const SessionData& data, int pupil, Totals ComparedGroup::*side) {
        if (pupil < 0)
            return;
        for (const GroupStats& g : pupilSummary(data, pupil).groups) {
            const auto key = std::make_pair(data.exercises.rank(g.exercise), data.ranges.rank(g.range));
            ComparedGroup& row = rows[key];
            row.exercise = g.exercise;
            row.range = g.range;
            row.*side = g.totals;
        }
    };
    take(first, pupilFirst, &ComparedGroup::first);
    take(second, pupilSecond, &ComparedGroup::second);
    return rows.values();
}

QString shareChangeText(const Totals& first, const Totals& second)
{
    if (first.problems <= 0 || second.problems <= 0)
        return {};
    // Each share is rounded to whole percent before subtracting: 0.333 and 0.456 give 46 − 33 =
    // +13.
    const int points = int(std::lround(second.shareRight() * 100)) - int(std::lround(first.shareRight() * 100));
    if (points == 0)
        return QStringLiteral("0 p. b.");
    return QStringLiteral("%1%2 p. b.").arg(points > 0 ? QStringLiteral("+") : QStringLiteral("−")).arg(std::abs(points));
}

QString markChangeText(const Totals& first, const Totals& second)
{
    if (first.markCount <= 0 || second.markCount <= 0)
        return {};
    // Averages 2.0 then 1.5 give −0.5, shown as −0,5; a change that rounds to zero gets no sign.
    const double change = std::round((second.averageMark() - first.averageMark()) * 10) / 10;
    const QString number = QString::number(std::abs(change), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    if (change == 0)
        return number;
    return (change > 0 ? QStringLiteral("+") : QStringLiteral("−")) + number;
}

} // namespace numlab::teacher
