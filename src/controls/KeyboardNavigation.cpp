/*
 * Routes the stage's key presses and focus changes through one application event filter. install
 * creates the single instance on qApp. eventFilter sorts events into key presses, which keyPress
 * turns into Tab, F5, Esc, Enter, Space and arrow handling on the focused control's screen, and
 * ring events, which queue an updateRing. Arrow moves go through moveByArrow, which collects the
 * screen's reachable controls and picks the target with the widget-free arrowNeighbour. One
 * FocusRing widget is moved onto whichever screen holds the focus; m_focusVisible, set by keys and
 * cleared by mouse presses, decides whether it shows.
 */
#include "KeyboardNavigation.h"

#include "Accessibility.h"
#include "Pictures.h"
#include "Screen.h"
#include "../platform/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <limits>

namespace numlab {

// The ring drawn around the focused control: a bright yellow band between two
// thin dark blue lines, so it shows on the light papers and the dark
// backgrounds alike. It lies on the control's screen, above the controls, and
// lets the pointer through.
class FocusRing : public QWidget {
public:
    // updateRing grows the control's rectangle by this on every side, so a 100x30 control gets a
    // 110x40 ring.
    static constexpr int Margin = 5; // how far the ring lies outside the control

    // Transparent for mouse events so a click on the ring reaches the control beneath; NoFocus so
    // the ring never takes the focus it draws.
    explicit FocusRing(QWidget* screen) : QWidget(screen)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 30, 110), 2));
        p.drawRoundedRect(outer, 6, 6);
        p.setPen(QPen(QColor(255, 214, 0), 3));
        p.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), 4.5, 4.5);
        p.setPen(QPen(QColor(20, 30, 110), 1));
        p.drawRoundedRect(outer.adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
    }
};

namespace {

// The one installed instance; the destroyed handler set in install resets it to null, so install
// can run again.
KeyboardNavigation* g_navigation = nullptr;

// The screen (a direct child of the stage) the widget lies on, or nullptr.
Screen* screenOf(const QWidget* widget, const Stage* stage)
{
    // Walks up until a widget whose parent is the stage; if that child is not a Screen,
    // qobject_cast gives nullptr. The stage itself, or a widget outside it, also gives nullptr.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == stage)
            return qobject_cast<Screen*>(const_cast<QWidget*>(w));
    }
    return nullptr;
}

QRect rectOnScreen(const QWidget* control, const QWidget* screen)
{
    // Every arrow comparison and the ring use these coordinates, so controls inside nested
    // containers are measured on one common plane.
    return QRect(control->mapTo(screen, QPoint(0, 0)), control->size());
}

QList<QWidget*> reachableControls(const Screen* screen)
{
    // Keeps keyboardOrder's sequence, which the Enter-to-next-box search relies on.
    QList<QWidget*> reachable;
    for (QWidget* w : screen->keyboardOrder()) {
        if (takesKeyboardFocus(w, screen))
            reachable.append(w);
    }
    return reachable;
}

} // namespace

