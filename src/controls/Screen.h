#pragma once
// A 640 x 480 screen of the program: no border, centred on the stage, one
// background picture drawn at (0, 0). Screens are shown on top of each other
// on the stage; closing one hides it (and frees it when it asked for that).
#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace numlab {

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const QString& objectName, QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture) { m_background = picture; update(); }
    const QPixmap& background() const { return m_background; }
    void setBackgroundColor(const QColor& c) { m_color = c; update(); }

    // Show on top of the other screens / hide.
    void showScreen();
    void hideScreen();
    // Hides the screen; a screen made with freeOnClose is deleted later, so a
    // handler still running on it finishes first.
    void closeScreen();
    void setFreeOnClose(bool free) { m_freeOnClose = free; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QColor m_color = QColor(33, 89, 140);
    bool m_freeOnClose = false;
};

} // namespace numlab
