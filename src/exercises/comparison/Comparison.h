#pragma once
// What the three comparison exercises share: 07 (two expressions), 08 (a
// product against a round number, and by how much) and 14 (two quantities in
// units). A problem shows two sides with a sign card between them; the pupil
// clicks the card to "=", "<" or ">". The worksheet record of all three is
// the two side texts exactly as the screen shows them.
#include "exercises/framework/Exercise.h"
#include "exercises/framework/PrintProblems.h"
#include "base/PrintRecords.h"

#include <QRect>
#include <algorithm>
#include <optional>
#include <utility>
#include <QString>
#include <array>
#include <vector>

namespace numlab::comparison {

// The sign a card shows, as its SignIndex: 0 none chosen yet, 1 "=", 2 "<",
// 3 ">".
enum class Sign : unsigned char { None = 0, Equal = 1, Less = 2, Greater = 3 };

// ChosenSigns / CorrectSigns hold the sign as text: "?" while none is
// chosen, else "=", "<" or ">".
QString signText(Sign sign);
// The sign of such a text; None for "?" and for anything else.
Sign signFromText(const QString& text);

// Whether the sign holds between two values as they are (the caller rounds
// them first); never for None.
bool signHolds(Sign sign, double left, double right);

// The two sides of a problem as shown (exercise 14 with its "^" and "_"
// markers), the left one first.
struct Sides {
    QString left;
    QString right;
};

// The worksheet record: each side as a length-prefixed cp1250 string.
using ProblemRecord = print::ComparisonRecord;
static_assert(sizeof(ProblemRecord) == 512, "the print library reads 512-byte records");
ProblemRecord recordOf(const Sides& sides);

// The worksheet of the print path: records 1 to count, the rest all zero
// bytes (empty strings), as the print library receives them.
using Worksheet = std::array<ProblemRecord, MaxProblems>;
template <typename ProblemList>
Worksheet worksheetRecords(const ProblemList& problems)
{
    Worksheet sheet{};
    size_t k = 0;
    for (const auto& p : problems) {
        if (k == sheet.size())
            break;
        sheet[k++] = recordOf(p.texts);
    }
    return sheet;
}

// The catalogue entry of a comparison exercise: each offered range with its
// data file ("\Data\P07do.dat"), the same paper in both sheets, the page
// rules; the sheets hidden until a page fills them, or shown from the start.
// `worksheet` is the exercise's print function.
ExerciseInfo comparisonInfo(int number, print::WorksheetData (*worksheet)(int numberRange, int problemCount),
                            const std::vector<std::pair<int, QString>>& dataFiles, const QString& paper,
                            PageRules pages, bool papersFromStart = false);

// A number as the comparison exercises show it: shortest form with the
// decimal comma, in brackets when `brackets` is set ("(-4)", "(7)").
QString numberText(double value, bool brackets = false);

} // namespace numlab::comparison

namespace numlab::comparison {

// Where the controls of problem k (from 1) stand, in screen pixels.
struct ProblemGeometry {
    QRect left;   // the left side's label
    QRect sign;   // the sign card, 24 x 32
    QRect right;  // the right side's label
    QRect mark;   // the right/wrong mark, 32 x 32
    QRect answer; // exercise 08: the box for the difference
};
// Both side labels are this wide; a side text must fit it at the screen face.
inline constexpr int SideLabelWidth = 89;
inline constexpr int SignWidth = 24;
inline constexpr int SignHeight = 32;
// Left edges in the left column: the side labels stand 2 pixels off the
// card, so a side text as wide as its label does not touch the card.
inline constexpr int SignX = 173;
inline constexpr int LeftSideX = SignX - 2 - SideLabelWidth;
inline constexpr int RightSideX = SignX + SignWidth + 2;

// Exercises 07 and 14: twenty places in two columns of ten, 35 pixels a row.
// labelHeight: 20 for plain labels, more where a lowered character must fit.
inline constexpr int RowsPerColumn = 10;
ProblemGeometry twentyPlaceGeometry(int k, int labelHeight = 20);
// Which paper sheets a page of twenty places shows: the left from ten
// problems, the right at twenty.
Papers twentyPlacePapers(int shownCount);

} // namespace numlab::comparison
