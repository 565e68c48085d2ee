#pragma once
// How an exercise plugs into the framework.
//
// Every exercise screen (TMainForm01 .. TMainForm15) follows one pattern: a
// top row of title, subtitle and four buttons, one or two paper sheets with
// a page of problems, answer boxes (or sign pictures), a right/wrong mark per
// problem, and a continue button that leads to the next page or ends the
// session. The framework owns everything the screens share; the logic lives
// here without widgets, and the screen is a thin part that lays out controls
// and calls it:
//
// - Random.h: Randomize() / Random(n), the random source every generator
//   draws from (clock-seeded in the program, fixed in tests).
// - Answers.h: Multi and the answer rules (one box, a fraction in lowest
//   terms); an empty box, a lone "-" or an unreadable number is wrong.
// - ProblemData.h: NactiSoubor for the problem data files, configured by a
//   DataFileLayout; template expansion; DrawGuard, which turns a generator
//   that can never meet its conditions into a data-file error.
// - PageSession.h: the session's counters, pages and the states Answering,
//   Marked and Finished, and the session log record at the end.
// - this header: ExerciseInfo and RangeSettings (what an exercise declares),
//   rangeCaption() (shell/Names.h) for RangeTitle, gridCell() for pages laid out column by column, and
//   loadRangeData() for the range's data file.
// - ExerciseScreen.h: the screen itself (top row, papers, scratch pads,
//   continue animation, check, pages, end of session, print path), with the
//   virtual hooks through which an exercise's TMainFormNN plugs in.
//
// An exercise supplies, in its own folder exNN/:
// - its records: the ProblemRecord the print library receives (a fixed
//   layout, checked with static_assert) and whatever the screen shows per
//   problem (label texts, the missing slot);
// - its ExerciseInfo: title, title and help pictures, print library, and per
//   offered range a RangeSettings (subtitle, results file, data file and its
//   layout, paper, page rules, print entry point);
// - its generators: one per range, filling problems 1 to ShownCount (or 1 to
//   ProblemCount in print mode) from Random and the range's TemplateTable;
// - its checking rule: per problem, from the record and the answer texts;
// - its layout (positions of labels, boxes and marks) and pictures, in the
//   screen part;
// - its print call: the entry point with the records, ProblemCount, the
//   pupil name and the range title.
#include "PageSession.h"
#include "ProblemData.h"

#include "shell/Names.h"
#include "shell/Shared.h"

#include <QString>
#include <vector>

namespace numlab {

// Column and row (both from the first, column 0 and row 1) of problem k
// (from 1) of a page laid out column by column, rowsPerColumn to a column.
struct GridCell {
    int column = 0;
    int row = 1;
};
inline GridCell gridCell(int k, int rowsPerColumn)
{
    const int column = (k - 1) / rowsPerColumn;
    return GridCell{column, k - rowsPerColumn * column};
}

// Which paper sheets a page shows (Priklad1 on the left, Priklad2 on the
// right).
struct Papers {
    bool left = false;
    bool right = false;
};

// At most this many problems in a session or worksheet.
inline constexpr int MaxProblems = 50;

// What one offered number range of an exercise uses.
struct RangeSettings {
    int numberRange = 0;      // 1 to 6
    QString subtitleBitmap;   // relative to DataDir: "\Bitmap\Mat\tt_do20.bmp"
    QString resultsFile;      // relative to ResultsDir: "\P01do20.res"
    QString dataFile;         // relative to DataDir: "\Data\P01do.dat"; empty when none
    QString paperBitmap;      // relative to DataDir: "\Bitmap\Mat\01obyc.bmp"
    PageRules pages;
    QString printEntry;       // "TR1"
};

struct ExerciseInfo {
    int number = 0;           // ExerciseNumber, 1 to 15
    QString title;            // ExerciseTitle for the session log
    QString titleBitmap;      // "\Bitmap\Mat\t_01.bmp"
    QString helpBitmap;       // "\Bitmap\Help\help01.bmp"
    QString printLibrary;     // "\Data\Tisk.dll"
    std::vector<RangeSettings> ranges;

    // The settings of an offered range; nullptr when the range is not offered.
    const RangeSettings* range(int numberRange) const
    {
        for (const RangeSettings& r : ranges) {
            if (r.numberRange == numberRange)
                return &r;
        }
        return nullptr;
    }
};

// Loads the range's problem data file (DataDir + its relative name) into
// the table, or empties the table when the range has none. Throws FileError.
inline void loadRangeData(TemplateTable& table, const RangeSettings& settings)
{
    if (settings.dataFile.isEmpty())
        table.clear();
    else
        table.NactiSoubor(DataDir + settings.dataFile);
}

// PupilName and the other length-prefixed strings hold at most 255
// characters.
inline QString cutTo255(const QString& text)
{
    return text.left(255);
}

} // namespace numlab
