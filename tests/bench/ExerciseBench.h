#pragma once
// The exercise measurements of numlab-bench (ExerciseBench.cpp).
#include <QByteArray>

namespace numlab {

// Runs one measurement ("records", "page", "session") for the exercise and
// number range and prints its samples; the program's screens must be up.
void runExerciseBench(const QByteArray& mode, int exercise, int range);
// The process's peak resident memory in kB (VmHWM), -1 when unknown.
long peakRssKb();

} // namespace numlab
