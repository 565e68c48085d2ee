#pragma once
// The whole program by keyboard, in one place for every screen:
//
// - Tab and Shift+Tab walk the top screen's controls in its keyboardOrder()
//   (the stage keeps the focus on the top screen); the arrow keys move from
//   a picture control to the nearest control in their direction (the menu,
//   the range and count buttons, the memory board, the sign cards), and Up
//   and Down do so from an answer box too;
// - Enter or Space on a picture control clicks it; Enter in an answer box
//   goes to the next box, in the screen's last box it is the screen's
//   default (Screen::defaultByKey: the check, else continue), and so is
//   Ctrl+Enter anywhere; Esc is Screen::backByKey (one screen back);
// - the focus is drawn as a ring around the focused control, in the screens'
//   coordinates (so scaled with them), only once a key moved the focus or
//   clicked; a mouse press hides it again, so a mouse user sees the screens
//   exactly as without it.
//
// It watches the events of the program's stage through an application event
// filter, installed once by the first screen.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QKeyEvent;

namespace numlab {

class FocusRing;

// The direction of an arrow key.
enum class ArrowDirection { Left, Right, Up, Down };

// Of the candidate rectangles, the index of the one an arrow moves to from
// `from`: the nearest whose centre lies in that direction (straight ahead
// preferred over aside); -1 when none does. Plain geometry, no widgets.
int arrowNeighbour(const QRect& from, const QList<QRect>& candidates, ArrowDirection direction);

class KeyboardNavigation : public QObject {
    Q_OBJECT
public:
    // Installs the navigation for the application (once).
    static void install();
    static KeyboardNavigation* instance();

    // Whether the focus ring shows: a key has moved the focus or clicked
    // since the last mouse press.
    bool focusVisible() const { return m_focusVisible; }
    void setFocusVisible(bool visible);
    // The ring (for tests and screenshots); nullptr before it is first shown.
    QWidget* ring() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardNavigation(QObject* parent);
    bool keyPress(QWidget* target, QKeyEvent* event);
    bool moveByArrow(QWidget* from, ArrowDirection direction);
    void updateRing();

    bool m_focusVisible = false;
    bool m_ringUpdateQueued = false;
    QPointer<FocusRing> m_ring;
};

} // namespace numlab
