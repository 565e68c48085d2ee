#pragma once
// Conversion between Qt text and the length-prefixed cp1250 strings of the
// worksheet records.
#include "PrintRecords.h"

#include <QString>

namespace numlab::print {

// Encodes in code page 1250 and keeps the first 255 characters; the bytes
// after the text are zero.
ShortString toShortString(const QString& text);

// Decodes the length byte's worth of characters.
QString fromShortString(const ShortString& value);

} // namespace numlab::print
