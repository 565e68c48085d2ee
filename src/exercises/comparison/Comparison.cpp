/*
 * Converts between the Sign enum and its one-character texts, and tests a sign against two values.
 * It also builds worksheet records and catalogue entries, formats numbers for display, and places
 * the twenty problem spots of exercises 07 and 14.
 */
#include "Comparison.h"

#include "base/Locale.h"
#include "base/ShortStringText.h"

namespace numlab::comparison {

QString signText(Sign sign)
{
    switch (sign) {
    case Sign::Equal: return QStringLiteral("=");
    case Sign::Less: return QStringLiteral("<");
    case Sign::Greater: return QStringLiteral(">");
    case Sign::None: break;
    }
    // None gives "?", and signFromText() maps "?" back to None, so the pair round-trips.
    return QStringLiteral("?");
}

Sign signFromText(const QString& text)
{
    if (text == QLatin1String("="))
        return Sign::Equal;
    if (text == QLatin1String("<"))
        return Sign::Less;
    if (text == QLatin1String(">"))
        return Sign::Greater;
    return Sign::None;
}

bool signHolds(Sign sign, double left, double right)
{
    switch (sign) {
    // The comparison is exact on doubles, which is why callers round both values first.
    case Sign::Equal: return left == right;
    case Sign::Less: return left < right;
    case Sign::Greater: return left > right;
    case Sign::None: break;
    }
    return false;
}

ProblemRecord recordOf(const Sides& sides)
{
    return ProblemRecord{print::toShortString(sides.left), print::toShortString(sides.right)};
}

ExerciseInfo comparisonInfo(int number, print::WorksheetData (*worksheet)(int numberRange, int problemCount),
                            const std::vector<std::pair<int, QString>>& dataFiles, const QString& paper,
                            PageRules pages, bool papersFromStart)
{
    ExerciseInfo e;
    e.number = number;
    e.worksheet = worksheet;
    // One RangeSettings is made per pair, in the given order; each gets both sheets from the same
    // paper, with the same visibility flag.
    for (const auto& [range, dataFile] : dataFiles) {
        RangeSettings r;
        r.numberRange = range;
        r.dataFile = dataFile;
        r.papers = twoPapers(paper);
        for (PaperSheet& sheet : r.papers)
            sheet.visibleFromStart = papersFromStart;
        r.pages = pages;
        e.ranges.push_back(r);
    }
    return e;
}

QString numberText(double value, bool brackets)
{
    // A product that came out as -0 is shown as 0.
    const QString text = floatToText(value == 0.0 ? 0.0 : value);
    return brackets ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

} // namespace numlab::comparison

namespace numlab::comparison {

ProblemGeometry twentyPlaceGeometry(int k, int labelHeight)
{
    const GridCell cell = gridCell(k, RowsPerColumn);
    // Each column lies 290 pixels to the right of the previous one; rows are 35 pixels apart, and
    // the labels sit 5 pixels below the top of the card.
    const int dx = 290 * cell.column;
    const int r = cell.row;
    ProblemGeometry g;
    // In the first column the left label starts at 173 - 2 - 89 = 82, the card at 173 and the
    // right label at 199; in the second column these are 372, 463 and 489.
    g.left = QRect(LeftSideX + dx, 35 * r + 76, SideLabelWidth, labelHeight);
    g.sign = QRect(SignX + dx, 35 * r + 71, SignWidth, SignHeight);
    g.right = QRect(RightSideX + dx, 35 * r + 76, SideLabelWidth, labelHeight);
    g.mark = QRect(299 + dx, 35 * r + 71, 32, 32);
    return g;
}

Papers twentyPlacePapers(int shownCount)
{
    // 9 shown gives {false, false}, 10 gives {true, false} and 20 gives {true, true}.
    return Papers{shownCount >= RowsPerColumn, shownCount >= 2 * RowsPerColumn};
}

} // namespace numlab::comparison
