#pragma once
// The controls an exercise screen creates at run time, one kind per job:
//
// - TMujEdit: the numeric answer box (no border, numbers only with negatives
//   and the decimal comma, centred, on the exercise's light colour).
// - TMujZnamImage: the sign card of exercises 07, 08 and 14 (24 x 32). A
//   left press advances its sign "=", "<", ">", "=", ... and shows
//   slrovno.bmp, slmensi.bmp or slvetsi.bmp; every press counts, the second
//   press of a double click too. Hand cursor over an enabled card, no sound.
//   Reached by Tab and the arrows (never focused by a click, and never the
//   page's first focus): Enter or Space advances, "<", ">" and "=" typed
//   on it choose that sign.
// - TMujLabel: a transparent label in the screen's face, styled by a
//   LabelStyle (colour, size, weight, alignment) and drawn either as a plain
//   label or, with LabelStyle::superSub, as a TSuperSubLabel ("^" raises
//   and "_" lowers the next character; placed by its plain text). Its size
//   is fixed: a text too wide for it is shown in a smaller face, never cut.
// - TMujImage: a picture (the right/wrong mark, the exercise's pictures);
//   colour-key transparency is PictureControl::setTransparent.
//
// Answer controls of every kind (TMujEdit, TMujZnamImage, and whatever an
// exercise adds) implement AnswerControl, through which the framework
// clears, enables, disables, focuses and reads them.
#include "controls/GRAlignEdit.h"
#include "controls/Pictures.h"
#include "controls/SuperSubLabel.h"

#include <QColor>
#include <QFont>
#include <vector>

namespace numlab {

class AnswerControl {
public:
    virtual ~AnswerControl() = default;

    // The control as a widget (to show, hide, place, enable).
    virtual QWidget* answerWidget() = 0;
    const QWidget* answerWidget() const { return const_cast<AnswerControl*>(this)->answerWidget(); }
    // Back to no answer (an empty box; a card without a sign).
    virtual void clearAnswer() = 0;
    // What the pupil answered: the box's text; the card's sign ("?" for none).
    virtual QString answerText() const = 0;
    // Whether no answer is given.
    virtual bool isAnswerEmpty() const = 0;
    // Whether it takes the keyboard focus (boxes do, pictures never).
    virtual bool takesFocus() const = 0;

    virtual void setAnswerEnabled(bool enabled) { answerWidget()->setEnabled(enabled); }
    // Gives the control the focus if it takes it and is visible (within its
    // screen) and enabled; returns whether it did.
    bool focusAnswer(const QWidget* screen);
};

class TMujEdit : public TGRAlignEdit, public AnswerControl {
    Q_OBJECT
public:
    // An answer box: no border, numbers only (negatives and the decimal
    // comma allowed), centred text on the given light background.
    TMujEdit(QWidget* parent, const QString& objectName, const QColor& background);

    QWidget* answerWidget() override { return this; }
    void clearAnswer() override { clear(); }
    QString answerText() const override { return text(); }
    bool isAnswerEmpty() const override { return text().isEmpty(); }
    bool takesFocus() const override { return true; }
    void setAnswerEnabled(bool enabled) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A number wider than the box (1098,9 in a 50-pixel box) is shown in a
    // smaller face, so the pupil always sees all of it.
    void fitFont();
};

// How a TMujLabel looks.
struct LabelStyle {
    QColor colour = Qt::black;
    int pixelSize = 16;                  // the face's character height (9 pt = pixelsForPoints(9))
    QFont::Weight weight = QFont::Normal;
    Qt::Alignment alignment = Qt::AlignCenter;
    // Drawn as a TSuperSubLabel: "^" and "_" raise and lower the next
    // character and are never drawn; the text is drawn from the top of the
    // label and centred (or aligned) by its plain text. Give the label room
    // below for a lowered character (6 pixels at 16 pixels).
    bool superSub = false;
};

// A font size in points as pixels on the 96-dpi screens the sizes were
// chosen for (9 pt -> 12 px).
constexpr int pixelsForPoints(int points)
{
    return (points * 96 + 36) / 72;
}

class TMujLabel : public TSuperSubLabel {
    Q_OBJECT
public:
    TMujLabel(QWidget* parent, const QString& objectName, const LabelStyle& style);
    // Black, 16 pixels, plain, with that alignment.
    TMujLabel(QWidget* parent, const QString& objectName, Qt::Alignment alignment);

    // Sets the text in the style's face, smaller where it would not fit the
    // label's width, its signs in the screens' glyphs (signs::shownOperation:
    // the dot for times, the minus sign for minus and negative numbers).
    void setText(const QString& text);
    const LabelStyle& style() const { return m_style; }
    // The pixel size the label's text would take on its own: the style's,
    // or the largest smaller one at which it fits.
    int fittingPixelSize() const;
    // Caps the label's pixel size (0: the style's size is the cap).
    void setLargestPixelSize(int pixelSize);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitFont();
    LabelStyle m_style;
    int m_largestPixelSize = 0;
};

// Labels read together (the four operations of a train) in one size: the
// largest at which every one of them fits, so a long "+ 120" does not make
// its own label smaller than the "- 3" beside it.
void fitAlike(const std::vector<TMujLabel*>& labels);

// The screen's face at pixelSize (and weight), or the largest smaller size
// (down to 10 pixels, or pixelSize where that is smaller) at which text fits
// into width pixels.
QFont fittingFont(const QString& text, int width, int pixelSize = 16, QFont::Weight weight = QFont::Normal);
// The same at 16 pixels, plain.
QFont fittingScreenFont(const QString& text, int width);

class TMujImage : public PictureControl {
    Q_OBJECT
public:
    using PictureControl::PictureControl;
};

// The sign card (exercises 07, 08 and 14): SignIndex 0 no sign ("?"),
// 1 "=", 2 "<", 3 ">"; tag() holds its problem number.
class TMujZnamImage : public PictureControl, public AnswerControl {
    Q_OBJECT
public:
    static constexpr int Width = 24;
    static constexpr int Height = 32;

    TMujZnamImage(QWidget* parent, const QString& objectName);

    int SignIndex() const { return m_signIndex; }
    // Sets the index (0 to 3) without touching the picture.
    void setSignIndex(int index);
    // "?" for no sign, else "=", "<" or ">".
    QString chosenSign() const { return signText(m_signIndex); }
    static QString signText(int index);
    // "\Bitmap\Mat\slrovno.bmp", "slmensi.bmp", "slvetsi.bmp"; for 0 the
    // question mark "slotaz.bmp".
    static QString signPicture(int index);

    // What a left press does: the next sign (0 and 3 go to 1), its picture,
    // signChosen. A missing picture throws FileError.
    void advance();
    // Sets sign index 1 to 3, its picture, signChosen.
    void choose(int index);
    void activateByKey() override;

    QWidget* answerWidget() override { return this; }
    // No sign: SignIndex 0 and the question mark picture.
    void clearAnswer() override;
    QString answerText() const override { return chosenSign(); }
    bool isAnswerEmpty() const override { return m_signIndex == 0; }
    bool takesFocus() const override { return false; }

Q_SIGNALS:
    // After a press changed the sign: the card's tag and its new sign.
    void signChosen(int tag, const QString& sign);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void pointerEntered() override;
    void pointerLeft() override;

private:
    int m_signIndex = 0;
};

} // namespace numlab
