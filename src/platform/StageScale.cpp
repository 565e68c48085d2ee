#include "StageScale.h"

#include <algorithm>
#include <cmath>

namespace numlab {

StageFit fitStage(QSize area)
{
    StageFit fit;
    if (area.width() <= 0 || area.height() <= 0) {
        fit.target = QRectF(0, 0, StageScreenWidth, StageScreenHeight);
        return fit;
    }
    fit.scale = std::min(qreal(area.width()) / StageScreenWidth, qreal(area.height()) / StageScreenHeight);
    const qreal w = StageScreenWidth * fit.scale;
    const qreal h = StageScreenHeight * fit.scale;
    // Whole display pixels for the offset, so that at scale 1 every screen
    // pixel falls on one display pixel.
    const qreal x = std::floor((area.width() - w) / 2);
    const qreal y = std::floor((area.height() - h) / 2);
    fit.target = QRectF(x, y, w, h);
    return fit;
}

qreal dialogScale(qreal stageScale, QSizeF hintAtOne, QSizeF stageArea)
{
    // A little room around it, so the screens still show at its sides.
    constexpr qreal Room = 0.95;
    qreal scale = stageScale;
    if (hintAtOne.width() > 0 && hintAtOne.height() > 0 && !stageArea.isEmpty())
        scale = std::min({scale, Room * stageArea.width() / hintAtOne.width(),
                          Room * stageArea.height() / hintAtOne.height()});
    return std::max<qreal>(1.0, scale);
}

QPoint dialogPosition(QRectF stageArea, QSize dialogSize)
{
    const QPointF centred = stageArea.center() - QPointF(dialogSize.width(), dialogSize.height()) / 2;
    return QPoint(int(std::floor(std::max(centred.x(), stageArea.left()))),
                  int(std::floor(std::max(centred.y(), stageArea.top()))));
}

QPoint StageFit::screenPixelAt(QPoint devicePixel) const
{
    // The pixel's centre, not its corner: at 2.25 the last display pixel of a
    // button lies 0.44 screen pixels inside its edge, which rounding would
    // push outside.
    const qreal x = (devicePixel.x() + 0.5 - target.x()) / scale;
    const qreal y = (devicePixel.y() + 0.5 - target.y()) / scale;
    return QPoint(int(std::floor(x)), int(std::floor(y)));
}

QPoint StageFit::screenPixelFromCorner(QPointF screenPosition) const
{
    const qreal half = 0.5 / scale;
    return QPoint(int(std::floor(screenPosition.x() + half + 1e-9)),
                  int(std::floor(screenPosition.y() + half + 1e-9)));
}

} // namespace numlab
