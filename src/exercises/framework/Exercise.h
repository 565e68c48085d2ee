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
//   Marked and Finished, and the outcome (counts and mark) at the end.
// - this header: ExerciseInfo (the catalogue's view of one exercise) and
//   RangeSettings (what an exercise declares per range: data file, papers,
//   pages, scratch pads), rangeCaption() (common/Names.h) for RangeTitle,
//   gridCell() for pages laid out column by column, and loadRangeData() for
//   the range's data file.
// - ExerciseControls.h: the run-time controls (TMujEdit, TMujLabel with its
//   LabelStyle, TMujImage, the sign card TMujZnamImage) and AnswerControl,
//   the interface through which the framework clears, enables and focuses
//   answer controls of every kind.
// - ExerciseScreenBase.h: what every exercise screen shares, the paged ones
//   and the memory game alike (top row, continue button, help, back, table,
//   session end, close guard).
// - ExerciseScreen.h: the paged screen on that base (papers, scratch pads,
//   problems and their controls, check, clearing, pages, print path), with
//   the virtual hooks through which an exercise's TMainFormNN plugs in.
//
// An exercise supplies, in its own folder exNN/:
// - its records: the ProblemRecord the print library receives (a fixed
//   layout, checked with static_assert) and whatever the screen shows per
//   problem (label texts, the missing slot);
// - its ExerciseInfo: its number, its answer-box colour and per offered
//   range a RangeSettings (data file, papers, page rules, scratch pads);
//   title, pictures, results files and print entry points come from the
//   catalogue;
// - its generators: one per range, filling problems 1 to ShownCount (or 1 to
//   ProblemCount in print mode) from Random and the range's TemplateTable;
// - its checking rule: per problem, from the record and the answer texts;
// - its layout (positions of labels, boxes and marks) and pictures, in the
//   screen part;
// - its print call: the entry point with the records, ProblemCount, the
//   pupil name and the range title.
#include "PageSession.h"
#include "ProblemData.h"

#include "base/ExerciseCatalogue.h"
#include "common/Shared.h"

#include <QColor>
#include <QRect>
#include <QStringList>
#include <QString>
#include <vector>

namespace numlab::print {
struct WorksheetData;
}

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

// One paper sheet of a range: Priklad1 is the range's first sheet, Priklad2
// its second. A sheet lies under the problems; ExerciseScreen::papersFor
// says which sheets a page shows, and a sheet visible from the start shows
// as soon as the screen is built.
struct PaperSheet {
    QRect geometry;          // screen pixels
    QString bitmap;          // relative to DataDir: "\Bitmap\Mat\01obyc.bmp"
    bool visibleFromStart = false;
};

// The usual two sheets, 231 x 350 at (70, 104) and (360, 104), hidden until
// a page fills them, both showing the same picture.
std::vector<PaperSheet> twoPapers(const QString& bitmap);

// The sliding scratch pads a range shows: none, the left one (Stitek) only,
// or both (Stitek and PStitek).
enum class ScratchPads { None, LeftOnly, Both };

// What one offered number range of an exercise uses beyond what the
// catalogue derives (subtitle, results file, print entry point: see
// ExerciseInfo).
struct RangeSettings {
    int numberRange = 0;      // 1 to 6
    QString dataFile;         // relative to DataDir: "\Data\P01do.dat"; empty when none
    std::vector<PaperSheet> papers; // none, one or two
    PageRules pages;
    ScratchPads pads = ScratchPads::None;
};

// An exercise as the program knows it: the door through which the screens,
// printing and the teacher's worksheets reach an exercise. What the
// catalogue states (base/ExerciseCatalogue.h: title, pictures, offered
// ranges, print library and entry points) is read from the exercise's row,
// never written again:
// - title(): ExerciseTitle of the session log;
// - titleBitmap(), subtitleBitmap(range), helpBitmap(): the pictures the
//   exercise, help and results-table screens show;
// - offered(range): whether the catalogue offers the range; range() answers
//   only for those;
// - printLibrary(), printEntry(range);
// - resultsFile(range): "P01do20.res" (results/ResultsTable.h).
// The exercise itself states only `ranges` (data file, papers, pages,
// pads: one entry for each range its row offers) and the colour of its
// answer boxes.
struct ExerciseInfo {
    int number = 0;           // ExerciseNumber, 1 to 15
    std::vector<RangeSettings> ranges;
    // The light background of the answer boxes (exercises 01 to 05, 10 and
    // 12: RGB 255, 236, 182; 11 and 13: 255, 235, 181).
    QColor answerColour = QColor(255, 236, 182);
    // The exercise's print function: a worksheet of problemCount problems
    // (cut to 50) of an offered range, drawn from the random source in use,
    // as the records its print entry point reads; loads the range's data
    // files from DataDir (throws FileError). Null for an exercise that prints
    // nothing. Callers go through worksheetFor() (PrintProblems.h).
    print::WorksheetData (*worksheet)(int numberRange, int problemCount) = nullptr;
    // The data files (relative to DataDir) a range's worksheet reads, where
    // they are not the range's dataFile alone (exercise 13 reads two).
    QStringList (*worksheetFiles)(int numberRange) = nullptr;

    // The exercise's catalogue row.
    const CatalogueRow& catalogue() const;
    QString title() const;
    QString titleBitmap() const;  // "\Bitmap\Mat\t_01.bmp"
    QString helpBitmap() const;   // "\Bitmap\Help\help01.bmp"
    // "\Data\Tisk.dll"; empty for an exercise that prints nothing.
    QString printLibrary() const;
    QString subtitleBitmap(int numberRange) const; // "\Bitmap\Mat\tt_do20.bmp"
    QString resultsFile(int numberRange) const;    // "P01do20.res", in ResultsDir
    // "TR1", "TR1ZL"; nullptr where the range prints nothing.
    const char* printEntry(int numberRange) const;

    // Whether the catalogue offers the range.
    bool offered(int numberRange) const;
    // The settings of an offered range; nullptr when the range is not
    // offered (by the catalogue) or not listed.
    const RangeSettings* range(int numberRange) const;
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
