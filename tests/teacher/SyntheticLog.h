#pragma once
// A school's session log made up for pictures and measurements: pupils
// with names of Czech letters, sessions of every exercise spread over the
// school days in time order, written with the pupils' program's own record
// builder.
#include <QString>
#include <QStringList>

namespace numlab::test {

// pupils (at most 500 different names) times sessionsEach records, the
// same for the same seed.
QStringList syntheticLogLines(int pupils, int sessionsEach, unsigned seed = 1);

// Writes them as the log file (cp1250, CR LF), replacing the file whole.
void writeSyntheticLog(const QString& path, int pupils, int sessionsEach, unsigned seed = 1);

// Writes a few results tables beside it (P01do20.res, P15pres.res, ...).
void writeSyntheticTables(const QString& folder);

// The name of pupil i of the synthetic school.
QString syntheticPupil(int i);

} // namespace numlab::test
