/*
 * Builds the exercise screen's answer box, its styled label and its sign card, and the font
 * fitting they share. The box and the label refit their face on every text change and resize: each
 * asks fittingFont for the largest face that fits its width and sets it only when it differs.
 * fitAlike first reads each label's uncapped fitting size, then caps every label at the smallest
 * of them. The card keeps a sign index from 0 to 3, changes it by press, key or choose(), loads
 * the matching picture first and then emits signChosen with its tag. focusAnswer serves every
 * AnswerControl.
 */
#include "ExerciseControls.h"

#include "base/Signs.h"

#include "controls/ScreenFont.h"
#include "platform/Bitmaps.h"
#include "platform/Cursors.h"
#include "common/Shared.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QPalette>

namespace numlab {

bool AnswerControl::focusAnswer(const QWidget* screen)
{
    QWidget* w = answerWidget();
    // With a screen given, visibility is judged against that ancestor, so a box counts as visible
    // while the screen itself is still hidden.
    if (!takesFocus() || !w->isEnabled() || !(screen ? w->isVisibleTo(screen) : w->isVisible()))
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---------------------------------------------------------------------------

TMujEdit::TMujEdit(QWidget* parent, const QString& objectName, const QColor& background)
    : TGRAlignEdit(parent, objectName)
{
    setGrTextType(TTextType::Numbers);
    setGrOnlyPositive(false);
    setGrIncDecSeparator(true);
    setAlignment(TAlignment::taCenter);
    setFrame(false);
    setFont(screenFont(16));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // Both margins are zero so the whole width goes to the text, as the width minus 5 in fitFont
    // assumes.
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    // Every typed or cleared character refits the face.
    connect(this, &QLineEdit::textChanged, this, &TMujEdit::fitFont);
}

void TMujEdit::setAnswerEnabled(bool enabled)
{
    setEnabled(enabled);
    // A disabled box keeps no selected text on show.
    deselect();
}

void TMujEdit::resizeEvent(QResizeEvent* event)
{
    TGRAlignEdit::resizeEvent(event);
    fitFont();
}

void TMujEdit::fitFont()
{
    // The line edit keeps 2 pixels on either side and a pixel for the caret.
    const QFont font = fittingScreenFont(text(), width() - 5);
    // Setting an equal font would only cause needless relayout, so it is skipped.
    if (font != this->font())
        setFont(font);
}

// ---------------------------------------------------------------------------

QFont fittingFont(const QString& text, int width, int pixelSize, QFont::Weight weight)
{
    // The smallest face is 10 pixels, or pixelSize itself where that is smaller: 16 allows 16 down
    // to 10, while 8 allows only 8.
    return fittingFace(text, width, pixelSize, std::min(10, pixelSize), weight);
}

QFont fittingScreenFont(const QString& text, int width)
{
    return fittingFont(text, width);
}

TMujLabel::TMujLabel(QWidget* parent, const QString& objectName, const LabelStyle& style)
    : TSuperSubLabel(parent, objectName), m_style(style)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(style.alignment);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, style.colour);
    setPalette(pal);
    // A press goes to what lies under the label (a card, a picture).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Fits the still empty text to the initial width, so the style's size is applied at once.
    fitFont();
}

TMujLabel::TMujLabel(QWidget* parent, const QString& objectName, Qt::Alignment alignment)
    : TMujLabel(parent, objectName, LabelStyle{Qt::black, 16, QFont::Normal, alignment, false})
{
}

void TMujLabel::setText(const QString& text)
{
    // The converted text is stored, so fitFont measures the glyphs that are actually drawn.
    QLabel::setText(signs::shownOperation(text));
    fitFont();
}

void TMujLabel::resizeEvent(QResizeEvent* event)
{
    TSuperSubLabel::resizeEvent(event);
    fitFont();
}

void TMujLabel::fitFont()
{
    // Measured by what is drawn: the plain text of a super/subscript label.
    const QString shown = m_style.superSub ? plainText(text()) : text();
    // A cap only lowers the size. With cap 14 and style 16 the label uses 14; with cap 20 it stays
    // at 16; cap 0 means the style's size.
    const int largest = m_largestPixelSize > 0 ? std::min(m_largestPixelSize, m_style.pixelSize) : m_style.pixelSize;
    const QFont font = fittingFont(shown, width(), largest, m_style.weight);
    if (font != this->font())
        setFont(font);
}

