#pragma once
// TMujPexesoImage: one card of the memory game, 65 x 65, its card number in
// its tag. It shows the card back face down, a light face under its texts
// face up, and the removed-card picture once its pair is found; the centre
// card of a 3 x 3 or 5 x 5 board is hidden. The texts are the two labels the
// screen lays over the card (TMujLabel, transparent for the pointer, so a
// press on a text is a press on its card); they show only face up, so a
// face-down card never paints its texts, whatever its back looks like.
//
// Every press of any mouse button on an enabled card is a turn: the second
// press of a double click too (two presses on one card).
#include "Exercise15.h"
#include "controls/Pictures.h"

class QPainter;

namespace numlab::ex15 {

// Paints the face of a turned card, a light card with a coloured rim, over
// a card of the given size (the game over the removed card's picture, the
// help and sample pictures wherever they show a turned card).
void paintCardFace(QPainter& painter, const QSize& size);

// The pictures a card shows: the back, the face under the texts and the
// removed card.
struct CardPictures {
    QPixmap back;
    QPixmap face;
    QPixmap removed;
    // "\Bitmap\Mat\pexeso.bmp" and "\Bitmap\Mat\pexesoz.bmp" from the data
    // directory (FileError when missing), and the face drawn to their size.
    static CardPictures load();
};

class TMujPexesoImage : public PictureControl {
    Q_OBJECT
public:
    TMujPexesoImage(QWidget* parent, int cardNumber);

    // Shows the card as the game has it.
    void showState(CardState state, const CardPictures& pictures);
    CardState state() const { return m_state; }
    // Removed, or the centre card: takes no part in the game any more.
    bool OutOfPlay() const { return m_state == CardState::Removed || m_state == CardState::Centre; }
    // Enter or Space on the card: a turn, as a press is.
    void activateByKey() override;

Q_SIGNALS:
    // A mouse button pressed on the card: the card's number.
    void turned(int cardNumber);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CardState m_state = CardState::Down;
};

} // namespace numlab::ex15
