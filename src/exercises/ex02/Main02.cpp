/*
 * Builds exercise 02's screen on the generic two-operand screen with rules().
 */
#include "Main02.h"

namespace numlab::ex02 {

TMainForm02::TMainForm02(QWidget* parent)
    : TwoOperandScreen<Missing>(QStringLiteral("MainForm02"), rules(), parent)
{
}

} // namespace numlab::ex02
