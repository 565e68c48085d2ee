#pragma once
// The black full-screen stage that replaces the desktop: every 640 x 480
// screen of the program is a child widget of it, kept centred. Showing a
// screen shows it and raises it to the top; keyboard focus never leaves the
// top screen, so Tab cannot reach a box of a covered screen.
#include <QList>
#include <QWidget>

#include <functional>

namespace numlab {

class Stage : public QWidget {
    Q_OBJECT
public:
    explicit Stage(QWidget* parent = nullptr);
    ~Stage() override;

    // The stage of the program (nullptr before it exists).
    static Stage* instance();

    // Makes a widget one of the stage's screens: reparents it, 640 x 480,
    // centred, hidden until shown.
    void adopt(QWidget* screen);
    // Shows the screen on top of the others and gives it the focus.
    void showScreen(QWidget* screen);
    // Hides the screen; the next visible screen below gets the focus.
    void hideScreen(QWidget* screen);
    // The visible screen on top, or nullptr.
    QWidget* topScreen() const;

    // The controls of a screen that Tab and Shift+Tab reach, in their order
    // (the layer of the screens knows them), those that cannot take it now
    // (takesKeyboardFocus) among them. Without it the focus chain's
    // order holds. Tab after the last control goes to the first.
    using KeyboardOrder = std::function<QList<QWidget*>(QWidget* screen)>;
    static void setKeyboardOrder(KeyboardOrder order);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre(QWidget* screen);
    void focusTop();
    // The control that has the keyboard focus on the stage, or nullptr.
    QWidget* currentFocus() const;
};

// Whether Tab can give the control of the screen the focus now: shown,
// enabled, taking the focus by Tab and at least partly on the screen.
bool takesKeyboardFocus(const QWidget* control, const QWidget* screen);

} // namespace numlab
