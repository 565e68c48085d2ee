// Tisk2: worksheets of exercises 05 to 11.
#include "Exports.h"
#include "TwoOperandSheets.h"

using namespace numlab::worksheets;

NUMLAB_WORKSHEET_ENTRY(TR5, printTwoOperand(Operation::Division, problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR5ZL, printTwoOperand(Operation::Division, problems, count, pupilName, rangeCaption, true));
NUMLAB_WORKSHEET_ENTRY(TR6, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR7, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR8, notAvailable());
NUMLAB_NUMBER_LINE_ENTRY(TR9, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR10, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR11, notAvailable());
