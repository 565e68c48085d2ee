/*
 * Turns the session records into the teacher's figures: totals, groups per exercise and range with
 * their value histories and trends, the pupils needing help, a pupil's share right over time and
 * the class's share grid, plus the Czech texts that show them. Most of these walk the records in
 * timeOrder, so lists built on the way are oldest first. They collect into QMaps keyed by TextSet
 * ranks, so results come out in the texts' order, known exercises by number first, not in order of
 * first appearance.
 */
#include "Statistics.h"

#include <QMap>

#include <algorithm>

namespace numlab::teacher {

namespace {

// pick chooses the records. The key is the pair of exercise and range ranks, so groups.values()
// lists them by exercise, then range. The attempts flag comes from the group's first record in
// time order. Values take each memory-game session's attempts and each mark above 0; a marked
// session without a mark still adds to the totals.
template <class Pick>
QList<GroupStats> groupsOf(const SessionData& data, Pick pick)
{
    QMap<std::pair<int, int>, GroupStats> groups;
    for (int index : timeOrder(data)) {
        const SessionRecord& r = data.records.at(index);
        if (!pick(r))
            continue;
        const auto key = std::make_pair(data.exercises.rank(r.exercise), data.ranges.rank(r.range));
        auto it = groups.find(key);
        if (it == groups.end()) {
            it = groups.insert(key, GroupStats{});
            it->exercise = r.exercise;
            it->range = r.range;
            it->attempts = !r.marked();
        }
        it->totals.add(r);
        if (!r.marked())
            it->values.append(r.attempts);
        else if (r.mark > 0)
            it->values.append(r.mark);
    }
    return groups.values();
}

} // namespace

// Every session counts. Only marked sessions add problems and right answers, and only marks above
// 0 enter the average.
void Totals::add(const SessionRecord& r)
{
    ++sessions;
    if (!r.marked())
        return;
    problems += r.problems;
    right += r.right;
    if (r.mark > 0) {
        markSum += r.mark;
        ++markCount;
    }
}

// The smallest value, since smaller marks and fewer attempts are better; 0 when empty.
int GroupStats::best() const
{
    return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
}

Trend GroupStats::trend() const
{
    const qsizetype n = values.size();
    if (n < 2)
        return Trend::None;
    // Values 3, 2, 2, 1 give a mean before of 7/3 ≈ 2.33 and a change of 1.33 > 0.25, so Better.
    // With two values the mean is just the first value.
    const qsizetype from = std::max<qsizetype>(0, n - 4);
    double sum = 0;
    for (qsizetype i = from; i < n - 1; ++i)
        sum += values.at(i);
    const double before = sum / double(n - 1 - from);
    const double change = before - values.last();
    if (change > 0.25)
        return Trend::Better;
    if (change < -0.25)
        return Trend::Worse;
    return Trend::Same;
}

QList<int> timeOrder(const SessionData& data)
{
    QList<int> order(data.records.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // earlier() already breaks ties by line, and the stable sort keeps equal times in log order as
    // well.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return earlier(data.records.at(a), data.records.at(b)); });
    return order;
}

PupilSummary pupilSummary(const SessionData& data, int pupil)
{
    PupilSummary summary;
    // The sums do not depend on order, so totals walk the records as they are. The groups come in
    // time order from groupsOf.
    for (const SessionRecord& r : data.records) {
        if (r.pupil == pupil)
            summary.totals.add(r);
    }
    summary.groups = groupsOf(data, [pupil](const SessionRecord& r) { return r.pupil == pupil; });
    return summary;
}

QList<GroupStats> classGroups(const SessionData& data)
{
    return groupsOf(data, [](const SessionRecord&) { return true; });
}

QList<HelpNeeded> pupilsNeedingHelp(const SessionData& data)
{
    struct Marks {
        int pupil, exercise;
        QList<int> marks;
        QDate last;
    };
    // The key holds the pupil rank and exercise rank but no range, so marks from all ranges of an
    // exercise join one list, and pupils come out in Czech order. Marks arrive oldest first, so
    // last ends as the newest marked session's date, which is invalid when that date was
    // unreadable, since those sort last.
    QMap<std::pair<int, int>, Marks> byPupil;
    for (int index : timeOrder(data)) {
        const SessionRecord& r = data.records.at(index);
        if (!r.marked() || r.mark <= 0)
            continue;
        const auto key = std::make_pair(data.pupils.rank(r.pupil), data.exercises.rank(r.exercise));
        auto it = byPupil.find(key);
        if (it == byPupil.end())
            it = byPupil.insert(key, Marks{r.pupil, r.exercise, {}, {}});
        it->marks.append(r.mark);
        it->last = r.date;
    }
    QList<HelpNeeded> out;
    for (const Marks& m : byPupil) {
        if (m.marks.size() < 3)
            continue;
        // Marks 2, 4, 5, 4 give a last three of 4, 5, 4, all 4 or more, so the pair is listed.
        const QList<int> last3 = m.marks.mid(m.marks.size() - 3);
        if (std::all_of(last3.begin(), last3.end(), [](int mark) { return mark >= 4; }))
            out.append({m.pupil, m.exercise, last3, m.last});
    }
    return out;
}

QList<SharePoint> shareOverTime(const SessionData& data, int pupil, int exercise)
{
    QList<SharePoint> points;
    for (int index : timeOrder(data)) {
        const SessionRecord& r = data.records.at(index);
        if (r.pupil != pupil || r.exercise != exercise || !r.marked() || r.problems <= 0 || !r.date.isValid())
            continue;
        // An unreadable time puts the point at midnight of its day. 7 right of 8 problems gives a
        // share of 0.875.
        const QTime time = r.minutes >= 0 ? QTime(r.minutes / 60, r.minutes % 60) : QTime(0, 0);
        points.append({QDateTime(r.date, time), double(r.right) / r.problems, r.range});
    }
    return points;
}

double GroupStats::averageValue() const
{
    // Values 3 and 4 average to 3.5.
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (const int v : values)
        sum += v;
    return sum / double(values.size());
}

ShareGrid shareGrid(const SessionData& data, const QList<GroupStats>& groups)
{
    ShareGrid grid;
    for (const GroupStats& g : groups) {
        // Only groups with problems (share ≥ 0) enter, so memory-game groups drop out. Exercises
        // keep the groups' order. Ranges gather across exercises in mixed order and are sorted by
        // rank below.
        if (g.totals.shareRight() < 0)
            continue;
        if (!grid.exercises.contains(g.exercise))
            grid.exercises << g.exercise;
        if (!grid.ranges.contains(g.range))
            grid.ranges << g.range;
    }
    std::sort(grid.ranges.begin(), grid.ranges.end(),
              [&](int a, int b) { return data.ranges.rank(a) < data.ranges.rank(b); });
    for (qsizetype r = 0; r < grid.ranges.size(); ++r)
        grid.shares << QList<double>(grid.exercises.size(), -1.0);
    for (const GroupStats& g : groups) {
        const qsizetype e = grid.exercises.indexOf(g.exercise);
        const qsizetype r = grid.ranges.indexOf(g.range);
        if (e >= 0 && r >= 0 && g.totals.shareRight() >= 0)
            grid.shares[r][e] = g.totals.shareRight();
    }
    return grid;
}

QList<int> rangesOf(const SessionData& data, const QList<SharePoint>& points)
{
    QList<int> ranges;
    for (const SharePoint& p : points) {
        if (!ranges.contains(p.range))
            ranges << p.range;
    }
    // Sorting by TextSet rank gives the same range order as shareGrid's rows.
    std::sort(ranges.begin(), ranges.end(), [&](int a, int b) { return data.ranges.rank(a) < data.ranges.rank(b); });
    return ranges;
}

QString numberedTitle(const SessionData& data, int exercise, int longest)
{
    const QString title = data.exercises.text(exercise);
    const int number = SessionData::exerciseNumber(title);
    // The title is cut to longest−1 characters plus "…", so the shown title is at most longest
    // characters; the number prefix comes on top. With longest 10, "Sčítání dvou čísel" becomes
    // "Sčítání d…".
    const QString shown = title.size() > longest ? title.left(longest - 1).trimmed() + QChar(0x2026) : title;
    return number > 0 ? QStringLiteral("%1. %2").arg(number).arg(shown) : shown;
}

QString percentText(double share)
{
    if (share < 0)
        return QString();
    // 0.834 gives qRound(83.4) = 83, shown as "83 %". A share of -1 (no problems) shows empty.
    return QStringLiteral("%1 %").arg(qRound(share * 100));
}

QString markText(double mark)
{
    if (mark <= 0)
        return QString();
    // One decimal with a comma: 2.4 gives "2,4". 0 (no marks) shows empty.
    return QString::number(mark, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString trendText(Trend trend)
{
    switch (trend) {
    case Trend::Better: return QStringLiteral("↑ lépe");
    case Trend::Same: return QStringLiteral("→ stejně");
    case Trend::Worse: return QStringLiteral("↓ hůře");
    // None falls through to an empty text.
    case Trend::None: break;
    }
    return QString();
}

} // namespace numlab::teacher
