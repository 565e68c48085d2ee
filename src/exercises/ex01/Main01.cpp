/*
 * Builds exercise 01's screen on the generic two-operand screen with rules().
 */
#include "Main01.h"

namespace numlab::ex01 {

TMainForm01::TMainForm01(QWidget* parent)
    : TwoOperandScreen<Missing>(QStringLiteral("MainForm01"), rules(), parent)
{
}

} // namespace numlab::ex01
