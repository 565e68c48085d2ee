#include "Stage.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace numlab {

namespace {
Stage* g_stage = nullptr;
Stage::KeyboardOrder g_keyboardOrder;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
} // namespace

Stage::Stage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PozadiForm"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QApplication::applicationDisplayName());
    if (!g_stage)
        g_stage = this;
}

Stage::~Stage()
{
    if (g_stage == this)
        g_stage = nullptr;
}

Stage* Stage::instance()
{
    return g_stage;
}

void Stage::adopt(QWidget* screen)
{
    if (screen->parentWidget() != this) {
        // A screen joins the stage hidden; it appears when it is shown.
        screen->setParent(this);
        screen->hide();
    }
    // Installing twice keeps one filter.
    screen->installEventFilter(this);
    screen->setFixedSize(ScreenWidth, ScreenHeight);
    centre(screen);
}

void Stage::showScreen(QWidget* screen)
{
    if (screen->parentWidget() != this)
        adopt(screen);
    centre(screen);
    screen->show();
    screen->raise();
    focusTop();
    // Shown through a scaling window, the screen reaches the display only
    // when that window paints; a screen shown before long work (the intro)
    // must be on the display at once.
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget(); proxy && proxy->scene()) {
        for (QGraphicsView* view : proxy->scene()->views()) {
            const QRectF onScene = proxy->mapRectToScene(QRectF(screen->geometry()));
            view->viewport()->repaint(view->mapFromScene(onScene).boundingRect().adjusted(-2, -2, 2, 2));
        }
    }
}

void Stage::hideScreen(QWidget* screen)
{
    screen->hide();
    focusTop();
}

bool takesKeyboardFocus(const QWidget* control, const QWidget* screen)
{
    if (!control || !screen || !screen->isAncestorOf(control) || !control->isVisibleTo(screen) ||
        !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
        return false;
    // A control slid out of the screen (a closed scratch pad's box) is not seen.
    const QRect onScreen(control->mapTo(screen, QPoint(0, 0)), control->size());
    return onScreen.intersects(screen->rect());
}

void Stage::setKeyboardOrder(KeyboardOrder order)
{
    g_keyboardOrder = std::move(order);
}

QWidget* Stage::topScreen() const
{
    const QObjectList& kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        QWidget* w = qobject_cast<QWidget*>(*it);
        if (w && !w->isWindow() && w->isVisibleTo(this))
            return w;
    }
    return nullptr;
}

void Stage::centre(QWidget* screen)
{
    screen->move((width() - ScreenWidth) / 2, (height() - ScreenHeight) / 2);
}

QWidget* Stage::currentFocus() const
{
    // Shown through a scaling window, the application's focus is that
    // window; the stage keeps its own focus child.
    if (graphicsProxyWidget())
        return focusWidget();
    return QApplication::focusWidget();
}

void Stage::focusTop()
{
    QWidget* top = topScreen();
    if (!top)
        return;
    QWidget* focus = currentFocus();
    if (focus && (focus == top || top->isAncestorOf(focus)))
        return;
    // First focusable control of the top screen, else the screen itself.
    if (g_keyboardOrder) {
        for (QWidget* w : g_keyboardOrder(top)) {
            if (takesKeyboardFocus(w, top)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    QWidget* candidate = top->nextInFocusChain();
    while (candidate && candidate != top) {
        if (top->isAncestorOf(candidate) && candidate->isVisibleTo(top) && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
        candidate = candidate->nextInFocusChain();
    }
    if (top->focusPolicy() == Qt::NoFocus)
        top->setFocusPolicy(Qt::ClickFocus);
    top->setFocus(Qt::OtherFocusReason);
}

void Stage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QObject* o : children()) {
        if (QWidget* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            centre(w);
    }
}

void Stage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

bool Stage::focusNextPrevChild(bool next)
{
    QWidget* top = topScreen();
    if (!top)
        return QWidget::focusNextPrevChild(next);
    QWidget* start = currentFocus();
    if (g_keyboardOrder) {
        // From the control that had the focus (a control just disabled too)
        // to the next one that can take it, round the end.
        const QList<QWidget*> order = g_keyboardOrder(top);
        const qsizetype count = order.size();
        const qsizetype at = order.indexOf(start);
        for (qsizetype step = 1; step <= count; ++step) {
            const qsizetype base = at < 0 ? (next ? -1 : count) : at;
            QWidget* w = order.at(((base + (next ? step : -step)) % count + count) % count);
            if (takesKeyboardFocus(w, top)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true;
    }
    // Walk the focus chain but stop only inside the top screen.
    QWidget* w = start ? start : top;
    for (int guard = 0; guard < 1000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            break;
        if (top->isAncestorOf(w) && w->isVisibleTo(top) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        QMetaObject::invokeMethod(this, [this] { focusTop(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

} // namespace numlab
