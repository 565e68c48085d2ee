// Tisk: worksheets of exercises 01 to 04.
#include "Exports.h"
#include "TwoOperandSheets.h"

using namespace numlab::worksheets;
using numlab::Operation;

// Each entry pair differs only in the last argument: false for the whole-number ranges, true for
// the ZL fraction range, with the operation fixed per exercise.
NUMLAB_WORKSHEET_ENTRY(TR1, printTwoOperand(Operation::Addition, problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR1ZL, printTwoOperand(Operation::Addition, problems, count, pupilName, rangeCaption, true));
NUMLAB_WORKSHEET_ENTRY(TR2, printTwoOperand(Operation::Subtraction, problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR2ZL, printTwoOperand(Operation::Subtraction, problems, count, pupilName, rangeCaption, true));
// Exercise 03 uses the macro variant that also passes operatorPatterns, one pattern code per
// problem, to printThreeNumbers.
NUMLAB_WORKSHEET_ENTRY_WITH_PATTERNS(TR3, printThreeNumbers(problems, count, pupilName, rangeCaption, operatorPatterns, false));
NUMLAB_WORKSHEET_ENTRY_WITH_PATTERNS(TR3ZL, printThreeNumbers(problems, count, pupilName, rangeCaption, operatorPatterns, true));
NUMLAB_WORKSHEET_ENTRY(TR4, printTwoOperand(Operation::Multiplication, problems, count, pupilName, rangeCaption, false));
NUMLAB_WORKSHEET_ENTRY(TR4ZL, printTwoOperand(Operation::Multiplication, problems, count, pupilName, rangeCaption, true));
// The library's exports end with the page-target entry the macro defines.
NUMLAB_PAGE_TARGET_ENTRY();
