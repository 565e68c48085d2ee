#pragma once
// The clickable pictures every screen is built from.
//
// TObrazek: a picture at a fixed place that reports clicks and pointer
// enter/leave. TTarvoImage2Btn: the same, and it plays a sequence of frames
// when the pointer enters (OnObr) and another when it leaves (OutObr), with a
// pause of Prodleva milliseconds after each frame. Both are reached by Tab
// and the arrow keys (never by a click: the mouse moves no focus), and Enter
// or Space on them is a click (KeyboardNavigation.h).
#include "ImageList.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

namespace numlab {

class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent = nullptr, const QString& objectName = QString());

    // Shows the picture at the control's top-left corner. With colour-key
    // transparency on, the colour of the picture's bottom-left pixel is left
    // out wherever it occurs, so what lies under the control shows there.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // Colour-key transparency for every picture set from now on (off by
    // default); turning it on also applies it to the picture shown, turning
    // it off only to pictures set later.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    // Loads a data-directory picture (DataDir + relative name); a missing file
    // throws FileError.
    void loadPicture(const QString& relativeName);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Places the control; a picture control keeps the size it is given.
    void place(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // Whether Tab and the arrow keys reach the control (off for a plain
    // picture; the mouse never gives it the focus).
    void setKeyboardReachable(bool reachable) { setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus); }
    bool isKeyboardReachable() const { return focusPolicy() & Qt::TabFocus; }
    // What Enter or Space on the control does: a click (clicked()); a card
    // turns, a sign card takes its next sign.
    virtual void activateByKey();

Q_SIGNALS:
    void clicked();
    // The keyboard (Tab, Shift+Tab, an arrow) moved the focus onto the
    // control: what the pointer entering shows (a sample), without sound.
    void keyboardFocused();
    void mouseEnter();
    void mouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    virtual void pointerEntered();
    virtual void pointerLeft();

private:
    QPixmap m_picture;
    bool m_transparent = false;
    int m_tag = 0;
    bool m_pressed = false;
    bool m_inside = false;
};

class TObrazek : public PictureControl {
    Q_OBJECT
public:
    explicit TObrazek(QWidget* parent = nullptr, const QString& objectName = QString());
};

class TTarvoImage2Btn : public PictureControl {
    Q_OBJECT
public:
    explicit TTarvoImage2Btn(QWidget* parent = nullptr, const QString& objectName = QString());

    int prodleva() const { return m_prodleva; }
    void setProdleva(int ms) { m_prodleva = ms; }

    std::shared_ptr<ImageList> onObr() const { return m_onObr; }
    std::shared_ptr<ImageList> outObr() const { return m_outObr; }
    void setOnObr(std::shared_ptr<ImageList> list) { m_onObr = std::move(list); }
    void setOutObr(std::shared_ptr<ImageList> list) { m_outObr = std::move(list); }

    // The usual set-up: plain picture shown, its highlighted twin the only
    // enter frame and the plain picture the only leave frame
    // ("\Bitmap\Mat\mzpet.bmp" and "\Bitmap\Mat\mzpeth.bmp").
    void loadPlainAndHighlight(const QString& plainRelativeName);

protected:
    void pointerEntered() override;
    void pointerLeft() override;

private:
    void playSequence(const ImageList& frames);

    int m_prodleva = 50;
    std::shared_ptr<ImageList> m_onObr;
    std::shared_ptr<ImageList> m_outObr;
};

// The picture with its bottom-left pixel's colour made see-through (a null
// picture stays null).
QPixmap colourKeyed(const QPixmap& picture);

// The twin name of a picture: "h" before the extension (mzpet.bmp -> mzpeth.bmp).
QString highlightName(const QString& plainName);

// The hover and click feedback every screen gives.
namespace feedback {
// Pointer over an enabled clickable picture: Enter.wav and the hand.
void enterClickable(const QWidget* picture);
// Pointer over a picture that opens help: Enter.wav and the question mark.
void enterHelp();
// Pointer left: the arrow.
void leave();
// Pointer left a picture that can be disabled: the arrow only if enabled.
void leaveIfEnabled(const QWidget* picture);
// First step of every click handler: Click.wav.
void click();
} // namespace feedback

} // namespace numlab
