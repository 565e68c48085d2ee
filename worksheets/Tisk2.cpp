// Tisk2: worksheets of exercises 05 to 11.
#include "Exports.h"
#include "NumberLineSheets.h"
#include "TrainPyramidSheets.h"

using namespace numlab::worksheets;

NUMLAB_WORKSHEET_ENTRY(TR5, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR5ZL, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR6, printBrackets(problems, count, pupilName, rangeCaption));
NUMLAB_WORKSHEET_ENTRY(TR7, printComparison(7, problems, count, pupilName, rangeCaption));
NUMLAB_WORKSHEET_ENTRY(TR8, printComparison(8, problems, count, pupilName, rangeCaption));
NUMLAB_NUMBER_LINE_ENTRY(TR9, printNumberLines(problems, count, numberRange, pupilName, rangeCaption, arrowOffsets));
NUMLAB_WORKSHEET_ENTRY(TR10, printTrains(problems, count, pupilName, rangeCaption));
NUMLAB_WORKSHEET_ENTRY(TR11, printPyramids(problems, count, pupilName, rangeCaption));
