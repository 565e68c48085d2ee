/*
 * Converts between QString and the record's ShortString through the cp1250 helpers, cutting the
 * encoded bytes to the 255 the record holds.
 */
#include "ShortStringText.h"

#include "TextFile.h"

#include <cstring>

namespace numlab::print {

ShortString toShortString(const QString& text)
{
    ShortString result;
    // Zeroing first leaves every byte after the text zero.
    std::memset(&result, 0, sizeof result);
    const QByteArray bytes = toCp1250(text).left(sizeof result.text);
    result.length = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(result.text, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return result;
}

QString fromShortString(const ShortString& value)
{
    return fromCp1250(QByteArray(value.text, value.length));
}

} // namespace numlab::print
