#include "ScreenFont.h"

#include <QFontMetrics>
#include <QStringList>

namespace numlab {

QFont screenFont(int pixelHeight)
{
    // The screens were laid out for MS Sans Serif; DejaVu Sans is the
    // installed sans-serif face with every Czech letter and close metrics.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont fittingFace(const QString& text, int width, int pixelSize, int smallest, QFont::Weight weight)
{
    for (int size = pixelSize; size > smallest; --size) {
        QFont font = screenFont(size);
        font.setWeight(weight);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    QFont font = screenFont(smallest);
    font.setWeight(weight);
    return font;
}

QString elidedAtEnd(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    // Whole characters only: a letter with its accents (a grapheme) is never
    // split, and no blank is left before the dots.
    QString kept = text;
    while (!kept.isEmpty()) {
        while (!kept.isEmpty() && kept.back().isMark())
            kept.chop(1);
        kept.chop(kept.size() > 1 && kept.back().isLowSurrogate() ? 2 : 1);
        const QString shown = kept.trimmed() + dots;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    return dots;
}

} // namespace numlab
