#include "ScreenFont.h"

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

} // namespace numlab
