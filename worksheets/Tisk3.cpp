// Tisk3: worksheets of exercises 12 to 14.
#include "Exports.h"

using namespace numlab::worksheets;

NUMLAB_WORKSHEET_ENTRY(TR12, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR12ZL, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR13, notAvailable());
NUMLAB_WORKSHEET_ENTRY(TR14, printComparison(14, problems, count, pupilName, rangeCaption));
