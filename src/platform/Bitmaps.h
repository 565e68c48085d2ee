#pragma once
// Loading the program's pictures. A picture that is missing or cannot be read
// is a FileError, which ends up in the program-wide error handler.
#include <QPixmap>
#include <QString>

namespace numlab {

// Loads a picture named as in nativePath() (DataDir + "\Bitmap\Mat\ok.bmp").
QPixmap loadBitmap(const QString& name);

} // namespace numlab
