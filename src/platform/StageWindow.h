#pragma once
// The window that shows the stage on a display of any size: the 640 x 480
// stage is drawn at the largest scale that fits, centred on black, with text
// and shapes rendered at the display's resolution and pictures scaled
// smoothly. The screens keep their 640 x 480 coordinates; pointer positions
// reach them as the screen pixel under the display pixel's centre.
//
// Full screen (the default) it covers the monitor it was started on and
// follows that monitor's size; as an ordinary window it scales to the
// window's size.
#include "StageScale.h"

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;
class QScreen;
class QWindow;

namespace numlab {

class Stage;

class StageWindow : public QGraphicsView {
    Q_OBJECT
public:
    // Embeds the stage, which must be a widget without a parent.
    explicit StageWindow(Stage* stage);
    ~StageWindow() override;

    // The window of the program (nullptr before it exists).
    static StageWindow* instance();

    // Covers the given monitor (nullptr: the one under the pointer, else the
    // primary one) and keeps covering it when its size changes.
    void showOnWholeScreen(QScreen* screen = nullptr);
    // An ordinary resizable window, centred on the monitor under the pointer.
    void showAsWindow();
    // Both return once the display shows the window (or after a second):
    // a screen painted at once afterwards, like the intro before the long
    // work of the start, reaches the display at once. A window not shown
    // yet takes no paint at all, so the intro would wait for that work.

    const StageFit& fit() const { return m_fit; }
    Stage* stage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refit();
    void followScreen(QScreen* screen);
    void coverScreen();
    void waitUntilExposed();

    QPointer<Stage> m_stage;
    QGraphicsProxyWidget* m_proxy = nullptr;
    StageFit m_fit;
    QPointer<QScreen> m_followed;
    QPointer<QWindow> m_watchedHandle;
    bool m_wholeScreen = false;
};

// The top-level window that shows the stage: the stage window when there is
// one, else the stage itself (tests show the stage directly).
QWidget* stageTopLevel();

} // namespace numlab
