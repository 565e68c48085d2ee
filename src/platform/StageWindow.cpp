#include "StageWindow.h"

#include "base/Clock.h"
#include "Cursors.h"
#include "Stage.h"
#include "StageDialogs.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace numlab {

namespace {

StageWindow* g_window = nullptr;

// How long showing the window waits for the display at most: a window
// manager that never shows it (another workspace) must not hold the start.
constexpr int ExposeWaitMilliseconds = 1000;

// Hands the stage the screen pixel under the centre of the display pixel the
// pointer is on. The view reports the display pixel's corner, and the
// embedded widgets round positions to whole pixels, which at scales above 2
// moves a click on a button's last display pixel onto its neighbour.
class StageProxy : public QGraphicsProxyWidget {
public:
    explicit StageProxy(const StageWindow* window) : m_window(window) {}

protected:
    template <typename Event>
    void snap(Event* event)
    {
        event->setPos(QPointF(m_window->fit().screenPixelFromCorner(event->pos())));
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { snap(e), QGraphicsProxyWidget::mousePressEvent(e); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        snap(e), QGraphicsProxyWidget::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override { snap(e), QGraphicsProxyWidget::mouseMoveEvent(e); }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override
    {
        snap(e), QGraphicsProxyWidget::mouseDoubleClickEvent(e);
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent* e) override { snap(e), QGraphicsProxyWidget::hoverEnterEvent(e); }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override { snap(e), QGraphicsProxyWidget::hoverMoveEvent(e); }
    void wheelEvent(QGraphicsSceneWheelEvent* e) override { snap(e), QGraphicsProxyWidget::wheelEvent(e); }
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* e) override
    {
        snap(e), QGraphicsProxyWidget::contextMenuEvent(e);
    }

private:
    const StageWindow* m_window;
};

} // namespace

StageWindow::StageWindow(Stage* stage) : m_stage(stage)
{
    setObjectName(QStringLiteral("StageWindow"));
    setWindowTitle(stage->windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setPalette(QPalette(Qt::black));
    setAutoFillBackground(true);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);

    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    // Nothing moves in the scene: no index to keep up to date.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);

    stage->setFixedSize(StageScreenWidth, StageScreenHeight);
    m_proxy = new StageProxy(this);
    m_proxy->setWidget(stage);
    m_proxy->setPos(0, 0);
    scene->addItem(m_proxy);
    scene->setActivePanel(nullptr);
    scene->setFocusItem(m_proxy);

    // Dialogs shown over the window grow with the screens.
    new StageDialogs(this);

    if (!g_window)
        g_window = this;
    refit();
}

StageWindow::~StageWindow()
{
    if (g_window == this)
        g_window = nullptr;
    // The stage belongs to its owner, not to the scene; it leaves hidden, so
    // it does not flash up as a window of its own.
    if (m_proxy && m_stage) {
        m_stage->hide();
        m_proxy->setWidget(nullptr);
    }
}

Stage* StageWindow::stage() const
{
    return m_stage;
}

StageWindow* StageWindow::instance()
{
    return g_window;
}

void StageWindow::showOnWholeScreen(QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_wholeScreen = true;
    setScreen(screen);
    followScreen(screen);
    coverScreen();
    waitUntilExposed();
}

void StageWindow::showAsWindow()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_wholeScreen = false;
    setScreen(screen);
    // Half again as large as the screens where the monitor has room, else
    // what fits, always 4:3.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const StageFit inRoom = fitStage(room.size() * 0.85);
    const qreal scale = std::min<qreal>(1.5, inRoom.scale);
    const QSize size(qRound(StageScreenWidth * scale), qRound(StageScreenHeight * scale));
    resize(size);
    move(room.center() - QPoint(size.width() / 2, size.height() / 2));
    setMinimumSize(StageScreenWidth / 4, StageScreenHeight / 4);
    showNormal();
    waitUntilExposed();
}

void StageWindow::waitUntilExposed()
{
    QWindow* handle = windowHandle();
    if (!handle || handle->isExposed())
        return;
    // The wait looks at the window again whenever the display reports it.
    struct ExposeWaker : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Expose)
                clock().wake();
            return false;
        }
    } waker;
    handle->installEventFilter(&waker);
    clock().waitUntil(clock().tickCount() + ExposeWaitMilliseconds, [handle] { return handle->isExposed(); });
    handle->removeEventFilter(&waker);
}

void StageWindow::followScreen(QScreen* screen)
{
    if (m_followed == screen)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = screen;
    if (screen)
        connect(screen, &QScreen::geometryChanged, this, [this] {
            if (m_wholeScreen)
                coverScreen();
        });
}

void StageWindow::coverScreen()
{
    if (!m_followed)
        return;
    // Without a window manager the full-screen state alone does not size the
    // window, so the geometry is set too.
    setGeometry(m_followed->geometry());
    showFullScreen();
}

void StageWindow::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    QWindow* handle = windowHandle();
    if (handle && handle != m_watchedHandle) {
        m_watchedHandle = handle;
        // A monitor unplugged under the window moves it to another one.
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
            if (!m_wholeScreen || !screen)
                return;
            followScreen(screen);
            coverScreen();
        });
    }
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    refit();
}

void StageWindow::refit()
{
    const QSize area = viewport()->size();
    m_fit = fitStage(area);
    const qreal s = m_fit.scale;
    // The scene rectangle is exactly the viewport in screen coordinates, so
    // the screens' (0, 0) lands on the target's corner and nothing scrolls.
    setSceneRect(QRectF(-m_fit.target.x() / s, -m_fit.target.y() / s, area.width() / s, area.height() / s));
    setTransform(QTransform::fromScale(s, s));
    setScreenCursorScale(s);
    viewport()->update();
}

void StageWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close button asks the stage, whose main menu
    // decides (it asks the pupil first).
    if (m_stage && m_stage->isVisible() && !m_stage->close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}

QWidget* stageTopLevel()
{
    if (StageWindow* window = StageWindow::instance())
        return window;
    return Stage::instance();
}

} // namespace numlab
