#pragma once
// The grading table: bands of percentages of right answers and their school
// marks, read from ResultsDir\Znamky.dat at start.
#include <QList>
#include <QString>
#include <QStringList>

namespace numlab {

struct GradingBand {
    int lower = 0;
    int upper = 0;
    int mark = 0;
};

// Parses the lines "lower|upper|mark". A line that is not three whole numbers
// (an empty line included) throws ConversionError; no lines at all throws
// ConversionError too, since no result could ever be marked.
QList<GradingBand> parseGradingTable(const QStringList& lines);

// Reads ResultsDir\Znamky.dat into the program's grading list. Throws
// FileError or ConversionError.
void LoadGradingTable();
const QList<GradingBand>& gradingTable();
void setGradingTable(const QList<GradingBand>& bands);

// The mark for right answers out of total problems, as decimal text; empty
// when no band holds the percentage. Bounds are inclusive and the last
// matching band in file order wins.
QString MarkForResult(double rightCount, double problemTotal);
QString markFor(const QList<GradingBand>& bands, double rightCount, double problemTotal);

} // namespace numlab