int TMujLabel::fittingPixelSize() const
{
    const QString shown = m_style.superSub ? plainText(text()) : text();
    // The cap is ignored here, so fitAlike reads the label's own size and not one lowered by an
    // earlier fitAlike.
    return fittingFont(shown, width(), m_style.pixelSize, m_style.weight).pixelSize();
}

void TMujLabel::setLargestPixelSize(int pixelSize)
{
    m_largestPixelSize = pixelSize;
    fitFont();
}

void fitAlike(const std::vector<TMujLabel*>& labels)
{
    int size = 0;
    for (const TMujLabel* label : labels) {
        const int own = label->fittingPixelSize();
        // Zero marks that no size has been taken yet. Own sizes of 16, 12 and 14 give 12 to all
        // three labels; an empty list sets nothing.
        size = size == 0 ? own : std::min(size, own);
    }
    for (TMujLabel* label : labels)
        label->setLargestPixelSize(size);
}

void TMujLabel::paintEvent(QPaintEvent* event)
{
    // Plain labels skip TSuperSubLabel's painting and are drawn as an ordinary QLabel.
    if (m_style.superSub)
        TSuperSubLabel::paintEvent(event);
    else
        QLabel::paintEvent(event);
}

// ---------------------------------------------------------------------------

TMujZnamImage::TMujZnamImage(QWidget* parent, const QString& objectName) : PictureControl(parent, objectName)
{
    resize(Width, Height);
    setKeyboardReachable(true);
}

void TMujZnamImage::setSignIndex(int index)
{
    // An out-of-range index falls back to 0 (no sign): 5 and -1 both give 0.
    m_signIndex = index >= 0 && index <= 3 ? index : 0;
}

QString TMujZnamImage::signText(int index)
{
    switch (index) {
    case 1: return QStringLiteral("=");
    case 2: return QStringLiteral("<");
    case 3: return QStringLiteral(">");
    default: return QStringLiteral("?");
    }
}

QString TMujZnamImage::signPicture(int index)
{
    switch (index) {
    case 1: return QStringLiteral("\\Bitmap\\Mat\\slrovno.bmp");
    case 2: return QStringLiteral("\\Bitmap\\Mat\\slmensi.bmp");
    case 3: return QStringLiteral("\\Bitmap\\Mat\\slvetsi.bmp");
    default: return QStringLiteral("\\Bitmap\\Mat\\slotaz.bmp");
    }
}

void TMujZnamImage::advance()
{
    // The cycle runs 0 to 1, 1 to 2, 2 to 3 and 3 back to 1; any negative index also goes to 1.
    choose(m_signIndex >= 3 || m_signIndex <= 0 ? 1 : m_signIndex + 1);
}

void TMujZnamImage::choose(int index)
{
    // Index 0 is refused, so choose() never clears a card; clearAnswer does that.
    if (index < 1 || index > 3)
        return;
    loadPicture(signPicture(index));
    // The index changes only after the picture has loaded.
    m_signIndex = index;
    Q_EMIT signChosen(tag(), chosenSign());
}

void TMujZnamImage::activateByKey()
{
    if (isEnabled())
        advance();
}

void TMujZnamImage::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    for (int index = 1; index <= 3; ++index) {
        if (typed == signText(index)) {
            // The event is accepted even on a disabled card, so the typed sign goes no further.
            event->accept();
            if (isEnabled())
                choose(index);
            return;
        }
    }
    PictureControl::keyPressEvent(event);
}

void TMujZnamImage::clearAnswer()
{
    // Clearing emits no signChosen; only a chosen sign is reported.
    loadPicture(signPicture(0));
    m_signIndex = 0;
}

void TMujZnamImage::mousePressEvent(QMouseEvent* event)
{
    // The card acts on the press, not on a click.
    if (event->button() == Qt::LeftButton && isEnabled())
        advance();
}

// Empty: the card acts on the press, and the base class's release handling is not run.
void TMujZnamImage::mouseReleaseEvent(QMouseEvent*)
{
}

void TMujZnamImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick presses are two presses: the second one arrives as a double
    // click.
    mousePressEvent(event);
}

void TMujZnamImage::pointerEntered()
{
    if (isEnabled())
        setScreenCursor(ScreenCursor::Hand);
}

void TMujZnamImage::pointerLeft()
{
    // The cursor is reset even on a disabled card, so a card disabled under the pointer does not
    // keep the hand.
    setScreenCursor(ScreenCursor::Pointer);
}

} // namespace numlab
