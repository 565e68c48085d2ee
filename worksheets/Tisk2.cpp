// Tisk2: worksheets of exercises 05 to 11.
#include "Exports.h"
#include "NumberLineSheets.h"
#include "TrainPyramidSheets.h"
#include "TwoOperandSheets.h"

using namespace numlab::worksheets;
using numlab::Operation;

// Division follows the pattern of Tisk's two-operand entries: false for whole numbers, true for
// the ZL fraction range.
NUMLAB_WORKSHEET_ENTRY(TR5, printTwoOperand(Operation::Division, problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR5ZL, printTwoOperand(Operation::Division, problems, count, pupilName, rangeCaption, true));
NUMLAB_WORKSHEET_ENTRY(TR6, printBrackets(problems, count, pupilName, rangeCaption));
// printComparison takes the exercise number, so exercises 7, 8 and 14 share one builder.
NUMLAB_WORKSHEET_ENTRY(TR7, printComparison(7, problems, count, pupilName, rangeCaption));
NUMLAB_WORKSHEET_ENTRY(TR8, printComparison(8, problems, count, pupilName, rangeCaption));
// TR9 uses the number-line macro variant, which also passes numberRange and arrowOffsets to
// printNumberLines.
NUMLAB_NUMBER_LINE_ENTRY(TR9, printNumberLines(problems, count, numberRange, pupilName, rangeCaption, arrowOffsets));
NUMLAB_WORKSHEET_ENTRY(TR10, printTrains(problems, count, pupilName, rangeCaption));
NUMLAB_WORKSHEET_ENTRY(TR11, printPyramids(problems, count, pupilName, rangeCaption));
NUMLAB_PAGE_TARGET_ENTRY();
