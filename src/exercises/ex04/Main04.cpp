/*
 * Exercise 04's screen is the generic two-operand screen driven by rules().
 */
#include "Main04.h"

namespace numlab::ex04 {

TMainForm04::TMainForm04(QWidget* parent)
    : TwoOperandScreen<Missing>(QStringLiteral("MainForm04"), rules(), parent)
{
}

} // namespace numlab::ex04
