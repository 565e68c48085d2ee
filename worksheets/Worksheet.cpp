/*
 * Loads record pictures, optionally turning one colour key transparent. It also reads the "^" and
 * "_" markers of label texts, either dropping them for measuring or turning them into characters
 * that each carry a position.
 */
#include "Worksheet.h"

#include "base/Paths.h"

namespace numlab::worksheets {

QImage loadPicture(const QString& path, bool transparent)
{
    // Paths in the records are written the program's way, DataDir +
    // "\Bitmap\Mat\osa_01.bmp", in any letter case.
    QImage image(nativePath(path));
    if (image.isNull() || !transparent)
        return image;
    // ARGB32 gives every pixel an alpha channel in four bytes, so each scan line can be rewritten
    // in place as QRgb values.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

QString plainText(const QString& marked)
{
    QString plain;
    plain.reserve(marked.size());
    for (const QChar c : marked) {
        if (c != QLatin1Char('^') && c != QLatin1Char('_'))
            plain += c;
    }
    return plain;
}

QList<MarkedCharacter> markedCharacters(const QString& marked)
{
    QList<MarkedCharacter> out;
    // previous starts as a null character, so the first printed character of a text without a
    // leading marker is normal.
    QChar previous;
    for (const QChar c : marked) {
        if (c != QLatin1Char('^') && c != QLatin1Char('_')) {
            MarkedCharacter m{c, MarkedCharacter::Position::Normal};
            if (previous == QLatin1Char('^'))
                m.position = MarkedCharacter::Position::Raised;
            else if (previous == QLatin1Char('_'))
                m.position = MarkedCharacter::Position::Lowered;
            out.append(m);
        }
        previous = c;
    }
    return out;
}

} // namespace numlab::worksheets
