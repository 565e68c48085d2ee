/*
 * Keeps one process-wide list of grading bands, loaded from the results folder or set directly. It
 * turns a count of right answers out of a total into a mark.
 */
#include "Grading.h"

#include "base/Errors.h"
#include "base/Locale.h"
#include "base/TextFile.h"
#include "common/Shared.h"

namespace numlab {

namespace {
QList<GradingBand> g_bands;
}

QList<GradingBand> parseGradingTable(const QStringList& lines)
{
    QList<GradingBand> bands;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() != 3)
            throw ConversionError(QStringLiteral("'%1' is not a valid grading line").arg(line));
        // The line "0|49|5" becomes lower 0, upper 49, mark 5.
        bands.append({textToInt(f[0]), textToInt(f[1]), textToInt(f[2])});
    }
    if (bands.isEmpty())
        throw ConversionError(QStringLiteral("The grading table is empty"));
    return bands;
}

void LoadGradingTable()
{
    g_bands = parseGradingTable(readTextLines(ResultsDir + QStringLiteral("\\Znamky.dat")));
}

const QList<GradingBand>& gradingTable()
{
    return g_bands;
}

void setGradingTable(const QList<GradingBand>& bands)
{
    g_bands = bands;
}

QString markFor(const QList<GradingBand>& bands, double rightCount, double problemTotal)
{
    // A zero total gives no mark rather than a division by zero.
    if (problemTotal == 0)
        return QString();
    // Multiply first: 29 * 100 / 50 is exactly 58, while 29 / 50 * 100 is not.
    const double percentage = rightCount * 100.0 / problemTotal;
    QString result;
    // There is no break, so later bands override earlier ones: with 50|100|2 then 90|100|1, 95%
    // gives "1".
    for (const GradingBand& b : bands) {
        // With bands 0|58 and 59|100, a percentage of 58.5 falls in neither and gives an empty
        // mark.
        if (b.lower <= percentage && percentage <= b.upper)
            result = QString::number(b.mark);
    }
    return result;
}

QString MarkForResult(double rightCount, double problemTotal)
{
    return markFor(g_bands, rightCount, problemTotal);
}

} // namespace numlab
