// Tisk: worksheets of exercises 01 to 04.
#include "Exports.h"

using namespace numlab::worksheets;

NUMLAB_WORKSHEET_ENTRY(TR1, printAddition(problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR1ZL, printAddition(problems, count, pupilName, rangeCaption, true));
NUMLAB_WORKSHEET_ENTRY(TR2, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR2ZL, notAvailable());
NUMLAB_WORKSHEET_ENTRY_WITH_PATTERNS(TR3, printThreeNumbers(problems, count, pupilName, rangeCaption, operatorPatterns, false));
NUMLAB_WORKSHEET_ENTRY_WITH_PATTERNS(TR3ZL, printThreeNumbers(problems, count, pupilName, rangeCaption, operatorPatterns, true));
NUMLAB_WORKSHEET_ENTRY(TR4, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR4ZL, notAvailable());