// Ties go to the earlier candidate, because only a strictly lower score replaces the best.
int arrowNeighbour(const QRect& from, const QList<QRect>& candidates, ArrowDirection direction)
{
    const bool horizontal = direction == ArrowDirection::Left || direction == ArrowDirection::Right;
    const int sign = direction == ArrowDirection::Right || direction == ArrowDirection::Down ? 1 : -1;
    const QPoint c0 = from.center();
    int best = -1;
    // Starting at the maximum means the first candidate ahead is always taken; best stays -1 when
    // none is ahead.
    long long bestScore = std::numeric_limits<long long>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const QRect& r = candidates.at(i);
        const QPoint d = r.center() - c0;
        const int ahead = sign * (horizontal ? d.x() : d.y());
        // A centre level with from's centre along the direction of travel, or behind it, is never
        // a target.
        if (ahead <= 0)
            continue;
        // Off to the side counts too, three times as much for a control
        // that is not straight ahead (no overlap across the way).
        const bool overlaps = horizontal ? (r.top() <= from.bottom() && r.bottom() >= from.top())
                                         : (r.left() <= from.right() && r.right() >= from.left());
        const int aside = std::abs(horizontal ? d.y() : d.x());
        // From a centre at (100,100) moving Right, an overlapping control centred at (160,100)
        // scores 60+0=60, and a non-overlapping one at (130,140) scores 30+3*40=150, so the first
        // wins.
        const long long score = ahead + (overlaps ? 1LL : 3LL) * aside;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

KeyboardNavigation::KeyboardNavigation(QObject* parent) : QObject(parent)
{
    // Non-Screen widgets get an empty order. The destroyed handler in install clears this provider
    // again.
    Stage::setKeyboardOrder([](QWidget* screen) {
        const auto* s = qobject_cast<const Screen*>(screen);
        return s ? s->keyboardOrder() : QList<QWidget*>();
    });
}

void KeyboardNavigation::install()
{
    // Runs once and only with an application object. Parenting to qApp deletes the instance with
    // the application.
    if (g_navigation || !qApp)
        return;
    installAccessibility();
    g_navigation = new KeyboardNavigation(qApp);
    qApp->installEventFilter(g_navigation);
    QObject::connect(g_navigation, &QObject::destroyed, [] {
        g_navigation = nullptr;
        Stage::setKeyboardOrder({});
    });
}

KeyboardNavigation* KeyboardNavigation::instance()
{
    return g_navigation;
}

QWidget* KeyboardNavigation::ring() const
{
    return m_ring;
}

void KeyboardNavigation::setFocusVisible(bool visible)
{
    if (visible == m_focusVisible)
        return;
    m_focusVisible = visible;
    updateRing();
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A mouse press only hides the ring. It is never consumed, so the click still reaches its
        // control.
        setFocusVisible(false);
        return false;
    }
    const bool keyEvent = type == QEvent::KeyPress;
    const bool ringEvent = type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Move ||
                           type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide ||
                           type == QEvent::ZOrderChange;
    if (!keyEvent && !ringEvent)
        return false;
    Stage* stage = Stage::instance();
    auto* widget = qobject_cast<QWidget*>(watched);
    // The ring's own events are excluded because updateRing moves and shows it, which would
    // otherwise queue another update after each one.
    if (!stage || !widget || widget == m_ring || !(widget == stage || stage->isAncestorOf(widget)))
        return false;
    if (type == QEvent::FocusIn) {
        // The screen is told before any ring handling, even while the ring is hidden; focus on the
        // screen itself is not reported.
        if (Screen* screen = screenOf(widget, stage); screen && screen != widget)
            screen->controlFocused(widget);
    }
    if (ringEvent) {
        if (!m_focusVisible)
            return false;
        // Coalesced: a page being laid out moves many controls at once.
        if (!m_ringUpdateQueued) {
            // The flag is cleared inside the queued call before it updates, so a burst of events
            // yields one update once control returns to the event loop.
            m_ringUpdateQueued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_ringUpdateQueued = false;
                updateRing();
            }, Qt::QueuedConnection);
        }
        return false;
    }
    // A key travels from the focused control up to its parents; it is
    // looked at once, where it starts.
    QWidget* focus = stage->focusWidget();
    // With no focused widget the stage is where the key starts.
    if (widget != (focus ? focus : stage))
        return false;
    const bool handled = keyPress(widget, static_cast<QKeyEvent*>(event));
    // Runs after every key so visibility changes at once. A focus move Qt makes itself after an
    // unhandled Tab arrives later as a FocusIn ring event.
    updateRing();
    return handled;
}

