#pragma once
// A 640 x 480 screen of the program: no border, centred on the stage, one
// background picture drawn at (0, 0). Screens are shown on top of each other
// on the stage; closing one hides it (and frees it when it asked for that).
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace numlab {

class PictureControl;

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const QString& objectName, QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture)
    {
        m_backgroundName.clear();
        m_background = picture;
        update();
    }
    // A data-pack picture (named as loadBitmap takes it) as the background,
    // checked now (a missing one is a FileError now), loaded when the screen
    // is shown and held only while it is on top: at a large display's scale
    // a background is 5 to 20 MB, and most screens are hidden or covered
    // most of the time. Seen again, the screen loads it at the display's
    // scale of that moment.
    void setBackgroundPicture(const QString& name);
    // The background shown, or shown once the screen is (loaded again if
    // the screen let it go while hidden).
    const QPixmap& background() const;
    // Whether the background picture is held now (not let go).
    bool holdsBackground() const { return !m_background.isNull(); }
    void setBackgroundColor(const QColor& c) { m_color = c; update(); }

    // Show on top of the other screens / hide.
    void showScreen();
    void hideScreen();
    // Hides the screen; a screen made with freeOnClose is deleted later, so a
    // handler still running on it finishes first.
    void closeScreen();
    void setFreeOnClose(bool free) { m_freeOnClose = free; }

    // --- the keyboard (KeyboardNavigation.h) -----------------------------
    // The controls Tab reaches, in reading order; the navigation skips those
    // hidden, disabled or off the screen. By default the controls that take
    // the focus by Tab, in the order they were made.
    virtual QList<QWidget*> keyboardOrder() const;
    // Esc: clicks the back control when it can be clicked. Returns whether
    // the key did something.
    virtual bool backByKey();
    // Ctrl+Enter anywhere, or Enter in the screen's last box: clicks the
    // first of the default controls that can be clicked (the check, else
    // continue). Returns whether the key did something.
    virtual bool defaultByKey();
    // F5: reads aloud what the focus is on (an exercise: its problem).
    // Returns whether there was something to read.
    virtual bool speakByKey() { return false; }
    // The focus moved onto a control of the screen (by key, click or the
    // program).
    virtual void controlFocused(QWidget* control) { (void)control; }
    void setBackControl(PictureControl* control);
    void setDefaultControls(const QList<PictureControl*>& controls);

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Drops a background loaded by name (hidden or covered screens).
    void letBackgroundGo();

    mutable QPixmap m_background;
    QString m_backgroundName;
    QColor m_color = QColor(33, 89, 140);
    bool m_freeOnClose = false;
    QPointer<PictureControl> m_backControl;
    QList<QPointer<PictureControl>> m_defaultControls;
};

} // namespace numlab
