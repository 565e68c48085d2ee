#pragma once
// The program's three pointers, 32 x 32 monochrome, drawn into the program:
// the arrow, the hand over clickable pictures, and the question mark over
// pictures that open help. The screen-wide pointer is switched by the screens'
// enter and leave handlers.
#include <QCursor>

namespace numlab {

enum class ScreenCursor { Pointer = 1, Hand = 2, Help = 3 };

// The pointer drawn at scale x its 32 x 32 size, hot spot scaled with it.
QCursor makeCursor(ScreenCursor which, qreal scale = 1.0);
// Hot spot of each pointer: arrow (15, 10), hand (15, 7), help (12, 7).
QPoint cursorHotSpot(ScreenCursor which);

// Sets the pointer for the whole application.
void setScreenCursor(ScreenCursor which);
ScreenCursor currentScreenCursor();

// The screens are shown at this scale; the pointers grow with them (never
// below their own size). Changing it replaces the pointer on the screen.
void setScreenCursorScale(qreal scale);
qreal screenCursorScale();

// Shows the busy cursor while the program waits for a file lock
// (base/FileLock.h). Every program with a window calls it once at start.
void showBusyCursorWhileWaitingForLocks();

} // namespace numlab
