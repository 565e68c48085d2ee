#include "Main02.h"

namespace numlab::ex02 {

TMainForm02::TMainForm02(QWidget* parent)
    : TwoOperandScreen<Rules>(QStringLiteral("MainForm02"), parent)
{
}

} // namespace numlab::ex02
