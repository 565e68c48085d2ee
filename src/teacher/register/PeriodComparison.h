#pragma once
// A pupil in two periods side by side: per exercise and range the share
// right and the average mark in each, and the change.
#include "teacher/Statistics.h"

namespace numlab::teacher {

struct ComparedGroup {
    int exercise = 0; // ids of both data (they share exercises and ranges)
    int range = 0;
    Totals first;
    Totals second;
};

// first and second are the records of the two periods (scopedData), pupil
// ids of the same pupil in each (-1 when the pupil has no record there).
// By exercise, then range.
QList<ComparedGroup> comparePeriods(const SessionData& first, int pupilFirst, const SessionData& second,
                                    int pupilSecond);

// "+12 p. b." / "−5 p. b." / "0 p. b."; empty unless both have problems.
QString shareChangeText(const Totals& first, const Totals& second);
// "−0,5" / "+1,0"; empty unless both have marks.
QString markChangeText(const Totals& first, const Totals& second);

} // namespace numlab::teacher
