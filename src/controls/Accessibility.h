#pragma once
// The screens as a screen reader sees them (Qt's accessibility, the desktop's
// accessibility bus):
//
// - a picture control is a button (where the keyboard reaches it) or a
//   picture, named by its accessibleName() (Czech: "Pokračuj", an exercise's
//   title, "správně"), pressed by the reader's action as Enter presses it;
// - a screen is shown to the reader only while it is the top screen: a
//   covered or hidden screen reports itself invisible and exposes no
//   controls;
// - positions and sizes are as drawn on the display (the stage's scale and
//   offset), not in the screens' 640 x 480 coordinates;
// - the focus ring is not exposed.
//
// Installed once, with the keyboard navigation.
#include <QRect>

class QWidget;

namespace numlab {

void installAccessibility();

// Where the widget of the stage is drawn on the display, in global
// coordinates: through the stage window's scale where the stage is shown in
// one, else the widget's own global rectangle.
QRect rectAsDrawn(const QWidget* widget);

// Whether the screen reader sees the widget: it is visible and lies on the
// stage's top screen (or is no part of the stage).
bool exposedToReader(const QWidget* widget);

} // namespace numlab