bool KeyboardNavigation::keyPress(QWidget* target, QKeyEvent* event)
{
    Screen* screen = screenOf(target, Stage::instance());
    if (!screen)
        return false;
    const int key = event->key();
    // Keypad modifier stripped so the keypad's Enter and arrows count as plain keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool onPicture = qobject_cast<PictureControl*>(target) != nullptr;
    auto* box = qobject_cast<QLineEdit*>(target);
    const bool plain = modifiers == Qt::NoModifier;

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The first key shows where the focus is (on a picture nothing else
        // tells); from a box Tab goes on at once, as it always did.
        if (!m_focusVisible && onPicture) {
            setFocusVisible(true);
            return true;
        }
        setFocusVisible(true);
        // Returning false leaves the actual focus move to Qt's own Tab handling.
        return false;
    case Qt::Key_F5:
        if (!plain)
            return false;
        screen->speakByKey();
        return true;
    case Qt::Key_Escape:
        if (!plain)
            return false;
        setFocusVisible(true);
        screen->backByKey();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Tested before the plain check, so Ctrl+Enter works on any control of the screen.
        if (modifiers == Qt::ControlModifier) {
            setFocusVisible(true);
            screen->defaultByKey();
            return true;
        }
        if (!plain)
            return false;
        setFocusVisible(true);
        if (box) {
            // The next box, or the screen's default after its last box.
            const QList<QWidget*> order = reachableControls(screen);
            // If the box is not among the reachable controls, indexOf gives -1, i starts at 0 and
            // the i > 0 test ends the loop at once, so Enter falls through to the default.
            for (qsizetype i = order.indexOf(box) + 1; i > 0 && i < order.size(); ++i) {
                if (qobject_cast<QLineEdit*>(order.at(i))) {
                    order.at(i)->setFocus(Qt::TabFocusReason);
                    return true;
                }
            }
            screen->defaultByKey();
            return true;
        }
        if (target == screen) {
            screen->defaultByKey();
            return true;
        }
        // Enter on a picture is not consumed here and goes on to the control itself.
        return false;
    case Qt::Key_Space:
        // Space on a picture only shows the ring; returning false lets the picture itself act on
        // it.
        if (plain && onPicture)
            setFocusVisible(true);
        if (plain && target == screen) {
            setFocusVisible(true);
            screen->defaultByKey();
            return true;
        }
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
        // Left and Right in an answer box stay with the box for moving the caret.
        if (!plain || !(onPicture || target == screen || (box && vertical)))
            return false;
        // On a picture with the ring hidden, the first arrow only reveals where the focus is.
        if (!m_focusVisible && onPicture) {
            setFocusVisible(true);
            return true;
        }
        setFocusVisible(true);
        const ArrowDirection direction = key == Qt::Key_Left    ? ArrowDirection::Left
                                         : key == Qt::Key_Right ? ArrowDirection::Right
                                         : key == Qt::Key_Up    ? ArrowDirection::Up
                                                                : ArrowDirection::Down;
        moveByArrow(target, direction);
        // Consumed even when moveByArrow finds no neighbour, so an arrow at the screen's edge does
        // nothing.
        return true;
    }
    default:
        return false;
    }
}

bool KeyboardNavigation::moveByArrow(QWidget* from, ArrowDirection direction)
{
    Screen* screen = screenOf(from, Stage::instance());
    if (!screen)
        return false;
    QList<QWidget*> order = reachableControls(screen);
    // With the screen itself focused, any arrow goes to the first reachable control, whatever its
    // direction.
    if (from == screen) {
        if (order.isEmpty())
            return false;
        order.first()->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Removing from keeps it from being its own neighbour and keeps rects' indices equal to
    // order's.
    order.removeAll(from);
    QList<QRect> rects;
    for (const QWidget* w : std::as_const(order))
        rects.append(rectOnScreen(w, screen));
    const int to = arrowNeighbour(rectOnScreen(from, screen), rects, direction);
    if (to < 0)
        return false;
    order.at(to)->setFocus(Qt::TabFocusReason);
    return true;
}

void KeyboardNavigation::updateRing()
{
    Stage* stage = Stage::instance();
    QWidget* focus = stage ? stage->focusWidget() : nullptr;
    Screen* screen = focus ? screenOf(focus, stage) : nullptr;
    // Shown only for a control, not the screen, that is visible within a visible screen that is
    // the stage's top screen.
    const bool shown = m_focusVisible && screen && focus != screen && screen->isVisible() &&
                       focus->isVisibleTo(screen) && stage->topScreen() == screen;
    if (!shown) {
        if (m_ring)
            m_ring->hide();
        return;
    }
    // Created on first showing and moved to another screen when the focus does. QPointer turns
    // null if a deleted screen takes the ring with it, and then a new one is made.
    if (!m_ring)
        m_ring = new FocusRing(screen);
    else if (m_ring->parentWidget() != screen)
        m_ring->setParent(screen);
    const int m = FocusRing::Margin;
    const QRect target = rectOnScreen(focus, screen).adjusted(-m, -m, m, m);
    if (m_ring->geometry() != target)
        m_ring->setGeometry(target);
    // Raised on every update so it stays above controls shown or raised since.
    m_ring->raise();
    m_ring->show();
}

} // namespace numlab
