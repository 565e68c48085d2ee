/*
 * Exercise 05's screen is the generic two-operand screen driven by its rules().
 */
#include "Main05.h"

namespace numlab::ex05 {

TMainForm05::TMainForm05(QWidget* parent)
    : TwoOperandScreen<Missing>(QStringLiteral("MainForm05"), rules(), parent)
{
}

} // namespace numlab::ex05
