#pragma once
// The numlab executable, byte for byte, as it was built together with
// numlab-patch.
#include <QByteArrayView>

namespace numlab::patch {

QByteArrayView embeddedNumlab();

} // namespace numlab::patch
