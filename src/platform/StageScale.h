#pragma once
// How the 640 x 480 screens sit on a display area of any size: the largest
// scale that fits while keeping 4:3, centred, and the mapping of a display
// pixel back to the screen pixel under it. Plain arithmetic, no widgets.
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace numlab {

inline constexpr int StageScreenWidth = 640;
inline constexpr int StageScreenHeight = 480;

struct StageFit {
    qreal scale = 1.0; // display pixels per screen pixel
    QRectF target;     // where the 640 x 480 screens lie in the area, in display pixels

    // The screen pixel that holds the centre of the display pixel at
    // devicePixel (display coordinates of the area). Outside the screens the
    // result lies outside 0..639 x 0..479.
    QPoint screenPixelAt(QPoint devicePixel) const;
    // The same for a position that is already in screen coordinates but
    // came from a display pixel's corner (position = pixel / scale): the
    // screen pixel under that display pixel's centre.
    QPoint screenPixelFromCorner(QPointF screenPosition) const;
};

// How much larger than at 640 x 480 a dialog over the stage is drawn (its
// font, and so its size): as much as the screens are, so it covers the same
// part of them at every display size. hintAtOne is the dialog's size at the
// desktop's own font; a dialog that would not fit into the screens' area
// (stageArea, display pixels) at the screens' scale is drawn as large as
// fits. Never smaller than the desktop's own.
qreal dialogScale(qreal stageScale, QSizeF hintAtOne, QSizeF stageArea);

// Where a dialog of the given size (its frame included) lies centred on the
// screens' area, both in display coordinates; kept inside the area where it
// fits, its corner on the area where it does not.
QPoint dialogPosition(QRectF stageArea, QSize dialogSize);

// The fit of the screens into an area of the given size in display pixels.
// An empty area gives scale 1 at the origin.
StageFit fitStage(QSize area);

} // namespace numlab
