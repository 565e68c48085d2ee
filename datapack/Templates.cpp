#include "Templates.h"

namespace numlab::datapack {

QStringList templateLines(const QString&)
{
    return {};
}

} // namespace numlab::datapack
