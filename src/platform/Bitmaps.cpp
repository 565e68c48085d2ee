#include "Bitmaps.h"

#include "Errors.h"
#include "Paths.h"

#include <QImageReader>

namespace numlab {

QPixmap loadBitmap(const QString& name)
{
    const QString path = nativePath(name);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(QStringLiteral("Cannot load picture %1").arg(name), {path});
    return QPixmap::fromImage(image);
}

} // namespace numlab
