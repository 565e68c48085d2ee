#pragma once
// Figures a teacher reads off the session log: per pupil, per exercise and
// range, for the class, and who needs help.
#include "SessionRecord.h"

#include <QDateTime>
#include <QList>

namespace numlab::teacher {

// Sums over sessions. Problems, right answers and marks come from the marked
// sessions; the memory game adds only to the count of sessions.
struct Totals {
    int sessions = 0;
    int problems = 0;
    int right = 0;
    int markSum = 0;
    int markCount = 0;

    void add(const SessionRecord& r);
    // Right answers of all problems, 0 to 1; -1 with no problems.
    double shareRight() const { return problems > 0 ? double(right) / problems : -1.0; }
    // The average of the marks given; 0 with none.
    double averageMark() const { return markCount > 0 ? double(markSum) / markCount : 0.0; }
};

enum class Trend { None, Better, Same, Worse };

// One exercise in one range.
struct GroupStats {
    int exercise = 0; // ids in SessionData
    int range = 0;
    bool attempts = false; // the memory game: values are attempts, not marks
    Totals totals;
    QList<int> values;     // marks (or attempts) in time order; smaller is better

    int last() const { return values.isEmpty() ? 0 : values.last(); }
    // The average of the values (the memory game's average attempts); 0
    // with none.
    double averageValue() const;
    int best() const;
    // The last value against the average of up to three before it: better
    // or worse by more than a quarter, else the same. None with fewer than two.
    Trend trend() const;
};

// The record indices of the data in time order (unreadable dates last,
// ties in the log's order).
QList<int> timeOrder(const SessionData& data);

struct PupilSummary {
    Totals totals;
    QList<GroupStats> groups; // by exercise, then range
};
PupilSummary pupilSummary(const SessionData& data, int pupil);

// Every exercise and range of the whole class, by exercise, then range.
QList<GroupStats> classGroups(const SessionData& data);

// A pupil whose last three marks in one exercise (any range) are 4 or 5.
struct HelpNeeded {
    int pupil = 0;
    int exercise = 0;
    QList<int> lastMarks; // the three, oldest first
    QDate lastDate;
};
// By pupil (Czech order), then exercise.
QList<HelpNeeded> pupilsNeedingHelp(const SessionData& data);

// The share right of each marked session of a pupil in an exercise (any
// range, each point with its range) with a readable date, in time order.
struct SharePoint {
    QDateTime when;
    double share = 0;
    int range = 0; // id in SessionData
};
QList<SharePoint> shareOverTime(const SessionData& data, int pupil, int exercise);

// The share right per exercise and number range of the groups with
// problems: the exercises in the groups' order, the ranges in their order,
// shares[range][exercise] from 0 to 1, or -1 where the range was not
// practised in the exercise.
struct ShareGrid {
    QList<int> exercises;
    QList<int> ranges;
    QList<QList<double>> shares;
};
ShareGrid shareGrid(const SessionData& data, const QList<GroupStats>& groups);

// The ranges of the points, each once, in the ranges' order.
QList<int> rangesOf(const SessionData& data, const QList<SharePoint>& points);

// "1. Sčítání dvou čísel": the title numbered as in the pupils' menu (a
// title the program does not know stays as it is); titles longer than
// `longest` characters are shortened with "…".
QString numberedTitle(const SessionData& data, int exercise, int longest = 1000);

// "83 %" / "2,4": the figures as the pages show them, with the decimal comma.
QString percentText(double share);
QString markText(double mark);
QString trendText(Trend trend);

} // namespace numlab::teacher
