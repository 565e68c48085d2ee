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

// How much larger than the desktop's own the text of a message box over the
// stage is drawn: it grows with the screens, more slowly, so it stays in
// proportion on a large display without crowding a small one.
qreal dialogTextScale(qreal stageScale);

// The fit of the screens into an area of the given size in display pixels.
// An empty area gives scale 1 at the origin.
StageFit fitStage(QSize area);

} // namespace numlab
