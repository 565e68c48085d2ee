// Tisk3: worksheets of exercises 12 to 14.
#include "Exports.h"

using namespace numlab::worksheets;

// The flag true selects the fraction range, in which the solver's key is given in lowest terms.
NUMLAB_WORKSHEET_ENTRY(TR12, printMagicSquares(problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR12ZL, printMagicSquares(problems, count, pupilName, rangeCaption, true));
NUMLAB_WORKSHEET_ENTRY(TR13, printOperationTables(problems, count, pupilName, rangeCaption));
// Exercise 14 shares the comparison builder of TR7 and TR8, told apart only by its number.
NUMLAB_WORKSHEET_ENTRY(TR14, printComparison(14, problems, count, pupilName, rangeCaption));
NUMLAB_PAGE_TARGET_ENTRY();
