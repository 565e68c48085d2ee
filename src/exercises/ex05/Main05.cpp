#include "Main05.h"

namespace numlab::ex05 {

TMainForm05::TMainForm05(QWidget* parent)
    : TwoOperandScreen<Rules>(QStringLiteral("MainForm05"), parent)
{
}

} // namespace numlab::ex05
