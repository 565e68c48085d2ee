#include "Bitmaps.h"

#include <malloc.h>

#include "base/Errors.h"
#include "base/Paths.h"
#include "StageWindow.h"

#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace numlab {

namespace {
int g_fixedScale = 0;
} // namespace

QString scaledPictureName(const QString& name, int scale)
{
    if (scale <= 1)
        return name;
    // The folder after the last "\Bitmap\" gets its scale; the file becomes
    // a PNG (the twins are large, and PNG keeps them small).
    static const QString folder = QStringLiteral("\\Bitmap\\");
    const qsizetype at = name.lastIndexOf(folder, -1, Qt::CaseInsensitive);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (at < 0 || dot < at + folder.size())
        return name;
    QString scaled = name.left(at + folder.size() - 1) + QStringLiteral("@%1x\\").arg(scale) +
                     name.mid(at + folder.size(), dot - at - folder.size()) + QStringLiteral(".png");
    return scaled;
}

int nearestPictureScale(qreal displayScale)
{
    int best = PictureScales[0];
    for (const int scale : PictureScales) {
        if (std::abs(displayScale - scale) <= std::abs(displayScale - best))
            best = scale;
    }
    return best;
}

int pictureScale()
{
    if (g_fixedScale > 0)
        return g_fixedScale;
    const StageWindow* window = StageWindow::instance();
    return window && window->isVisible() ? nearestPictureScale(window->fit().scale) : 1;
}

void setPictureScale(int scale)
{
    g_fixedScale = scale;
}

QPixmap loadBitmap(const QString& name)
{
    // The sharper twin where the pack has it; a pack without twins (an older
    // one, a school's own pictures) is shown as it is.
    if (const int scale = pictureScale(); scale > 1) {
        const QString twin = scaledPictureName(name, scale);
        if (twin != name) {
            const QString path = nativePath(twin);
            if (QFileInfo::exists(path)) {
                QImage image = QImageReader(path).read();
                if (!image.isNull()) {
                    image.setDevicePixelRatio(scale);
                    return QPixmap::fromImage(image);
                }
            }
        }
    }
    const QString path = nativePath(name);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(QStringLiteral("Cannot load picture %1").arg(name), {path});
    return QPixmap::fromImage(image);
}

void returnFreedPicturesToSystem()
{
    // Blocks from 1 MB on (a picture of about 500 x 500 pixels) are mapped
    // one by one and unmapped when freed; a fixed threshold also turns off
    // the library's raising of it.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

void checkBitmap(const QString& name)
{
    const QString path = nativePath(name);
    if (!QImageReader(path).canRead())
        throw FileError(QStringLiteral("Cannot load picture %1").arg(name), {path});
}

} // namespace numlab
