#include "Pictures.h"

#include "Style.h"

#include <QFileInfo>
#include <QPainter>

namespace numlab::datapack {

namespace {

// A plain picture for anything without its own drawing yet: a button with
// the file's name, highlighted for the "h" twins.
QImage generic(const ManifestEntry& e)
{
    const QString stem = QFileInfo(QString(e.relativeName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    const bool twin = stem.endsWith(QLatin1Char('h')) && stem.size() > 1;
    const int w = e.width > 0 ? e.width : 64;
    const int h = e.height > 0 ? e.height : 64;
    if (w >= 600 && h >= 400) {
        QImage image = style::canvas(w, h);
        QPainter p(&image);
        style::drawFittedText(p, QRectF(20, 20, w - 40, h - 40), stem, 40, style::Paper);
        return image;
    }
    return style::buttonImage(w, h, stem, twin ? style::Look::Highlighted : style::Look::Normal);
}

} // namespace

QImage drawPicture(const ManifestEntry& entry)
{
    return generic(entry);
}

} // namespace numlab::datapack
