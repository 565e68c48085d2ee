#include "Main04.h"

namespace numlab::ex04 {

TMainForm04::TMainForm04(QWidget* parent)
    : TwoOperandScreen<Rules>(QStringLiteral("MainForm04"), parent)
{
}

} // namespace numlab::ex04
