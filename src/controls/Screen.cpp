/*
 * Provides a fixed 640 x 480 opaque screen that paints a flat colour and then one background
 * picture at (0, 0). A background set by name is loaded lazily by background() into the mutable
 * m_background. Hiding the screen, or showing another screen over it, drops the picture, and the
 * next show or paint loads it again. The keyboard hooks act on the back and default controls,
 * which are held through QPointer so that a deleted control reads as null and is skipped.
 * closeScreen hides the screen, emits closed() and then frees the screen if it was asked to.
 */
#include "Screen.h"

#include "KeyboardNavigation.h"
#include "Pictures.h"
#include "../platform/Bitmaps.h"
#include "../platform/Stage.h"

#include <QPainter>

namespace numlab {

Screen::Screen(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    // paintEvent fills the whole rect with m_color before drawing, so Qt does not need to clear
    // the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(640, 480);
    // A Stage adopts the screen only when the parent is a Stage, or when there is no parent and
    // Stage::instance() gives one; otherwise nothing adopts it.
    if (auto* stage = parent ? qobject_cast<Stage*>(parent) : Stage::instance())
        stage->adopt(this);
    KeyboardNavigation::install();
}

QList<QWidget*> Screen::keyboardOrder() const
{
    QList<QWidget*> order;
    // The walk starts after this widget and stops when it comes back round to it, or when the
    // chain ends.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Only descendants whose focus policy includes the TabFocus bit are kept, so both TabFocus
        // and StrongFocus controls count.
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            order.append(w);
    }
    return order;
}

namespace {
bool clickable(const PictureControl* control, const QWidget* screen)
{
    // Visibility is checked relative to the screen, so the result does not depend on whether the
    // screen itself is shown.
    return control && control->isEnabled() && control->isVisibleTo(screen);
}
} // namespace

bool Screen::backByKey()
{
    if (!clickable(m_backControl, this))
        return false;
    m_backControl->activateByKey();
    return true;
}

bool Screen::defaultByKey()
{
    // The list order is the priority; the first control that can be clicked wins, and deleted
    // controls read as null and fail clickable().
    for (const QPointer<PictureControl>& control : std::as_const(m_defaultControls)) {
        if (clickable(control, this)) {
            control->activateByKey();
            return true;
        }
    }
    return false;
}

void Screen::setBackControl(PictureControl* control)
{
    m_backControl = control;
}

void Screen::setDefaultControls(const QList<PictureControl*>& controls)
{
    m_defaultControls.clear();
    for (PictureControl* control : controls)
        m_defaultControls.append(control);
}

void Screen::setBackgroundPicture(const QString& name)
{
    // A hidden screen only checks its picture; it loads it when shown.
    if (isVisible())
        m_background = loadBitmap(name);
    else {
        checkBitmap(name);
        // Clearing the pixmap keeps an earlier picture from staying in memory while the screen is
        // hidden.
        m_background = QPixmap();
    }
    m_backgroundName = name;
    update();
}

const QPixmap& Screen::background() const
{
    // A picture set through setBackground() has no name, so it is never reloaded here and never
    // dropped by letBackgroundGo().
    if (m_background.isNull() && !m_backgroundName.isEmpty())
        m_background = loadBitmap(m_backgroundName);
    return m_background;
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // This is called only for its side effect: it loads the named picture before the first paint.
    background();
}

void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    letBackgroundGo();
}

void Screen::showScreen()
{
    // Every screen covers the whole stage: the ones below this one are not
    // seen until it goes, and load their backgrounds again when painted.
    // They let go first, so two are never held at once.
    if (QWidget* parent = parentWidget()) {
        // Only Screen siblings other than this one drop their pictures; this screen keeps its own.
        for (QObject* sibling : parent->children()) {
            if (auto* below = qobject_cast<Screen*>(sibling); below && below != this)
                below->letBackgroundGo();
        }
    }
    if (Stage* stage = qobject_cast<Stage*>(parentWidget()))
        stage->showScreen(this);
    else {
        show();
        raise();
    }
    // Repainting at once means the new top screen is drawn before control returns.
    repaint();
}

void Screen::letBackgroundGo()
{
    if (!m_backgroundName.isEmpty())
        m_background = QPixmap();
}

void Screen::hideScreen()
{
    if (Stage* stage = qobject_cast<Stage*>(parentWidget()))
        stage->hideScreen(this);
    else
        hide();
}

void Screen::closeScreen()
{
    hideScreen();
    // The signal is emitted after hiding; deleteLater() lets handlers still running on this screen
    // finish first.
    Q_EMIT closed();
    if (m_freeOnClose)
        deleteLater();
}

void Screen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (const QPixmap& picture = background(); !picture.isNull())
        p.drawPixmap(0, 0, picture);
}

} // namespace numlab
