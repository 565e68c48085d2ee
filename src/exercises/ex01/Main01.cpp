#include "Main01.h"

namespace numlab::ex01 {

TMainForm01::TMainForm01(QWidget* parent)
    : TwoOperandScreen<Rules>(QStringLiteral("MainForm01"), parent)
{
}

} // namespace numlab::ex01
